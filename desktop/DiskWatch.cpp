#include "desktop/DiskWatch.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

QByteArrayView View(std::string_view Bytes)
{
    return QByteArrayView(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

// What the file holds now; nothing when it is gone; an unknown content when
// it cannot be read. With a size to compare against, a file of another size
// is told by its size alone, without reading it.
std::optional<TFileContent> ContentOnDisk(const QString &FileName, qint64 SizeKnown = -1)
{
    QFile File(FileName);
    if (!File.exists())
        return std::nullopt;
    if (!File.open(QIODevice::ReadOnly))
        return TFileContent();
    if (SizeKnown >= 0 && File.size() != SizeKnown)
        return TFileContent{File.size(), QByteArray()};
    QCryptographicHash Hash(TFileContent::Algorithm);
    if (!Hash.addData(&File))
        return TFileContent();
    return TFileContent{File.size(), Hash.result()};
}

} // namespace

TFileContent TFileContent::Of(std::string_view Bytes)
{
    TContentHasher Hasher;
    Hasher.Add(Bytes);
    return Hasher.Result();
}

void TContentHasher::Add(std::string_view Piece)
{
    FHash.addData(View(Piece));
    FSize += static_cast<qint64>(Piece.size());
}

TFileContent TContentHasher::Result() const
{
    return {FSize, FHash.result()};
}

TDiskWatch::TDiskWatch(QObject *Parent) : QObject(Parent)
{
    FSettle.setSingleShot(true);
    FSettle.setInterval(300);
    connect(&FSettle, &QTimer::timeout, this, &TDiskWatch::Check);
    connect(&FWatcher, &QFileSystemWatcher::fileChanged, this, &TDiskWatch::Follow);
    connect(&FWatcher, &QFileSystemWatcher::directoryChanged, this, &TDiskWatch::Follow);
}

void TDiskWatch::Watch(const QString &FileName, const TFileContent &Content)
{
    FKnown = Content;
    FReported = Content;
    if (FileName == FFileName)
        return;
    if (!FWatcher.files().isEmpty())
        FWatcher.removePaths(FWatcher.files());
    if (!FWatcher.directories().isEmpty())
        FWatcher.removePaths(FWatcher.directories());
    FSettle.stop();
    FFileName = FileName;
    if (FileName.isEmpty())
        return;
    FWatcher.addPath(QFileInfo(FileName).absolutePath());
    FWatcher.addPath(FileName);
}

void TDiskWatch::Follow(const QString &Path)
{
    const bool Watched = FWatcher.files().contains(FFileName);
    // Every file saved beside the project changes the folder: only a file that
    // was lost and is back is news.
    if (Path != FFileName && Watched)
        return;
    if (!Watched && QFileInfo::exists(FFileName))
        FWatcher.addPath(FFileName);
    FSettle.start();
}

TDiskState TDiskWatch::Compare() const
{
    const std::optional<TFileContent> Now = ContentOnDisk(FFileName, FKnown.Size);
    if (!Now)
        return TDiskState::Gone;
    return FKnown.Known() && *Now == FKnown ? TDiskState::Same : TDiskState::Changed;
}

void TDiskWatch::Check()
{
    const std::optional<TFileContent> Now = ContentOnDisk(FFileName);
    if (!Now || *Now == FReported)
        return;
    FReported = *Now;
    if (*Now != FKnown)
        emit changedOnDisk();
}
