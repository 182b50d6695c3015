// The year plan page in the main window: rows in the model's order, adding
// an entry with its date editor, date edits that re-sort or beep, deleting,
// and the week-plan pick-list.

#include "PageWindowFixture.h"

#include "files/ProjectFile.h"
#include "ui/pages/YearPlanPage.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFile>
#include <QTextCharFormat>

namespace {
enum { ColDate = 0, ColWeekPlan = 1 };

TPlanDate Date(int Day, int Month)
{
    return TPlanDate::Encode(Month, Day);
}
} // namespace

class YearPlanPageTest : public QObject {
    Q_OBJECT

private:
    TPageWindowFixture F;

    TYearPlanPage &Page() const { return F.Form->YearPlanPage(); }
    TVirtualTree *Tree() const { return Page().View(); }
    TSemaphoreObject &Project() const { return F.Project(); }
    TYearPlan *YearPlan() const { return Project().YearPlan(); }
    TVirtualNode *Row(int Index) const { return Tree()->Child(nullptr, Index); }

    // Entries on the given dates ("day.month"), all for one new week plan, with their rows.
    TWeekPlan *Fill(const QStringList &Dates)
    {
        TWeekPlan *WeekPlan = Project().NewWeekPlan();
        for (const QString &Text : Dates)
            YearPlan()->AddItem(WeekPlan, Date(Text.section('.', 0, 0).toInt(),
                                               Text.section('.', 1, 1).toInt()));
        for (int Index = 0; Index < YearPlan()->Count(); ++Index)
            Page().AddYearPlanNode(Index);
        Project().SetModified(false);
        return WeekPlan;
    }

    // The rows as the dates they show, "01 января|01 марта".
    QString Shown() const
    {
        QStringList Texts;
        for (int Index = 0; Index < Tree()->RootNodeCount(); ++Index)
            Texts << F.CellText(Tree(), Row(Index), ColDate);
        return Texts.join('|');
    }

    void CheckMirrorsModel() const
    {
        QCOMPARE(Tree()->RootNodeCount(), YearPlan()->Count());
        for (int Index = 0; Index < YearPlan()->Count(); ++Index) {
            TYearPlanItem *Item = YearPlan()->GetItem(Index);
            QCOMPARE(Page().Node(Index), Item);
            QCOMPARE(F.CellText(Tree(), Row(Index), ColWeekPlan),
                     QString::fromStdString(Item->WeekPlan()->Name()));
            QCOMPARE(F.CellImage(Tree(), Row(Index), ColWeekPlan),
                     F.ListImage(F.Images().WeekPlanImages, 0));
            QCOMPARE(F.CellImage(Tree(), Row(Index), ColDate), QImage());
        }
    }

    QDateTimeEdit *DateEditor() const
    {
        return qobject_cast<QDateTimeEdit *>(QApplication::focusWidget());
    }

    // Picks a date in the open date editor and ends the edit with Enter.
    void PickDate(int Day, int Month)
    {
        QDateTimeEdit *Editor = DateEditor();
        QVERIFY(Editor);
        Editor->setDate(QDate(PlanYear, Month, Day));
        QCOMPARE(Editor->date(), QDate(PlanYear, Month, Day));
        QTest::keyClick(Editor, Qt::Key_Return);
        QTRY_VERIFY(!Tree()->IsEditing());
    }

private slots:
    void initTestCase() { F.Start(3); }
    void cleanupTestCase() { F.Stop(); }
    void init() { F.Renew(Tree()); }
    void cleanup() { F.Tidy(Tree()); }

    // A loaded project: one row per entry in the model's order, dates as
    // "dd MMMM" with Russian month names.
    void loadedProjectShowsEntriesInOrder()
    {
        TSemaphoreObject Saved;
        TWeekPlan *Summer = Saved.NewWeekPlan();
        Summer->SetName("Лето");
        TWeekPlan *Winter = Saved.NewWeekPlan();
        Winter->SetName("Зима");
        Saved.YearPlan()->AddItem(Winter, Date(16, 12));
        Saved.YearPlan()->AddItem(Summer, Date(29, 2));
        Saved.YearPlan()->AddItem(Winter, Date(1, 1));
        const QString FileName = F.Dir.filePath(QStringLiteral("year.ypp"));
        SaveProject(Saved, QFile::encodeName(FileName).toStdString());
        F.Form->LoadProject(FileName);
        QCOMPARE(Shown(), QStringLiteral("01 января|29 февраля|16 декабря"));
        QCOMPARE(F.CellText(Tree(), Row(1), ColWeekPlan), QStringLiteral("Лето"));
        CheckMirrorsModel();
        QCOMPARE(Tree()->MainColumn(), ColWeekPlan);
        QCOMPARE(Tree()->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Дата"));
        QCOMPARE(Tree()->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Недельный план"));

        // A right click leaves the focus where it was.
        Tree()->SetFocusedNode(Row(0));
        F.ClickCell(Tree(), Row(2), ColWeekPlan, Qt::RightButton);
        QCOMPARE(Page().FocusedEntry(), YearPlan()->GetItem(0));
    }

    // A new entry goes after the focused one (on 1 January when none is
    // focused; its row stands where the entry does, the rows always following
    // the year plan) and opens its date editor, bounded to the plan year.
    void addEntry_data()
    {
        QTest::addColumn<QStringList>("Dates");
        QTest::addColumn<int>("Focused");
        QTest::addColumn<int>("NewRow");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("empty plan") << QStringList{} << -1 << 0 << "01 января";
        QTest::newRow("none focused adds 1 January")
            << QStringList{"1.3", "1.6"} << -1 << 0 << "01 января|01 марта|01 июня";
        QTest::newRow("between two entries")
            << QStringList{"15.1", "20.12"} << 0 << 1 << "15 января|01 июня|20 декабря";
        QTest::newRow("after the last entry")
            << QStringList{"1.1", "1.7"} << 1 << 2 << "01 января|01 июля|01 октября";
    }

    void addEntry()
    {
        QFETCH(QStringList, Dates);
        QFETCH(int, Focused);
        QFETCH(int, NewRow);
        QFETCH(QString, Shown);
        Fill(Dates);
        TWeekPlan *WeekPlan = Project().NewWeekPlan();
        Project().SetModified(false);
        Tree()->SetFocusedNode(Focused < 0 ? nullptr : Row(Focused));

        Page().AddYearPlanEntry(WeekPlan);
        QCOMPARE(YearPlan()->Count(), Dates.size() + 1);
        QCOMPARE(WeekPlan->UsageCount(), 1);
        QVERIFY(Project().Modified());
        QCOMPARE(Tree()->FocusedNode(), Row(NewRow));
        QCOMPARE(Page().FocusedEntry()->WeekPlan(), WeekPlan);
        QCOMPARE(this->Shown(), Shown);
        QVERIFY(Tree()->IsEditing());
        QDateTimeEdit *Editor = DateEditor();
        QVERIFY(Editor);
        QCOMPARE(Editor->displayFormat(), QStringLiteral("dd MMMM"));
        QCOMPARE(Editor->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(Editor->maximumDate(), QDate(2000, 12, 31));
        QCOMPARE(Editor->text(), Shown.section('|', NewRow, NewRow));

        // Cancelling keeps the date; the rows still end in the model's order.
        QTest::keyClick(Editor, Qt::Key_Escape);
        QTRY_VERIFY(!Tree()->IsEditing());
        CheckMirrorsModel();
    }

    // The new entry's date is taken (no free day after the focused entry, or
    // 1 January with no row focused): nothing is added; a beep and the status
    // bar say why. Two entries on one date would reach the controller's image.
    void addEntryWithoutFreeDayBeeps_data()
    {
        QTest::addColumn<QStringList>("Dates");
        QTest::addColumn<int>("Focused");
        QTest::addColumn<QString>("Reason");
        QTest::newRow("no day between")
            << QStringList{"1.3", "2.3"} << 0
            << "После 01 марта в годовом плане нет свободной даты";
        QTest::newRow("none focused, 1 January taken")
            << QStringList{"1.1", "1.6"} << -1 << "Дата 01 января уже занята в годовом плане";
    }

    void addEntryWithoutFreeDayBeeps()
    {
        QFETCH(QStringList, Dates);
        QFETCH(int, Focused);
        QFETCH(QString, Reason);
        TWeekPlan *WeekPlan = Fill(Dates);
        Tree()->SetFocusedNode(Focused < 0 ? nullptr : Row(Focused));
        Page().AddYearPlanEntry(WeekPlan);
        QCOMPARE(F.Prompts.Beeps, 1);
        QCOMPARE(ShownReport(F.Form.get()), Reason);
        QCOMPARE(YearPlan()->Count(), Dates.size());
        QVERIFY(!Project().Modified());
        QVERIFY(!Tree()->IsEditing());
        CheckMirrorsModel();
    }

    // A date edit stores the picked day unless another entry has it (beep),
    // and the rows are sorted afterwards either way.
    void editDate_data()
    {
        QTest::addColumn<int>("EditRow");
        QTest::addColumn<int>("Day");
        QTest::addColumn<int>("Month");
        QTest::addColumn<bool>("Beeps");
        QTest::addColumn<bool>("Modified");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("taken by another entry")
            << 2 << 1 << 3 << true << false << "01 января|01 марта|01 июня";
        QTest::newRow("29 February")
            << 2 << 29 << 2 << false << true << "01 января|29 февраля|01 марта";
        QTest::newRow("before the row above")
            << 2 << 10 << 1 << false << true << "01 января|10 января|01 марта";
        QTest::newRow("its own date again")
            << 1 << 1 << 3 << false << false << "01 января|01 марта|01 июня";
        QTest::newRow("after the last")
            << 0 << 16 << 12 << false << true << "01 марта|01 июня|16 декабря";
    }

    void editDate()
    {
        QFETCH(int, EditRow);
        QFETCH(int, Day);
        QFETCH(int, Month);
        QFETCH(bool, Beeps);
        QFETCH(bool, Modified);
        QFETCH(QString, Shown);
        Fill({"1.1", "1.3", "1.6"});
        // Clicking the date cell focuses it and opens the editor at once.
        F.ClickCell(Tree(), Row(EditRow), ColDate);
        QVERIFY(Tree()->IsEditing());
        PickDate(Day, Month);
        QCOMPARE(F.Prompts.Beeps, Beeps ? 1 : 0);
        if (Beeps)
            QCOMPARE(ShownReport(F.Form.get()),
                     QStringLiteral("Дата 01 марта уже занята в годовом плане"));
        QCOMPARE(Project().Modified(), Modified);
        QCOMPARE(this->Shown(), Shown);
        CheckMirrorsModel();
    }

    // In the month of the date editor a number or the first letters of the
    // month's name pick it; the day stays, within the month.
    void typeTheMonth_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Shown");
        QTest::addColumn<QString>("Reason"); // of a refusal
        QTest::newRow("a number") << "2" << "29 февраля" << "";
        QTest::newRow("two digits") << "12" << "31 декабря" << "";
        QTest::newRow("no month 13: the 3 starts anew") << "13" << "31 марта" << "";
        QTest::newRow("a prefix of one name") << "мар" << "31 марта" << "";
        QTest::newRow("ambiguous prefix waits") << "ма" << "31 января" << "";
        QTest::newRow("prefix, then more") << "июл" << "31 июля" << "";
        QTest::newRow("the name as after a day") << "НОЯБРЯ" << "30 ноября" << "";
        QTest::newRow("no such month") << "ъ" << "31 января" << "Нет месяца «ъ»";
    }

    void typeTheMonth()
    {
        QFETCH(QString, Typed);
        QFETCH(QString, Shown);
        QFETCH(QString, Reason);
        Fill({"31.1"});
        F.ClickCell(Tree(), Row(0), ColDate);
        QDateTimeEdit *Editor = DateEditor();
        QVERIFY(Editor);
        // The calendar's weekdays, weekends, week numbers and year 2000 mean nothing here.
        QCalendarWidget *Calendar = Editor->calendarWidget();
        QCOMPARE(Calendar->horizontalHeaderFormat(), QCalendarWidget::NoHorizontalHeader);
        QCOMPARE(Calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        for (Qt::DayOfWeek Day : {Qt::Saturday, Qt::Sunday})
            QCOMPARE(Calendar->weekdayTextFormat(Day).foreground().color(),
                     Calendar->palette().color(QPalette::Text));
        auto *Year = Calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_yearbutton"));
        QVERIFY(Year && !Year->isVisibleTo(Calendar));
        Editor->setCurrentSection(QDateTimeEdit::MonthSection);
        TypeText(Editor, Typed);
        QCOMPARE(Editor->text(), Shown);
        QCOMPARE(Editor->currentSection(), QDateTimeEdit::MonthSection);
        QCOMPARE(F.Prompts.Beeps, Reason.isEmpty() ? 0 : 1);
        if (!Reason.isEmpty())
            QCOMPARE(ShownReport(F.Form.get()), Reason);
        QTest::keyClick(Editor, Qt::Key_Return);
        QTRY_VERIFY(!Tree()->IsEditing());
        QCOMPARE(F.CellText(Tree(), Row(0), ColDate), Shown);
    }

    // Deleting leaves no row focused and releases the week plan.
    void deleteEntry()
    {
        TWeekPlan *WeekPlan = Fill({"1.1", "1.3", "1.6"});
        QCOMPARE(WeekPlan->UsageCount(), 3);
        Tree()->SetFocusedNode(Row(1));
        Page().DeleteFocusedYearPlanEntry();
        QCOMPARE(Tree()->FocusedNode(), nullptr);
        QCOMPARE(Page().FocusedEntry(), nullptr);
        QCOMPARE(WeekPlan->UsageCount(), 2);
        QVERIFY(Project().Modified());
        QCOMPARE(Shown(), QStringLiteral("01 января|01 июня"));
        CheckMirrorsModel();
        Page().DeleteFocusedYearPlanEntry();
        QCOMPARE(YearPlan()->Count(), 2);
    }

    // The week-plan cell opens the list of week plans under itself; with none
    // the list holds only an inert "[Нет]".
    void weekPlanPickList()
    {
        TWeekPlan *First = Fill({"1.1", "1.3"});
        First->SetName("Лето");
        TWeekPlan *Second = Project().NewWeekPlan();
        Second->SetName("Зима");
        Project().SetModified(false);

        F.ClickCell(Tree(), Row(1), ColWeekPlan);
        QVERIFY(!Tree()->IsEditing());
        QMenu *Menu = F.OpenPickList();
        QVERIFY(Menu);
        QCOMPARE(Menu->objectName(), QStringLiteral("popupPickWeekPlan"));
        QCOMPARE(F.Captions(Menu), (QStringList{QStringLiteral("Лето"), QStringLiteral("Зима")}));
        F.Choose(QStringLiteral("Зима"));
        QCOMPARE(YearPlan()->GetItem(1)->WeekPlan(), Second);
        QCOMPARE(First->UsageCount(), 1);
        QCOMPARE(Second->UsageCount(), 1);
        QVERIFY(Project().Modified());
        CheckMirrorsModel();

        // The same week plan again changes nothing.
        Project().SetModified(false);
        QTest::keyClick(Tree(), Qt::Key_F2);
        F.Choose(QStringLiteral("Зима"));
        QVERIFY(!Project().Modified());
        QCOMPARE(Second->UsageCount(), 1);

        // Asked for another row's cell, the list picks for that row.
        Tree()->SetFocusedNode(Row(0));
        Tree()->EditNode(Row(1), ColWeekPlan);
        F.Choose(QStringLiteral("Лето"));
        QCOMPARE(YearPlan()->GetItem(1)->WeekPlan(), First);
        QCOMPARE(First->UsageCount(), 2);
        QCOMPARE(Second->UsageCount(), 0);
    }

    void pickListWithoutWeekPlansIsInert()
    {
        // Entries need week plans; a loaded year plan whose week plans are all
        // gone cannot exist, so the list is opened directly here.
        QMenu *Menu = F.Form->findChild<QMenu *>(QStringLiteral("popupPickWeekPlan"));
        QVERIFY(Menu);
        Menu->popup(QPoint(100, 100));
        QTRY_VERIFY(F.OpenPickList());
        QCOMPARE(F.Captions(Menu), QStringList{QStringLiteral("[Нет]")});
        F.Choose(QStringLiteral("[Нет]"));
        QVERIFY(!Project().Modified());
    }
};

QTEST_MAIN(YearPlanPageTest)
#include "YearPlanPageTest.moc"
