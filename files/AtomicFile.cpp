#include "files/AtomicFile.h"

#include "files/FileErrors.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// %1 the file, %2 the reason.
constexpr TTemplate WriteError = LUMIVAR_TEXT("AtomicFile", "Не удалось записать файл «%1»: %2");
constexpr TTemplate OpenError = LUMIVAR_TEXT("AtomicFile", "Не удалось открыть файл «%1»: %2");
constexpr TTemplate ReadError = LUMIVAR_TEXT("AtomicFile", "Не удалось прочитать файл «%1»: %2");

// The system's reason for errno Error: in the user's words for the errors a
// file operation commonly meets, else the C library's own (English) words. The
// English translations are the C library's words for the same errors.
TText SystemReason(int Error)
{
    switch (Error) {
    case EROFS:
        return LUMIVAR_TEXT("AtomicFile", "файловая система доступна только для чтения");
    case EACCES:
        return LUMIVAR_TEXT("AtomicFile", "нет прав доступа");
    case EPERM:
        return LUMIVAR_TEXT("AtomicFile", "операция не разрешена");
    case ENOSPC:
        return LUMIVAR_TEXT("AtomicFile", "на устройстве не осталось места");
    case EDQUOT:
        return LUMIVAR_TEXT("AtomicFile", "превышена дисковая квота");
    case ENOENT:
        return LUMIVAR_TEXT("AtomicFile", "нет такого файла или папки");
    case EEXIST:
        return LUMIVAR_TEXT("AtomicFile", "файл уже существует");
    case EISDIR:
        return LUMIVAR_TEXT("AtomicFile", "это папка");
    case ENOTDIR:
        return LUMIVAR_TEXT("AtomicFile", "часть пути — не папка");
    case EFBIG:
        return LUMIVAR_TEXT("AtomicFile", "файл слишком велик");
    case ENAMETOOLONG:
        return LUMIVAR_TEXT("AtomicFile", "слишком длинное имя файла");
    case ELOOP:
        return LUMIVAR_TEXT("AtomicFile", "слишком много уровней символических ссылок");
    case EIO:
        return LUMIVAR_TEXT("AtomicFile", "ошибка ввода-вывода");
    case EBUSY:
        return LUMIVAR_TEXT("AtomicFile", "устройство или ресурс занято");
    case ETXTBSY:
        return LUMIVAR_TEXT("AtomicFile", "текстовый файл занят");
    default:
        return std::string(std::strerror(Error));
    }
}

[[noreturn]] void Fail(TTemplate What, const std::string &FileName, int Error)
{
    throw EFileAccessError(TText(What, {FileName, SystemReason(Error)}));
}

[[noreturn]] void Refuse(const std::string &FileName, const TText &Reason)
{
    throw EFileError(TText(WriteError, {FileName, Reason}));
}

std::string FolderOf(const std::string &Path)
{
    size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

std::string BaseOf(const std::string &Path)
{
    size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

bool SameFile(const struct stat &A, const struct stat &B)
{
    return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

// Follows a chain of symbolic links to the file that really gets replaced. A chain
// that comes back to a link it passed is refused, naming the loop, where renaming
// would replace the link itself with a regular file.
std::string ResolveLinks(const std::string &FileName)
{
    const size_t MaxLinks = 40; // the kernel's own limit
    std::string Path = FileName;
    std::vector<std::string> Chain;
    std::vector<struct stat> Passed;
    for (;;) {
        struct stat St;
        if (lstat(Path.c_str(), &St) != 0 || !S_ISLNK(St.st_mode))
            return Path;
        bool Loop = false;
        for (const struct stat &Link : Passed)
            Loop = Loop || SameFile(Link, St);
        if (Loop || Chain.size() >= MaxLinks) {
            std::string Links;
            for (const std::string &Link : Chain)
                Links += Quoted(Link) + " → ";
            if (Loop)
                Refuse(FileName, TText(LUMIVAR_TEXT("AtomicFile", "символьные ссылки образуют "
                                                                  "цикл (ELOOP): %1; ничего не изменено"),
                                       {Links + Quoted(Path)}));
            Refuse(FileName,
                   TText(LUMIVAR_TEXT("AtomicFile", "цепочка символьных ссылок длиннее %1 (ELOOP): %2..."),
                         {std::to_string(MaxLinks), Links}));
        }
        Chain.push_back(Path);
        Passed.push_back(St);
        char Target[PATH_MAX];
        ssize_t N = readlink(Path.c_str(), Target, sizeof Target - 1);
        if (N < 0)
            return Path;
        Target[N] = '\0';
        if (Target[0] == '/' || Path.find('/') == std::string::npos)
            Path = Target;
        else
            Path = FolderOf(Path) + "/" + Target;
    }
}

TTemplate KindOf(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return LUMIVAR_TEXT("AtomicFile", "папка");
    if (S_ISFIFO(Mode))
        return LUMIVAR_TEXT("AtomicFile", "именованный канал (FIFO)");
    if (S_ISCHR(Mode))
        return LUMIVAR_TEXT("AtomicFile", "символьное устройство");
    if (S_ISBLK(Mode))
        return LUMIVAR_TEXT("AtomicFile", "блочное устройство");
    if (S_ISSOCK(Mode))
        return LUMIVAR_TEXT("AtomicFile", "сокет");
    return LUMIVAR_TEXT("AtomicFile", "особый файл");
}

std::string UserName(uid_t Uid)
{
    const passwd *Entry = getpwuid(Uid);
    return Entry ? Entry->pw_name : std::to_string(Uid);
}

std::string GroupName(gid_t Gid)
{
    const group *Entry = getgrgid(Gid);
    return Entry ? Entry->gr_name : std::to_string(Gid);
}

// A folder to suggest for saving where FileName's own folder allows no new file:
// the home folder, when it is another one and allows it.
TText Elsewhere(const std::string &Folder)
{
    const char *Home = std::getenv("HOME");
    struct stat HomeSt, FolderSt;
    if (!Home || !*Home || access(Home, W_OK) != 0 || stat(Home, &HomeSt) != 0 ||
        (stat(Folder.c_str(), &FolderSt) == 0 && SameFile(HomeSt, FolderSt)))
        return TText();
    return TText(LUMIVAR_TEXT("AtomicFile", ", например в «%1»"), {std::string(Home)});
}

// The name of a temporary file: hidden, marked as ours and as belonging to its
// target, with the writer's process so that a stale one can be told from one in
// use, and within the folder's limit on name length however long the target's is.
class TTemporaryName {
public:
    explicit TTemporaryName(const std::string &Target)
        : FFolder(FolderOf(Target)), FPrefixPath(Target.rfind('/') == std::string::npos
                                                     ? std::string()
                                                     : Target.substr(0, Target.rfind('/') + 1))
    {
        const std::string Base = BaseOf(Target);
        long NameMax = pathconf(FFolder.c_str(), _PC_NAME_MAX);
        if (NameMax <= 0)
            NameMax = 255;
        // What follows the base part: ".lumivar-" tag "-" pid "-" random ".tmp".
        const size_t Overhead = 1 + 9 + 8 + 1 + 10 + 1 + 8 + 4;
        size_t Keep = static_cast<size_t>(NameMax) > Overhead ? NameMax - Overhead : 0;
        Keep = std::min(Keep, Base.size());
        // Cut between characters, not inside one.
        while (Keep > 0 && Keep < Base.size() &&
               (static_cast<unsigned char>(Base[Keep]) & 0xC0) == 0x80)
            --Keep;
        // The tag tells targets apart whose names agree in the part kept.
        uint32_t Tag = 2166136261u;
        for (unsigned char C : Base)
            Tag = (Tag ^ C) * 16777619u;
        char Hex[16];
        std::snprintf(Hex, sizeof Hex, "%08x", Tag);
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on
        // a literal added in front of a temporary string.
        FPrefix = '.';
        FPrefix.append(Base, 0, Keep).append(".lumivar-").append(Hex).append(1, '-');
    }

    // A new name for this process.
    std::string Make(uint32_t Random) const
    {
        char Tail[40];
        std::snprintf(Tail, sizeof Tail, "%ld-%08x.tmp", static_cast<long>(getpid()), Random);
        return FPrefixPath + FPrefix + Tail;
    }

    // The process that made Name when it is one of this target's temporary files;
    // 0 otherwise.
    pid_t WriterOf(const char *Name) const
    {
        if (std::strncmp(Name, FPrefix.c_str(), FPrefix.size()) != 0)
            return 0;
        const char *P = Name + FPrefix.size();
        long Pid = 0;
        int Digits = 0;
        for (; *P >= '0' && *P <= '9' && Digits < 10; ++P, ++Digits)
            Pid = Pid * 10 + (*P - '0');
        if (Digits == 0 || *P++ != '-')
            return 0;
        for (int K = 0; K < 8; ++K, ++P)
            if (!std::isxdigit(static_cast<unsigned char>(*P)))
                return 0;
        return std::strcmp(P, ".tmp") == 0 && Pid > 0 ? static_cast<pid_t>(Pid) : 0;
    }

    const std::string &Folder() const { return FFolder; }

private:
    std::string FFolder;
    std::string FPrefixPath; // the target's folder as the target names it, with "/"
    std::string FPrefix;
};

// Removes this target's temporary files whose writer has gone (killed during a
// write). One whose process lives, or that is still locked by its writer, stays.
void RemoveStaleTemporaries(const TTemporaryName &Names)
{
    DIR *Dir = opendir(Names.Folder().c_str());
    if (!Dir)
        return;
    const int DirFd = dirfd(Dir);
    while (const dirent *Entry = readdir(Dir)) {
        const pid_t Writer = Names.WriterOf(Entry->d_name);
        if (Writer == 0 || Writer == getpid() || kill(Writer, 0) == 0 || errno != ESRCH)
            continue;
        int Fd = openat(DirFd, Entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (Fd >= 0) {
            struct stat St;
            // A writer elsewhere (another machine on a shared folder) holds its lock.
            bool Free = fstat(Fd, &St) == 0 && S_ISREG(St.st_mode) &&
                        flock(Fd, LOCK_EX | LOCK_NB) == 0;
            close(Fd);
            if (!Free)
                continue;
        } else if (errno != EACCES) {
            continue;
        }
        unlinkat(DirFd, Entry->d_name, 0);
    }
    closedir(Dir);
}

// Creates a new, exclusive temporary file for Target.
int CreateTemporary(const TTemporaryName &Names, std::string &TempName)
{
    std::random_device Seed;
    std::mt19937 Random(Seed());
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        TempName = Names.Make(static_cast<uint32_t>(Random()));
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

// The temporary file of the write in progress, for a signal handler to remove: a
// plain buffer, changed only while the flag is clear.
char PendingName[PATH_MAX];
volatile sig_atomic_t PendingSet = 0;
const void *PendingOwner = nullptr;

void SetPending(const void *Owner, const std::string &Name)
{
    PendingSet = 0;
    if (Name.size() >= sizeof PendingName)
        return;
    std::memcpy(PendingName, Name.c_str(), Name.size() + 1);
    PendingOwner = Owner;
    PendingSet = 1;
}

void ClearPending(const void *Owner)
{
    if (PendingOwner == Owner) {
        PendingSet = 0;
        PendingOwner = nullptr;
    }
}

void RemoveAndResignal(int Signal)
{
    RemovePendingTemporaryFile();
    // The handler was reset to the default: the signal ends the process as it would
    // have without us, once the handler returns.
    raise(Signal);
}

} // namespace

TAtomicFile::TAtomicFile(const std::string &FileName) : FFileName(FileName)
{
    Open();
}

TAtomicFile::TAtomicFile(const std::string &FileName, const std::string &ProjectFile)
    : FFileName(FileName)
{
    CheckNotProjectFile(ProjectFile, FileName);
    Open();
}

void TAtomicFile::Open()
{
    const std::string &FileName = FFileName;
    FTarget = ResolveLinks(FileName);
    struct stat Existing;
    const bool Exists = stat(FTarget.c_str(), &Existing) == 0;
    if (!Exists && errno != ENOENT)
        Fail(WriteError, FileName, errno);
    // Renaming over a device, a pipe or a socket would replace the special file
    // itself with a regular one (/dev/null, for root).
    if (Exists && !S_ISREG(Existing.st_mode))
        Refuse(FileName,
               FTarget == FileName
                   ? TText(LUMIVAR_TEXT("AtomicFile", "это %1, а не обычный файл; записывать "
                                                      "можно только в обычный файл"),
                           {KindOf(Existing.st_mode)})
                   : TText(LUMIVAR_TEXT("AtomicFile",
                                        "это ссылка на «%1», а это %2, а не обычный файл; "
                                        "записывать можно только в обычный файл"),
                           {FTarget, KindOf(Existing.st_mode)}));
    // Renaming would replace a file the user may not write; refuse as a direct
    // write would.
    if (Exists && access(FTarget.c_str(), W_OK) != 0)
        Fail(WriteError, FileName, errno);

    const TTemporaryName Names(FTarget);
    RemoveStaleTemporaries(Names);
    FFd = CreateTemporary(Names, FTempName);
    if (FFd < 0 && (errno == EACCES || errno == EPERM))
        Refuse(FileName, TText(LUMIVAR_TEXT("AtomicFile",
                                            "в папке «%1» нельзя создавать файлы, а файл "
                                            "заменяется только целиком, через новый временный "
                                            "файл рядом с ним (так он никогда не остаётся "
                                            "записанным наполовину). Сохраните файл в папку, "
                                            "где можно создавать файлы%2"),
                               {Names.Folder(), Elsewhere(Names.Folder())}));
    if (FFd < 0)
        Fail(WriteError, FileName, errno);
    // Held while the file is ours, so that a writer elsewhere never takes it for stale.
    flock(FFd, LOCK_EX | LOCK_NB);
    SetPending(this, FTempName);
    if (!Exists)
        return;

    // The rename gives the target the temporary file's owner, group and mode: give
    // it the old ones first. Owner and group go first, as changing them may clear
    // set-id bits of the mode.
    struct stat Temp;
    int Error = fstat(FFd, &Temp) == 0 ? 0 : errno;
    if (!Error && (Temp.st_uid != Existing.st_uid || Temp.st_gid != Existing.st_gid) &&
        fchown(FFd, Existing.st_uid, Existing.st_gid) != 0)
        Error = errno;
    if (!Error && fchmod(FFd, Existing.st_mode & 07777) != 0)
        Error = errno;
    if (Error == EPERM) {
        // Not ours to give: say so rather than change the file's owner or group.
        const bool Owner = Temp.st_uid != Existing.st_uid;
        Forget();
        if (Owner)
            Refuse(FileName,
                   TText(LUMIVAR_TEXT("AtomicFile",
                                      "файл принадлежит пользователю %1 (группа %2), а "
                                      "заменённый файл принадлежал бы пользователю %3 (группа "
                                      "%4): сохранить владельца может только администратор. "
                                      "Файл не изменён; сохраните в другой файл"),
                         {UserName(Existing.st_uid), GroupName(Existing.st_gid),
                          UserName(Temp.st_uid), GroupName(Temp.st_gid)}));
        Refuse(FileName,
               TText(LUMIVAR_TEXT("AtomicFile",
                                  "файл принадлежит группе %1, а заменённый файл принадлежал "
                                  "бы группе %2: сохранить группу может только администратор. "
                                  "Файл не изменён; сохраните в другой файл"),
                     {GroupName(Existing.st_gid), GroupName(Temp.st_gid)}));
    }
    if (Error) {
        Forget();
        Fail(WriteError, FileName, Error);
    }
}

void TAtomicFile::Forget()
{
    if (FFd >= 0)
        close(FFd);
    FFd = -1;
    if (!FCommitted && !FTempName.empty())
        unlink(FTempName.c_str());
    ClearPending(this);
}

TAtomicFile::~TAtomicFile()
{
    Forget();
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
    ClearPending(this);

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

namespace {

// Throws Refusal (with Target and Source) when writing Target would replace Source.
void CheckNotSameFile(const std::string &Source, const std::string &Target, TTemplate Refusal)
{
    struct stat SourceSt, TargetSt;
    if (Source.empty() || stat(Source.c_str(), &SourceSt) != 0 ||
        stat(Target.c_str(), &TargetSt) != 0 || !SameFile(SourceSt, TargetSt))
        return;
    throw EFileError(TText(Refusal, {Target, Source}));
}

} // namespace

void CheckNotProjectFile(const std::string &Project, const std::string &Target)
{
    CheckNotSameFile(Project, Target,
                     LUMIVAR_TEXT("AtomicFile",
                                  "Файл «%1» - это сам файл проекта «%2»: запись заменила "
                                  "бы проект. Ничего не записано; выберите другое имя файла"));
}

void CheckNotImageFile(const std::string &Image, const std::string &Target)
{
    CheckNotSameFile(Image, Target,
                     LUMIVAR_TEXT("AtomicFile",
                                  "Файл «%1» - это сама прошивка «%2»: запись заменила бы "
                                  "её. Ничего не записано; выберите другое имя файла"));
}

void RemovePendingTemporaryFile() noexcept
{
    if (PendingSet)
        unlink(PendingName);
}

void RemoveTemporaryFileOnSignals()
{
    struct sigaction Action {};
    Action.sa_handler = RemoveAndResignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESETHAND;
    for (int Signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(Signal, &Action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string ReadWholeFile(const std::string &FileName, size_t MaxSize)
{
    int Fd = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        Fail(OpenError, FileName, errno);
    struct stat St;
    if (fstat(Fd, &St) != 0) {
        int Error = errno;
        close(Fd);
        Fail(OpenError, FileName, Error);
    }
    if (S_ISDIR(St.st_mode)) {
        close(Fd);
        Fail(OpenError, FileName, EISDIR);
    }
    // Size: the file's own when it tells one.
    auto TooLarge = [&](const std::string &Size) {
        close(Fd);
        if (Size.empty())
            throw EFileAccessError(
                TText(LUMIVAR_TEXT("AtomicFile", "Файл «%1» слишком велик (больше %2 байт)"),
                      {FileName, std::to_string(MaxSize)}));
        throw EFileAccessError(
            TText(LUMIVAR_TEXT("AtomicFile", "Файл «%1» слишком велик (%2 байт, больше %3 байт)"),
                  {FileName, Size, std::to_string(MaxSize)}));
    };
    // A regular file tells its size: refuse it before reading, not after reading
    // as much as is allowed.
    if (S_ISREG(St.st_mode) && static_cast<unsigned long long>(St.st_size) > MaxSize)
        TooLarge(std::to_string(St.st_size));
    std::string Result;
    // One allocation for a regular file instead of a doubling string that copies
    // large project files several times; the loop still reads to the real end.
    if (S_ISREG(St.st_mode) && St.st_size > 0)
        Result.reserve(static_cast<size_t>(St.st_size));
    char Buffer[65536];
    for (;;) {
        ssize_t N = read(Fd, Buffer, sizeof Buffer);
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0) {
            int Error = errno;
            close(Fd);
            Fail(ReadError, FileName, Error);
        }
        if (N == 0)
            break;
        // Pipes, and files that grow while read, are held to the limit as they come.
        if (Result.size() + static_cast<size_t>(N) > MaxSize)
            TooLarge("");
        Result.append(Buffer, static_cast<size_t>(N));
    }
    close(Fd);
    return Result;
}
