// The week plans page in the main window: rows mirror the week plans and
// their days, renames, the day-plan pick-list, the padlock, delete, clone
// and the Ctrl-drop that clones.

#include "PageWindowFixture.h"

#include "document/ProjectDocument.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"

#include <QLineEdit>

namespace {
enum { ColLock = 0, ColName = 1, ColDayPlan = 2 };
const QString None = QStringLiteral("[Нет]");
} // namespace

class WeekPlansPageTest : public QObject {
    Q_OBJECT

private:
    TPageWindowFixture F;

    TWeekPlansPage &Page() const { return F.Form->WeekPlansPage(); }
    TVirtualTree *Tree() const { return Page().View(); }
    TSemaphoreObject &Project() const { return F.Project(); }

    TVirtualNode *Row(int Plan, int Day = -1) const
    {
        TVirtualNode *Node = Tree()->Child(nullptr, Plan);
        return Day < 0 ? Node : Tree()->Child(Node, Day);
    }

    // A week plan of the project with its row, as a load would add it.
    TWeekPlan *AddPlan()
    {
        TWeekPlan *WeekPlan = Project().NewWeekPlan();
        Page().AddWeekPlanNode(WeekPlan, false);
        return WeekPlan;
    }

    // What the page shows is what the model holds, row by row and cell by cell.
    void CheckMirrorsModel() const
    {
        QCOMPARE(Tree()->RootNodeCount(), Project().WeekPlanCount());
        for (int Plan = 0; Plan < Project().WeekPlanCount(); ++Plan) {
            TWeekPlan *WeekPlan = Project().GetWeekPlan(Plan);
            QCOMPARE(Page().Node(Plan), WeekPlan);
            QCOMPARE(F.CellText(Tree(), Row(Plan), ColName),
                     QString::fromStdString(WeekPlan->Name()));
            QCOMPARE(F.CellImage(Tree(), Row(Plan), ColLock),
                     WeekPlan->UsageCount() > 0 ? F.ListImage(F.Images().LockImage, 0) : QImage());
            QCOMPARE(Tree()->ChildCount(Row(Plan)), DaysInWeek);
            for (int Day = 0; Day < DaysInWeek; ++Day) {
                TDayPlan *DayPlan = WeekPlan->GetDay(Day);
                TVirtualNode *DayRow = Row(Plan, Day);
                QCOMPARE(DayRow->Data, static_cast<TObject *>(DayPlan));
                QCOMPARE(F.CellText(Tree(), DayRow, ColName), QString());
                QCOMPARE(F.CellImage(Tree(), DayRow, ColName),
                         F.ListImage(F.Images().DWImages, Day));
                QCOMPARE(F.CellText(Tree(), DayRow, ColDayPlan),
                         DayPlan ? QString::fromStdString(DayPlan->Name()) : None);
                QCOMPARE(F.CellImage(Tree(), DayRow, ColDayPlan),
                         DayPlan ? F.ListImage(F.Images().DayPlanImages, 0)
                                 : F.ListImage(F.Images().DownArrowImage, 0));
            }
        }
    }

    QLineEdit *NameEditor() const
    {
        return qobject_cast<QLineEdit *>(QApplication::focusWidget());
    }

private slots:
    void initTestCase() { F.Start(2); }
    void cleanupTestCase() { F.Stop(); }
    void init() { F.Renew(Tree()); }
    void cleanup() { F.Tidy(Tree()); }

    void columnsAndRightClick()
    {
        QCOMPARE(Tree()->model()->columnCount(), 3);
        QCOMPARE(Tree()->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("План/день недели"));
        QCOMPARE(Tree()->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Суточный план"));
        QCOMPARE(Tree()->MainColumn(), 1);
        AddPlan();
        AddPlan();
        // A right click leaves the focus on the row focused before.
        F.ClickCell(Tree(), Row(1, 3), ColName, Qt::RightButton);
        QCOMPARE(Tree()->FocusedNode(), Row(1));
        QCOMPARE(Page().FocusedWeekPlan(), Project().GetWeekPlan(1));
        QCOMPARE(Page().FocusedDay(), -1);
    }

    // A new week plan: seven unset days, its name editor open on the default
    // name; what is typed is stored trimmed, blanks keep the old name.
    void newWeekPlanAndRename_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<bool>("Modified");
        QTest::newRow("trimmed") << "  Будни \t" << "Будни" << true;
        QTest::newRow("blanks only") << "   " << "Недельный план 2" << false;
        QTest::newRow("unchanged") << "Недельный план 2" << "Недельный план 2" << false;
    }

    void newWeekPlanAndRename()
    {
        QFETCH(QString, Typed);
        QFETCH(QString, Name);
        QFETCH(bool, Modified);
        AddPlan();
        TWeekPlan *WeekPlan = Project().NewWeekPlan();
        Project().SetModified(false);
        Page().AddWeekPlanNode(WeekPlan, true);
        QVERIFY(Tree()->IsEditing());
        QCOMPARE(Tree()->FocusedNode(), Row(1));
        QVERIFY(Tree()->Expanded(Row(1)));
        QLineEdit *Editor = NameEditor();
        QVERIFY(Editor);
        QCOMPARE(Editor->text(), QStringLiteral("Недельный план 2"));
        CheckMirrorsModel();

        Editor->selectAll();
        TypeText(Editor, Typed);
        QTest::keyClick(Editor, Qt::Key_Return);
        QTRY_VERIFY(!Tree()->IsEditing());
        QCOMPARE(QString::fromStdString(WeekPlan->Name()), Name);
        QCOMPARE(Project().Modified(), Modified);

        // A click on the name cell of the focused row opens the editor again.
        F.ClickCell(Tree(), Row(1), ColName);
        QVERIFY(Tree()->IsEditing());
        QCOMPARE(NameEditor()->text(), Name);
        QTest::keyClick(NameEditor(), Qt::Key_Escape);
        QTRY_VERIFY(!Tree()->IsEditing());
    }

    // Day rows: the name cell refuses, the day-plan cell opens the pick-list
    // under itself (click and F2 alike), and choosing sets the day.
    void dayPlanPickList()
    {
        TWeekPlan *WeekPlan = AddPlan();
        Project().SetModified(false);
        // Without day plans the list offers only an inert "[Нет]".
        F.ClickCell(Tree(), Row(0, 2), ColDayPlan);
        QVERIFY(F.OpenPickList());
        QCOMPARE(F.Captions(F.OpenPickList()), QStringList{None});
        F.Choose(None);
        QCOMPARE(WeekPlan->GetDay(2), nullptr);
        QVERIFY(!Project().Modified());

        TDayPlan *Work = Project().NewDayPlan();
        Work->SetName("Рабочий");
        TDayPlan *Rest = Project().NewDayPlan();
        Rest->SetName("Выходной & праздник");
        Project().SetModified(false);

        F.ClickCell(Tree(), Row(0, 4), ColName);
        QVERIFY(!Tree()->IsEditing());
        QVERIFY(!F.OpenPickList());

        F.ClickCell(Tree(), Row(0, 4), ColDayPlan);
        QMenu *Menu = F.OpenPickList();
        QVERIFY(Menu);
        QCOMPARE(Menu->objectName(), QStringLiteral("popupPickDayPlan"));
        QCOMPARE(F.Captions(Menu), (QStringList{None, QStringLiteral("Рабочий"),
                                                QStringLiteral("Выходной && праздник")}));
        QVERIFY(Menu->actions().at(0)->icon().isNull());
        const QRect Cell = Tree()->GetDisplayRect(Row(0, 4), ColDayPlan);
        const QPoint Corner = Tree()->viewport()->mapToGlobal(Cell.bottomLeft());
        QCOMPARE(Menu->pos().x(), Corner.x());
        QVERIFY(qAbs(Menu->pos().y() - Corner.y()) <= 1);
        F.Choose(QStringLiteral("Рабочий"));
        QCOMPARE(WeekPlan->GetDay(4), Work);
        QCOMPARE(Work->UsageCount(), 1);
        QVERIFY(Project().Modified());
        CheckMirrorsModel();

        // The same day plan again changes nothing.
        Project().SetModified(false);
        QTest::keyClick(Tree(), Qt::Key_F2);
        F.Choose(QStringLiteral("Рабочий"));
        QVERIFY(!Project().Modified());
        QCOMPARE(Work->UsageCount(), 1);

        // The list shows the current names; "[Нет]" clears the day.
        Rest->SetName("Выходной");
        QTest::keyClick(Tree(), Qt::Key_F2);
        QCOMPARE(F.Captions(F.OpenPickList()),
                 (QStringList{None, QStringLiteral("Рабочий"), QStringLiteral("Выходной")}));
        F.Choose(None);
        QCOMPARE(WeekPlan->GetDay(4), nullptr);
        QCOMPARE(Work->UsageCount(), 0);
        QVERIFY(Project().Modified());
        CheckMirrorsModel();
    }

    // On a week plan's own row the day-plan cell offers Monday to Friday,
    // Saturday and Sunday, or all seven days at once, counted like single picks.
    void dayGroupPickList_data()
    {
        QTest::addColumn<QString>("Group");
        QTest::addColumn<QString>("Days"); // the day plan of each day after the pick, "-" none
        QTest::newRow("Monday to Friday") << "Пн–Пт" << "WWWWWR-";
        QTest::newRow("Saturday and Sunday") << "Сб–Вс" << "R----WW";
        QTest::newRow("all seven days") << "Пн–Вс" << "WWWWWWW";
    }

    void dayGroupPickList()
    {
        QFETCH(QString, Group);
        QFETCH(QString, Days);
        TWeekPlan *WeekPlan = AddPlan();
        TDayPlan *Work = Project().NewDayPlan();
        Work->SetName("Рабочий");
        TDayPlan *Rest = Project().NewDayPlan();
        Rest->SetName("Выходной");
        WeekPlan->SetDay(0, Rest);
        WeekPlan->SetDay(5, Rest);
        for (int Day = 0; Day < DaysInWeek; ++Day)
            Row(0, Day)->Data = WeekPlan->GetDay(Day);
        Project().SetModified(false);

        F.ClickCell(Tree(), Row(0), ColDayPlan);
        QMenu *Menu = F.OpenPickList();
        QVERIFY(Menu);
        QCOMPARE(F.Captions(Menu), (QStringList{"Пн–Пт", "Сб–Вс", "Пн–Вс"}));
        QAction *Entry = Menu->actions().at(F.Captions(Menu).indexOf(Group));
        Menu->setActiveAction(Entry);
        QTest::keyClick(Menu, Qt::Key_Right);
        QTRY_COMPARE(F.OpenPickList(), Entry->menu());
        QCOMPARE(F.Captions(Entry->menu()),
                 (QStringList{None, QStringLiteral("Рабочий"), QStringLiteral("Выходной")}));
        F.Choose(QStringLiteral("Рабочий"));
        QTRY_VERIFY(!Menu->isVisible());

        QString Shown;
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            const TDayPlan *Set = WeekPlan->GetDay(Day);
            Shown += Set == Work ? 'W' : Set == Rest ? 'R' : '-';
        }
        QCOMPARE(Shown, Days);
        QCOMPARE(Work->UsageCount(), int(Days.count('W')));
        QCOMPARE(Rest->UsageCount(), int(Days.count('R')));
        QVERIFY(Project().Modified());
        CheckMirrorsModel();

        // One step: one undo gives every day back.
        F.Form->Document().Undo();
        QCOMPARE(Work->UsageCount(), 0);
        QCOMPARE(Rest->UsageCount(), 2);
        CheckMirrorsModel();
        F.Form->Document().Redo();
        QCOMPARE(Work->UsageCount(), int(Days.count('W')));

        // "[Нет]" clears the group again.
        F.ClickCell(Tree(), Row(0), ColDayPlan);
        Menu = F.OpenPickList();
        QVERIFY(Menu);
        Entry = Menu->actions().at(F.Captions(Menu).indexOf(Group));
        Menu->setActiveAction(Entry);
        QTest::keyClick(Menu, Qt::Key_Right);
        QTRY_COMPARE(F.OpenPickList(), Entry->menu());
        F.Choose(None);
        QTRY_VERIFY(!Menu->isVisible());
        QCOMPARE(Work->UsageCount(), 0);
        QCOMPARE(Rest->UsageCount(), int(Days.count('R')));
        CheckMirrorsModel();
    }

    // The page operations the item commands call.
    void setFocusedDayPlanAndDelete()
    {
        TDayPlan *DayPlan = Project().NewDayPlan();
        TWeekPlan *First = AddPlan();
        TWeekPlan *Second = AddPlan();
        Tree()->SetFocusedNode(Row(0, 6));
        QCOMPARE(Page().FocusedDay(), 6);
        QCOMPARE(Page().FocusedWeekPlan(), First);
        Page().SetFocusedDayPlan(DayPlan);
        QCOMPARE(First->GetDay(6), DayPlan);
        CheckMirrorsModel();

        // On a week-plan row it has nothing to set.
        Tree()->SetFocusedNode(Row(1));
        Page().SetFocusedDayPlan(DayPlan);
        QCOMPARE(DayPlan->UsageCount(), 1);

        // Deleting from a day row takes its whole week plan; no row keeps the focus.
        Tree()->SetFocusedNode(Row(0, 6));
        Page().DeleteFocusedWeekPlan();
        QCOMPARE(Tree()->FocusedNode(), nullptr);
        QCOMPARE(Project().WeekPlanCount(), 1);
        QCOMPARE(Project().GetWeekPlan(0), Second);
        QCOMPARE(DayPlan->UsageCount(), 0);
        CheckMirrorsModel();
    }

    // A week plan that a year-plan entry uses shows the padlock and stays;
    // once the last such entry goes, the padlock goes at the next repaint.
    void padlockFollowsYearPlan()
    {
        TWeekPlan *WeekPlan = AddPlan();
        TYearPlan *YearPlan = Project().YearPlan();
        YearPlan->AddItem(WeekPlan, TPlanDate::Encode(1, 1));
        YearPlan->AddItem(WeekPlan, TPlanDate::Encode(6, 1));
        CheckMirrorsModel();
        Tree()->SetFocusedNode(Row(0));
        Page().DeleteFocusedWeekPlan();
        QCOMPARE(Project().WeekPlanCount(), 1);

        TYearPlanPage &YearPage = F.Form->YearPlanPage();
        for (int Index = 0; Index < YearPlan->Count(); ++Index)
            YearPage.AddYearPlanNode(Index);
        while (YearPage.NodeCount() > 0) {
            YearPage.View()->SetFocusedNode(YearPage.View()->Child(nullptr, 0));
            YearPage.DeleteFocusedYearPlanEntry();
            CheckMirrorsModel();
        }
        QCOMPARE(WeekPlan->UsageCount(), 0);
        Tree()->SetFocusedNode(Row(0));
        Page().DeleteFocusedWeekPlan();
        QCOMPARE(Project().WeekPlanCount(), 0);
        QCOMPARE(Tree()->RootNodeCount(), 0);
    }

    // Cloning copies the days under the next default name and opens its name
    // editor; a Ctrl-drop of a week-plan row anywhere clones it, nothing else.
    void cloneByCtrlDrop_data()
    {
        QTest::addColumn<int>("FocusDay");
        QTest::addColumn<int>("TargetPlan");
        QTest::addColumn<bool>("Ctrl");
        QTest::addColumn<bool>("Clones");
        QTest::newRow("ctrl onto another plan") << -1 << 1 << true << true;
        QTest::newRow("ctrl onto itself") << -1 << 0 << true << true;
        QTest::newRow("ctrl onto empty space") << -1 << -1 << true << true;
        QTest::newRow("without ctrl") << -1 << 1 << false << false;
        QTest::newRow("day row focused") << 0 << 1 << true << false;
    }

    void cloneByCtrlDrop()
    {
        QFETCH(int, FocusDay);
        QFETCH(int, TargetPlan);
        QFETCH(bool, Ctrl);
        QFETCH(bool, Clones);
        TDayPlan *Work = Project().NewDayPlan();
        TDayPlan *Short = Project().NewDayPlan();
        TWeekPlan *Source = Project().NewWeekPlan();
        Source->SetName("Лето");
        Source->SetDay(0, Work);
        Source->SetDay(4, Short);
        Page().AddWeekPlanNode(Source, false);
        AddPlan();
        Tree()->SetFocusedNode(Row(0, FocusDay));

        const bool Dropped =
            DragFocusedTo(Tree(), TargetPlan < 0 ? nullptr : Row(TargetPlan), Ctrl);
        QCOMPARE(Dropped, Clones);
        QCOMPARE(Project().WeekPlanCount(), Clones ? 3 : 2);
        QCOMPARE(Work->UsageCount(), Clones ? 2 : 1);
        QCOMPARE(Short->UsageCount(), Clones ? 2 : 1);
        CheckMirrorsModel();
        if (!Clones)
            return;
        TWeekPlan *Copy = Project().GetWeekPlan(2);
        QCOMPARE(QString::fromStdString(Copy->Name()), QStringLiteral("Недельный план 3"));
        QVERIFY(Copy->IsEqual(*Source));
        QCOMPARE(Tree()->FocusedNode(), Row(2));
        QVERIFY(Tree()->IsEditing());
        QCOMPARE(NameEditor()->text(), QStringLiteral("Недельный план 3"));
    }
};

QTEST_MAIN(WeekPlansPageTest)
#include "WeekPlansPageTest.moc"
