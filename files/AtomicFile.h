#pragma once
// Replaces a file as a whole or not at all: the bytes go to a temporary file in the
// same folder, are flushed to disk and then renamed over the target.

#include <string>
#include <string_view>

// Throws EFileError naming the file and the system's reason; the temporary file is
// removed and an existing target is left as it was. A symbolic link is followed,
// so the file it points at is replaced, not the link; an existing file keeps its
// permissions.
void WriteFileAtomically(const std::string &FileName, std::string_view Data);

// The whole content of a file; throws EFileError naming the file and the reason.
// Files larger than MaxSize bytes are refused rather than read.
std::string ReadWholeFile(const std::string &FileName, size_t MaxSize);
