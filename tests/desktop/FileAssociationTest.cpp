#include "desktop/FileAssociation.h"
#include "model/Errors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A minimal SVG used as the icon source. Icons copied into the data folder are compared with these
// bytes.
const QByteArray Svg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
    "<rect width=\"16\" height=\"16\" fill=\"#3a6\"/></svg>\n";

// Another program's claim on the same extension, and a desktop entry of its own.
const QByteArray OtherPackage =
    "<?xml version=\"1.0\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-other\"><comment>Other</comment>"
    "<glob pattern=\"*.ypp\"/></mime-type>\n</mime-info>\n";
// Another program's desktop entry for its own type. Registration and unregistration must leave it
// byte-identical.
const QByteArray OtherDesktop =
    "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n"
    "MimeType=application/x-other;\n";
// Ours, from an earlier version that named the type differently.
const QByteArray OldOwnPackage =
    "<?xml version=\"1.0\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-lumivar-old\"><comment>Old</comment>"
    "<glob pattern=\"*.YPP\"/></mime-type>\n</mime-info>\n";
// Ours, for another extension: not this registration's business.
const QByteArray OwnOtherExtPackage =
    "<?xml version=\"1.0\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-lumivar-yp1file\"><comment>YP1file</comment>"
    "<glob pattern=\"*.yp1\"/></mime-type>\n</mime-info>\n";

// Creates the parent folders first. QVERIFY and QCOMPARE here return from this helper only; the
// failure is still recorded for the test.
void WriteAll(const QString &Path, const QByteArray &Bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(Path).absolutePath()));
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

// A file that cannot be opened, missing or a folder, reads as an empty array, so callers can test
// absence and content alike.
QByteArray ReadAll(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Every file below Folder with its bytes, to compare whole trees.
QMap<QString, QByteArray> Snapshot(const QString &Folder)
{
    // Keys are paths relative to Folder and hidden files are included, so two snapshots of the
    // same folder compare file by file, bytes included.
    QMap<QString, QByteArray> Files;
    QDirIterator It(Folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString Path = It.next();
        Files.insert(QDir(Folder).relativeFilePath(Path), ReadAll(Path));
    }
    return Files;
}

}  // namespace

// Each slot runs with data and system folders emptied by init. The icon file in FFiles and the
// environment set in initTestCase last for all slots.
class FileAssociationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void registersTypeAndReplacesOnlyItsOwn();
    void secondRegistrationChangesNothing();
    void variants_data();
    void variants();
    void unregisterRemovesOnlyItsOwn();
    void mimeTypeNames_data();
    void mimeTypeNames();
    void reportsFileThatCannotBeWritten();
    void leavesTypeToInstalledPackage();

private:
    // The registration settings shared by the tests. Each test may change fields of the returned
    // copy.
    TqsFileAssociation Configured() const;
    QString Data(const QString &Relative) const { return FData.filePath(Relative); }

    // FData becomes XDG_DATA_HOME and FConfig XDG_CONFIG_HOME. FFiles holds the icon source,
    // outside the data folder, so init does not delete it.
    QTemporaryDir FData;
    QTemporaryDir FConfig;
    QTemporaryDir FFiles;
    // The system's data folders, where an installed package would be; kept
    // apart from the machine's own, which may hold the real package.
    QTemporaryDir FSystem;
};

void FileAssociationTest::initTestCase()
{
    // Any Qt warning during the run fails the test, so a registration that warns fails as well.
    QTest::failOnWarning(QRegularExpression(".*"));
    QVERIFY(FData.isValid() && FConfig.isValid() && FFiles.isValid() && FSystem.isValid());
    // Set before any registration, so every write lands in the temporary folders. DataHome must
    // report the new path.
    qputenv("XDG_DATA_HOME", FData.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", FConfig.path().toUtf8());
    QCOMPARE(TqsFileAssociation::DataHome(), FData.path());
    WriteAll(FFiles.filePath("project.svg"), Svg);
}

void FileAssociationTest::init()
{
    // Both folders are deleted and recreated empty before each slot, so no slot sees files left by
    // another.
    for (const QString &Folder : {FData.path(), FSystem.path()}) {
        QVERIFY(QDir(Folder).removeRecursively());
        QVERIFY(QDir().mkpath(Folder));
    }
}

TqsFileAssociation FileAssociationTest::Configured() const
{
    TqsFileAssociation Association;
    Association.FileExt = ".ypp";
    Association.ContentType = "text/xml";
    Association.Description = "YPPfile";
    // A host path with a space, a dollar sign and a percent sign, which the expected Exec line
    // shows quoted and escaped.
    Association.HostApp = "/opt/Traffic $tools/100%/lumivar";
    Association.IconSource = FFiles.filePath("project.svg");
    Association.IconIdx = 19;
    // InstalledByPackage looks only in the temporary system folder, not in the machine's real data
    // folders.
    Association.PackageDataDirs = {FSystem.path()};
    return Association;
}

void FileAssociationTest::registersTypeAndReplacesOnlyItsOwn()
{
    // Prepares a foreign package and desktop entry, an old own package under another type name
    // with an upper-case glob plus its icon, an own package for .yp1, and an older own desktop
    // entry with a Print action.
    WriteAll(Data("mime/packages/other.xml"), OtherPackage);
    WriteAll(Data("applications/other.desktop"), OtherDesktop);
    WriteAll(Data("mime/packages/lumivar-old.xml"), OldOwnPackage);
    WriteAll(Data("icons/hicolor/scalable/mimetypes/application-x-lumivar-old.svg"), Svg);
    WriteAll(Data("mime/packages/lumivar-yp1file.xml"), OwnOtherExtPackage);
    WriteAll(Data("applications/lumivar.desktop"),
             "[Desktop Entry]\nType=Application\nName=Lumivar\nExec=/old/lumivar %f\n"
             "Actions=Print;\n\n[Desktop Action Print]\nName=Print\nExec=/old/lumivar -p %f\n");

    TqsFileAssociation Association = Configured();
    Association.RegisterFileType();

    QCOMPARE(ReadAll(Data("mime/packages/other.xml")), OtherPackage);
    QCOMPARE(ReadAll(Data("applications/other.desktop")), OtherDesktop);
    QCOMPARE(ReadAll(Data("mime/packages/lumivar-yp1file.xml")), OwnOtherExtPackage);
    // The old package is removed because it claims the same extension, here in capitals, under an
    // own type name. Its mimetype icon goes with it.
    QVERIFY(!QFileInfo::exists(Data("mime/packages/lumivar-old.xml")));
    const QString Icons = "icons/hicolor/scalable/mimetypes/";
    QVERIFY(!QFileInfo::exists(Data(Icons + "application-x-lumivar-old.svg")));
    QCOMPARE(ReadAll(Data(Icons + "application-x-lumivar-yppfile.svg")), Svg);
    QCOMPARE(ReadAll(Data("icons/hicolor/scalable/apps/lumivar.svg")), Svg);

    const QString Entry = Data("applications/lumivar.desktop");
    // The entry is rewritten whole, so the old Exec and the Print action vanish. Exec quotes the
    // path, writes the dollar sign as two backslashes then $, and doubles the percent sign. Path
    // is the folder with no escaping.
    QCOMPARE(ReadAll(Entry),
             QByteArray("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Lumivar\n"
                        "GenericName=Traffic-light programme editor\n"
                        "GenericName[ru]=Редактор программы светофорного объекта\n"
                        "Exec=\"/opt/Traffic \\\\$tools/100%%/lumivar\" %f\n"
                        "Path=/opt/Traffic $tools/100%\n"
                        "Icon=lumivar\n"
                        "Terminal=false\n"
                        "Categories=Utility;\n"
                        "MimeType=application/x-lumivar-yppfile;\n"));
    // Validation runs only when the tool is installed. It must exit with 0 and print nothing on
    // standard output.
    const QString Validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (!Validate.isEmpty()) {
        QProcess Process;
        Process.start(Validate, {Entry});
        QVERIFY(Process.waitForFinished());
        QVERIFY2(Process.exitCode() == 0 && Process.readAll().isEmpty(),
                 Process.readAllStandardError().constData());
    }

    // The desktop sees our type first, by extension in any letter case.
    const QMimeDatabase Database;
    // other.xml also claims *.ypp, yet both spellings must resolve to this registration's type.
    // The text/xml content type shows up as inheritance from application/xml.
    for (const char *Name : {"/somewhere/plan.ypp", "/somewhere/PLAN.YPP"}) {
        const QMimeType Type = Database.mimeTypeForFile(Name, QMimeDatabase::MatchExtension);
        QCOMPARE(Type.name(), QString("application/x-lumivar-yppfile"));
        QCOMPARE(Type.comment(), QString("YPPfile"));
        QCOMPARE(Type.iconName(), QString("application-x-lumivar-yppfile"));
        QVERIFY(Type.inherits("application/xml"));
    }
    // The cache files are checked only when the tools that build them are installed.
    if (!QStandardPaths::findExecutable("update-desktop-database").isEmpty())
        QVERIFY(ReadAll(Data("applications/mimeinfo.cache"))
                    .contains("application/x-lumivar-yppfile=lumivar.desktop;"));
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty())
        QVERIFY(QFileInfo::exists(Data("mime/mime.cache")));
}

void FileAssociationTest::secondRegistrationChangesNothing()
{
    WriteAll(Data("mime/packages/other.xml"), OtherPackage);
    Configured().RegisterFileType();
    // Taken after the first registration, for comparison after the second registration and after
    // the repair below.
    const auto First = Snapshot(FData.path());
    QVERIFY(First.contains("mime/packages/lumivar-yppfile.xml"));
    Configured().RegisterFileType();
    QCOMPARE(Snapshot(FData.path()), First);

    // A damaged registration of ours is repaired, byte for byte.
    WriteAll(Data("mime/packages/lumivar-yppfile.xml"), "<half");
    QFile::remove(Data("icons/hicolor/scalable/apps/lumivar.svg"));
    Configured().RegisterFileType();
    QCOMPARE(Snapshot(FData.path()), First);
}

void FileAssociationTest::variants_data()
{
    QTest::addColumn<QString>("HostApp");
    QTest::addColumn<QString>("IconSource");
    QTest::addColumn<QString>("ExecLine");
    QTest::addColumn<bool>("HasIcon");
    // An empty HostApp makes the entry run the test executable itself, quoted in Exec.
    const QString Self = QCoreApplication::applicationFilePath();
    const QString Svg = FFiles.filePath("project.svg");
    QTest::newRow("running executable") << "" << Svg << "Exec=\"" + Self + "\" %f" << true;
    QTest::newRow("host app") << "/usr/bin/lumivar" << Svg << "Exec=\"/usr/bin/lumivar\" %f"
                              << true;
    // Input /a\b"c: one backslash becomes four and the quote becomes two backslashes then the
    // quote, by the same escaping as the dollar sign above.
    QTest::newRow("backslash and quote") << "/a\\b\"c/lumivar" << Svg
                                         << "Exec=\"/a\\\\\\\\b\\\\\"c/lumivar\" %f" << true;
    // An empty icon source and a path to a missing file must both give a registration without any
    // icon.
    QTest::newRow("no icon source") << "/usr/bin/lumivar" << "" << "Exec=\"/usr/bin/lumivar\" %f"
                                    << false;
    QTest::newRow("missing icon file") << "/usr/bin/lumivar" << FFiles.filePath("none.svg")
                                       << "Exec=\"/usr/bin/lumivar\" %f" << false;
    // The program's own project icon, from its resources (none if they are not built in).
    QTest::newRow("program's own icon") << "/usr/bin/lumivar" << Self
                                        << "Exec=\"/usr/bin/lumivar\" %f"
                                        << QFile::exists(":/icons/NPROJECT.svg");
}

// The variant registration follows a full one with an icon, so each row also checks that icons it
// cannot supply are removed.
void FileAssociationTest::variants()
{
    QFETCH(QString, HostApp);
    QFETCH(QString, IconSource);
    QFETCH(QString, ExecLine);
    QFETCH(bool, HasIcon);
    // An earlier registration with an icon: a registration without one drops it.
    Configured().RegisterFileType();

    TqsFileAssociation Association = Configured();
    Association.HostApp = HostApp;
    Association.IconSource = IconSource;
    Association.RegisterFileType();
    const QString Entry = QString::fromUtf8(ReadAll(Data("applications/lumivar.desktop")));
    QVERIFY2(Entry.split('\n').contains(ExecLine), qPrintable(Entry));
    // The Icon line, the application icon, the mimetype icon and the package's icon element must
    // all be present together or absent together.
    QCOMPARE(Entry.contains("\nIcon=lumivar\n"), HasIcon);
    QCOMPARE(QFileInfo::exists(Data("icons/hicolor/scalable/apps/lumivar.svg")), HasIcon);
    QCOMPARE(QFileInfo::exists(Data("icons/hicolor/scalable/mimetypes/"
                                    "application-x-lumivar-yppfile.svg")),
             HasIcon);
    QCOMPARE(ReadAll(Data("mime/packages/lumivar-yppfile.xml")).contains("<icon "), HasIcon);
    if (HasIcon) {
        // A source that is not an .svg, the executable here, takes its icon from the resource
        // file, so the copy is compared with that resource.
        const QString Source = IconSource.endsWith(".svg") ? IconSource : ":/icons/NPROJECT.svg";
        QCOMPARE(ReadAll(Data("icons/hicolor/scalable/apps/lumivar.svg")), ReadAll(Source));
    }
}

void FileAssociationTest::unregisterRemovesOnlyItsOwn()
{
    WriteAll(Data("mime/packages/other.xml"), OtherPackage);
    WriteAll(Data("mime/packages/lumivar-yp1file.xml"), OwnOtherExtPackage);
    TqsFileAssociation Association = Configured();
    Association.RegisterFileType();

    // An association with no extension does nothing on either call, so the entry written just
    // above must still exist.
    TqsFileAssociation Empty;
    Empty.RegisterFileType();  // no extension: nothing happens
    Empty.UnregisterFileType();
    QVERIFY(QFileInfo::exists(Data("applications/lumivar.desktop")));

    // Unregistering removes the package, the desktop entry and both icons of this registration.
    // The foreign package and the own .yp1 package stay byte-identical.
    Association.UnregisterFileType();
    QVERIFY(!QFileInfo::exists(Data("mime/packages/lumivar-yppfile.xml")));
    QVERIFY(!QFileInfo::exists(Data("applications/lumivar.desktop")));
    QVERIFY(!QFileInfo::exists(Data("icons/hicolor/scalable/apps/lumivar.svg")));
    QVERIFY(!QFileInfo::exists(Data("icons/hicolor/scalable/mimetypes/"
                                    "application-x-lumivar-yppfile.svg")));
    QCOMPARE(ReadAll(Data("mime/packages/other.xml")), OtherPackage);
    QCOMPARE(ReadAll(Data("mime/packages/lumivar-yp1file.xml")), OwnOtherExtPackage);
    if (!QStandardPaths::findExecutable("update-desktop-database").isEmpty())
        QVERIFY(!ReadAll(Data("applications/mimeinfo.cache")).contains("lumivar"));
}

// Names come from the description in lower case, each space or slash becoming a hyphen, for
// example "YPP file/1" gives ypp-file-1. An empty or Cyrillic description gives the extension
// without its dot plus "file".
void FileAssociationTest::mimeTypeNames_data()
{
    QTest::addColumn<QString>("FileExt");
    QTest::addColumn<QString>("Description");
    QTest::addColumn<QString>("Expected");
    QTest::newRow("description") << ".ypp" << "YPPfile" << "application/x-lumivar-yppfile";
    QTest::newRow("blanks and signs") << ".ypp" << "YPP file/1"
                                      << "application/x-lumivar-ypp-file-1";
    QTest::newRow("no description") << "ypp" << "" << "application/x-lumivar-yppfile";
    QTest::newRow("cyrillic description") << ".ypp" << "Проект" << "application/x-lumivar-yppfile";
}

void FileAssociationTest::mimeTypeNames()
{
    QFETCH(QString, FileExt);
    QFETCH(QString, Description);
    QFETCH(QString, Expected);
    TqsFileAssociation Association;
    Association.FileExt = FileExt;
    Association.Description = Description;
    QCOMPARE(Association.MimeType(), Expected);
}

// A folder stands where the desktop entry should be written. The thrown error names that path, the
// folder survives, and no stray file is left in applications.
void FileAssociationTest::reportsFileThatCannotBeWritten()
{
    // A folder where the desktop entry belongs cannot be replaced by a file.
    const QString Entry = Data("applications/lumivar.desktop");
    QVERIFY(QDir().mkpath(Entry));
    try {
        Configured().RegisterFileType();
        QFAIL("no error");
    } catch (const Exception &Error) {
        QCOMPARE(QString::fromStdString(Error.what()),
                 QString("Failed to set data for '%1'").arg(Entry));
    }
    QVERIFY(QFileInfo(Entry).isDir());
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(Data("applications")).entryList(QDir::Files), QStringList());

    // A data folder that cannot be made ends the registration without an error.
    init();
    // A plain file named mime blocks the mime folders. Registration returns without throwing and
    // writes no desktop entry.
    WriteAll(Data("mime"), "a file, not a folder");
    Configured().RegisterFileType();
    QVERIFY(!QFileInfo::exists(Entry));
}

void FileAssociationTest::leavesTypeToInstalledPackage()
{
    // A run from a build folder registered the type for the user earlier.
    WriteAll(Data("mime/packages/other.xml"), OtherPackage);
    Configured().RegisterFileType();
    QVERIFY(QFileInfo::exists(Data("applications/lumivar.desktop")));

    // A package's declaration of another type only is not ours.
    WriteAll(QDir(FSystem.path()).filePath("mime/packages/lumivar.xml"), OwnOtherExtPackage);
    // A system package that declares only the .yp1 type does not count as installed.
    QVERIFY(!Configured().InstalledByPackage());

    // The package's own file: our registration goes and stays gone, so that
    // the package's desktop entry and icons are the ones the desktop finds.
    QFile Package(LUMIVAR_MIME_PACKAGE);
    // Copies the build's package declaration into the system folder, which makes
    // InstalledByPackage true.
    QVERIFY(Package.open(QIODevice::ReadOnly));
    WriteAll(QDir(FSystem.path()).filePath("mime/packages/lumivar.xml"), Package.readAll());
    QVERIFY(Configured().InstalledByPackage());
    // Two registrations in a row: the first removes the user-level files and the second must not
    // bring them back. Afterwards only the foreign package remains, and no file path holds the
    // program's name.
    Configured().RegisterFileType();
    Configured().RegisterFileType();
    QStringList Left = Snapshot(FData.path()).keys();
    Left.removeAll("mime/packages/other.xml");
    for (const QString &File : Left)
        QVERIFY2(!File.contains("lumivar"), qPrintable(File));
    QCOMPARE(ReadAll(Data("mime/packages/other.xml")), OtherPackage);
}

// A full application object is created, not a guiless one, before the slots run.
QTEST_MAIN(FileAssociationTest)
#include "FileAssociationTest.moc"
