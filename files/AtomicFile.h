#pragma once
// Replaces a file as a whole or not at all: the bytes go to a temporary file in the
// same folder, are flushed to disk and then renamed over the target.

#include <string>
#include <string_view>

// A file being replaced, written piece by piece: the bytes go to a temporary file
// beside it until Commit renames that over the target. Errors throw EFileError
// naming the file and the system's reason; destroyed without a successful
// Commit, the temporary file is removed and an existing target left as it was.
// A symbolic link is followed, so the file it points at is replaced, not the
// link; an existing file keeps its permissions.
class TAtomicFile {
public:
    explicit TAtomicFile(const std::string &FileName);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile &) = delete;
    TAtomicFile &operator=(const TAtomicFile &) = delete;

    // False once a write has failed; Commit then reports why.
    bool Write(std::string_view Data);
    bool Failed() const { return FError != 0; }
    void Commit();

private:
    std::string FFileName;
    std::string FTarget;
    std::string FTempName;
    int FFd = -1;
    int FError = 0;
    bool FCommitted = false;
};

// The whole of Data through a TAtomicFile.
void WriteFileAtomically(const std::string &FileName, std::string_view Data);

// The whole content of a file; throws EFileError naming the file and the reason.
// Files larger than MaxSize bytes are refused rather than read.
std::string ReadWholeFile(const std::string &FileName, size_t MaxSize);
