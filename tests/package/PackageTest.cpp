// The Debian package, made by CPack from this build folder and unpacked with
// dpkg-deb into a temporary root: its files are where the desktop looks for
// them, its programs run from there and its file types are the editor's.

#include "desktop/FileAssociation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Code stays -1 when the program could not be started, did not finish or crashed, so a check for
// Code == 0 fails in each of these cases.
struct TRun {
    int Code = -1;
    QByteArray Out, Err;
};

// Waits with no timeout (-1), so a program that never exits holds the test up; on a start or wait
// failure Err carries the program name and Qt's error text instead of the program's own output.
TRun Run(const QString &Program, const QStringList &Arguments)
{
    QProcess Process;
    Process.start(Program, Arguments);
    TRun Result;
    if (!Process.waitForStarted() || !Process.waitForFinished(-1)) {
        Result.Err = Program.toUtf8() + ": " + Process.errorString().toUtf8();
        return Result;
    }
    Result.Out = Process.readAllStandardOutput();
    Result.Err = Process.readAllStandardError();
    // exitCode() means something only after a normal exit, so a crash is reported as -1 rather
    // than as whatever code was left behind.
    Result.Code = Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
    return Result;
}

QByteArray ReadAll(const QString &Path)
{
    QFile File(Path);
    // A file that cannot be opened reads as an empty array rather than failing here.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

const QString ProjectType = QStringLiteral("application/x-lumivar-yppfile");
const QString ImageType = QStringLiteral("application/x-lumivar-yp1file");
// Each entry of Icons is combined with each size, so 2 icons times 8 sizes give 16 PNG paths, plus
// one scalable SVG per icon.
const QList<int> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// Paths below a hicolor size folder, without extension; the second is the project type's icon that
// the MIME check looks up.
const QStringList Icons{QStringLiteral("apps/lumivar"),
                        QStringLiteral("mimetypes/application-x-lumivar-yppfile")};

} // namespace

class PackageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsExactlyItsFiles();
    void iconsHaveTheirSizes();
    void programsRunFromRoot();
    void controlFieldsAndVersions();
    void metadataIsValid();
    void manualPagesNameEveryCommand();
    void fileTypesComeFromPackage();

private:
    QString Root(const QString &Relative) const { return FRoot + QLatin1Char('/') + Relative; }

    // Holds out/ for the package, root/ for the extracted tree and home/ for the empty user data
    // folder; all are removed with the test object.
    QTemporaryDir FWork;
    QString FRoot;
    QString FDeb;
};

// Runs once before every other slot, so each later check reads the same unpacked tree in FRoot and
// the same package in FDeb; if a step here fails, QTest skips the remaining slots.
void PackageTest::initTestCase()
{
    QVERIFY(FWork.isValid());
    const TRun Pack = Run(QStringLiteral(LUMIVAR_CPACK),
                          {"-G", "DEB", "--config", LUMIVAR_BUILD_DIR "/CPackConfig.cmake", "-B",
                           FWork.filePath("out")});
    QVERIFY2(Pack.Code == 0, (Pack.Out + Pack.Err).constData());
    // Exactly one package is required, so a second .deb fails the test instead of one of them
    // being picked at random.
    const QStringList Debs = QDir(FWork.filePath("out")).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(Debs.size(), 1);
    FDeb = FWork.filePath("out/" + Debs.first());
    FRoot = FWork.filePath("root");
    // dpkg-deb -x only extracts the data tree, so no maintainer scripts or triggers run; the MIME
    // test runs update-mime-database itself.
    const TRun Unpack = Run("dpkg-deb", {"-x", FDeb, FRoot});
    QVERIFY2(Unpack.Code == 0, Unpack.Err.constData());
}

void PackageTest::holdsExactlyItsFiles()
{
    QSet<QString> Expected{
        "usr/bin/lumivar",
        "usr/bin/lumivar-cli",
        "usr/share/lumivar/Lumivar.chm",
        "usr/share/applications/org.lumivar.lumivar.desktop",
        "usr/share/mime/packages/lumivar.xml",
        "usr/share/metainfo/org.lumivar.lumivar.metainfo.xml",
        "usr/share/man/man1/lumivar.1.gz",
        "usr/share/man/man1/lumivar-cli.1.gz",
        "usr/share/man/ru/man1/lumivar.1.gz",
        "usr/share/man/ru/man1/lumivar-cli.1.gz",
        "usr/share/doc/lumivar/copyright",
        "usr/share/doc/lumivar/changelog.gz",
    };
    for (const QString &Icon : Icons) {
        Expected << "usr/share/icons/hicolor/scalable/" + Icon + ".svg";
        for (int Size : IconSizes)
            Expected << QStringLiteral("usr/share/icons/hicolor/%1x%1/%2.png").arg(Size).arg(Icon);
    }

    // Hidden and system files are listed too, and only files are compared, not directories.
    QSet<QString> Found;
    QDirIterator It(FRoot, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (It.hasNext())
        Found << QDir(FRoot).relativeFilePath(It.next());
    // Comparing both differences reports extra files and missing files separately, and each side
    // lists the offending paths.
    QCOMPARE(Found - Expected, QSet<QString>());
    QCOMPARE(Expected - Found, QSet<QString>());

    for (const char *Program : {"usr/bin/lumivar", "usr/bin/lumivar-cli"})
        QVERIFY(QFileInfo(Root(Program)).isExecutable());
    // The manual the build compiled, in the place the editor looks for it.
    QCOMPARE(ReadAll(Root("usr/share/lumivar/Lumivar.chm")), ReadAll(LUMIVAR_HELP_CHM));
}

void PackageTest::iconsHaveTheirSizes()
{
    for (const QString &Icon : Icons)
        for (int Size : IconSizes) {
            const QString Path =
                Root(QStringLiteral("usr/share/icons/hicolor/%1x%1/%2.png").arg(Size).arg(Icon));
            const QImage Image(Path);
            QVERIFY2(!Image.isNull(), qPrintable(Path));
            QCOMPARE(Image.size(), QSize(Size, Size));
            // Rendered, not blank: the pictures have opaque parts.
            QVERIFY2(Image.pixelColor(Size / 2, Size / 2).alpha() > 0, qPrintable(Path));
        }
}

void PackageTest::programsRunFromRoot()
{
    const TRun Cli = Run(Root("usr/bin/lumivar-cli"), {"--version"});
    QVERIFY2(Cli.Code == 0, Cli.Err.constData());
    // LUMIVAR_VERSION is joined to the literal at compile time, so the CLI's output must begin,
    // for example, "lumivar-cli 1.2, " when the version is 1.2.
    QVERIFY2(Cli.Out.startsWith("lumivar-cli " LUMIVAR_VERSION ", "), Cli.Out.constData());
    const TRun Editor = Run(Root("usr/bin/lumivar"), {"--version"});
    QVERIFY2(Editor.Code == 0, Editor.Err.constData());
    // The editor's output must match exactly, trailing newline included.
    QCOMPARE(Editor.Out, QByteArray("lumivar " LUMIVAR_VERSION "\n"));
    // The usage names every option the editor takes, in either language.
    for (const char *Language : {"ru", "en"}) {
        const TRun Usage = Run(Root("usr/bin/lumivar"), {"--lang", Language, "--help"});
        QVERIFY2(Usage.Code == 0, Usage.Err.constData());
        for (const char *Option : {"--lang", "--help", "--version"})
            QVERIFY2(Usage.Out.contains(Option), Usage.Out.constData());
    }

    // Stripped, whatever the build type of the tree.
    for (const char *Program : {"usr/bin/lumivar", "usr/bin/lumivar-cli"}) {
        // -W prints the section table one section per line; any .debug_info or .symtab section
        // fails the check.
        const TRun Sections = Run("readelf", {"-S", "-W", Root(Program)});
        QCOMPARE(Sections.Code, 0);
        QVERIFY2(!Sections.Out.contains(".debug_info") && !Sections.Out.contains(".symtab"),
                 Program);
    }
}

void PackageTest::controlFieldsAndVersions()
{
    // dpkg-deb -f prints each requested field as a "Name: value" line, which the checks below
    // match with their newline.
    const TRun Fields = Run("dpkg-deb", {"-f", FDeb, "Package", "Version", "Architecture",
                                         "Depends"});
    QCOMPARE(Fields.Code, 0);
    const QString Control = QString::fromUtf8(Fields.Out);
    QVERIFY2(Control.contains("Package: lumivar\n"), qPrintable(Control));
    QVERIFY2(Control.contains("Version: " LUMIVAR_VERSION "\n"), qPrintable(Control));
    // trimmed() drops the newline dpkg prints, so the Architecture line has to name the
    // architecture of the machine running the test.
    const QByteArray Architecture = Run("dpkg", {"--print-architecture"}).Out.trimmed();
    QVERIFY(Control.contains("Architecture: " + QString::fromUtf8(Architecture) + "\n"));
    // Computed from the programs' libraries, with their versions.
    for (const char *Library : {"libc6 (>=", "libqt6widgets6 (>=", "libqt6svg6 (>=",
                                "libxml2 (>=", "libchm1 (>="})
        QVERIFY2(Control.contains(Library), qPrintable(Control));

    // The one place that says the version is the changelog's last entry, read
    // as dpkg-buildpackage reads it; the programs and the package took theirs from it.
    const TRun Parsed = Run("dpkg-parsechangelog", {"-l", LUMIVAR_SOURCE_DIR "/debian/changelog",
                                                    "-SVersion"});
    QCOMPARE(Parsed.Out.trimmed(), QByteArray(LUMIVAR_VERSION));

    // The changelog and the AppStream release name the package's version.
    const TRun Changelog = Run("gzip", {"-dc", Root("usr/share/doc/lumivar/changelog.gz")});
    QVERIFY(Changelog.Out.startsWith("lumivar (" LUMIVAR_VERSION ") "));
    const QString Metainfo =
        QString::fromUtf8(ReadAll(Root("usr/share/metainfo/org.lumivar.lumivar.metainfo.xml")));
    const auto Release =
        QRegularExpression(R"re(<release\s+version="([^"]+)")re").match(Metainfo);
    QCOMPARE(Release.captured(1), QString(LUMIVAR_VERSION));
}

void PackageTest::metadataIsValid()
{
    const TRun Desktop =
        Run("desktop-file-validate", {Root("usr/share/applications/org.lumivar.lumivar.desktop")});
    // Any output at all, even a hint with a zero exit code, fails the check.
    QVERIFY2(Desktop.Code == 0 && Desktop.Out.isEmpty(), (Desktop.Out + Desktop.Err).constData());
    const TRun AppStream = Run("appstreamcli", {"validate", "--no-net", "--no-color",
                                                Root("usr/share/metainfo/"
                                                     "org.lumivar.lumivar.metainfo.xml")});
    QVERIFY2(AppStream.Code == 0, (AppStream.Out + AppStream.Err).constData());
    // The manual pages format without a warning from groff.
    QDirIterator Pages(Root("usr/share/man"), {"*.1.gz"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (Pages.hasNext()) {
        const QString Page = Pages.next();
        // The page path is passed as $1 rather than spliced into the command, so the shell never
        // interprets it; the fixed locale and width keep the output the same on every machine, and
        // any warning on stderr fails.
        const TRun Man = Run("sh", {"-c", "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 "
                                          "-l \"$1\"",
                                    "sh", Page});
        QVERIFY2(Man.Code == 0 && Man.Err.isEmpty(), (Page.toUtf8() + ": " + Man.Err).constData());
        // A page that formats to text lacking the program name fails too.
        QVERIFY2(Man.Out.contains("lumivar"), qPrintable(Page));
    }
}

void PackageTest::manualPagesNameEveryCommand()
{
    // The commands as the companion lists them: "  NAME ARGUMENTS  summary".
    const TRun Help = Run(Root("usr/bin/lumivar-cli"), {"--help"});
    QCOMPARE(Help.Code, 0);
    QStringList Commands;
    // A line such as "  foo FILE  summary" yields foo; only lines starting with exactly two spaces
    // and a lower-case word followed by a space count.
    const auto Listed =
        QRegularExpression(R"(^  ([a-z]+) )", QRegularExpression::MultilineOption)
            .globalMatch(QString::fromUtf8(Help.Out));
    for (const auto &Match : Listed)
        Commands << Match.captured(1);
    // At least five names are required, so a change of the help layout that matches nothing cannot
    // pass with an empty list.
    QVERIFY2(Commands.size() >= 5, Help.Out.constData());

    for (const char *Page : {"usr/share/man/man1/lumivar-cli.1.gz",
                             "usr/share/man/ru/man1/lumivar-cli.1.gz"}) {
        const QString Text = QString::fromUtf8(Run("gzip", {"-dc", Root(Page)}).Out);
        for (const QString &Command : Commands)
            QVERIFY2(QRegularExpression("^\\.B[IR] " + Command + " ",
                                        QRegularExpression::MultilineOption)
                         .match(Text)
                         .hasMatch(),
                     qPrintable(QString("%1 does not describe %2").arg(Page, Command)));
    }
}

void PackageTest::fileTypesComeFromPackage()
{
    // What dpkg's trigger does on installation; then the desktop sees the
    // package's folder as a system one, with an empty user folder.
    const TRun Update = Run("update-mime-database", {Root("usr/share/mime")});
    QVERIFY2(Update.Code == 0, Update.Err.constData());
    QVERIFY(QDir().mkpath(FWork.filePath("home")));
    // Both variables are set before the database below is queried, with the package's usr/share
    // ahead of the system folders; they stay set for the rest of the process.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FWork.filePath("home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(Root("usr/share")) + ":/usr/local/share:/usr/share");

    const QMimeDatabase Database;
    const QMimeType Project =
        Database.mimeTypeForFile("/somewhere/plan.ypp", QMimeDatabase::MatchExtension);
    QCOMPARE(Project.name(), ProjectType);
    QVERIFY(Project.inherits("application/xml"));
    QVERIFY(QFileInfo::exists(
        Root("usr/share/icons/hicolor/scalable/mimetypes/" + Project.iconName() + ".svg")));
    const QMimeType Image =
        Database.mimeTypeForFile("/somewhere/plan.yp1", QMimeDatabase::MatchExtension);
    QCOMPARE(Image.name(), ImageType);
    QVERIFY(Image.inherits("application/octet-stream"));
    QVERIFY(!Image.comment().isEmpty());
    // Differing from the parent's comment shows that the type's own description is found rather
    // than the one inherited from application/octet-stream.
    QVERIFY(Image.comment() != Database.mimeTypeForName("application/octet-stream").comment());

    // The desktop entry opens the project type, with the installed program.
    const QString Entry =
        QString::fromUtf8(ReadAll(Root("usr/share/applications/org.lumivar.lumivar.desktop")));
    QVERIFY(Entry.contains("\nMimeType=" + ProjectType + ";\n"));
    // %f passes one local file to the program.
    QVERIFY(Entry.contains("\nExec=lumivar %f\n"));

    // The editor, configured as its window does, finds the package and
    // registers nothing for the user.
    TqsFileAssociation Association;
    Association.FileExt = ".ypp";
    Association.Description = "YPPfile";
    Association.ContentType = "text/xml";
    Association.IconSource = Root("usr/share/icons/hicolor/scalable/apps/lumivar.svg");
    QCOMPARE(Association.MimeType(), ProjectType);
    Association.RegisterFileType();
    // An empty home folder after RegisterFileType shows the call wrote nothing into the user's
    // data folder.
    QCOMPARE(QDir(FWork.filePath("home")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(PackageTest)
#include "PackageTest.moc"
