// The day plans page in the real window: rows in the model's time order, the
// name editor, the time picker and the re-sort after it, the cycle pick-list,
// the page operations and Ctrl-drop cloning.

#include "PageDriver.h"

#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"

#include <QDateTimeEdit>
#include <QLineEdit>

class DayPlansPageTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the environment that initTestCase sets up in it stays
    // valid for every test function.
    QTemporaryDir FDir;
    // Opened again in init and closed in cleanup, so each test starts from a fresh form on the day
    // plans page.
    TPageDriver D;

    TDayPlansPage &Page() { return D.Form->DayPlansPage(); }
    TSemaphoreObject &Project() { return D.Form->Project(); }

    // Reads "hh:mm" by fixed positions: characters 0-1 are the hours and 3-4 the minutes, so
    // "06:30" gives Encode(6, 30); other text is not checked and bad digits read as 0.
    static TTimeOfDay Time(const QString &Text)
    {
        return TTimeOfDay::Encode(Text.left(2).toInt(), Text.mid(3, 2).toInt());
    }

    // A day plan shown on the page, with entries at "hh:mm" times, all
    // switching to Cycle (none: the built-in local control).
    TDayPlan *AddPlan(const QStringList &Times, TCycle *Cycle = nullptr)
    {
        // The plan is created and filled in the model before its row is added, so the row is built
        // with all its entries; the false passed to AddDayPlanNode adds the row without opening
        // the name editor that newDayPlanOpensItsNameEditor gets with true.
        TDayPlan *DayPlan = Project().NewDayPlan();
        for (const QString &Text : Times)
            DayPlan->AddItem(Cycle ? Cycle : Project().GetCycle(0), Time(Text));
        Page().AddDayPlanNode(DayPlan, false);
        return DayPlan;
    }

    // Joins the entry times in index order with single spaces, so a comparison checks the order as
    // well as the values; an empty plan gives an empty string.
    static QString ModelTimes(const TDayPlan &DayPlan)
    {
        QStringList Times;
        for (int Index = 0; Index < DayPlan.Count(); ++Index)
            Times << QString::fromStdString(DayPlan.GetItem(Index)->Time().ToString());
        return Times.join(' ');
    }

    // Every entry row stands where its entry stands in the day plan.
    void CheckRowsMatchModel()
    {
        // Each entry row is compared with the entry at the same index, by item pointer and by time
        // text, so a row that kept its item but was not moved after a re-sort fails here.
        for (int Top = 0; Top < D.Tree->RootNodeCount(); ++Top) {
            auto *DayPlan = D.Row(Top)->DataAs<TDayPlan>();
            QVERIFY(DayPlan);
            QCOMPARE(D.Tree->ChildCount(D.Row(Top)), DayPlan->Count());
            QStringList Texts;
            for (int Sub = 0; Sub < DayPlan->Count(); ++Sub) {
                QCOMPARE(D.Row(Top, Sub)->DataAs<TDayPlanItem>(), DayPlan->GetItem(Sub));
                Texts << D.Text(D.Row(Top, Sub), 0);
            }
            QCOMPARE(Texts.join(' '), ModelTimes(*DayPlan));
        }
    }

    // Converted to QImage so that menu icons can be compared with it pixel by pixel.
    QImage CycleImage(int Index) const
    {
        return D.Form->Images().CycleImages.Pixmap(Index).toImage();
    }

private slots:
    void initTestCase() { TPageDriver::SetUpEnvironment(FDir); }
    // Each test starts on the day plans page.
    void init() { D.Open(1, "vtDayPlans"); }
    void cleanup() { D.Close(); }

    void rowsShowTheModel()
    {
        auto *Model = D.Tree->VirtualModel();
        QCOMPARE(Model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Время"));
        QCOMPARE(Model->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Суточный план/цикл"));
        // Column 0, the time, has a fixed width of 80, and the tree lines belong to column 1.
        QCOMPARE(D.Tree->header()->sectionSize(0), 80);
        QCOMPARE(D.Tree->MainColumn(), 1);

        TCycle *Cycle = Project().NewCycle();
        TDayPlan *DayPlan = AddPlan({"06:30"}, Cycle);
        // This entry is added to the model after the row exists, so Clear and the second
        // AddDayPlanNode rebuild the rows from the two-entry plan.
        DayPlan->AddItem(Project().GetCycle(1), Time("21:05"));
        Page().Clear();
        Page().AddDayPlanNode(DayPlan, false);
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Суточный план 1"));
        // A day plan row has no time of its own.
        QCOMPARE(D.Text(D.Row(0), 0), QString());
        QCOMPARE(D.Text(D.Row(0, 0), 0), QStringLiteral("06:30"));
        QCOMPARE(D.Text(D.Row(0, 0), 1), QStringLiteral("Цикл 1"));
        QCOMPARE(D.Text(D.Row(0, 1), 1), QStringLiteral("ЖМ"));
        QVERIFY(!D.Tree->IsEditing());
        // Column 1 carries a picture on both row kinds, but an entry row has none in column 0.
        QVERIFY(D.HasPicture(D.Row(0), 1));
        QVERIFY(D.HasPicture(D.Row(0, 1), 1));
        QVERIFY(!D.HasPicture(D.Row(0, 1), 0));
        CheckRowsMatchModel();
    }

    void newDayPlanOpensItsNameEditor_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<bool>("Modified");

        // The leading space and trailing tab are trimmed before the name is stored; a text of
        // blanks only leaves the default name and the project unmodified.
        QTest::newRow("trimmed name") << " Будни\t" << "Будни" << true;
        QTest::newRow("blanks keep the name") << "  " << "Суточный план 2" << false;
    }

    void newDayPlanOpensItsNameEditor()
    {
        QFETCH(QString, Typed);
        QFETCH(QString, Name);
        QFETCH(bool, Modified);

        // A first plan makes the new one the second root row, and its default name carries the
        // number 2.
        AddPlan({"08:00"});
        TDayPlan *DayPlan = Project().NewDayPlan();
        Page().AddDayPlanNode(DayPlan, true);
        QCOMPARE(D.Tree->RootNodeCount(), 2);
        QCOMPARE(D.Tree->FocusedNode(), D.Row(1));
        QCOMPARE(D.Tree->ChildCount(D.Row(1)), 0);
        auto *Edit = D.Editor<QLineEdit>();
        QVERIFY(Edit);
        QCOMPARE(Edit->text(), QStringLiteral("Суточный план 2"));
        // Cleared after creating the plan, so Modified at the end reflects only the rename.
        Project().SetModified(false);
        QTRY_VERIFY(Edit->hasFocus());
        // Selecting everything makes the typed text replace the default name.
        Edit->selectAll();
        D.TypeText(Edit, Typed);
        QTest::keyClick(Edit, Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(QString::fromStdString(DayPlan->Name()), Name);
        QCOMPARE(D.Text(D.Row(1), 1), Name);
        QCOMPARE(Project().Modified(), Modified);
    }

    void addSwitchPoint_data()
    {
        QTest::addColumn<QStringList>("Times");
        QTest::addColumn<int>("Focused"); // -1: the day plan row
        QTest::addColumn<QString>("After");
        QTest::addColumn<int>("NewRow"); // -1: nothing added

        // An empty plan gets its first entry at 00:00; the later rows expect the halfway time,
        // 10:00 between 08:00 and 12:00, and 18:00 between 12:00 and 24:00 when the day plan row
        // is focused.
        QTest::newRow("empty day plan") << QStringList{} << -1 << "00:00" << 0;
        QTest::newRow("between two entries")
            << QStringList{"08:00", "12:00"} << 0 << "08:00 10:00 12:00" << 1;
        QTest::newRow("day plan row: behind the last")
            << QStringList{"08:00", "12:00"} << -1 << "08:00 12:00 18:00" << 2;
        // A second switch point at one minute would reach the controller's image.
        QTest::newRow("day plan row: no free minute after 23:59")
            << QStringList{"08:00", "23:59"} << -1 << "08:00 23:59" << -1;
        // 10:01 follows 10:00 directly, so there is no free minute between them.
        QTest::newRow("no free minute behind the focused entry")
            << QStringList{"10:00", "10:01"} << 0 << "10:00 10:01" << -1;
    }

    void addSwitchPoint()
    {
        QFETCH(QStringList, Times);
        QFETCH(int, Focused);
        QFETCH(QString, After);
        QFETCH(int, NewRow);

        TCycle *Cycle = Project().NewCycle();
        TDayPlan *DayPlan = AddPlan(Times);
        // With Focused at -1 this is D.Row(0, -1), the day plan row itself.
        D.Tree->SetFocusedNode(D.Row(0, Focused));
        Page().AddSwitchPointNode(Cycle);
        QCOMPARE(ModelTimes(*DayPlan), After);
        CheckRowsMatchModel();
        if (NewRow < 0) {
            QVERIFY(!D.Tree->IsEditing());
            // A refused switch point leaves the cycle unused.
            QCOMPARE(Cycle->UsageCount(), 0);
            QCOMPARE(D.Prompts.Beeps, 1);
            // The report names the time after which no minute was free: the last entry when the
            // day plan row is focused, otherwise the focused entry, e.g. "10:00" for the last data
            // row.
            const QString Last = Times.at(Focused < 0 ? Times.size() - 1 : Focused);
            QCOMPARE(ShownReport(D.Form.get()),
                     QStringLiteral("После %1 в плане «Суточный план 1» нет свободной минуты")
                         .arg(Last));
            return;
        }
        QCOMPARE(D.Prompts.Beeps, 0);
        TVirtualNode *Row = D.Row(0, NewRow);
        QCOMPARE(Row->DataAs<TDayPlanItem>()->Cycle(), Cycle);
        QCOMPARE(D.Text(Row, 1), QStringLiteral("Цикл 1"));
        QCOMPARE(D.Tree->FocusedNode(), Row);
        QCOMPARE(Cycle->UsageCount(), 1);
        // After a switch point is added, the time picker opens at once on column 0 of the new row.
        auto *Picker = D.Editor<QDateTimeEdit>();
        QVERIFY(Picker);
        QCOMPARE(D.Tree->EditedNode(), Row);
        QCOMPARE(D.Tree->EditedColumn(), 0);
        QCOMPARE(Picker->displayFormat(), QStringLiteral("HH:mm"));
        QCOMPARE(Picker->minimumTime(), QTime(0, 0));
        // The picker allows up to 23:59:59 but shows only HH:mm; seconds are dropped before they
        // reach the model.
        QCOMPARE(Picker->maximumTime(), QTime(23, 59, 59));
        QCOMPARE(Picker->time().toString("hh:mm"), D.Text(Row, 0));
    }

    void timeEdit_data()
    {
        QTest::addColumn<int>("Edited");
        QTest::addColumn<QTime>("Picked");
        QTest::addColumn<int>("Beeps");
        QTest::addColumn<QString>("After");
        QTest::addColumn<int>("NewRow");

        // 08:00 moved to 12:00 collides, beeps, and leaves both the plan and the row position
        // unchanged.
        QTest::newRow("taken time beeps") << 0 << QTime(12, 0) << 1 << "08:00 12:00 16:00" << 0;
        // 08:00 moved to 14:30 re-sorts to "12:00 14:30 16:00", so the row moves from index 0 to
        // 1.
        QTest::newRow("later free time moves the row")
            << 0 << QTime(14, 30) << 0 << "12:00 14:30 16:00" << 1;
        QTest::newRow("earlier time moves the row")
            << 2 << QTime(7, 5) << 0 << "07:05 08:00 12:00" << 0;
        // 12:00 picked as 09:15:42 is stored as 09:15 and stays at index 1.
        QTest::newRow("seconds never reach the model")
            << 1 << QTime(9, 15, 42) << 0 << "08:00 09:15 16:00" << 1;
        // Picking the entry's own time is not a collision.
        QTest::newRow("own time again") << 1 << QTime(12, 0) << 0 << "08:00 12:00 16:00" << 1;
    }

    void timeEdit()
    {
        QFETCH(int, Edited);
        QFETCH(QTime, Picked);
        QFETCH(int, Beeps);
        QFETCH(QString, After);
        QFETCH(int, NewRow);

        TDayPlan *DayPlan = AddPlan({"08:00", "12:00", "16:00"});
        // The row and its item are taken before the edit so that, after the re-sort, the checks
        // can show that the same node object moved and still carries the same item.
        TVirtualNode *Row = D.Row(0, Edited);
        TDayPlanItem *Item = Row->DataAs<TDayPlanItem>();
        D.ClickCell(Row, 0);
        auto *Picker = D.Editor<QDateTimeEdit>();
        QVERIFY(Picker);
        QCOMPARE(Picker->time(), QTime::fromString(D.Text(Row, 0), "hh:mm"));
        QTRY_VERIFY(Picker->hasFocus());
        Picker->setTime(Picked);
        QTest::keyClick(Picker, Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(D.Prompts.Beeps, Beeps);
        if (Beeps)
            QCOMPARE(ShownReport(D.Form.get()),
                     QStringLiteral("Время 12:00 уже занято в плане «Суточный план 1»"));
        QCOMPARE(ModelTimes(*DayPlan), After);
        QCOMPARE(D.Row(0, NewRow), Row);
        QCOMPARE(Row->DataAs<TDayPlanItem>(), Item);
        CheckRowsMatchModel();
    }

    void timeTypedIntoThePicker()
    {
        TDayPlan *DayPlan = AddPlan({"08:00", "12:00"});
        D.ClickCell(D.Row(0, 0), 0);
        auto *Picker = D.Editor<QDateTimeEdit>();
        QVERIFY(Picker);
        QTRY_VERIFY(Picker->hasFocus());
        // Typing "13" over the selected hour turns 08:00 into 13:00, which passes 12:00 and so
        // re-sorts.
        Picker->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(Picker, "13");
        QTest::keyClick(Picker, Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(ModelTimes(*DayPlan), QStringLiteral("12:00 13:00"));
        CheckRowsMatchModel();
    }

    void escapeKeepsTheTime()
    {
        TDayPlan *DayPlan = AddPlan({"08:00", "12:00"});
        // Cleared first, so the check at the end shows that Escape changed nothing at all.
        Project().SetModified(false);
        D.ClickCell(D.Row(0, 0), 0);
        auto *Picker = D.Editor<QDateTimeEdit>();
        QVERIFY(Picker);
        QTRY_VERIFY(Picker->hasFocus());
        Picker->setTime(QTime(20, 0));
        QTest::keyClick(Picker, Qt::Key_Escape);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(ModelTimes(*DayPlan), QStringLiteral("08:00 12:00"));
        QVERIFY(!Project().Modified());
    }

    void cyclePickList()
    {
        TCycle *Old = Project().NewCycle();
        TCycle *New = Project().NewCycle();
        // The cycles need rows on the cycles page so that its padlock column can be checked below.
        D.Form->CyclesPage().AddCycleNode(Old, false);
        D.Form->CyclesPage().AddCycleNode(New, false);
        AddPlan({"08:00"}, Old);
        Project().SetModified(false);
        TVirtualNode *Row = D.Row(0, 0);

        D.ClickCell(Row, 1);
        // The cycle column opens a pop-up menu instead of an in-place editor.
        QVERIFY(!D.Tree->IsEditing());
        QMenu *Menu = D.Popup();
        QVERIFY(Menu);
        QCOMPARE(Menu->objectName(), QStringLiteral("popupPickCycle"));
        // The three built-in entries come first, then the project cycles in their order.
        QCOMPARE(D.Captions(Menu), (QStringList{"ЛУ", "ЖМ", "ОС", "Цикл 1", "Цикл 2"}));
        // These are the image indices expected for each menu entry in turn; both project cycles
        // use image 0.
        const QList<int> Pictures{1, 3, 2, 0, 0};
        for (int Index = 0; Index < Pictures.size(); ++Index)
            QCOMPARE(Menu->actions()[Index]->icon().pixmap(16).toImage(),
                     CycleImage(Pictures[Index]));

        QVERIFY(D.Choose(QStringLiteral("Цикл 2")));
        QTRY_VERIFY(!D.Popup());
        QCOMPARE(Row->DataAs<TDayPlanItem>()->Cycle(), New);
        QCOMPARE(D.Text(Row, 1), QStringLiteral("Цикл 2"));
        QCOMPARE(Old->UsageCount(), 0);
        QCOMPARE(New->UsageCount(), 1);
        QVERIFY(Project().Modified());
        // The padlocks of the cycles page follow.
        auto *Cycles = D.Form->CyclesPage().View()->VirtualModel();
        // A cycle row counts as locked when column 0 carries a decoration; after the pick, Old has
        // no entry left and New has one.
        auto CycleLocked = [&](int Top) {
            return Cycles->IndexOf(Cycles->Root()->Child(Top), 0).data(Qt::DecorationRole).isValid();
        };
        QVERIFY(!CycleLocked(0));
        QVERIFY(CycleLocked(1));

        // A renamed cycle shows its new name at the next opening; Escape changes nothing.
        New->SetName("Вечер");
        D.ClickCell(Row, 1);
        QVERIFY(D.Popup());
        QVERIFY(D.Captions(D.Popup()).contains(QStringLiteral("Вечер")));
        QTest::keyClick(D.Popup(), Qt::Key_Escape);
        QTRY_VERIFY(!D.Popup());
        QCOMPARE(Row->DataAs<TDayPlanItem>()->Cycle(), New);

        // F2 takes the same decision as a click; the day plan's column 0 opens nothing.
        D.Tree->setFocus();
        // The focused cell is still the cycle cell that was clicked, so F2 opens the pop-up as
        // well.
        QTest::keyClick(D.Tree, Qt::Key_F2);
        QVERIFY(D.Popup());
        D.Popup()->close();
        D.ClickCell(D.Row(0), 0);
        QVERIFY(!D.Popup());
        QVERIFY(!D.Tree->IsEditing());
    }

    void dragAndDrop_data()
    {
        QTest::addColumn<int>("DraggedSub"); // -1: the day plan row
        QTest::addColumn<bool>("Ctrl");
        QTest::addColumn<bool>("Cloned");

        // Only a day plan row dropped with Ctrl is cloned; a drop without Ctrl, or of an entry
        // row, leaves the page unchanged.
        QTest::newRow("day plan with Ctrl") << -1 << true << true;
        QTest::newRow("day plan without Ctrl") << -1 << false << false;
        QTest::newRow("entry with Ctrl") << 0 << true << false;
    }

    void dragAndDrop()
    {
        QFETCH(int, DraggedSub);
        QFETCH(bool, Ctrl);
        QFETCH(bool, Cloned);

        TCycle *Cycle = Project().NewCycle();
        TDayPlan *Source = AddPlan({"06:00", "22:00"}, Cycle);
        // The source has its own name, so the copy's "Суточный план 3" shows that the copy gets a
        // fresh default name instead of the source's.
        Source->SetName("Будни");
        // An empty second plan serves as the drop target, row 1.
        AddPlan({});
        D.Tree->SetFocusedNode(D.Row(0, DraggedSub));
        QCOMPARE(DragFocusedTo(D.Tree, D.Row(1), Ctrl), Cloned);
        QCOMPARE(D.Tree->RootNodeCount(), Cloned ? 3 : 2);
        CheckRowsMatchModel();
        if (!Cloned)
            return;
        // The copy is appended as the third root row and third model plan.
        TDayPlan *Copy = Page().Node(2);
        QCOMPARE(Copy, Project().GetDayPlan(2));
        QCOMPARE(QString::fromStdString(Copy->Name()), QStringLiteral("Суточный план 3"));
        QVERIFY(Copy->IsEqual(*Source));
        // 4 counts the source's two entries and the copy's two entries.
        QCOMPARE(Cycle->UsageCount(), 4);
        // The name editor opens on the copy, as it does for a new plan.
        QCOMPARE(D.Editor<QLineEdit>()->text(), QStringLiteral("Суточный план 3"));
    }

    void deleteAndPadlock()
    {
        TCycle *Cycle = Project().NewCycle();
        TDayPlan *First = AddPlan({"08:00", "12:00"}, Cycle);
        TDayPlan *Used = AddPlan({});
        TWeekPlan *WeekPlan = Project().NewWeekPlan();
        // A plan used by a week plan shows a picture in column 0 of its row.
        WeekPlan->SetDay(0, Used);
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        QVERIFY(D.HasPicture(D.Row(1), 0));

        D.Tree->SetFocusedNode(D.Row(1));
        // Deleting a plan that a week plan uses is refused: the row count and the model index stay
        // the same.
        Page().DeleteFocusedDayPlan();
        QCOMPARE(D.Tree->RootNodeCount(), 2);
        QCOMPARE(Project().IndexOfDayPlan(Used), 1);

        D.Tree->SetFocusedNode(D.Row(0, 0));
        // Removing the 08:00 entry lowers the cycle's usage from 2 to 1.
        Page().DeleteFocusedSwitchPoint();
        QCOMPARE(ModelTimes(*First), QStringLiteral("12:00"));
        QCOMPARE(Cycle->UsageCount(), 1);
        CheckRowsMatchModel();

        // With an entry row focused, DeleteFocusedDayPlan removes the plan that owns it, together
        // with its last entry on Cycle.
        D.Tree->SetFocusedNode(D.Row(0, 0));
        Page().DeleteFocusedDayPlan();
        QCOMPARE(D.Tree->RootNodeCount(), 1);
        QCOMPARE(Project().DayPlanCount(), 1);
        QCOMPARE(Cycle->UsageCount(), 0);

        // Clearing the week plan's day removes the picture from the remaining plan, which is now
        // row 0.
        WeekPlan->SetDay(0, nullptr);
        QVERIFY(!D.HasPicture(D.Row(0), 0));
    }
};

QTEST_MAIN(DayPlansPageTest)
#include "DayPlansPageTest.moc"
