// Opening a controller image in the window: a new project that is not yet saved,
// saved as a project beside the image and never over it.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "document/ProjectDocument.h"
#include "files/FileErrors.h"
#include "files/Flash.h"
#include "files/ImageDecoder.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registers TAnswer so it can be used as a QTest data column.
Q_DECLARE_METATYPE(TAnswer)

namespace {

// One cycle (offset 10; Ф1 20 s, Ф2 30 s) at 06:30 on Mondays from 1 January.
std::unique_ptr<TSemaphoreObject> Example(const std::string &CycleName)
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Cycle = P->NewCycle();
    Cycle->SetName(CycleName);
    Cycle->SetOffset(10);
    Cycle->AddPhaseEntry(1, 20);
    Cycle->AddPhaseEntry(2, 30);
    TDayPlan *Day = P->NewDayPlan();
    // The chain runs from the year plan to week day 0, then to the day plan entry, then to the
    // cycle, so the cycle is reached from the year plan.
    Day->AddItem(Cycle, TTimeOfDay::Encode(6, 30));
    TWeekPlan *Week = P->NewWeekPlan();
    Week->SetDay(0, Day);
    P->YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    return P;
}

// Returns an empty array for a file that cannot be opened, so a comparison against a missing file
// fails instead of throwing.
QByteArray Bytes(const QString &FileName)
{
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

} // namespace

class ImportWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    // Stands in for the window's dialogs: the tests queue FileNames and Answers, then read back
    // Dialogs and Warnings; Verify runs after every test function.
    TTestPrompts FPrompts;

    QString Path(const QString &Name) const { return FDir.filePath(Name); }
    // Converts the path to the file system's encoding for the std::string file functions.
    std::string Local(const QString &Name) const { return QFile::encodeName(Path(Name)).toStdString(); }

private slots:
    void initTestCase() { QVERIFY(UseScratchHome(FDir)); }
    // Before each test, the prompts are reset and old.ypp and a.yp1 are rewritten, so each test
    // starts from the untouched image.
    void init()
    {
        FPrompts.Reset();
        auto Old = Example("Утро");
        SaveProject(*Old, Local("old.ypp"));
        ExportFlashImage(*Old, Local("a.yp1"));
    }
    void cleanup() { FPrompts.Verify(); }

    void anImageOpensAsANewUnsavedProject_data()
    {
        QTest::addColumn<TAnswer>("names");
        QTest::addColumn<QString>("cycle");
        // With No the cycle gets a made-up name; with Yes a second file prompt picks old.ypp,
        // whose cycle name is taken.
        QTest::newRow("made-up names") << TAnswer::No << QStringLiteral("Цикл 1");
        QTest::newRow("names of an older project") << TAnswer::Yes << QStringLiteral("Утро");
    }
    void anImageOpensAsANewUnsavedProject()
    {
        QFETCH(TAnswer, names);
        QFETCH(QString, cycle);
        TMainForm Form;
        FPrompts.FileNames << Path("a.yp1");
        FPrompts.Answers << names;
        if (names == TAnswer::Yes)
            FPrompts.FileNames << Path("old.ypp");
        Form.actOpenExecute();
        QVERIFY(FPrompts.Dialogs.first().contains(QStringLiteral("Прошивка контроллера (*.yp1)")));
        QVERIFY(Form.windowTitle().contains(QStringLiteral("из прошивки «a.yp1»")));
        QVERIFY(Form.Document().Modified());
        QVERIFY(Form.isWindowModified());
        // Index 3 is the first cycle after the three that a project without its own cycles holds
        // (see aDamagedImageChangesNothing).
        QCOMPARE(QString::fromStdString(Form.Project().GetCycle(3)->Name()), cycle);
        QCOMPARE(FPrompts.Warnings, QStringList());

        // Save suggests the image's name as a project and writes nothing over the image.
        const QByteArray Image = Bytes(Path("a.yp1"));
        // Choosing the image's own name must throw EFileError and leave the image byte for byte
        // unchanged.
        FPrompts.FileNames << Path("a.yp1");
        QVERIFY_THROWS_EXCEPTION(EFileError, Form.actSaveExecute());
        QVERIFY(FPrompts.Dialogs.last().endsWith(Path("a.ypp")));
        QCOMPARE(Bytes(Path("a.yp1")), Image);
        QVERIFY(Form.Document().Modified());

        FPrompts.FileNames << Path("a.ypp");
        QVERIFY(Form.actSaveExecute());
        QVERIFY(!Form.Document().Modified());
        // Rebuilding an image from the saved project must give the original bytes, so saving loses
        // nothing the image held.
        QCOMPARE(BuildExportImage(*ReadProject(Local("a.ypp"))),
                 std::vector<uint8_t>(Image.begin(), Image.end()));
    }

    // A damaged image is refused with the decoder's reason and the file's name,
    // before anything is asked; the project shown stays.
    void aDamagedImageChangesNothing()
    {
        TMainForm Form;
        QByteArray Image = Bytes(Path("a.yp1"));
        // Adds 1 to the last byte, so the checksum no longer matches.
        Image[Image.size() - 1] = static_cast<char>(Image.back() + 1);
        QFile File(Path("b.yp1"));
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(Image);
        File.close();
        try {
            Form.LoadProject(Path("b.yp1"));
            QFAIL("a damaged image was opened");
        } catch (const EImageError &E) {
            QVERIFY(QString::fromStdString(E.what()).contains(QStringLiteral("b.yp1")));
            QVERIFY(QString::fromStdString(E.what()).contains(QStringLiteral("контрольная сумма")));
        }
        // Three cycles and no modification: this is the empty project the window showed before the
        // attempt.
        QCOMPARE(Form.Project().CycleCount(), 3);
        QVERIFY(!Form.Document().Modified());
    }
};

QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
