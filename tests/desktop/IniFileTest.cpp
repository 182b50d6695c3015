/*
 * Checks TIniFile against real files in temporary folders, covering reading, rewriting and
 * locating settings. A hand-written file with CRLF line ends, repeated keys and mixed letter case
 * is read back by section and key, then changed and written with UpdateFile. The expected output
 * shows which lines survive and where new ones go. Other tests cover a file in a Windows code
 * page, values that must survive a write and read intact, names and values that must be refused,
 * and failed writes that must leave existing files alone. The last tests check where IniFilePath
 * puts the file beside the program or under the config folder.
 */
#include "desktop/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray ReadAll(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void WriteAll(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

// Written by hand: CRLF line ends, a comment before the first section, blanks
// around "=", Windows paths, commas, Cyrillic, quotes and a repeated key.
const QByteArray HandWritten =
    "; settings of Lumivar\r\n"
    "[RecentList]\r\n"
    "File1 = C:\\Docs\\new.ypp\r\n"
    "File0=/home/инженер/Перекрёсток 1.ypp\r\n"
    "file0=the same key in another case\r\n"
    "\r\n"
    "[Window_Form1]\r\n"
    "Left=10\r\n"
    "Caption=a, b; c\r\n"
    "Quoted=\"  padded  \"\r\n"
    "Left=99\r\n"
    "Top=not a number\r\n"
    "junk line without equals\r\n";

}  // namespace

// Slots are declared here and defined below. Each one that touches the disk uses its own temporary
// folder.
class IniFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsHandWrittenFile_data();
    void readsHandWrittenFile();
    void keepsFileOrderAndUntouchedLines();
    void readsWindowsCodePage();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void refusesWhatCannotBeStored_data();
    void refusesWhatCannotBeStored();
    void reportsWriteFailure();
    void neverOverwritesAFileItCouldNotRead();
    void iniPathBesideExecutableOrInConfig();
    void installedProgramKeepsSettingsInConfig_data();
    void installedProgramKeepsSettingsInConfig();
};

void IniFileTest::readsHandWrittenFile_data()
{
    QTest::addColumn<QString>("Section");
    QTest::addColumn<QString>("Key");
    QTest::addColumn<QString>("Expected");
    QTest::newRow("blanks around =") << "RecentList" << "File1" << "C:\\Docs\\new.ypp";
    QTest::newRow("utf-8") << "RecentList" << "File0" << "/home/инженер/Перекрёсток 1.ypp";
    // Keys match in any letter case: FILE1 finds the line spelled File1.
    QTest::newRow("key in another case") << "RecentList" << "FILE1" << "C:\\Docs\\new.ypp";
    // Both File0 and file0 exist in the file, and the first occurrence wins whatever case the
    // lookup uses.
    QTest::newRow("first of a key repeated in another case")
        << "RecentList" << "file0" << "/home/инженер/Перекрёсток 1.ypp";
    QTest::newRow("comma and semicolon") << "Window_Form1" << "Caption" << "a, b; c";
    QTest::newRow("quotes keep blanks") << "Window_Form1" << "Quoted" << "  padded  ";
    QTest::newRow("first of a repeated key") << "Window_Form1" << "Left" << "10";
    QTest::newRow("missing key") << "Window_Form1" << "Width" << "default";
    QTest::newRow("section in another case") << "recentLIST" << "File0"
                                             << "/home/инженер/Перекрёсток 1.ypp";
}

void IniFileTest::readsHandWrittenFile()
{
    QFETCH(QString, Section);
    QFETCH(QString, Key);
    QFETCH(QString, Expected);
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("lumivar.ini");
    WriteAll(Path, HandWritten);
    const TIniFile Ini(Path);
    QCOMPARE(Ini.ReadString(Section, Key, "default"), Expected);
    // Sections and keys are listed once each, in file order and in their first spelling, so the
    // repeated file0 does not appear as another key.
    QCOMPARE(Ini.Sections(), QStringList({"RecentList", "Window_Form1"}));
    QCOMPARE(Ini.Keys("RecentList"), QStringList({"File1", "File0"}));
    QVERIFY(Ini.SectionExists("window_form1"));
    QVERIFY(Ini.KeyExists("Window_Form1", "CAPTION"));
    QCOMPARE(Ini.ReadInteger("Window_Form1", "Left", -1), 10);
    // A value that is not a number yields the given default instead of zero.
    QCOMPARE(Ini.ReadInteger("Window_Form1", "Top", -1), -1);
}

void IniFileTest::keepsFileOrderAndUntouchedLines()
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("lumivar.ini");
    WriteAll(Path, HandWritten);
    TIniFile Ini(Path);
    Ini.WriteString("RecentList", "File2", "/tmp/c.ypp");  // new key after the last entry
    Ini.WriteString("Window_Form1", "Caption", "a, b; c");  // unchanged value: line kept
    // Only the first Left line is changed and keeps its spelling. The later Left=99 line stays as
    // it was.
    Ini.WriteInteger("window_form1", "LEFT", 20);            // first occurrence, its spelling
    // Deleting the key removes both File0 and file0, whatever their case.
    Ini.DeleteKey("RecentList", "file0");                    // in every letter case
    Ini.WriteString("New", "Key", "value");
    Ini.UpdateFile();
    // CRLF line ends become LF. The comment, the blank line and the junk line are kept. File2 goes
    // after the section's last entry, before the blank line. A new section is appended after a
    // blank line.
    QCOMPARE(ReadAll(Path),
             QByteArray("; settings of Lumivar\n"
                        "[RecentList]\n"
                        "File1 = C:\\Docs\\new.ypp\n"
                        "File2=/tmp/c.ypp\n"
                        "\n"
                        "[Window_Form1]\n"
                        "Left=20\n"
                        "Caption=a, b; c\n"
                        "Quoted=\"  padded  \"\n"
                        "Left=99\n"
                        "Top=not a number\n"
                        "junk line without equals\n"
                        "\n"
                        "[New]\n"
                        "Key=value\n"));

    TIniFile Again(Path);
    // Erasing matches the section in any case, and the other section survives a fresh read.
    Again.EraseSection("RECENTLIST");
    Again.UpdateFile();
    QVERIFY(!TIniFile(Path).SectionExists("RecentList"));
    QCOMPARE(TIniFile(Path).ReadString("New", "Key"), QString("value"));
}

void IniFileTest::readsWindowsCodePage()
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("lumivar.ini");
    // C:\Проекты\Ёлка.ypp in windows-1251, as the Windows program wrote it.
    WriteAll(Path, "[RecentList]\r\n"
                   "File0=C:\\\xCF\xF0\xEE\xE5\xEA\xF2\xFB\\\xA8\xEB\xEA\xE0.ypp\r\n");
    TIniFile Ini(Path);
    QCOMPARE(Ini.ReadString("RecentList", "File0"), QString("C:\\Проекты\\Ёлка.ypp"));
    Ini.WriteString("RecentList", "File1", "/b");
    Ini.UpdateFile();
    // After any write the file comes back with LF line ends and with the old path encoded as in
    // this literal, not in its original code page.
    QCOMPARE(ReadAll(Path),
             QByteArray("[RecentList]\nFile0=C:\\Проекты\\Ёлка.ypp\nFile1=/b\n"));
}

void IniFileTest::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("Value");
    QTest::newRow("empty") << "";
    QTest::newRow("leading blank") << " a";
    QTest::newRow("trailing tab") << "a\t";
    QTest::newRow("quoted") << "\"a\"";
    QTest::newRow("lone quote") << "\"";
    QTest::newRow("equals") << "a=b=c";
    QTest::newRow("backslashes") << "C:\\Work\\A.ypp";
    QTest::newRow("comment characters") << "; # [x]";
    QTest::newRow("cyrillic") << "Суточный план ёЁ";
}

void IniFileTest::valuesRoundTrip()
{
    QFETCH(QString, Value);
    QTemporaryDir Dir;
    // UpdateFile creates the missing folders on the path.
    const QString Path = Dir.filePath("sub/folder/x.ini");  // folders are created
    TIniFile Ini(Path);
    Ini.WriteString("S", "K", Value);
    // A second key written after the first proves the value did not swallow the following line
    // when it was read back.
    Ini.WriteString("S", "After", "x");
    Ini.UpdateFile();
    const TIniFile Read(Path);
    QCOMPARE(Read.ReadString("S", "K", "missing"), Value);
    QCOMPARE(Read.ReadString("S", "After"), QString("x"));
}

void IniFileTest::refusesWhatCannotBeStored_data()
{
    QTest::addColumn<QString>("Section");
    QTest::addColumn<QString>("Key");
    QTest::addColumn<QString>("Value");
    QTest::newRow("line break in value") << "S" << "K" << "a\nb";
    QTest::newRow("carriage return in value") << "S" << "K" << "a\rb";
    QTest::newRow("equals in key") << "S" << "a=b" << "v";
    QTest::newRow("empty key") << "S" << "" << "v";
    QTest::newRow("comment key") << "S" << ";K" << "v";
    QTest::newRow("bracket in section") << "a]b" << "K" << "v";
    QTest::newRow("blank section") << " S" << "K" << "v";
}

void IniFileTest::refusesWhatCannotBeStored()
{
    QFETCH(QString, Section);
    QFETCH(QString, Key);
    QFETCH(QString, Value);
    QTemporaryDir Dir;
    TIniFile Ini(Dir.filePath("x.ini"));
    // Each invalid name or value throws, and nothing is stored: the file is left without any
    // section.
    QVERIFY_THROWS_EXCEPTION(EIniFileError, Ini.WriteString(Section, Key, Value));
    QVERIFY(Ini.Sections().isEmpty());
}

void IniFileTest::reportsWriteFailure()
{
    QTemporaryDir Dir;
    // A regular file sits where the settings file's folder would have to be, so UpdateFile cannot
    // create the folder.
    WriteAll(Dir.filePath("file"), "not a folder");
    const QString Path = Dir.filePath("file/lumivar.ini");  // its folder cannot exist
    TIniFile Ini(Path);
    Ini.WriteString("S", "K", "v");
    try {
        Ini.UpdateFile();
        QFAIL("no error");
    } catch (const EIniFileError &Error) {
        // The message is checked word for word, path included.
        QCOMPARE(QString::fromStdString(Error.what()), "Unable to write to " + Path);
    }
    // The failed write must leave the file in the way unchanged.
    QCOMPARE(ReadAll(Dir.filePath("file")), QByteArray("not a folder"));
}

void IniFileTest::neverOverwritesAFileItCouldNotRead()
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("lumivar.ini");
    // A directory at the settings path cannot be read. UpdateFile must throw rather than replace
    // it, and the directory must remain.
    QVERIFY(QDir().mkdir(Path));  // exists, but cannot be read as a file
    TIniFile Ini(Path);
    Ini.WriteString("S", "K", "v");
    QVERIFY_THROWS_EXCEPTION(EIniFileError, Ini.UpdateFile());
    QVERIFY(QFileInfo(Path).isDir());
}

void IniFileTest::iniPathBesideExecutableOrInConfig()
{
    QTemporaryDir Dir;
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
    // Beside the program, the file takes the program's name with .ini in place of any extension,
    // so lumivar.bin gives lumivar.ini.
    QCOMPARE(IniFilePath(Dir.filePath("lumivar")), Dir.filePath("lumivar.ini"));
    QCOMPARE(IniFilePath(Dir.filePath("lumivar.bin")), Dir.filePath("lumivar.ini"));
    // When the program's folder does not exist, the file goes to XDG_CONFIG_HOME. Once that
    // variable is unset, it goes to ~/.config.
    QCOMPARE(IniFilePath(Dir.filePath("no such folder/lumivar")), Config.filePath("lumivar.ini"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(IniFilePath(Dir.filePath("no such folder/lumivar")),
             QDir::homePath() + "/.config/lumivar.ini");
}

// A program under the prefix it was installed to never writes into the
// installation (running /usr/bin/lumivar as root once left /usr/bin/lumivar.ini
// behind, which no package removal takes away), even where it may write.
void IniFileTest::installedProgramKeepsSettingsInConfig_data()
{
    QTest::addColumn<QString>("Program"); // under the scratch folder, which is writable
    QTest::addColumn<QString>("Prefix");
    QTest::addColumn<bool>("InConfig");
    QTest::newRow("in the prefix's bin") << "usr/bin/lumivar" << "usr" << true;
    QTest::newRow("prefix with a trailing slash") << "usr/bin/lumivar" << "usr/" << true;
    QTest::newRow("in the prefix itself") << "usr/lumivar" << "usr" << true;
    // link points at usr, so a prefix given through the link still counts as the program's prefix.
    QTest::newRow("prefix through a link") << "usr/bin/lumivar" << "link" << true;
    // usr2 begins with the letters of usr but is not inside it, so the program stays beside its
    // own file.
    QTest::newRow("a folder that only starts like the prefix")
        << "usr2/bin/lumivar" << "usr" << false;
    QTest::newRow("a build folder outside the prefix") << "build/app/lumivar" << "usr" << false;
}

void IniFileTest::installedProgramKeepsSettingsInConfig()
{
    QFETCH(QString, Program);
    QFETCH(QString, Prefix);
    QFETCH(bool, InConfig);
    QTemporaryDir Dir;
    QTemporaryDir Config;
    qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
    for (const char *Folder : {"usr/bin", "usr2/bin", "build/app"})
        QVERIFY(QDir(Dir.path()).mkpath(Folder));
    // The link is made here, after the folders exist, for the "prefix through a link" row.
    QVERIFY(QFile::link(Dir.filePath("usr"), Dir.filePath("link")));
    const QString Ini = IniFilePath(Dir.filePath(Program), Dir.filePath(Prefix));
    // Outside the prefix, the file sits in the program's own folder, named after the program.
    QCOMPARE(Ini, InConfig ? Config.filePath("lumivar.ini")
                           : QFileInfo(Dir.filePath(Program)).absolutePath() + "/lumivar.ini");
    qunsetenv("XDG_CONFIG_HOME");
}

QTEST_GUILESS_MAIN(IniFileTest)
#include "IniFileTest.moc"
