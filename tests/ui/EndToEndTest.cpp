// The whole programme built with the window alone, as a person would: tool
// buttons, their drop-down lists, clicks in cells, typed values. It is saved,
// opened again and exported to the controller's image; then taken apart again
// in the order the padlocks allow.

#include "PageDriver.h"

#include "files/ProjectFile.h"
#include "ui/edits/qsSpinEdit.h"

#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The controller image of the example programme, byte for byte.
const QByteArray ExampleImage = QByteArray::fromHex(
    "1E000100080016000100000D00010011000106" "1E16000032020A011E02F7");

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TPageDriver D;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> FTesters;

    QString Path(const QString &Name) const { return FDir.filePath(Name); }

    // Which of the five commands are on, in tool-bar order, once the input is handled.
    QString States()
    {
        QTest::qWait(20);
        QString Result;
        for (const char *Name :
             {"actAddItem", "actCloneItem", "actDeleteItem", "actAddSubItem", "actDeleteSubItem"})
            Result += D.Action(Name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
        return Result;
    }

    void WatchTrees()
    {
        // The model tester over every page while rows come and go; the cycles
        // page's position column is known to it (see TModelTesterFilter).
        D.TesterFilter = std::make_unique<TModelTesterFilter>();
        for (const char *Name : {"vtCycles", "vtDayPlans", "vtWeekPlans", "vtYearPlan"})
            FTesters.push_back(std::make_unique<QAbstractItemModelTester>(
                D.Form->findChild<TVirtualTree *>(QString::fromLatin1(Name))->model(),
                QAbstractItemModelTester::FailureReportingMode::Warning));
    }

    void BuildExample()
    {
        // A cycle, offset 10 s, phases Ф1 20 s and Ф2 30 s.
        D.Press("actAddItem");
        D.TypeName(QStringLiteral("Утро"));
        D.ClickCell(D.Row(0), 2);
        D.TypeNumber(QStringLiteral("10"));
        D.AddSubItem(QStringLiteral("Ф1"));
        D.TypeNumber(QStringLiteral("20"));
        D.AddSubItem(QStringLiteral("Ф2"));
        D.TypeNumber(QStringLiteral("30"));
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Утро (50 с)"));
        QCOMPARE(D.Text(D.Row(0), 2), QStringLiteral("[10 с]"));

        // A day plan switching to it at 06:30.
        D.ShowTab(1, "vtDayPlans");
        D.Press("actAddItem");
        D.TypeName(QStringLiteral("Будни"));
        D.AddSubItem(QStringLiteral("Утро"));
        auto *Picker = D.Editor<QDateTimeEdit>();
        QVERIFY(Picker);
        QTRY_VERIFY(Picker->hasFocus());
        Picker->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(Picker, "06");
        Picker->setSelectedSection(QDateTimeEdit::MinuteSection);
        QTest::keyClicks(Picker, "30");
        QTest::keyClick(Picker, Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(D.Text(D.Row(0, 0), 0), QStringLiteral("06:30"));
        QCOMPARE(D.Text(D.Row(0, 0), 1), QStringLiteral("Утро"));

        // A week plan with Monday assigned, through the add-sub-item list.
        D.ShowTab(2, "vtWeekPlans");
        D.Press("actAddItem");
        D.TypeName(QStringLiteral("Обычная"));
        D.ClickCell(D.Row(0, 0), 1);
        QTRY_COMPARE(D.Tree->FocusedNode(), D.Row(0, 0));
        QCOMPARE(States(), QStringLiteral("+++++"));
        D.AddSubItem(QStringLiteral("Будни"));
        QCOMPARE(D.Text(D.Row(0, 0), 2), QStringLiteral("Будни"));

        // One year-plan entry on 1 January, the date the new entry takes.
        D.ShowTab(3, "vtYearPlan");
        QCOMPARE(States(), QStringLiteral("---+-"));
        D.AddSubItem(QStringLiteral("Обычная"));
        QTRY_VERIFY(D.Tree->IsEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(D.Text(D.Row(0), 0), QStringLiteral("01 января"));
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Обычная"));
    }

    // The export command writes the example's image into Name.
    void ExportsTheExample(const QString &Name)
    {
        const QString Image = Path(Name);
        D.Prompts.FileNames << Image;
        D.Press("actExportFlash");
        QFile File(Image);
        QVERIFY(File.open(QIODevice::ReadOnly));
        QCOMPARE(File.readAll().toHex(' '), ExampleImage.toHex(' '));
    }

    void SaveAndReopen(const QString &FileName)
    {
        D.Prompts.FileNames << FileName;
        D.Press("actSave");
        QVERIFY(!D.Form->Project().Modified());
        D.Prompts.FileNames << FileName;
        QTest::mouseClick(D.Button("actOpen"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(D.Form->Caption(), FileName);
        QCOMPARE(D.Prompts.Questions, QStringList());
    }

private slots:
    void initTestCase() { TPageDriver::SetUpEnvironment(FDir); }

    void init()
    {
        D.Open(0, "vtCycles");
        D.Tester.reset();
        WatchTrees();
    }

    void cleanup()
    {
        FTesters.clear();
        D.Close();
    }

    void buildSaveReopenExport()
    {
        BuildExample();
        const QString Project = Path(QStringLiteral("пример.ypp"));
        SaveAndReopen(Project);

        // What the pages show after the reopening is what was built.
        D.ShowTab(0, "vtCycles");
        QCOMPARE(D.Tree->RootNodeCount(), 1);
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Утро (50 с)"));
        QCOMPARE(D.Text(D.Row(0, 1), 1), QStringLiteral("Ф2"));
        QCOMPARE(D.Text(D.Row(0, 1), 2), QStringLiteral("30 с"));
        QVERIFY(D.HasPicture(D.Row(0), 0)); // used by the day plan

        ExportsTheExample(QStringLiteral("пример.yp1"));
        QVERIFY(!D.Form->Project().Modified());
    }

    // Every step of the building undone, back to the empty new project, and
    // redone: the same programme, exported to the same bytes.
    void buildUndoAllRedoAllExport()
    {
        BuildExample();
        const std::string Built = ProjectToXml(D.Form->Project(), 0);
        QAction *Undo = D.Action("actUndo");
        int Steps = 0;
        while (Undo->isEnabled()) {
            Undo->trigger();
            ++Steps;
        }
        QCOMPARE(ProjectToXml(D.Form->Project(), 0), ProjectToXml(TSemaphoreObject(), 0));
        QVERIFY(!D.Form->Project().Modified());
        for (const char *Name : {"vtCycles", "vtDayPlans", "vtWeekPlans", "vtYearPlan"})
            QCOMPARE(D.Form->findChild<TVirtualTree *>(QString::fromLatin1(Name))->RootNodeCount(),
                     0);
        for (int Step = 0; Step < Steps; ++Step)
            D.Action("actRedo")->trigger();
        QVERIFY(!D.Action("actRedo")->isEnabled());
        QCOMPARE(ProjectToXml(D.Form->Project(), 0), Built);

        ExportsTheExample(QStringLiteral("повтор.yp1"));
    }

    // Deletes everything in the order the padlocks allow; the commands say
    // on every step what may be done.
    void takeApartInPadlockOrder()
    {
        BuildExample();
        SaveAndReopen(Path(QStringLiteral("разбор.ypp")));
        // Order: add, clone, delete item | add, delete sub-item.

        D.ShowTab(0, "vtCycles");
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++-+-")); // used: no deleting
        D.ClickCell(D.Row(0, 0), 0);
        QCOMPARE(States(), QStringLiteral("++-++"));
        D.ShowTab(1, "vtDayPlans");
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++-+-"));
        D.ShowTab(2, "vtWeekPlans");
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++---")); // the week plan's row has no sub-item

        D.ShowTab(3, "vtYearPlan");
        D.ClickCell(D.Row(0), 0);
        QTRY_VERIFY(D.Tree->IsEditing()); // one click on the date edits it
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(States(), QStringLiteral("---++"));
        D.Press("actDeleteSubItem");
        QCOMPARE(D.Tree->RootNodeCount(), 0);
        QCOMPARE(States(), QStringLiteral("---+-"));

        D.ShowTab(2, "vtWeekPlans");
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("+++--"));
        D.Press("actDeleteItem");
        QCOMPARE(D.Tree->RootNodeCount(), 0);
        QCOMPARE(States(), QStringLiteral("+----"));

        D.ShowTab(1, "vtDayPlans");
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        D.ClickCell(D.Row(0, 0), 1); // the cycle cell opens its pick-list: close it
        QTRY_VERIFY(TPageDriver::Popup());
        TPageDriver::Popup()->close();
        QCOMPARE(States(), QStringLiteral("+++++"));
        D.Press("actDeleteSubItem");
        QCOMPARE(D.Tree->ChildCount(D.Row(0)), 0);
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++++-"));
        D.Press("actDeleteItem");
        QCOMPARE(D.Tree->RootNodeCount(), 0);

        D.ShowTab(0, "vtCycles");
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        D.ClickCell(D.Row(0, 1), 0);
        QCOMPARE(States(), QStringLiteral("+++++"));
        D.Press("actDeleteSubItem");
        QCOMPARE(D.Tree->ChildCount(D.Row(0)), 1);
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++++-"));
        D.Press("actDeleteItem");
        QCOMPARE(D.Tree->RootNodeCount(), 0);
        QCOMPARE(States(), QStringLiteral("+----"));

        QCOMPARE(D.Form->Project().CycleCount(), 3); // the built-in ones stay
        QCOMPARE(D.Form->Project().DayPlanCount(), 0);
        QCOMPARE(D.Form->Project().WeekPlanCount(), 0);
        QVERIFY(D.Form->Project().Modified());
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
