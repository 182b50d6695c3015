#pragma once
// Replaces a file as a whole or not at all: the bytes go to a temporary file in the
// same folder, are flushed to disk and then renamed over the target.

#include <string>
#include <string_view>

// A file being replaced, written piece by piece: the bytes go to a temporary file
// beside it until Commit renames that over the target. Errors throw EFileError
// naming the file and the reason; destroyed without a successful Commit, the
// temporary file is removed and an existing target left as it was.
// A symbolic link is followed, so the file it points at is replaced, not the link.
// Only a regular file is replaced, and it keeps its permissions, owner and group;
// where the writer may not give it its owner and group, it is refused instead.
// Temporary files left by a write that was killed are removed by the next write to
// the same target.
class TAtomicFile {
public:
    explicit TAtomicFile(const std::string &FileName);
    // For a file made from the project file ProjectFile (an image, a sheet):
    // refuses the project itself too (CheckNotProjectFile). Opened before the
    // content is made, so that every refusal of the target comes before that work.
    TAtomicFile(const std::string &FileName, const std::string &ProjectFile);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile &) = delete;
    TAtomicFile &operator=(const TAtomicFile &) = delete;

    // False once a write has failed; Commit then reports why.
    bool Write(std::string_view Data);
    bool Failed() const { return FError != 0; }
    void Commit();

private:
    // Checks the target and creates the temporary file beside it.
    void Open();
    // Closes and removes the temporary file unless committed.
    void Forget();

    std::string FFileName;
    std::string FTarget;
    std::string FTempName;
    int FFd = -1;
    int FError = 0;
    bool FCommitted = false;
};

// The whole of Data through a TAtomicFile.
void WriteFileAtomically(const std::string &FileName, std::string_view Data);

// Throws EFileError when Target is the project file Project itself (the same file
// after following links, also through a hard link), which writing Target would
// replace. A Project that does not exist, or an empty name, protects nothing.
void CheckNotProjectFile(const std::string &Project, const std::string &Target);
// As CheckNotProjectFile, for a controller image that a project is read from.
void CheckNotImageFile(const std::string &Image, const std::string &Target);

// Removes the temporary file of the write in progress, if any. Safe in a signal
// handler.
void RemovePendingTemporaryFile() noexcept;

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary file of a write in progress
// before the process ends as the signal ends it, and a file size limit fail the
// write with its reason rather than kill the process. For programs that own their
// signals (the companion).
void RemoveTemporaryFileOnSignals();

// The whole content of a file; throws EFileError naming the file and the reason.
// Files larger than MaxSize bytes are refused rather than read: a regular file by
// its size, before reading anything.
std::string ReadWholeFile(const std::string &FileName, size_t MaxSize);
