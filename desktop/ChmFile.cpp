#include "desktop/ChmFile.h"

#include <QFile>
#include <QStringList>

#include <chm_lib.h>

namespace {

// A damaged directory entry can claim any length; help objects are small.
constexpr LONGUINT64 MaxObjectSize = 64 * 1024 * 1024;

quint32 ReadDword(const QByteArray &Data, qsizetype At)
{
    auto Byte = [&](qsizetype i) { return quint32(quint8(Data[At + i])); };
    return Byte(0) | Byte(1) << 8 | Byte(2) << 16 | Byte(3) << 24;
}

quint16 ReadWord(const QByteArray &Data, qsizetype At)
{
    return quint16(quint8(Data[At]) | quint8(Data[At + 1]) << 8);
}

// Text up to the first NUL; archive strings are 8-bit, project files ASCII or UTF-8.
QString CString(const QByteArray &Data, qsizetype At = 0)
{
    if (At < 0 || At >= Data.size())
        return {};
    qsizetype End = Data.indexOf('\0', At);
    if (End < 0)
        End = Data.size();
    return QString::fromUtf8(Data.constData() + At, End - At);
}

QString WithSlash(const QString &Path)
{
    return Path.startsWith(QLatin1Char('/')) ? Path : QLatin1Char('/') + Path;
}

int CollectPath(chmFile *, chmUnitInfo *Info, void *Context)
{
    static_cast<QStringList *>(Context)->append(QString::fromUtf8(Info->path));
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

TChmFile::TChmFile(const QString &FileName)
{
    Open(FileName);
}

TChmFile::~TChmFile()
{
    Close();
}

bool TChmFile::Open(const QString &FileName)
{
    Close();
    if (FileName.isEmpty())
        return false;
    FHandle = chm_open(QFile::encodeName(FileName).constData());
    if (FHandle)
        FFileName = FileName;
    return FHandle != nullptr;
}

void TChmFile::Close()
{
    if (FHandle)
        chm_close(FHandle);
    FHandle = nullptr;
    FFileName.clear();
}

std::optional<QByteArray> TChmFile::Object(const QString &Path) const
{
    if (!FHandle)
        return std::nullopt;
    chmUnitInfo Info{};
    QByteArray Name = WithSlash(Path).toUtf8();
    if (Name.size() > CHM_MAX_PATHLEN)
        return std::nullopt;
    if (chm_resolve_object(FHandle, Name.constData(), &Info) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    if (Info.length > MaxObjectSize)
        return std::nullopt;
    QByteArray Data(qsizetype(Info.length), Qt::Uninitialized);
    if (Info.length == 0)
        return Data;
    LONGINT64 Got = chm_retrieve_object(FHandle, &Info,
                                        reinterpret_cast<unsigned char *>(Data.data()), 0,
                                        LONGINT64(Info.length));
    if (Got != LONGINT64(Info.length))
        return std::nullopt;
    return Data;
}

std::optional<QByteArray> TChmFile::SystemRecord(quint16 Code) const
{
    auto System = Object(QStringLiteral("/#SYSTEM"));
    if (!System)
        return std::nullopt;
    // A DWORD version, then records of WORD code, WORD length and the data.
    qsizetype At = 4;
    while (At + 4 <= System->size()) {
        quint16 RecordCode = ReadWord(*System, At);
        quint16 Length = ReadWord(*System, At + 2);
        At += 4;
        if (At + Length > System->size())
            break;
        if (RecordCode == Code)
            return System->mid(At, Length);
        At += Length;
    }
    return std::nullopt;
}

QString TChmFile::DefaultTopic() const
{
    auto Record = SystemRecord(2);
    if (!Record)
        return {};
    QString Topic = CString(*Record);
    return Topic.isEmpty() ? QString() : WithSlash(Topic);
}

QString TChmFile::Title() const
{
    auto Record = SystemRecord(3);
    return Record ? CString(*Record) : QString();
}

QString TChmFile::TopicForContext(quint32 Context) const
{
    auto Ivb = Object(QStringLiteral("/#IVB"));
    auto Strings = Object(QStringLiteral("/#STRINGS"));
    if (!Ivb || !Strings || Ivb->size() < 4)
        return {};
    // A DWORD byte count, then pairs of DWORD context number and #STRINGS offset.
    qsizetype End = qMin(qsizetype(ReadDword(*Ivb, 0)) + 4, Ivb->size());
    for (qsizetype At = 4; At + 8 <= End; At += 8) {
        if (ReadDword(*Ivb, At) != Context)
            continue;
        quint32 Offset = ReadDword(*Ivb, At + 4);
        if (Offset >= quint32(Strings->size()))
            return {};
        return ArchivePathFor(CString(*Strings, qsizetype(Offset)));
    }
    return {};
}

// chmcmd records the topic as it found it while building (often an absolute
// path of the build machine), so match it against the archive's own objects by
// the longest path suffix that starts at a folder boundary. A "#fragment" is kept.
QString TChmFile::ArchivePathFor(const QString &BuildPath) const
{
    QString Path = BuildPath;
    QString Fragment;
    if (qsizetype Hash = Path.indexOf(QLatin1Char('#')); Hash >= 0) {
        Fragment = Path.mid(Hash);
        Path.truncate(Hash);
    }
    Path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (Path.isEmpty())
        return {};

    QStringList Objects;
    chm_enumerate(FHandle, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, CollectPath, &Objects);
    QString Best;
    for (const QString &Candidate : Objects) {
        bool Matches = Path.compare(Candidate, Qt::CaseInsensitive) == 0
                       || WithSlash(Path).endsWith(Candidate, Qt::CaseInsensitive);
        if (Matches && Candidate.size() > Best.size())
            Best = Candidate;
    }
    return Best.isEmpty() ? QString() : Best + Fragment;
}
