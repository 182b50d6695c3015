/*
 * Registers a file extension with the desktop in the user's data folder and removes that
 * registration again. It writes a shared-mime-info package for the type, the type's icon, a
 * desktop entry and the program's icon. RegisterFileType builds the bytes of every wanted file
 * first, removes its own older files for the same extension, and rewrites only files whose content
 * differs. It then rebuilds the desktop's caches when something changed or a cache is older than
 * the files. Files count as its own by ProgramId in their names. When an installed package already
 * declares the type, it unregisters instead of writing.
 */
#include "desktop/FileAssociation.h"

#include "model/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include <utility>
#include <vector>

namespace {

// Every file we write carries the program's name, so we never take another program's.
const QString ProgramId = QStringLiteral("lumivar");
const QString ProgramName = QStringLiteral("Lumivar");
const QString ProjectIconResource = QStringLiteral(":/icons/NPROJECT.svg");
// The file types of an installed package (packaging/lumivar-mime.xml).
const QString InstalledPackage = QStringLiteral("mime/packages/lumivar.xml");

QString Slug(const QString &Text)
{
    QString Result;
    for (const QChar Char : Text.toLower()) {
        const bool Kept = (Char >= QLatin1Char('a') && Char <= QLatin1Char('z'))
                          || (Char >= QLatin1Char('0') && Char <= QLatin1Char('9'))
                          || Char == QLatin1Char('+') || Char == QLatin1Char('.');
        // Every character other than a lowercase Latin letter, digit, "+" or "." becomes one
        // hyphen, with no collapsing: "Traffic Plan v2" gives "traffic-plan-v2", and "a  b" gives
        // "a--b".
        Result += Kept ? Char : QLatin1Char('-');
    }
    return Result;
}

bool ReadFile(const QString &Path, QByteArray &Bytes)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    Bytes = File.readAll();
    return true;
}

// A desktop-entry string value: backslashes and control characters escaped.
QString DesktopString(const QString &Text)
{
    QString Result;
    for (const QChar Char : Text) {
        if (Char == QLatin1Char('\\'))
            Result += QStringLiteral("\\\\");
        else if (Char == QLatin1Char('\n'))
            Result += QStringLiteral("\\n");
        else if (Char == QLatin1Char('\r'))
            Result += QStringLiteral("\\r");
        else if (Char == QLatin1Char('\t'))
            Result += QStringLiteral("\\t");
        else
            Result += Char;
    }
    // A leading space is written as \s so that a reader of the entry keeps it rather than trimming
    // it.
    if (Result.startsWith(QLatin1Char(' ')))
        Result.replace(0, 1, QStringLiteral("\\s"));
    return Result;
}

// The program as the first word of Exec: quoted, with the characters that are
// special inside quotes escaped and "%" doubled so it is no field code.
QString ExecProgram(const QString &Program)
{
    QString Quoted = QStringLiteral("\"");
    for (const QChar Char : Program) {
        if (Char == QLatin1Char('"') || Char == QLatin1Char('`') || Char == QLatin1Char('$')
            || Char == QLatin1Char('\\'))
            Quoted += QLatin1Char('\\');
        // A literal "%" must be doubled, since a single one would start a field code such as the
        // %f added after the program.
        Quoted += Char == QLatin1Char('%') ? QStringLiteral("%%") : QString(Char);
    }
    return Quoted + QLatin1Char('"');
}

QString IconNameOf(const QString &MimeType)
{
    return QString(MimeType).replace(QLatin1Char('/'), QLatin1Char('-'));
}

// All four folders hang off one data folder, so every path the registration writes or removes lies
// under DataHome.
struct TPaths {
    QString Packages, Applications, MimeIcons, AppIcons;

    explicit TPaths(const QString &Data)
        : Packages(Data + QStringLiteral("/mime/packages")),
          Applications(Data + QStringLiteral("/applications")),
          MimeIcons(Data + QStringLiteral("/icons/hicolor/scalable/mimetypes")),
          AppIcons(Data + QStringLiteral("/icons/hicolor/scalable/apps"))
    {
    }
    QString DesktopEntry() const
    {
        return Applications + QLatin1Char('/') + ProgramId + QStringLiteral(".desktop");
    }
    QString AppIcon() const { return AppIcons + QLatin1Char('/') + ProgramId + ".svg"; }
    // This relies on the type starting with "application/x-". The mid(2) drops the "x-", so the
    // file name starts with ProgramId and matches the ProgramId-*.xml search in OwnFiles.
    QString Package(const QString &MimeType) const
    {
        // "application/x-lumivar-yppfile" is kept in "lumivar-yppfile.xml".
        return Packages + QLatin1Char('/') + MimeType.section(QLatin1Char('/'), 1).mid(2)
               + QStringLiteral(".xml");
    }
    QString MimeIcon(const QString &MimeType) const
    {
        return MimeIcons + QLatin1Char('/') + IconNameOf(MimeType) + QStringLiteral(".svg");
    }
};

QString NormalisedExt(const QString &FileExt)
{
    return FileExt.startsWith(QLatin1Char('.')) ? FileExt : QLatin1Char('.') + FileExt;
}

// Files of ours that register Ext now: our package for it (under whatever type
// name an earlier version used), that type's icon, our desktop entry and icon.
QStringList OwnFiles(const TPaths &Paths, const QString &Ext, const QString &MimeType)
{
    QStringList Files{Paths.Package(MimeType), Paths.MimeIcon(MimeType), Paths.DesktopEntry(),
                      Paths.AppIcon()};
    // The pattern matches a pattern="*.ext" attribute, ignoring case. Ext is escaped so its dot
    // matches only a dot.
    const QRegularExpression Glob(
        QStringLiteral("pattern=\"\\*%1\"").arg(QRegularExpression::escape(Ext)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression TypeName(QStringLiteral("<mime-type\\s+type=\"([^\"]+)\""));
    const QDir Packages(Paths.Packages);
    // Any of our packages whose glob names Ext belongs to this extension, whatever type it
    // declares. The icon of that declared type is collected with it, so a package left under an
    // older type name is found too.
    for (const QString &Name :
         Packages.entryList({ProgramId + QStringLiteral("-*.xml")}, QDir::Files)) {
        QByteArray Bytes;
        const QString Path = Packages.filePath(Name);
        if (!ReadFile(Path, Bytes) || !Glob.match(QString::fromUtf8(Bytes)).hasMatch())
            continue;
        Files << Path;
        const auto Type = TypeName.match(QString::fromUtf8(Bytes));
        if (Type.hasMatch())
            Files << Paths.MimeIcon(Type.captured(1));
    }
    // The current type's package is usually found both by its fixed path and by the folder scan.
    Files.removeDuplicates();
    return Files;
}

// Writes through a temporary file and a rename. False when the folder cannot
// be made; a file that cannot be written raises.
bool WriteFile(const QString &Path, const QByteArray &Bytes)
{
    if (!QDir().mkpath(QFileInfo(Path).absolutePath()))
        return false;
    // A failed open, short write or failed commit throws out of RegisterFileType before the caches
    // are refreshed. QSaveFile leaves any earlier file at Path as it was.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit())
        throw Exception(QStringLiteral("Failed to set data for '%1'").arg(Path).toStdString());
    return true;
}

bool OlderThan(const QString &Cache, const QStringList &Sources)
{
    const QFileInfo CacheInfo(Cache);
    // A missing cache always counts as stale. Sources that do not exist are ignored, so an empty
    // list with an existing cache gives false.
    if (!CacheInfo.exists())
        return true;
    for (const QString &Source : Sources) {
        const QFileInfo Info(Source);
        if (Info.exists() && Info.lastModified() > CacheInfo.lastModified())
            return true;
    }
    return false;
}

// The caches are a convenience of the desktop: a tool that is missing or fails
// leaves the registration files valid, so it is not an error.
void RunTool(const QString &Tool, const QString &Folder)
{
    const QString Program = QStandardPaths::findExecutable(Tool);
    if (Program.isEmpty() || !QFileInfo(Folder).isDir())
        return;
    QProcess Process;
    // The tools' messages are discarded rather than reaching this program's console.
    Process.setStandardOutputFile(QProcess::nullDevice());
    Process.setStandardErrorFile(QProcess::nullDevice());
    Process.start(Program, {Folder});
    // Waits at most 30 seconds, and only when the tool started at all.
    if (Process.waitForStarted())
        Process.waitForFinished(30000);
}

void RefreshCaches(const TPaths &Paths, bool Changed, const QStringList &Files)
{
    // This is the parent of the packages folder, the data folder's "mime", which
    // update-mime-database takes as its argument.
    const QString Mime = QFileInfo(Paths.Packages).absolutePath();
    // Even with nothing written, a cache older than the files is rebuilt. This catches up a cache
    // left stale by an earlier run in which a tool was missing or failed.
    if (Changed || OlderThan(Mime + QStringLiteral("/mime.cache"), Files))
        RunTool(QStringLiteral("update-mime-database"), Mime);
    if (Changed || OlderThan(Paths.Applications + QStringLiteral("/mimeinfo.cache"), Files))
        RunTool(QStringLiteral("update-desktop-database"), Paths.Applications);
}

QByteArray IconBytes(const QString &IconSource)
{
    QByteArray Bytes;
    if (IconSource.isEmpty())
        return Bytes;
    // Only SVG bytes suit the scalable icon folders and .svg names, so any other source is
    // replaced by the built-in project icon. An unreadable icon gives empty bytes, which means no
    // icon at all.
    const bool Svg = IconSource.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!ReadFile(Svg ? IconSource : ProjectIconResource, Bytes))
        Bytes.clear();
    return Bytes;
}

QByteArray MimePackage(const QString &MimeType, const QString &Comment, const QString &Parent,
                       const QString &Ext, bool HasIcon)
{
    QByteArray Bytes;
    QXmlStreamWriter Xml(&Bytes);
    Xml.setAutoFormatting(true);
    Xml.setAutoFormattingIndent(2);
    Xml.writeStartDocument();
    Xml.writeStartElement(QStringLiteral("mime-info"));
    Xml.writeDefaultNamespace(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    Xml.writeStartElement(QStringLiteral("mime-type"));
    Xml.writeAttribute(QStringLiteral("type"), MimeType);
    Xml.writeTextElement(QStringLiteral("comment"), Comment);
    // ContentType, when given, becomes the type's parent.
    if (!Parent.isEmpty()) {
        Xml.writeEmptyElement(QStringLiteral("sub-class-of"));
        Xml.writeAttribute(QStringLiteral("type"), Parent);
    }
    if (HasIcon) {
        Xml.writeEmptyElement(QStringLiteral("icon"));
        // The icon is named by the type with "/" turned into "-", the same name MimeIcon gives the
        // icon file.
        Xml.writeAttribute(QStringLiteral("name"), IconNameOf(MimeType));
    }
    // Above the default weight of 50, so the extension opens with us even where
    // another program also claims it, as the registration promises.
    Xml.writeEmptyElement(QStringLiteral("glob"));
    Xml.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + Ext);
    Xml.writeAttribute(QStringLiteral("weight"), QStringLiteral("60"));
    Xml.writeEndDocument();
    return Bytes;
}

QByteArray DesktopEntry(const QString &Program, const QString &Folder, const QString &MimeType,
                        bool HasIcon)
{
    // The Exec value is escaped twice: first for quoting, then as a desktop string. For a program
    // a"b, ExecProgram gives "a\"b" and DesktopString doubles the backslash, giving "a\\"b".
    QStringList Lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + ProgramName,
        QStringLiteral("GenericName=Traffic-light programme editor"),
        QStringLiteral("GenericName[ru]=Редактор программы светофорного объекта"),
        QStringLiteral("Exec=") + DesktopString(ExecProgram(Program) + QStringLiteral(" %f")),
        QStringLiteral("Path=") + DesktopString(Folder),
    };
    // Names the application icon that RegisterFileType writes to AppIcon under ProgramId.
    if (HasIcon)
        Lines << QStringLiteral("Icon=") + ProgramId;
    Lines << QStringLiteral("Terminal=false") << QStringLiteral("Categories=Utility;")
          << QStringLiteral("MimeType=") + MimeType + QLatin1Char(';');
    return (Lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

}  // namespace

QString TqsFileAssociation::MimeType() const
{
    // A description with no Latin letter or digit names the type after the
    // extension instead: ".ypp" gives "yppfile".
    QString Name = Slug(Description);
    // A description made only of non-Latin letters slugs to hyphens alone and fails this test.
    // NormalisedExt makes "ypp" and ".ypp" give the same name.
    if (!Name.contains(QRegularExpression(QStringLiteral("[a-z0-9]"))))
        Name = Slug(NormalisedExt(FileExt).mid(1) + QStringLiteral("file"));
    return QStringLiteral("application/x-") + ProgramId + QLatin1Char('-') + Name;
}

QString TqsFileAssociation::DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QStringList TqsFileAssociation::DataDirs()
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

bool TqsFileAssociation::InstalledByPackage() const
{
    const QString Declared = QStringLiteral("type=\"%1\"").arg(MimeType());
    // A plain text search for the exact type attribute in the package's file, in each folder of
    // PackageDataDirs; the XML is not parsed.
    for (const QString &Folder : PackageDataDirs) {
        QByteArray Bytes;
        if (ReadFile(Folder + QLatin1Char('/') + InstalledPackage, Bytes)
            && QString::fromUtf8(Bytes).contains(Declared))
            return true;
    }
    return false;
}

void TqsFileAssociation::UnregisterFileType()
{
    if (FileExt.isEmpty())
        return;
    const TPaths Paths(DataHome());
    const QStringList Files = OwnFiles(Paths, NormalisedExt(FileExt), MimeType());
    bool Changed = false;
    // Removal is called before the "||", so every file is tried even after one has been removed or
    // has failed.
    for (const QString &Path : Files)
        Changed = QFile::remove(Path) || Changed;
    // Changed is true here, so both caches are rebuilt and the empty file list never matters.
    if (Changed)
        RefreshCaches(Paths, true, {});
}

void TqsFileAssociation::RegisterFileType()
{
    if (FileExt.isEmpty())
        return;
    // Ours, left from runs of a build folder, would shadow the package's entry.
    if (InstalledByPackage()) {
        UnregisterFileType();
        return;
    }
    const TPaths Paths(DataHome());
    const QString Ext = NormalisedExt(FileExt);
    const QString Type = MimeType();
    // HostApp, when set, replaces the running executable. Its absolute path goes into Exec and its
    // folder into Path.
    const QFileInfo Program(HostApp.isEmpty() ? QCoreApplication::applicationFilePath() : HostApp);
    const QByteArray Icon = IconBytes(IconSource);

    // In the order a reader needs them: the type, its icon, then the program.
    std::vector<std::pair<QString, QByteArray>> Wanted{
        {Paths.Package(Type), MimePackage(Type, Description, ContentType, Ext, !Icon.isEmpty())}};
    if (!Icon.isEmpty()) {
        Wanted.push_back({Paths.MimeIcon(Type), Icon});
        Wanted.push_back({Paths.AppIcon(), Icon});
    }
    Wanted.push_back({Paths.DesktopEntry(),
                      DesktopEntry(Program.absoluteFilePath(), Program.absolutePath(), Type,
                                   !Icon.isEmpty())});

    // The previous registration goes first, except files that stay as they are.
    bool Changed = false;
    QStringList Written;
    for (const auto &[Path, Bytes] : Wanted)
        Written << Path;
    // Only files outside the wanted set are removed first, such as a package under an older type
    // name. A wanted file is left in place, so one whose content is unchanged keeps its time stamp
    // and does not make the caches look stale.
    for (const QString &Path : OwnFiles(Paths, Ext, Type))
        if (!Written.contains(Path))
            Changed = QFile::remove(Path) || Changed;

    for (const auto &[Path, Bytes] : Wanted) {
        QByteArray Existing;
        // Content identical to what would be written is skipped without touching the file.
        if (ReadFile(Path, Existing) && Existing == Bytes)
            continue;
        // A folder that cannot be made stops the remaining writes. The caches are still refreshed
        // for whatever already changed.
        if (!WriteFile(Path, Bytes))
            break;
        Changed = true;
    }
    // The wanted paths are the sources that OlderThan compares the caches against.
    RefreshCaches(Paths, Changed, Written);
}
