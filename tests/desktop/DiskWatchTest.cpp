// Whether a project file still holds what was read or written: by content,
// not by time, and followed through another program's replacing it.

#include "desktop/DiskWatch.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

Q_DECLARE_METATYPE(TDiskState)

namespace {

bool WriteAll(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

// As editors and this program save: a new file renamed over the old one.
bool ReplaceByRename(const QString &Path, const QByteArray &Bytes)
{
    const QString Temporary = Path + QStringLiteral(".new");
    return WriteAll(Temporary, Bytes) && ::rename(QFile::encodeName(Temporary).constData(),
                                                  QFile::encodeName(Path).constData()) == 0;
}

TFileContent ContentOf(const QByteArray &Bytes)
{
    return TFileContent::Of(std::string_view(Bytes.constData(), size_t(Bytes.size())));
}

} // namespace

class DiskWatchTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;

private slots:
    void comparesByContent_data()
    {
        QTest::addColumn<QByteArray>("OnDisk"); // empty: the file is gone
        QTest::addColumn<TDiskState>("State");
        const QByteArray Known("<Project>a</Project>");
        QTest::newRow("the same bytes") << Known << TDiskState::Same;
        QTest::newRow("same size, other bytes") << QByteArray("<Project>b</Project>")
                                                << TDiskState::Changed;
        QTest::newRow("longer") << QByteArray("<Project>ab</Project>") << TDiskState::Changed;
        QTest::newRow("gone") << QByteArray() << TDiskState::Gone;
    }

    void comparesByContent()
    {
        QFETCH(QByteArray, OnDisk);
        QFETCH(TDiskState, State);
        const QByteArray Known("<Project>a</Project>");
        const QString Path = FDir.filePath(QStringLiteral("compare.ypp"));
        QVERIFY(WriteAll(Path, Known));
        TDiskWatch Watch;
        Watch.Watch(Path, ContentOf(Known));
        // The time stamp alone would tell nothing: it is kept as it was.
        const QDateTime Stamp = QFileInfo(Path).lastModified();
        if (OnDisk.isEmpty()) {
            QVERIFY(QFile::remove(Path));
        } else {
            QVERIFY(WriteAll(Path, OnDisk));
            QFile File(Path);
            QVERIFY(File.open(QIODevice::ReadWrite));
            QVERIFY(File.setFileTime(Stamp, QFileDevice::FileModificationTime));
        }
        QCOMPARE(Watch.Compare(), State);
    }

    // The pieces a writer streams make the same content as the whole.
    void piecesMakeTheWhole()
    {
        TContentHasher Hasher;
        Hasher.Add("<Project>");
        Hasher.Add("</Project>");
        QCOMPARE(Hasher.Result(), ContentOf("<Project></Project>"));
        QVERIFY(!(TFileContent().Known()));
    }

    // Told once for each new content, also after the file was replaced by a
    // rename (which ends the system's watch of the old file), and not for
    // writing back what it is known to hold.
    void toldOfEachNewContent()
    {
        const QString Path = FDir.filePath(QStringLiteral("watched.ypp"));
        QVERIFY(WriteAll(Path, "one"));
        TDiskWatch Watch;
        Watch.Watch(Path, ContentOf("one"));
        QSignalSpy Told(&Watch, &TDiskWatch::changedOnDisk);

        QVERIFY(ReplaceByRename(Path, "two"));
        QTRY_COMPARE_WITH_TIMEOUT(Told.size(), 1, 5000);
        QVERIFY(WriteAll(Path, "three"));
        QTRY_COMPARE_WITH_TIMEOUT(Told.size(), 2, 5000);
        QVERIFY(ReplaceByRename(Path, "four"));
        QTRY_COMPARE_WITH_TIMEOUT(Told.size(), 3, 5000);

        // Written by the window itself: known, so nothing to tell.
        QVERIFY(ReplaceByRename(Path, "five"));
        Watch.Watch(Path, ContentOf("five"));
        QTest::qWait(800);
        QCOMPARE(Told.size(), 3);
        // Another file written in the same folder is no news.
        QVERIFY(WriteAll(FDir.filePath(QStringLiteral("beside.ypp")), "x"));
        QTest::qWait(800);
        QCOMPARE(Told.size(), 3);
        QCOMPARE(Watch.Compare(), TDiskState::Same);
    }
};

QTEST_GUILESS_MAIN(DiskWatchTest)
#include "DiskWatchTest.moc"
