// The item commands' rules as a table: page and focused row give picture,
// caption, enabled state and hint, asked of the window's own pages over a
// project the document holds.

#include "ScratchHome.h"
#include "TestSupport.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"
#include "ui/pages/Page.h"
#include "ui/tree/VirtualTree.h"

#include <QTemporaryDir>
#include <QTest>

// Registers TItemCommand so it can be used as a QTest data column.
Q_DECLARE_METATYPE(TItemCommand)

namespace {

// The pages' tabs.
constexpr int C = 0, D = 1, W = 2, Y = 3;

} // namespace

class ItemCommandsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TTestPrompts FPrompts;
    // One window serves all rows; each row first sets the focus it needs, so earlier rows' focus
    // does not carry over.
    std::unique_ptr<TMainForm> FForm;

    // Tabs C to Y index the pages; the cast is needed because Pages() takes std::size_t.
    TPage &Page(int Tab) const { return *FForm->Pages()[static_cast<std::size_t>(Tab)]; }

    // "" focuses no row, "1" the second item the page shows, "0/2" its third entry.
    void Focus(int Tab, const QString &Path)
    {
        // With SkipEmptyParts, "" gives an empty list, which means no row is focused.
        const QStringList Steps = Path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (Steps.isEmpty()) {
            Page(Tab).View()->SetFocusedNode(nullptr);
            QVERIFY(!Page(Tab).View()->FocusedNode());
            return;
        }
        // The built-in cycles come first in the document's list and have no rows.
        const int First = Tab == C ? 3 : 0;
        // For example, "1" on the cycles tab calls FocusItem(4, -1), which focuses the document's
        // cycle 4 (Full); "0/2" on tab D calls FocusItem(0, 2). A false result fails the test.
        QVERIFY(Page(Tab).FocusItem(First + Steps[0].toInt(),
                                    Steps.size() > 1 ? Steps[1].toInt() : -1));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseScratchHome(FDir));
        auto Project = std::make_unique<TSemaphoreObject>();
        // Cycles: 0 used by a switch point (20 s + 30 s), 1 of 255 s, 2 of 254 s.
        TCycle *Used = Project->NewCycle();
        // Used totals 50 s, Full 255 s and Almost 254 s. By the table, a 254 s cycle still takes a
        // phase and a 255 s cycle does not.
        Used->AddPhase(1)->SetDuration(20);
        Used->AddPhase(2)->SetDuration(30);
        TCycle *Full = Project->NewCycle();
        Full->AddPhase(1)->SetDuration(200);
        Full->AddPhase(2)->SetDuration(55);
        TCycle *Almost = Project->NewCycle();
        Almost->AddPhase(1)->SetDuration(254);

        // Day plans: 0 used by a week day, with 06:30 and 23:59; 1 unused and empty.
        TDayPlan *UsedPlan = Project->NewDayPlan();
        UsedPlan->AddItem(Used, TTimeOfDay::Encode(6, 30));
        UsedPlan->AddItem(Used, TTimeOfDay::Encode(23, 59));
        // Day plan 1 stays unused and empty, so its add-entry row is enabled.
        Project->NewDayPlan();

        // Week plans: 0 used by the year plan, Monday assigned; 1 unused.
        TWeekPlan *UsedWeek = Project->NewWeekPlan();
        UsedWeek->SetDay(0, UsedPlan);
        Project->NewWeekPlan();

        // Year plan: 1 January, 2 January (nothing fits between), 31 December.
        for (TPlanDate Date : {TPlanDate::Encode(1, 1), TPlanDate::Encode(1, 2),
                               TPlanDate::Encode(12, 31)})
            Project->YearPlan()->AddItem(UsedWeek, Date);
        // Checks the uses the delete rows rely on: two day plan entries use Used, Monday uses
        // UsedPlan, and three year entries use UsedWeek.
        QCOMPARE(Used->UsageCount(), 2);
        QCOMPARE(UsedPlan->UsageCount(), 1);
        QCOMPARE(UsedWeek->UsageCount(), 3);

        FForm = std::make_unique<TMainForm>();
        // The project is given to the document after the window exists, so the pages show it.
        FForm->Document().Reset(std::move(Project));
    }

    // Destroys the window while the application object still exists.
    void cleanupTestCase() { FForm.reset(); }

    void State_data()
    {
        QTest::addColumn<int>("Page");
        QTest::addColumn<QString>("Focused");
        QTest::addColumn<TItemCommand>("Command");
        QTest::addColumn<int>("Image");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<bool>("Enabled");

        // Short aliases keep each table row to one or two lines.
        const auto Add = TItemCommand::AddItem;
        const auto Clone = TItemCommand::CloneItem;
        const auto Del = TItemCommand::DeleteItem;
        const auto AddSub = TItemCommand::AddSubItem;
        const auto DelSub = TItemCommand::DeleteSubItem;
        // The Focused field uses Focus's path syntax; an Image of -1 with an empty caption marks a
        // command the year plan does not have.
        struct TRow {
            const char *Name;
            int Page;
            const char *Focused;
            TItemCommand Command;
            int Image;
            const char *Caption;
            bool Enabled;
        };
        // Each page is covered with no row, with an item row and with a sub-item row, plus rows at
        // the edges: 254 and 255 s, the 23:59 entry, and the taken 1 January.
        const TRow Rows[] = {
            {"cycles add, no row", C, "", Add, 6, "Новый рабочий цикл", true},
            {"cycles clone, no row", C, "", Clone, 15, "Копировать рабочий цикл", false},
            {"cycles clone, phase row", C, "0/1", Clone, 15, "Копировать рабочий цикл", true},
            {"cycles delete, used cycle", C, "0", Del, 9, "Исключить рабочий цикл", false},
            {"cycles delete, phase of used cycle", C, "0/0", Del, 9, "Исключить рабочий цикл",
             false},
            {"cycles delete, unused cycle", C, "1", Del, 9, "Исключить рабочий цикл", true},
            {"cycles delete, phase of unused cycle", C, "2/0", Del, 9, "Исключить рабочий цикл",
             true},
            {"cycles add phase, no row", C, "", AddSub, 12, "Новая фаза", false},
            {"cycles add phase, 50 s", C, "0", AddSub, 12, "Новая фаза", true},
            {"cycles add phase, 255 s", C, "1", AddSub, 12, "Новая фаза", false},
            {"cycles add phase, phase of 255 s", C, "1/1", AddSub, 12, "Новая фаза", false},
            {"cycles add phase, 254 s", C, "2", AddSub, 12, "Новая фаза", true},
            {"cycles delete phase, cycle row", C, "0", DelSub, 13, "Исключить фазу из цикла",
             false},
            {"cycles delete phase, phase row", C, "0/1", DelSub, 13, "Исключить фазу из цикла",
             true},

            {"day add", D, "", Add, 7, "Новый суточный план", true},
            {"day clone, no row", D, "", Clone, 16, "Копировать суточный план", false},
            {"day clone, entry row", D, "0/0", Clone, 16, "Копировать суточный план", true},
            {"day delete, used plan", D, "0", Del, 10, "Исключить суточный план", false},
            {"day delete, entry of used plan", D, "0/1", Del, 10, "Исключить суточный план",
             false},
            {"day delete, unused plan", D, "1", Del, 10, "Исключить суточный план", true},
            {"day add entry, no row", D, "", AddSub, 6, "Новая запись суточного плана", false},
            // On a day plan's row the new entry follows the last one: none after 23:59.
            {"day add entry, plan row, last at 23:59", D, "0", AddSub, 6,
             "Новая запись суточного плана", false},
            {"day add entry, plan row, no entries", D, "1", AddSub, 6,
             "Новая запись суточного плана", true},
            {"day add entry, after 06:30", D, "0/0", AddSub, 6, "Новая запись суточного плана",
             true},
            {"day add entry, after 23:59", D, "0/1", AddSub, 6, "Новая запись суточного плана",
             false},
            {"day delete entry, plan row", D, "0", DelSub, 9, "Исключить запись суточного плана",
             false},
            {"day delete entry, entry row", D, "0/0", DelSub, 9,
             "Исключить запись суточного плана", true},

            {"week add", W, "", Add, 8, "Новый недельный план", true},
            {"week clone, no row", W, "", Clone, 17, "Копировать недельный план", false},
            {"week clone, day row", W, "1/3", Clone, 17, "Копировать недельный план", true},
            {"week delete, used plan", W, "0", Del, 11, "Исключить недельный план", false},
            {"week delete, day of used plan", W, "0/0", Del, 11, "Исключить недельный план",
             false},
            {"week delete, unused plan", W, "1", Del, 11, "Исключить недельный план", true},
            {"week delete, empty day of unused plan", W, "1/6", Del, 11,
             "Исключить недельный план", true},
            {"week add day, plan row", W, "0", AddSub, 7, "Новая запись недельного плана", false},
            {"week add day, assigned day", W, "0/0", AddSub, 7, "Новая запись недельного плана",
             true},
            {"week add day, empty day", W, "0/4", AddSub, 7, "Новая запись недельного плана",
             true},
            {"week delete day, plan row", W, "1", DelSub, 10, "Исключить запись недельного плана",
             false},
            {"week delete day, empty day", W, "1/2", DelSub, 10,
             "Исключить запись недельного плана", true},

            {"year add", Y, "", Add, -1, "", false},
            {"year clone", Y, "0", Clone, -1, "", false},
            {"year delete", Y, "0", Del, -1, "", false},
            // With no row focused the new entry falls on 1 January, which is taken.
            {"year add entry, no row, 1 January taken", Y, "", AddSub, 8,
             "Новая запись годового плана", false},
            {"year add entry, 1 January before 2 January", Y, "0", AddSub, 8,
             "Новая запись годового плана", false},
            {"year add entry, 2 January", Y, "1", AddSub, 8, "Новая запись годового плана",
             true},
            {"year add entry, 31 December", Y, "2", AddSub, 8, "Новая запись годового плана",
             false},
            {"year delete entry, no row", Y, "", DelSub, 11, "Исключить запись годового плана",
             false},
            {"year delete entry", Y, "2", DelSub, 11, "Исключить запись годового плана", true},
        };
        // Focus paths are ASCII, so fromLatin1 is enough for them; the captions are Cyrillic and
        // need fromUtf8.
        for (const TRow &Row : Rows)
            QTest::newRow(Row.Name) << Row.Page << QString::fromLatin1(Row.Focused)
                                    << Row.Command << Row.Image << QString::fromUtf8(Row.Caption)
                                    << Row.Enabled;
    }

    void State()
    {
        QFETCH(int, Page);
        QFETCH(QString, Focused);
        QFETCH(TItemCommand, Command);
        // The focus is set first, because the state is asked of the page directly and depends on
        // the focused row.
        Focus(Page, Focused);
        const TItemCommandState State = this->Page(Page).CommandState(Command);
        // QTEST compares the value with the named column of the current data row.
        QTEST(State.ImageIndex, "Image");
        QTEST(State.Caption, "Caption");
        QTEST(State.Enabled, "Enabled");
    }

    void Hint_data()
    {
        QTest::addColumn<TItemCommand>("Command");
        QTest::addColumn<int>("Page");
        QTest::addColumn<QString>("Hint");
        // The day plans' clone hint keeps its missing last letter.
        QTest::newRow("clone day plan")
            << TItemCommand::CloneItem << D
            << QStringLiteral("Создать копию выделенного суточного план");
        QTest::newRow("clone week plan")
            << TItemCommand::CloneItem << W
            << QStringLiteral("Создать копию выделенного недельного плана");
        QTest::newRow("add cycle") << TItemCommand::AddItem << C
                                   << QStringLiteral("Создать новый рабочий цикл");
        QTest::newRow("delete day plan") << TItemCommand::DeleteItem << D
                                         << QStringLiteral("Удалить выделенный суточный план");
        QTest::newRow("add phase")
            << TItemCommand::AddSubItem << C
            << QStringLiteral("Включить в выделенный рабочий цикл фазу из списка");
        QTest::newRow("delete week day")
            << TItemCommand::DeleteSubItem << W
            << QStringLiteral("Удалить выделенную запись из недельного плана");
        QTest::newRow("add year entry") << TItemCommand::AddSubItem << Y
                                        << QStringLiteral("Включить в годовой план новую запись");
        QTest::newRow("delete year entry")
            << TItemCommand::DeleteSubItem << Y
            << QStringLiteral("Удалить выделенную запись годового плана");
        // The year plan's three item commands must all have an empty hint; the rows are named by
        // the enum's int value so that the names stay distinct.
        for (TItemCommand Command :
             {TItemCommand::AddItem, TItemCommand::CloneItem, TItemCommand::DeleteItem})
            QTest::newRow(qPrintable(QStringLiteral("year item command %1")
                                         .arg(static_cast<int>(Command))))
                << Command << Y << QString();
    }

    void Hint()
    {
        QFETCH(TItemCommand, Command);
        QFETCH(int, Page);
        // The hint comes from the same CommandState that the State test checks.
        QTEST(this->Page(Page).CommandState(Command).Hint, "Hint");
    }
};

QTEST_MAIN(ItemCommandsTest)
#include "ItemCommandsTest.moc"
