// The padlock's tooltip on the cycles, day plans and week plans pages: who
// uses the object, at most ten names and "и ещё N".

#include "PageWindowFixture.h"

#include "files/ProjectFile.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"


// Builds a project whose users are known, saves it, loads it in the main window and checks the
// tooltip on column 0 of the cycles, day plans and week plans pages. A cycle used by twelve day
// plans lists ten of them and "и ещё 2", a day plan lists its week plans with their weekdays, and
// a week plan lists its dates. An unused object has an empty tip. The fixture F starts once for
// all rows and stops in cleanupTestCase, so every row reads the same loaded project.
class PadlockHintTest : public QObject {
    Q_OBJECT

private:
    TPageWindowFixture F;

    // Page is the tab index that hint_data uses: 0 is cycles, 1 is day plans, and any other value
    // is week plans.
    TVirtualTree *Tree(int Page) const
    {
        switch (Page) {
        case 0:
            return F.Form->CyclesPage().View();
        case 1:
            return F.Form->DayPlansPage().View();
        default:
            return F.Form->WeekPlansPage().View();
        }
    }

private slots:
    // Cycle «Утро» starts day plans «План 1» to «План 12»; «Ночь» none.
    // «План 1» runs Monday to Friday of «Рабочая» and Tuesday of «Смешанная»;
    // «Рабочая» applies from 1 January and 16 December.
    void initTestCase()
    {
        F.Start(0);
        TSemaphoreObject Saved;
        TCycle *Morning = Saved.NewCycle();
        Morning->SetName("Утро");
        Saved.NewCycle()->SetName("Ночь");
        for (int Index = 1; Index <= 12; ++Index) {
            TDayPlan *DayPlan = Saved.NewDayPlan();
            DayPlan->SetName("План " + std::to_string(Index));
            // Each day plan starts Morning at 6:00, so Morning has twelve users and Night has
            // none.
            DayPlan->AddItem(Morning, TTimeOfDay::Encode(6, 0));
        }
        TWeekPlan *Work = Saved.NewWeekPlan();
        Work->SetName("Рабочая");
        TWeekPlan *Mixed = Saved.NewWeekPlan();
        Mixed->SetName("Смешанная");
        for (int Day = 0; Day < 5; ++Day)
            Work->SetDay(Day, Saved.GetDayPlan(0));
        Mixed->SetDay(1, Saved.GetDayPlan(0));
        // 16 December is added before 1 January, yet the expected tip lists 1 January first, so
        // the listed order does not follow the order of adding.
        Saved.YearPlan()->AddItem(Work, TPlanDate::Encode(12, 16));
        Saved.YearPlan()->AddItem(Work, TPlanDate::Encode(1, 1));
        const QString FileName = F.Dir.filePath(QStringLiteral("users.ypp"));
        // The project is saved in the fixture's folder and loaded through the form, so the pages
        // show it as read from the file.
        SaveProject(Saved, QFile::encodeName(FileName).toStdString());
        F.Form->LoadProject(FileName);
    }
    void cleanupTestCase() { F.Stop(); }

    void hint_data()
    {
        QTest::addColumn<int>("Page");
        QTest::addColumn<int>("Row");
        QTest::addColumn<QString>("Hint");
        QTest::newRow("cycle in twelve day plans")
            << 0 << 0
            << "Используется в суточных планах: План 1, План 2, План 3, План 4, План 5, "
               "План 6, План 7, План 8, План 9, План 10 и ещё 2";
        QTest::newRow("unused cycle") << 0 << 1 << "";
        QTest::newRow("day plan with its days")
            << 1 << 0 << "Используется в недельных планах: Рабочая (Пн, Вт, Ср, Чт, Пт), "
                         "Смешанная (Вт)";
        QTest::newRow("unused day plan") << 1 << 1 << "";
        QTest::newRow("week plan by date")
            << 2 << 0 << "Используется в годовом плане: 01 января, 16 декабря";
        QTest::newRow("unused week plan") << 2 << 1 << "";
    }

    void hint()
    {
        QFETCH(int, Page);
        QFETCH(int, Row);
        QFETCH(QString, Hint);
        // Makes the tab current so that its tree is shown for hovering.
        F.Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"))->setCurrentIndex(Page);
        TVirtualTree *View = Tree(Page);
        TVirtualNode *Node = View->Child(nullptr, Row);
        QVERIFY(Node);
        // Only the padlock's cell says it.
        QCOMPARE(View->model()->data(View->VirtualModel()->IndexOf(Node, 1), Qt::ToolTipRole),
                 QVariant());

        QCOMPARE(F.HoverTip(View, Node, 0), Hint);
        // Waits for the tip to close so that it does not carry over into the next row.
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(PadlockHintTest)
#include "PadlockHintTest.moc"
