// Whatever the target of a write, nothing is lost: what cannot be replaced safely is
// refused with a message that names it, the rest keeps owner, group and mode, and
// no temporary file outlives its write.
#include "TestProjects.h"

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool IsRoot()
{
    return geteuid() == 0;
}

const uid_t Nobody = 65534;

// Runs Body in a child process, as the user nobody when the tests run as root, and
// returns what Body returned or the message of the EFileError it threw.
std::string InChild(const std::function<std::string()> &Body)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return "pipe failed";
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        std::string Result;
        if (IsRoot() && (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0 ||
                         setresuid(Nobody, Nobody, Nobody) != 0)) {
            Result = "could not become nobody";
        } else {
            try {
                Result = Body();
            } catch (const EFileError &E) {
                Result = E.what();
            }
        }
        (void)!write(Pipe[1], Result.data(), Result.size());
        _exit(0);
    }
    close(Pipe[1]);
    std::string Result;
    char Buffer[4096];
    for (ssize_t N; (N = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Result.append(Buffer, static_cast<size_t>(N));
    close(Pipe[0]);
    waitpid(Child, nullptr, 0);
    return Result;
}

// Whether the child of InChild gets through to the folder Path: as nobody, only
// when every folder above it lets others through (a private TMPDIR does not).
bool ChildReaches(const std::string &Path)
{
    const auto Reach = [&] { return std::string(access(Path.c_str(), W_OK | X_OK) ? "n" : "y"); };
    return InChild(Reach) == "y";
}

bool Contains(const std::string &Text, const std::string &Part)
{
    return Text.find(Part) != std::string::npos;
}

std::string WriteOutcome(const std::string &FileName, const std::string &Data = "new")
{
    try {
        WriteFileAtomically(FileName, Data);
        return "ok";
    } catch (const EFileError &E) {
        return E.what();
    }
}

// Everything lstat tells about a name that a write could change, for "unchanged".
std::string Shape(const std::string &Path)
{
    struct stat St;
    if (lstat(Path.c_str(), &St) != 0)
        return "missing";
    std::string Result = std::to_string(St.st_mode) + " " + std::to_string(St.st_uid) + ":" +
                         std::to_string(St.st_gid) + " " + std::to_string(St.st_ino);
    if (S_ISLNK(St.st_mode)) {
        char Target[4096];
        ssize_t N = readlink(Path.c_str(), Target, sizeof Target);
        Result += " -> " + std::string(Target, static_cast<size_t>(std::max<ssize_t>(N, 0)));
    }
    return Result;
}

void MakeSocket(const std::string &Path)
{
    int Fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    std::snprintf(Address.sun_path, sizeof Address.sun_path, "%s", Path.c_str());
    ASSERT_EQ(bind(Fd, reinterpret_cast<sockaddr *>(&Address), sizeof Address), 0) << Path;
    close(Fd);
}

// Only a regular file is replaced: a special file, or a link to one, would itself be
// replaced by the rename, and a loop of links would be replaced by a regular file.
TEST(AtomicFile, RefusesTargetsThatAreNotRegularFiles)
{
    TTempDir Dir;
    ASSERT_EQ(mkfifo(Dir.Path("fifo").c_str(), 0644), 0);
    MakeSocket(Dir.Path("socket"));
    ASSERT_EQ(mkdir(Dir.Path("folder").c_str(), 0755), 0);
    ASSERT_EQ(symlink("fifo", Dir.Path("to-fifo").c_str()), 0);
    ASSERT_EQ(symlink("loop-b", Dir.Path("loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", Dir.Path("loop-b").c_str()), 0);
    ASSERT_EQ(symlink("self", Dir.Path("self").c_str()), 0);
    // A device of our own, the twin of /dev/null; only root may make one.
    const bool Device = mknod(Dir.Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case {
        const char *Name;
        std::string Says;
    };
    std::vector<Case> Cases = {
        {"fifo", "это именованный канал (FIFO), а не обычный файл"},
        {"socket", "это сокет, а не обычный файл"},
        {"folder", "это папка, а не обычный файл"},
        {"to-fifo", "это ссылка на «" + Dir.Path("fifo") + "», а это именованный канал (FIFO)"},
        {"loop-a", "символьные ссылки образуют цикл (ELOOP): «" + Dir.Path("loop-a") + "» → «" +
                       Dir.Path("loop-b") + "» → «" + Dir.Path("loop-a") + "»"},
        {"self", "символьные ссылки образуют цикл (ELOOP)"},
    };
    if (Device)
        Cases.push_back({"null", "это символьное устройство, а не обычный файл"});
    const std::string Listing = Dir.Listing();
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::string Before = Shape(Dir.Path(C.Name));
        const std::string Message = WriteOutcome(Dir.Path(C.Name));
        EXPECT_TRUE(Contains(Message, "Не удалось записать файл «" + Dir.Path(C.Name) + "»: "))
            << Message;
        EXPECT_TRUE(Contains(Message, C.Says)) << Message;
        EXPECT_EQ(Shape(Dir.Path(C.Name)), Before);
        EXPECT_EQ(Dir.Listing(), Listing);
    }
}

// Replacing a file keeps its owner and group (root may give them); where the writer
// may not, the file is refused and stays as it was.
TEST(AtomicFile, KeepsOwnerAndGroupOrRefuses)
{
    if (!IsRoot())
        GTEST_SKIP() << "giving a file to another user needs root";
    TTempDir Dir;
    ASSERT_EQ(chmod(Dir.Path("").c_str(), 0777), 0);
    if (!ChildReaches(Dir.Path("")))
        GTEST_SKIP() << "nobody cannot reach " << Dir.Path("");
    const std::string Private = Dir.Path("private.ypp");
    WriteBytes(Private, "old");
    ASSERT_EQ(chown(Private.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(chmod(Private.c_str(), 0600), 0);
    EXPECT_EQ(WriteOutcome(Private), "ok");
    struct stat St;
    ASSERT_EQ(stat(Private.c_str(), &St), 0);
    EXPECT_EQ(St.st_uid, Nobody);
    EXPECT_EQ(St.st_gid, Nobody);
    EXPECT_EQ(St.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadBytes(Private), "new");

    // Writable by all, owned by another user: nobody may write it but not own it.
    const std::string Shared = Dir.Path("shared.ypp");
    WriteBytes(Shared, "old");
    ASSERT_EQ(chown(Shared.c_str(), 1, 1), 0);
    ASSERT_EQ(chmod(Shared.c_str(), 0666), 0);
    const std::string Before = Shape(Shared);
    const std::string Message = InChild([&] { return WriteOutcome(Shared); });
    EXPECT_TRUE(Contains(Message, "Не удалось записать файл «" + Shared + "»: файл принадлежит "
                                  "пользователю ")) << Message;
    EXPECT_TRUE(Contains(Message, "сохранить владельца может только администратор")) << Message;
    EXPECT_EQ(Shape(Shared), Before);
    EXPECT_EQ(ReadBytes(Shared), "old");
    EXPECT_EQ(Dir.Listing(), "private.ypp;shared.ypp;");
}

// A folder that allows no new file cannot take the temporary file: the refusal
// says so, and where the file could go instead.
TEST(AtomicFile, ExplainsAFolderThatAllowsNoNewFile)
{
    TTempDir Dir, Home;
    ASSERT_EQ(chmod(Home.Path("").c_str(), 0777), 0);
    if (!ChildReaches(Home.Path("")))
        GTEST_SKIP() << "nobody cannot reach " << Home.Path("");
    const std::string Folder = Dir.Path("read-only");
    ASSERT_EQ(mkdir(Folder.c_str(), 0755), 0);
    const std::string Name = Folder + "/p.ypp";
    WriteBytes(Name, "old");
    ASSERT_EQ(chmod(Name.c_str(), 0666), 0);
    ASSERT_EQ(chmod(Dir.Path("").c_str(), 0755), 0);
    if (!IsRoot()) {
        ASSERT_EQ(chmod(Folder.c_str(), 0555), 0);
    }
    const std::string Message = InChild([&] {
        setenv("HOME", Home.Path("").c_str(), 1);
        return WriteOutcome(Name);
    });
    chmod(Folder.c_str(), 0755);
    EXPECT_EQ(Message, "Не удалось записать файл «" + Name + "»: в папке «" + Folder +
                           "» нельзя создавать файлы, а файл заменяется только целиком, через "
                           "новый временный файл рядом с ним (так он никогда не остаётся "
                           "записанным наполовину). Сохраните файл в папку, где можно создавать "
                           "файлы, например в «" + Home.Path("") + "»");
    EXPECT_EQ(ReadBytes(Name), "old");
}

// A name as long as the folder allows still has room for its temporary file.
TEST(AtomicFile, WritesNamesUpToTheFolderLimit)
{
    TTempDir Dir;
    std::string Cyrillic;
    for (int I = 0; I < 125; ++I)
        Cyrillic += "ж";
    for (const std::string &Name : {std::string(250, 'p'), std::string(255, 'q'),
                                    Cyrillic + ".ypp"}) {
        SCOPED_TRACE(Name.size());
        auto P = ShortExample();
        EXPECT_NO_THROW(SaveProject(*P, Dir.Path(Name)));
        EXPECT_EQ(Describe(*ReadProject(Dir.Path(Name))), Describe(*P));
        EXPECT_EQ(Dir.Listing(), Name + ";");
        std::remove(Dir.Path(Name).c_str());
    }
}

// A child that begins writing Target, says so through Ready and then stops: by
// Signal, or with 0 by waiting for Release to close and then finishing the write.
struct TWriter {
    pid_t Pid = -1;
    int Release = -1;
};

TWriter StartWriter(const std::string &Target, int Signal)
{
    int Ready[2], Release[2];
    if (pipe(Ready) != 0 || pipe(Release) != 0)
        return {};
    const pid_t Child = fork();
    if (Child == 0) {
        close(Ready[0]);
        close(Release[1]);
        if (Signal != SIGKILL)
            RemoveTemporaryFileOnSignals();
        TAtomicFile File(Target);
        File.Write("partial");
        if (Signal)
            raise(Signal);
        close(Ready[1]);
        char Byte;
        (void)!read(Release[0], &Byte, 1);
        File.Commit();
        _exit(0);
    }
    close(Ready[1]);
    close(Release[0]);
    char Byte;
    (void)!read(Ready[0], &Byte, 1);
    close(Ready[0]);
    return {Child, Release[1]};
}

int Finish(const TWriter &Writer)
{
    close(Writer.Release);
    int Status = 0;
    waitpid(Writer.Pid, &Status, 0);
    return Status;
}

// Ends of a write: killed outright, its temporary file is removed by the next write
// to the same target (not while its writer lives); ended by SIGTERM, SIGINT or
// SIGHUP, it removes its own before the process ends as the signal ends it.
TEST(AtomicFile, NoTemporaryFileOutlivesItsWrite)
{
    TTempDir Dir;
    const std::string Target = Dir.Path("p.ypp");
    WriteBytes(Target, "old");

    int Status = Finish(StartWriter(Target, SIGKILL));
    ASSERT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL);
    EXPECT_EQ(ReadBytes(Target), "old");
    EXPECT_NE(Dir.Listing(), "p.ypp;") << "a killed write leaves its temporary file";
    WriteFileAtomically(Target, "next");
    EXPECT_EQ(Dir.Listing(), "p.ypp;");

    const TWriter Live = StartWriter(Target, 0);
    const std::string WhileLive = Dir.Listing();
    WriteFileAtomically(Target, "again");
    EXPECT_EQ(ReadBytes(Target), "again");
    EXPECT_EQ(Dir.Listing(), WhileLive) << "the live writer's temporary file stays";
    Status = Finish(Live);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    EXPECT_EQ(ReadBytes(Target), "partial");
    EXPECT_EQ(Dir.Listing(), "p.ypp;");

    for (int Signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(Signal);
        Status = Finish(StartWriter(Target, Signal));
        EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Signal);
        EXPECT_EQ(Dir.Listing(), "p.ypp;");
        EXPECT_EQ(ReadBytes(Target), "partial");
    }
}

// The bytes the process has read so far, from the kernel's own count; -1 where
// the kernel does not tell.
long long BytesRead()
{
    std::ifstream Io("/proc/self/io");
    std::string Key;
    long long Value = 0;
    while (Io >> Key >> Value)
        if (Key == "rchar:")
            return Value;
    return -1;
}

// A regular file larger than allowed is refused by its size before any of it is
// read; a pipe is held to the same limit as its bytes come.
TEST(AtomicFile, RefusesAnOversizedFileBeforeReadingIt)
{
    TTempDir Dir;
    const std::string Huge = Dir.Path("huge.ypp");
    {
        std::ofstream Create(Huge);
    }
    const long long Size = 1LL << 30;
    ASSERT_EQ(truncate(Huge.c_str(), Size), 0);
    const long long Before = BytesRead();
    try {
        ReadProject(Huge);
        FAIL();
    } catch (const EFileError &E) {
        EXPECT_EQ(std::string(E.what()), "Файл «" + Huge + "» слишком велик (1073741824 байт, "
                                         "больше " + std::to_string(MaxProjectFileSize) +
                                         " байт)");
    }
    if (Before >= 0) {
        EXPECT_LT(BytesRead() - Before, 1 << 20);
    }

    const std::string Fifo = Dir.Path("fifo");
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    const pid_t Child = fork();
    if (Child == 0) {
        {
            std::ofstream Out(Fifo, std::ios::binary);
            Out << std::string(100, 'x');
        }
        _exit(0);
    }
    try {
        ReadWholeFile(Fifo, 99);
        ADD_FAILURE();
    } catch (const EFileError &E) {
        EXPECT_EQ(std::string(E.what()), "Файл «" + Fifo + "» слишком велик (больше 99 байт)");
    }
    waitpid(Child, nullptr, 0);
}

} // namespace
