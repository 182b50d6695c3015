#include "files/AtomicFile.h"

#include "files/FileErrors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string &What, const std::string &FileName, int Error)
{
    throw EFileError(What + " " + Quoted(FileName) + ": " + std::strerror(Error));
}

std::string FolderOf(const std::string &Path)
{
    size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

// Follows a chain of symbolic links to the file that really gets replaced.
std::string ResolveLinks(const std::string &FileName)
{
    std::string Path = FileName;
    for (int Hop = 0; Hop < 40; ++Hop) {
        struct stat St;
        if (lstat(Path.c_str(), &St) != 0 || !S_ISLNK(St.st_mode))
            return Path;
        char Target[PATH_MAX];
        ssize_t N = readlink(Path.c_str(), Target, sizeof Target - 1);
        if (N < 0)
            return Path;
        Target[N] = '\0';
        if (Target[0] == '/')
            Path = Target;
        else
            Path = FolderOf(Path) + "/" + Target;
    }
    return Path;
}

// Creates a new, exclusive temporary file beside Target.
int CreateTemporary(const std::string &Target, std::string &TempName)
{
    std::random_device Seed;
    std::mt19937_64 Random(Seed());
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        char Suffix[32];
        std::snprintf(Suffix, sizeof Suffix, ".%012llx.tmp",
                      static_cast<unsigned long long>(Random() & 0xffffffffffffULL));
        TempName = Target + Suffix;
        int Fd = open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd >= 0 || errno != EEXIST)
            return Fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int Fd, std::string_view Data)
{
    while (!Data.empty()) {
        ssize_t N = write(Fd, Data.data(), Data.size());
        if (N < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        Data.remove_prefix(static_cast<size_t>(N));
    }
    return true;
}

} // namespace

void WriteFileAtomically(const std::string &FileName, std::string_view Data)
{
    const std::string Target = ResolveLinks(FileName);
    const char *WriteError = "Не удалось записать файл";

    struct stat Existing;
    bool Exists = stat(Target.c_str(), &Existing) == 0;
    if (Exists && S_ISDIR(Existing.st_mode))
        Fail(WriteError, FileName, EISDIR);
    // Renaming would replace a file the user may not write; refuse as a direct
    // write would.
    if (Exists && access(Target.c_str(), W_OK) != 0)
        Fail(WriteError, FileName, errno);

    std::string TempName;
    int Fd = CreateTemporary(Target, TempName);
    if (Fd < 0)
        Fail(WriteError, FileName, errno);

    int Error = 0;
    if (Exists && fchmod(Fd, Existing.st_mode & 07777) != 0)
        Error = errno;
    if (!Error && !WriteAll(Fd, Data))
        Error = errno;
    if (!Error && fsync(Fd) != 0)
        Error = errno;
    if (close(Fd) != 0 && !Error)
        Error = errno;
    if (!Error && rename(TempName.c_str(), Target.c_str()) != 0)
        Error = errno;
    if (Error) {
        unlink(TempName.c_str());
        Fail(WriteError, FileName, Error);
    }

    // Make the rename itself durable; a failure here no longer endangers any data.
    int Dir = open(FolderOf(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Dir >= 0) {
        fsync(Dir);
        close(Dir);
    }
}

std::string ReadWholeFile(const std::string &FileName, size_t MaxSize)
{
    const char *ReadError = "Не удалось открыть файл";
    int Fd = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        Fail(ReadError, FileName, errno);
    struct stat St;
    if (fstat(Fd, &St) != 0) {
        int Error = errno;
        close(Fd);
        Fail(ReadError, FileName, Error);
    }
    if (S_ISDIR(St.st_mode)) {
        close(Fd);
        Fail(ReadError, FileName, EISDIR);
    }
    std::string Result;
    char Buffer[65536];
    for (;;) {
        ssize_t N = read(Fd, Buffer, sizeof Buffer);
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0) {
            int Error = errno;
            close(Fd);
            Fail("Не удалось прочитать файл", FileName, Error);
        }
        if (N == 0)
            break;
        if (Result.size() + static_cast<size_t>(N) > MaxSize) {
            close(Fd);
            throw EFileError("Файл " + Quoted(FileName) + " слишком велик (больше " +
                             std::to_string(MaxSize) + " байт)");
        }
        Result.append(Buffer, static_cast<size_t>(N));
    }
    close(Fd);
    return Result;
}
