// The whole programme built with the window alone, as a person would: tool
// buttons, their drop-down lists, clicks in cells, typed values. It is saved,
// opened again and exported to the controller's image; then taken apart again
// in the order the padlocks allow.

#include "PageDriver.h"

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

    QAction *Action(const char *Name) const
    {
        return D.Form->findChild<QAction *>(QString::fromLatin1(Name));
    }

    QToolButton *Button(const char *ActionName) const
    {
        auto *Bar = D.Form->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
        return qobject_cast<QToolButton *>(Bar->widgetForAction(Action(ActionName)));
    }

    void Press(const char *ActionName)
    {
        QToolButton *Target = Button(ActionName);
        QVERIFY2(Target->isEnabled(), ActionName);
        QTest::mouseClick(Target, Qt::LeftButton);
    }

    // Presses the add-sub-item button and chooses Caption in the list it opens.
    void AddSubItem(const QString &Caption)
    {
        bool Chosen = false;
        QTimer::singleShot(0, this, [&] { Chosen = TPageDriver::Choose(Caption); });
        Press("actAddSubItem");
        QTRY_VERIFY(Chosen);
        QTRY_VERIFY(!TPageDriver::Popup());
        // The offscreen platform leaves the closed list the active window,
        // where a window manager gives the activation back.
        D.Form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), D.Form.get());
        QTest::qWait(20); // the choice runs once the list has closed
    }

    // Clicks a tab as a person would; the tree of that tab becomes the driver's.
    void ShowTab(int Index, const char *TreeName)
    {
        QTabBar *Bar = D.Form->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->tabBar();
        QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->tabRect(Index).center());
        D.Tree = D.Form->findChild<TVirtualTree *>(QString::fromLatin1(TreeName));
        QTRY_VERIFY(D.Tree->isVisible());
    }

    void TypeName(const QString &Name)
    {
        auto *Edit = D.Editor<QLineEdit>();
        QVERIFY(Edit);
        QTRY_VERIFY(Edit->hasFocus());
        Edit->selectAll();
        TPageDriver::TypeText(Edit, Name);
        QTest::keyClick(Edit, Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
    }

    void TypeNumber(const QString &Text)
    {
        auto *Spin = D.Editor<TqsSpinEdit>();
        QVERIFY(Spin);
        QTRY_VERIFY(Spin->Edit()->hasFocus());
        Spin->Edit()->selectAll();
        QTest::keyClick(Spin->Edit(), Qt::Key_Backspace);
        TPageDriver::TypeText(Spin->Edit(), Text);
        QTest::keyClick(Spin->Edit(), Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
    }

    // Which of the five commands are on, in tool-bar order, once the input is handled.
    QString States()
    {
        QTest::qWait(20);
        QString Result;
        for (const char *Name :
             {"actAddItem", "actCloneItem", "actDeleteItem", "actAddSubItem", "actDeleteSubItem"})
            Result += Action(Name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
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
        Press("actAddItem");
        TypeName(QStringLiteral("Утро"));
        D.ClickCell(D.Row(0), 2);
        TypeNumber(QStringLiteral("10"));
        AddSubItem(QStringLiteral("Ф1"));
        TypeNumber(QStringLiteral("20"));
        AddSubItem(QStringLiteral("Ф2"));
        TypeNumber(QStringLiteral("30"));
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Утро (50 с)"));
        QCOMPARE(D.Text(D.Row(0), 2), QStringLiteral("[10 с]"));

        // A day plan switching to it at 06:30.
        ShowTab(1, "vtDayPlans");
        Press("actAddItem");
        TypeName(QStringLiteral("Будни"));
        AddSubItem(QStringLiteral("Утро"));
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
        ShowTab(2, "vtWeekPlans");
        Press("actAddItem");
        TypeName(QStringLiteral("Обычная"));
        D.ClickCell(D.Row(0, 0), 1);
        QTRY_COMPARE(D.Tree->FocusedNode(), D.Row(0, 0));
        QCOMPARE(States(), QStringLiteral("+++++"));
        AddSubItem(QStringLiteral("Будни"));
        QCOMPARE(D.Text(D.Row(0, 0), 2), QStringLiteral("Будни"));

        // One year-plan entry on 1 January, the date the new entry takes.
        ShowTab(3, "vtYearPlan");
        QCOMPARE(States(), QStringLiteral("---+-"));
        AddSubItem(QStringLiteral("Обычная"));
        QTRY_VERIFY(D.Tree->IsEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(D.Text(D.Row(0), 0), QStringLiteral("01 января"));
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Обычная"));
    }

    void SaveAndReopen(const QString &FileName)
    {
        D.Prompts.FileNames << FileName;
        Press("actSave");
        QVERIFY(!D.Form->Project().Modified());
        D.Prompts.FileNames << FileName;
        QTest::mouseClick(Button("actOpen"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(D.Form->windowTitle(), FileName);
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
        ShowTab(0, "vtCycles");
        QCOMPARE(D.Tree->RootNodeCount(), 1);
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Утро (50 с)"));
        QCOMPARE(D.Text(D.Row(0, 1), 1), QStringLiteral("Ф2"));
        QCOMPARE(D.Text(D.Row(0, 1), 2), QStringLiteral("30 с"));
        QVERIFY(D.HasPicture(D.Row(0), 0)); // used by the day plan

        const QString Image = Path(QStringLiteral("пример.yp1"));
        D.Prompts.FileNames << Image;
        Press("actExportFlash");
        QFile File(Image);
        QVERIFY(File.open(QIODevice::ReadOnly));
        QCOMPARE(File.readAll().toHex(' '), ExampleImage.toHex(' '));
        QVERIFY(!D.Form->Project().Modified());
    }

    // Deletes everything in the order the padlocks allow; the commands say
    // on every step what may be done.
    void takeApartInPadlockOrder()
    {
        BuildExample();
        SaveAndReopen(Path(QStringLiteral("разбор.ypp")));
        // Order: add, clone, delete item | add, delete sub-item.

        ShowTab(0, "vtCycles");
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++-+-")); // used: no deleting
        D.ClickCell(D.Row(0, 0), 0);
        QCOMPARE(States(), QStringLiteral("++-++"));
        ShowTab(1, "vtDayPlans");
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++-+-"));
        ShowTab(2, "vtWeekPlans");
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++---")); // the week plan's row has no sub-item

        ShowTab(3, "vtYearPlan");
        D.ClickCell(D.Row(0), 0);
        QTRY_VERIFY(D.Tree->IsEditing()); // one click on the date edits it
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(States(), QStringLiteral("---++"));
        Press("actDeleteSubItem");
        QCOMPARE(D.Tree->RootNodeCount(), 0);
        QCOMPARE(States(), QStringLiteral("---+-"));

        ShowTab(2, "vtWeekPlans");
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("+++--"));
        Press("actDeleteItem");
        QCOMPARE(D.Tree->RootNodeCount(), 0);
        QCOMPARE(States(), QStringLiteral("+----"));

        ShowTab(1, "vtDayPlans");
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        D.ClickCell(D.Row(0, 0), 1); // the cycle cell opens its pick-list: close it
        QTRY_VERIFY(TPageDriver::Popup());
        TPageDriver::Popup()->close();
        QCOMPARE(States(), QStringLiteral("+++++"));
        Press("actDeleteSubItem");
        QCOMPARE(D.Tree->ChildCount(D.Row(0)), 0);
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++++-"));
        Press("actDeleteItem");
        QCOMPARE(D.Tree->RootNodeCount(), 0);

        ShowTab(0, "vtCycles");
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        D.ClickCell(D.Row(0, 1), 0);
        QCOMPARE(States(), QStringLiteral("+++++"));
        Press("actDeleteSubItem");
        QCOMPARE(D.Tree->ChildCount(D.Row(0)), 1);
        D.ClickCell(D.Row(0), 0);
        QCOMPARE(States(), QStringLiteral("++++-"));
        Press("actDeleteItem");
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
