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

const char *const WriteError = "Не удалось записать файл";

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

TAtomicFile::TAtomicFile(const std::string &FileName)
    : FFileName(FileName), FTarget(ResolveLinks(FileName))
{
    struct stat Existing;
    bool Exists = stat(FTarget.c_str(), &Existing) == 0;
    if (Exists && S_ISDIR(Existing.st_mode))
        Fail(WriteError, FileName, EISDIR);
    // Renaming would replace a file the user may not write; refuse as a direct
    // write would.
    if (Exists && access(FTarget.c_str(), W_OK) != 0)
        Fail(WriteError, FileName, errno);

    FFd = CreateTemporary(FTarget, FTempName);
    if (FFd < 0)
        Fail(WriteError, FileName, errno);
    if (Exists && fchmod(FFd, Existing.st_mode & 07777) != 0)
        FError = errno;
}

TAtomicFile::~TAtomicFile()
{
    if (FFd >= 0)
        close(FFd);
    if (!FCommitted)
        unlink(FTempName.c_str());
}

bool TAtomicFile::Write(std::string_view Data)
{
    if (!FError && !WriteAll(FFd, Data))
        FError = errno;
    return !FError;
}

void TAtomicFile::Commit()
{
    int Error = FError;
    if (!Error && fsync(FFd) != 0)
        Error = errno;
    if (close(FFd) != 0 && !Error)
        Error = errno;
    FFd = -1;
    if (!Error && rename(FTempName.c_str(), FTarget.c_str()) != 0)
        Error = errno;
    if (Error)
        Fail(WriteError, FFileName, Error);
    FCommitted = true;

    // Make the rename itself durable; a failure here no longer endangers any data.
    int Dir = open(FolderOf(FTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Dir >= 0) {
        fsync(Dir);
        close(Dir);
    }
}

void WriteFileAtomically(const std::string &FileName, std::string_view Data)
{
    TAtomicFile File(FileName);
    File.Write(Data);
    File.Commit();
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
    // One allocation for a regular file instead of a doubling string that copies
    // large project files several times; the loop still reads to the real end.
    if (S_ISREG(St.st_mode) && St.st_size > 0 && static_cast<size_t>(St.st_size) <= MaxSize)
        Result.reserve(static_cast<size_t>(St.st_size));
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
