/*
 * Tests for TqsRecentList, the list of recently opened files. Adding moves a name to the front,
 * and a name equal to one already listed apart from letter case keeps its first spelling. The
 * capacity, five by default, trims the oldest entries, and an index outside the list throws
 * EListError. Loading takes the values of an ini section sorted by key as text. Saving writes
 * File0, File1 and so on in list order, replaces a section spelled in another case, drops the
 * section when the list is empty, and throws with the path when the file cannot be written.
 */
#include "desktop/IniFile.h"
#include "desktop/RecentList.h"
#include "model/Errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the entries front to back through Items, so a whole list can be checked with one QCOMPARE
// against a QStringList.
QStringList Entries(const TqsRecentList &List)
{
    QStringList Result;
    for (int i = 0; i < List.Count(); ++i)
        Result << List.Items(i);
    return Result;
}

// A failed QVERIFY or QCOMPARE here records the failure but returns only from this helper, so the
// calling test goes on with whatever was written.
void WriteAll(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

QByteArray ReadAll(const QString &Path)
{
    QFile File(Path);
    // A file that cannot be opened reads as empty bytes, so a removed or missing file compares as
    // empty content.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

}  // namespace

class RecentListTest : public QObject {
    Q_OBJECT

private slots:
    void addRules_data();
    void addRules();
    void capacityTrims();
    void indexOutOfBounds_data();
    void indexOutOfBounds();
    void loadsHandWrittenSection_data();
    void loadsHandWrittenSection();
    void savesAndReloads();
    void savingEmptyListRemovesSection();
    void reportsUnwritableFile();
};

// Each row adds the names in the order given; Expected lists the result front to back. In the row
// where an existing name is added to a full list, /1 to /5 give /5 /4 /3 /2 /1; adding /1 again
// moves it to the front without trimming anything, giving /1 /5 /4 /3 /2.
void RecentListTest::addRules_data()
{
    QTest::addColumn<QStringList>("Added");
    QTest::addColumn<QStringList>("Expected");
    QTest::newRow("same file twice") << QStringList{"/a.ypp", "/b.ypp", "/a.ypp"}
                                     << QStringList{"/a.ypp", "/b.ypp"};
    // The later spelling only moves the entry to the front; the text stays as it was first added.
    QTest::newRow("case ignored, first form kept")
        << QStringList{"C:\\Work\\A.ypp", "/b.ypp", "c:\\work\\a.ypp"}
        << QStringList{"C:\\Work\\A.ypp", "/b.ypp"};
    QTest::newRow("cyrillic case ignored") << QStringList{"/Проект.ypp", "/x", "/ПРОЕКТ.YPP"}
                                           << QStringList{"/Проект.ypp", "/x"};
    // /1 to /4 give /4 /3 /2 /1; adding /2 again takes it out of the middle and puts it first, and
    // the rest keep their relative order: /2 /4 /3 /1.
    QTest::newRow("others keep their order")
        << QStringList{"/1", "/2", "/3", "/4", "/2"} << QStringList{"/2", "/4", "/3", "/1"};
    // Five is the default capacity, so the sixth add pushes the oldest name, /1, off the end.
    QTest::newRow("six files keep five") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6"}
                                         << QStringList{"/6", "/5", "/4", "/3", "/2"};
    QTest::newRow("full list, existing name drops none")
        << QStringList{"/1", "/2", "/3", "/4", "/5", "/1"}
        << QStringList{"/1", "/5", "/4", "/3", "/2"};
}

void RecentListTest::addRules()
{
    QFETCH(QStringList, Added);
    QFETCH(QStringList, Expected);
    TqsRecentList List;
    for (const QString &Name : Added)
        List.Add(Name);
    QCOMPARE(Entries(List), Expected);
    // After every sequence of adds, LastSelected is the front entry.
    QCOMPARE(List.LastSelected(), Expected.first());
}

// Lowering the capacity drops entries from the end (the oldest), and a negative capacity reads
// back as 0. With capacity 0 the list is emptied and Add keeps nothing until the capacity is
// raised again.
void RecentListTest::capacityTrims()
{
    TqsRecentList List;
    QCOMPARE(List.Capacity(), 5);
    for (const char *Name : {"/1", "/2", "/3"})
        List.Add(Name);
    List.SetCapacity(2);
    QCOMPARE(Entries(List), QStringList({"/3", "/2"}));
    List.Add("/4");
    QCOMPARE(Entries(List), QStringList({"/4", "/3"}));
    List.SetCapacity(-1);
    QCOMPARE(List.Capacity(), 0);
    QCOMPARE(List.Count(), 0);
    List.Add("/5");
    QCOMPARE(List.Count(), 0);
    List.SetCapacity(5);
    List.Add("/6");
    List.Clear();
    QCOMPARE(List.Count(), 0);
}

// Rows cover an empty list, a negative index and the index equal to Count; each must throw.
void RecentListTest::indexOutOfBounds_data()
{
    QTest::addColumn<int>("Filled");
    QTest::addColumn<int>("Index");
    QTest::newRow("empty list, entry 0") << 0 << 0;
    QTest::newRow("negative") << 2 << -1;
    QTest::newRow("one past the end") << 2 << 2;
}

void RecentListTest::indexOutOfBounds()
{
    QFETCH(int, Filled);
    QFETCH(int, Index);
    TqsRecentList List;
    for (int i = 0; i < Filled; ++i)
        List.Add(QString("/%1").arg(i));
    try {
        List.Items(Index);
        QFAIL("no error");
    } catch (const EListError &Error) {
        // The message carries the index exactly as passed, so -1 appears as -1.
        QCOMPARE(QString(Error.what()), QStringLiteral("Позиция %1 вне списка").arg(Index));
    }
    // On an empty list LastSelected has no front entry and throws the same error type.
    if (Filled == 0)
        QVERIFY_THROWS_EXCEPTION(EListError, List.LastSelected());
}

// Keys are ordered as text, not as numbers: File10 sorts before File2. So twelve keys, trimmed to
// capacity five, leave /f0 /f1 /f10 /f11 /f2. Key and section names match whatever their letter
// case, values are kept byte for byte (commas and backslashes included), and an empty File0 sorts
// first as an empty entry.
void RecentListTest::loadsHandWrittenSection_data()
{
    QTest::addColumn<QByteArray>("Ini");
    QTest::addColumn<QStringList>("Expected");
    QByteArray Twelve = "[RecentList]\n";
    for (int i = 0; i < 12; ++i)
        Twelve += QByteArray("File") + QByteArray::number(i) + "=/f" + QByteArray::number(i)
                  + "\n";
    QTest::newRow("File0 to File11 sorted as text")
        << Twelve << QStringList{"/f0", "/f1", "/f10", "/f11", "/f2"};
    QTest::newRow("other key names, case ignored")
        << QByteArray("[RecentList]\nbeta=/b\nAlpha=/a\ngamma=/g\n")
        << QStringList{"/a", "/b", "/g"};
    QTest::newRow("empty value gives empty entry")
        << QByteArray("[RecentList]\nFile1=/b\nFile0=\n") << QStringList{"", "/b"};
    QTest::newRow("exact values") << QByteArray("[RecentList]\nFile0=C:\\Docs\\a, b.ypp\n")
                                  << QStringList{"C:\\Docs\\a, b.ypp"};
    // /A differs from /a only in case, so it is dropped as a duplicate and the first form is kept.
    QTest::newRow("a name written twice is listed once")
        << QByteArray("[RecentList]\nFile0=/a\nFile1=/A\nFile2=/b\n")
        << QStringList{"/a", "/b"};
    QTest::newRow("other sections ignored")
        << QByteArray("[Window_Form1]\nFile0=/w\n[RecentList]\nFile0=/r\n")
        << QStringList{"/r"};
    QTest::newRow("no section") << QByteArray("[Other]\nFile0=/x\n") << QStringList{};
    QTest::newRow("section name in another case")
        << QByteArray("[recentlist]\nfile1=/b\nFILE0=/A\n") << QStringList{"/A", "/b"};
}

void RecentListTest::loadsHandWrittenSection()
{
    QFETCH(QByteArray, Ini);
    QFETCH(QStringList, Expected);
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("lumivar.ini");
    WriteAll(Path, Ini);
    TqsRecentList List;
    // The stale entry is never expected after loading, so loading replaces the list even when the
    // section is missing.
    List.Add("/stale");
    List.LoadFromIniFile(Path, "RecentList");
    QCOMPARE(Entries(List), Expected);
}

// The hand-written lower-case section and its keys Old and File9 are replaced by one section in
// the given spelling, written after a blank line. File0 holds the newest entry, and reloading
// gives the same list. A missing ini file loads as an empty list.
void RecentListTest::savesAndReloads()
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("lumivar.ini");
    // Edited by hand, in another letter case: replaced, not written a second time.
    WriteAll(Path, "[Window_Form1]\nLeft=5\n[recentlist]\nOld=/old\nFile9=/nine\n");
    TqsRecentList List;
    for (const char *Name : {"/home/a.ypp", "C:\\Docs\\b.ypp", "/home/Проект в.ypp"})
        List.Add(Name);
    List.SaveToIniFile(Path, "RecentList");
    QCOMPARE(ReadAll(Path), QByteArray("[Window_Form1]\nLeft=5\n"
                                       "\n"
                                       "[RecentList]\n"
                                       "File0=/home/Проект в.ypp\n"
                                       "File1=C:\\Docs\\b.ypp\n"
                                       "File2=/home/a.ypp\n"));
    TqsRecentList Loaded;
    Loaded.LoadFromIniFile(Path, "RecentList");
    QCOMPARE(Entries(Loaded), Entries(List));

    TqsRecentList Missing;
    Missing.LoadFromIniFile(Dir.filePath("none.ini"), "RecentList");
    QCOMPARE(Missing.Count(), 0);
}

// An empty list removes its section, keys and all; the other section stays as it was.
void RecentListTest::savingEmptyListRemovesSection()
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("lumivar.ini");
    WriteAll(Path, "[RecentList]\nFile0=/a\n[Window_Form1]\nLeft=5\n");
    TqsRecentList().SaveToIniFile(Path, "RecentList");
    QCOMPARE(ReadAll(Path), QByteArray("[Window_Form1]\nLeft=5\n"));
}

// The path runs through a regular file used as a folder, so no ini file can be created there; the
// error carries the full path.
void RecentListTest::reportsUnwritableFile()
{
    QTemporaryDir Dir;
    WriteAll(Dir.filePath("file"), "x");
    const QString Path = Dir.filePath("file/lumivar.ini");
    TqsRecentList List;
    List.Add("/a");
    try {
        List.SaveToIniFile(Path, "RecentList");
        QFAIL("no error");
    } catch (const Exception &Error) {
        QCOMPARE(QString::fromStdString(Error.what()), "Unable to write to " + Path);
    }
}

QTEST_GUILESS_MAIN(RecentListTest)
#include "RecentListTest.moc"
