/*
 * Checks the command-line import of exported flash images, round trip and refusals. An image
 * turned back into a project passes verify against that image and exports to the same bytes. Cycle
 * names come from the chosen language, or from an older project given with --names. Every image
 * that dump refuses is refused by import with the same error text, and the target project file
 * keeps its bytes.
 */
#include "CliRunner.h"

#include "files/Flash.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// The image back as a project: verify says identical, export gives the bytes
// again, an older project lends its names.
TEST(ImportCli, AnImageComesBackAsAProjectThatExportsTheSameBytes)
{
    TTempDir Dir;
    auto Old = ImageExample();
    // Only the old project names cycle 3. The plain import below gets a generated name for it
    // instead, so the name is not read back from the image.
    Old->GetCycle(3)->SetName("Утро");
    SaveProject(*Old, Dir.Path("old.ypp"));
    ExportFlashImage(*Old, Dir.Path("a.yp1"));

    TCliResult R = RunCli(Dir, {"import", Dir.Path("a.yp1"), Dir.Path("new.ypp")});
    EXPECT_EQ(R.Code, 0) << R.Err;
    EXPECT_TRUE(Contains(R.Out, "Проект записан: ")) << R.Out;
    EXPECT_FALSE(Contains(R.Out, "предупреждение")) << R.Out;
    // With no --lang the generated name is the Russian default. The --lang en run below gives the
    // same cycle its English default.
    EXPECT_EQ(ReadProject(Dir.Path("new.ypp"))->GetCycle(3)->Name(), "Цикл 1");

    TCliResult Verify = RunCli(Dir, {"verify", Dir.Path("new.ypp"), Dir.Path("a.yp1")});
    EXPECT_EQ(Verify.Code, 0) << Verify.Out << Verify.Err;
    RunCli(Dir, {"export", Dir.Path("new.ypp"), Dir.Path("b.yp1")});
    EXPECT_EQ(ReadBytes(Dir.Path("b.yp1")), ReadBytes(Dir.Path("a.yp1")));

    R = RunCli(Dir, {"--lang", "en", "import", Dir.Path("a.yp1"), Dir.Path("en.ypp")});
    EXPECT_EQ(ReadProject(Dir.Path("en.ypp"))->GetCycle(3)->Name(), "Cycle 1");
    R = RunCli(Dir, {"import", "--names", Dir.Path("old.ypp"), Dir.Path("a.yp1"),
                     Dir.Path("named.ypp")});
    EXPECT_EQ(R.Code, 0) << R.Err;
    EXPECT_EQ(ReadProject(Dir.Path("named.ypp"))->GetCycle(3)->Name(), "Утро");
}

// Whatever dump refuses, import refuses with the same words, and an existing
// target stays as it was; the image itself is never written over.
TEST(ImportCli, RefusesWhatDumpRefusesAndKeepsTheTarget)
{
    TTempDir Dir;
    ExportFlashImage(*ImageExample(), Dir.Path("a.yp1"));
    std::string Damaged = ReadBytes(Dir.Path("a.yp1"));
    // Raising only the last byte keeps the size of a good image, so this case differs from the
    // short and huge ones in content alone.
    Damaged.back() = static_cast<char>(Damaged.back() + 1);
    WriteBytes(Dir.Path("checksum.yp1"), Damaged);
    WriteBytes(Dir.Path("empty.yp1"), "");
    WriteBytes(Dir.Path("short.yp1"), Damaged.substr(0, 12));
    // 70000 zero bytes is far above the size of the exported example, a case apart from the empty
    // and 12-byte ones.
    WriteBytes(Dir.Path("huge.yp1"), std::string(70000, '\0'));
    mkdir(Dir.Path("folder.yp1").c_str(), 0755);
    WriteBytes(Dir.Path("target.ypp"), "kept");
    // missing.yp1 is never created, so the loop also covers a path that does not exist, beside a
    // folder where a file is expected.
    for (const char *Image : {"checksum.yp1", "empty.yp1", "short.yp1", "huge.yp1", "folder.yp1",
                              "missing.yp1"}) {
        SCOPED_TRACE(Image);
        const TCliResult Dump = RunCli(Dir, {"dump", Dir.Path(Image)});
        const TCliResult Import =
            RunCli(Dir, {"import", Dir.Path(Image), Dir.Path("target.ypp")});
        EXPECT_EQ(Import.Code, 1);
        EXPECT_NE(Dump.Err, "");
        // Dump's non-empty error is the reference. Without the check above, two empty errors would
        // pass here.
        EXPECT_EQ(Import.Err, Dump.Err);
        EXPECT_EQ(ReadBytes(Dir.Path("target.ypp")), "kept");
    }
    const std::string Image = ReadBytes(Dir.Path("a.yp1"));
    // Image and target are the same path: import must fail with its own message and leave the
    // image's bytes as read before.
    const TCliResult Over = RunCli(Dir, {"import", Dir.Path("a.yp1"), Dir.Path("a.yp1")});
    EXPECT_EQ(Over.Code, 1);
    EXPECT_TRUE(Contains(Over.Err, "это сама прошивка")) << Over.Err;
    EXPECT_EQ(ReadBytes(Dir.Path("a.yp1")), Image);
}
