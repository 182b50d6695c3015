#pragma once
// Whether a project file still holds what this window last read or wrote:
// compared by content (size, then a hash of the bytes), since a time stamp
// says nothing of a file copied back or written within the same second.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <string_view>

// What a file held: its size and a hash of its bytes.
struct TFileContent {
    // The hash tells a file changed on disk from one left as it was, not a
    // forgery: the quickest of Qt's, as opening a project hashes every byte.
    static constexpr QCryptographicHash::Algorithm Algorithm = QCryptographicHash::Sha1;

    qint64 Size = -1; // -1: nothing known
    QByteArray Hash;

    bool Known() const { return Size >= 0; }
    bool operator==(const TFileContent &) const = default;
    static TFileContent Of(std::string_view Bytes);
};

// Builds a TFileContent from the pieces a writer streams out.
class TContentHasher {
public:
    void Add(std::string_view Piece);
    TFileContent Result() const;

private:
    QCryptographicHash FHash{TFileContent::Algorithm};
    qint64 FSize = 0;
};

enum class TDiskState {
    Same,    // the file holds what was last read or written
    Changed, // something else, or it cannot be read to tell
    Gone,    // no such file any more
};

// Watches one file. Another program may replace it by renaming a new file over
// it (as this program saves too), after which the system watches nothing: the
// folder is watched as well, to take up the file again.
class TDiskWatch : public QObject {
    Q_OBJECT

public:
    explicit TDiskWatch(QObject *Parent = nullptr);

    // From now on FileName is known to hold Content; an empty name watches nothing.
    void Watch(const QString &FileName, const TFileContent &Content);
    const QString &FileName() const { return FFileName; }
    // The file as it is now against what it is known to hold.
    TDiskState Compare() const;

signals:
    // The file holds something else than it is known to hold, once for each
    // new content; a change back to the known content resets that.
    void changedOnDisk();

private:
    void Follow(const QString &Path);
    void Check();

    QFileSystemWatcher FWatcher;
    // Writers replace a file in steps: the file is looked at once they are done.
    QTimer FSettle;
    QString FFileName;
    TFileContent FKnown;
    TFileContent FReported;
};
