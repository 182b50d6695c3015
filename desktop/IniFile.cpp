/*
 * Keeps an INI file in memory as preamble lines before the first section and a list of sections,
 * each line holding its key, decoded value and raw text. Lookups ignore name case, and writes
 * change only the lines they touch, so UpdateFile writes comments, blank lines and untouched
 * entries back as read, in UTF-8. Nothing reaches disk until UpdateFile.
 */
#include "desktop/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <iterator>
#include <utility>

namespace {

bool HasLineBreak(const QString &Text)
{
    return Text.contains(QLatin1Char('\n')) || Text.contains(QLatin1Char('\r'));
}

bool IsQuoted(const QString &Text)
{
    return Text.size() >= 2 && Text.startsWith(QLatin1Char('"'))
           && Text.endsWith(QLatin1Char('"'));
}

// Reading trims blanks and strips one pair of quotes, as Windows does; a value
// that would lose something that way is written in quotes.
QString DecodeValue(const QString &Stored)
{
    QString Value = Stored.trimmed();
    // Stored ' "  a " ' reads as '  a '; EncodeValue quotes it back. A value like '"x"' is quoted
    // to '""x""' so it reads back as '"x"'.
    if (IsQuoted(Value))
        Value = Value.mid(1, Value.size() - 2);
    return Value;
}

QString EncodeValue(const QString &Value)
{
    if (Value.trimmed() != Value || IsQuoted(Value))
        return QLatin1Char('"') + Value + QLatin1Char('"');
    return Value;
}

bool IsCommentOrBlank(const QString &Trimmed)
{
    return Trimmed.isEmpty() || Trimmed.startsWith(QLatin1Char(';'))
           || Trimmed.startsWith(QLatin1Char('#'));
}

// Section and key names, not values, ignore letter case.
bool SameName(const QString &A, const QString &B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

bool ContainsName(const QStringList &Names, const QString &Name)
{
    return Names.contains(Name, Qt::CaseInsensitive);
}

[[noreturn]] void Refuse(const QString &What, const QString &Text)
{
    throw EIniFileError(QStringLiteral("%1 cannot be stored in an INI file: \"%2\"")
                            .arg(What, Text)
                            .toStdString());
}

}  // namespace

TIniFile::TIniFile(const QString &FileName) : FFileName(FileName)
{
    QFile File(FileName);
    // A missing file starts empty; an unreadable one sets FReadFailed, which makes UpdateFile
    // refuse rather than overwrite it with empty content.
    if (!File.exists())
        return;
    if (!File.open(QIODevice::ReadOnly)) {
        FReadFailed = true;
        return;
    }
    QByteArray Bytes = File.readAll();
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes.remove(0, 3);
    // A file that is not UTF-8 was written the Windows way, in the Cyrillic code
    // page; it is read as such and written back as UTF-8 without losing a letter.
    QStringDecoder Utf8(QStringDecoder::Utf8);
    QString Text = Utf8(Bytes);
    if (Utf8.hasError()) {
        QStringDecoder Cp1251("windows-1251");
        Text = Cp1251.isValid() ? QString(Cp1251(Bytes)) : QString::fromLatin1(Bytes);
    }
    Parse(Text);
}

void TIniFile::Parse(const QString &Text)
{
    QStringList Lines = Text.split(QLatin1Char('\n'));
    // A trailing newline leaves an empty last element; dropping it lets Compose, which ends every
    // line with a newline, reproduce the text.
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    std::vector<TLine> *Target = &FPreamble;
    for (QString Raw : Lines) {
        if (Raw.endsWith(QLatin1Char('\r')))
            Raw.chop(1);
        const QString Trimmed = Raw.trimmed();
        // The name lies between '[' and the last ']', trimmed: "[ Main ] ;c" gives "Main"; the raw
        // line is kept for writing back.
        if (Trimmed.startsWith(QLatin1Char('[')) && Trimmed.contains(QLatin1Char(']'))) {
            const qsizetype Close = Trimmed.lastIndexOf(QLatin1Char(']'));
            FSections.push_back({Trimmed.mid(1, Close - 1).trimmed(), Raw, {}});
            Target = &FSections.back().Lines;
            continue;
        }
        const qsizetype Equals = Raw.indexOf(QLatin1Char('='));
        // Lines without '=' or with an empty key keep an empty Key, which every lookup skips; the
        // split is at the first '=', so values may contain '='.
        if (IsCommentOrBlank(Trimmed) || Equals < 0 || Raw.left(Equals).trimmed().isEmpty()) {
            Target->push_back({QString(), QString(), Raw});
            continue;
        }
        Target->push_back({Raw.left(Equals).trimmed(), DecodeValue(Raw.mid(Equals + 1)), Raw});
    }
}

const TIniFile::TSection *TIniFile::FindSection(const QString &Section) const
{
    // When a section name repeats, reads and writes use the first copy, while EraseSection and
    // DeleteKey act on every copy.
    for (const TSection &S : FSections)
        if (SameName(S.Name, Section))
            return &S;
    return nullptr;
}

TIniFile::TSection *TIniFile::FindSection(const QString &Section)
{
    return const_cast<TSection *>(std::as_const(*this).FindSection(Section));
}

const TIniFile::TLine *TIniFile::FindLine(const QString &Section, const QString &Key) const
{
    const TSection *S = FindSection(Section);
    if (!S)
        return nullptr;
    for (const TLine &L : S->Lines)
        if (!L.Key.isEmpty() && SameName(L.Key, Key))
            return &L;
    return nullptr;
}

QStringList TIniFile::Sections() const
{
    QStringList Names;
    for (const TSection &S : FSections)
        if (!ContainsName(Names, S.Name))
            Names << S.Name;
    return Names;
}

bool TIniFile::SectionExists(const QString &Section) const
{
    return FindSection(Section) != nullptr;
}

QStringList TIniFile::Keys(const QString &Section) const
{
    QStringList Names;
    if (const TSection *S = FindSection(Section))
        for (const TLine &L : S->Lines)
            if (!L.Key.isEmpty() && !ContainsName(Names, L.Key))
                Names << L.Key;
    return Names;
}

bool TIniFile::KeyExists(const QString &Section, const QString &Key) const
{
    return FindLine(Section, Key) != nullptr;
}

QString TIniFile::ReadString(const QString &Section, const QString &Key,
                             const QString &Default) const
{
    const TLine *L = FindLine(Section, Key);
    return L ? L->Value : Default;
}

int TIniFile::ReadInteger(const QString &Section, const QString &Key, int Default) const
{
    bool Ok = false;
    // Base 10 only: a missing key, empty value, "12a" or "0x10" gives Default.
    const int Value = ReadString(Section, Key).toInt(&Ok, 10);
    return Ok ? Value : Default;
}

void TIniFile::WriteString(const QString &Section, const QString &Key, const QString &Value)
{
    // Names that would not read back as the same section or key throw before anything changes, so
    // a refused write leaves every line as it was.
    if (Section.isEmpty() || Section.trimmed() != Section || HasLineBreak(Section)
        || Section.contains(QLatin1Char('[')) || Section.contains(QLatin1Char(']')))
        Refuse(QStringLiteral("The section name"), Section);
    if (Key.isEmpty() || Key.trimmed() != Key || HasLineBreak(Key)
        || Key.contains(QLatin1Char('=')) || Key.startsWith(QLatin1Char('['))
        || IsCommentOrBlank(Key))
        Refuse(QStringLiteral("The key name"), Key);
    if (HasLineBreak(Value))
        Refuse(QStringLiteral("The value of %1").arg(Key), Value);

    TSection *S = FindSection(Section);
    if (!S) {
        // A new section goes at the end, after one blank line unless the text already ends with
        // one.
        if (!FSections.empty() || !FPreamble.empty()) {
            std::vector<TLine> &Last = FSections.empty() ? FPreamble : FSections.back().Lines;
            if (!Last.empty() && !Last.back().Raw.trimmed().isEmpty())
                Last.push_back({QString(), QString(), QString()});
        }
        FSections.push_back({Section, QLatin1Char('[') + Section + QLatin1Char(']'), {}});
        S = &FSections.back();
    }
    const QString Raw = Key + QLatin1Char('=') + EncodeValue(Value);
    for (TLine &L : S->Lines) {
        // An existing key keeps its stored spelling and raw line unless the value differs.
        if (SameName(L.Key, Key)) {
            if (L.Value != Value)
                L = {L.Key, Value, L.Key + QLatin1Char('=') + EncodeValue(Value)};
            return;
        }
    }
    // After the last entry, so blank lines and comments that close the section stay at its end.
    auto Where = S->Lines.end();
    // With lines "a=1", "b=2", a blank and ";end", Where steps back over the last two and the key
    // lands after "b=2".
    while (Where != S->Lines.begin() && std::prev(Where)->Key.isEmpty())
        --Where;
    S->Lines.insert(Where, {Key, Value, Raw});
}

void TIniFile::WriteInteger(const QString &Section, const QString &Key, int Value)
{
    WriteString(Section, Key, QString::number(Value));
}

void TIniFile::EraseSection(const QString &Section)
{
    std::erase_if(FSections, [&](const TSection &S) { return SameName(S.Name, Section); });
}

void TIniFile::DeleteKey(const QString &Section, const QString &Key)
{
    for (TSection &S : FSections)
        if (SameName(S.Name, Section))
            std::erase_if(S.Lines, [&](const TLine &L) { return SameName(L.Key, Key); });
}

QByteArray TIniFile::Compose() const
{
    QString Text;
    for (const TLine &L : FPreamble)
        Text += L.Raw + QLatin1Char('\n');
    for (const TSection &S : FSections) {
        Text += S.Header + QLatin1Char('\n');
        for (const TLine &L : S.Lines)
            Text += L.Raw + QLatin1Char('\n');
    }
    return Text.toUtf8();
}

void TIniFile::UpdateFile()
{
    const auto Fail = [this] {
        throw EIniFileError(QStringLiteral("Unable to write to %1").arg(FFileName).toStdString());
    };
    if (FReadFailed || FFileName.isEmpty())
        Fail();
    QDir().mkpath(QFileInfo(FFileName).absolutePath());
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file in
    // place.
    QSaveFile File(FFileName);
    if (!File.open(QIODevice::WriteOnly))
        Fail();
    const QByteArray Bytes = Compose();
    if (File.write(Bytes) != Bytes.size() || !File.commit())
        Fail();
}

namespace {

// The real location of a folder, links resolved, so that /usr/local/bin and a
// link to it compare equal; a folder that does not exist keeps its clean path.
QString RealFolder(const QString &Folder)
{
    const QString Canonical = QFileInfo(Folder).canonicalFilePath();
    return Canonical.isEmpty() ? QDir::cleanPath(QFileInfo(Folder).absoluteFilePath()) : Canonical;
}

bool IsWithin(const QString &Folder, const QString &Ancestor)
{
    const QString Inner = RealFolder(Folder);
    QString Outer = RealFolder(Ancestor);
    if (!Outer.endsWith(QLatin1Char('/')))
        Outer += QLatin1Char('/');
    // For prefix /usr/local, Outer is "/usr/local/": /usr/local/bin matches, /usr/localx does not,
    // and /usr/local itself matches the first test.
    return Inner + QLatin1Char('/') == Outer || Inner.startsWith(Outer);
}

}  // namespace

QString IniFilePath(const QString &ExePath, const QString &InstallPrefix)
{
    const QFileInfo Exe(ExePath.isEmpty() ? QCoreApplication::applicationFilePath() : ExePath);
    const QString Prefix =
        InstallPrefix.isEmpty() ? QStringLiteral(LUMIVAR_INSTALL_PREFIX) : InstallPrefix;
    const QString Name = Exe.completeBaseName() + QStringLiteral(".ini");
    // The file goes beside the executable only when its folder lies outside the install prefix and
    // is writable; otherwise it goes in the user's config folder, named after the executable.
    if (!IsWithin(Exe.absolutePath(), Prefix) && QFileInfo(Exe.absolutePath()).isWritable())
        return Exe.absolutePath() + QLatin1Char('/') + Name;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QLatin1Char('/') + Name;
}
