// The what-runs bar under the pages: the same answer as `lumivar-cli at` for
// random projects and moments, live after every edit and undo, and links that
// bring their rows to the front.

#include "PageWindowFixture.h"

#include "../model/RandomProject.h"
#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "ui/WhatRunsBar.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"
#include "ui/pictures/CyclesPicture.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

// Each slot rebuilds its project through the fixture, then reads the bar's answer and links after
// setting a moment, editing through the document, or pressing the bar's own controls.
class WhatRunsBarTest : public QObject {
    Q_OBJECT

private:
    TPageWindowFixture F;

    TWhatRunsBar &Bar() const { return F.Form->WhatRunsBar(); }
    TProjectDocument &Document() const { return F.Form->Document(); }

    // What the companion prints last for the moment: the one-line chain.
    QString CompanionLine(const QString &Project, const QDateTime &Moment)
    {
        QProcess Cli;
        // The moment goes to the companion as separate date and time arguments with minute
        // precision, so seconds never reach it.
        Cli.start(QStringLiteral(LUMIVAR_CLI),
                  {QStringLiteral("at"), Project, Moment.toString(QStringLiteral("yyyy-MM-dd")),
                   Moment.toString(QStringLiteral("HH:mm"))});
        // A timeout returns a text no answer can equal, so the comparison fails and shows why.
        if (!Cli.waitForFinished(20000))
            return QStringLiteral("(the companion did not finish)");
        // Empty lines are dropped before taking the last one, so a trailing newline does not yield
        // an empty answer; no output at all yields an empty string.
        const QStringList Lines = QString::fromUtf8(Cli.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return Lines.isEmpty() ? QString() : Lines.last();
    }

    // «Утро» (offset 5; Ф1 30 s, Ф2 20 s) from 06:30 in «Будни» on Mondays of
    // «Обычная», from 9 January.
    void LoadUsual()
    {
        // The project is built outside the document and handed over whole by Reset, which takes
        // ownership; the later slots find «Утро» as cycle 3 and «Будни» as day plan 0.
        auto P = std::make_unique<TSemaphoreObject>();
        TCycle *Morning = P->NewCycle();
        Morning->SetName("Утро");
        Morning->SetOffset(5);
        Morning->AddPhase(1)->SetDuration(30);
        Morning->AddPhase(2)->SetDuration(20);
        TDayPlan *Workday = P->NewDayPlan();
        Workday->SetName("Будни");
        Workday->AddItem(Morning, TTimeOfDay::Encode(6, 30));
        TWeekPlan *Week = P->NewWeekPlan();
        Week->SetName("Обычная");
        Week->SetDay(0, Workday);
        // Encode takes month then day, so this single entry starts on 9 January; «Обычная» sets
        // only Monday.
        P->YearPlan()->AddItem(Week, TPlanDate::Encode(1, 9));
        Document().Reset(std::move(P));
    }

    // The index returned is the one a link click passes as text to linkActivated; -1 means the
    // chain has no link of that kind.
    int LinkOf(TChainKind Kind) const
    {
        for (std::size_t Index = 0; Index < Bar().Links().size(); ++Index)
            if (Bar().Links()[Index].Kind == Kind)
                return static_cast<int>(Index);
        return -1;
    }

private slots:
    void initTestCase() { F.Start(0); }
    void cleanupTestCase() { F.Stop(); }
    void init() { F.Renew(F.Form->findChild<TVirtualTree *>(QStringLiteral("vtCycles"))); }

    void agreesWithTheCompanion()
    {
        // Moments come from their own generator, so the same moments follow whatever each seeded
        // project contains.
        RandomProjectMaker Moments(77);
        for (int Seed = 1; Seed <= 10; ++Seed) {
            RandomProjectMaker Maker(static_cast<uint64_t>(Seed));
            const QString Path = F.Dir.filePath(QStringLiteral("random%1.ypp").arg(Seed));
            // The project goes through a file so the form and the companion read exactly the same
            // saved data.
            SaveProject(*Maker.Make(), Path.toStdString());
            F.Project().SetModified(false);
            F.Form->LoadProject(Path);
            for (int K = 0; K < 4; ++K) {
                // Leap days and year ends among them.
                const int Year = 1996 + Moments.Below(40);
                QDate Date(Year, 1, 1);
                // The first moment of a leap year is 29 February; otherwise the offset from 1
                // January can reach past 31 December, e.g. 365 days in 2001 lands on 1 January
                // 2002.
                Date = K == 0 && QDate::isLeapYear(Year) ? QDate(Year, 2, 29)
                                                          : Date.addDays(Moments.Below(366));
                // Seconds stay zero because the companion only receives hours and minutes.
                const QDateTime Moment(Date, QTime(Moments.Below(24), Moments.Below(60)));
                Bar().SetMoment(Moment);
                QCOMPARE(Bar().Answer(), CompanionLine(Path, Moment));
            }
        }
    }

    void followsEveryEditAndItsUndo()
    {
        LoadUsual();
        // The fixed clock makes "now" reproducible; the button drops its 30 seconds, as the next
        // check shows.
        Bar().SetClock([] { return QDateTime(QDate(2026, 3, 2), QTime(6, 45, 30)); });
        F.Form->findChild<QPushButton *>(QStringLiteral("WhatRunsNow"))->click();
        QCOMPARE(Bar().Moment(), QDateTime(QDate(2026, 3, 2), QTime(6, 45)));
        const QString Before = QStringLiteral(
            "Пн 02.03.2026 06:45 → запись 09 января → «Обычная» → Пн: «Будни» → 06:30 «Утро», "
            "фаза Ф2, 0 с от начала цикла");
        QCOMPARE(Bar().Answer(), Before);

        TProjectDocument &D = Document();
        // Renaming through the document, not the model, is what lets the bar refresh and the undo
        // take it back.
        D.RenameCycle(F.Project().GetCycle(3), "Пик");
        QVERIFY(Bar().Answer().contains(QStringLiteral("06:30 «Пик»")));
        QVERIFY(D.SetSwitchPointTime(F.Project().GetDayPlan(0), 0, TTimeOfDay::Encode(7, 0)));
        // Before 07:00 Sunday's last switch point holds, which is Monday's.
        QVERIFY(Bar().Answer().endsWith(
            QStringLiteral("→ 07:00 (перенесено с 01 марта, «Будни») «Пик», "
                           "фаза Ф2, 0 с от начала цикла")));
        // Two undos, one per edit, must restore the first answer word for word.
        D.Undo();
        D.Undo();
        QCOMPARE(Bar().Answer(), Before);

        // The editors move the moment too.
        auto *Time = F.Form->findChild<QDateTimeEdit *>(QStringLiteral("WhatRunsTime"));
        // One minute past the 06:30 switch point is 60 s, which wraps once through the 50 s cycle
        // to 10 s, inside Ф1's 30 s.
        Time->setTime(QTime(6, 31));
        QVERIFY(Bar().Answer().endsWith(QStringLiteral("фаза Ф1, 10 с от начала цикла")));
        auto *Date = F.Form->findChild<QDateTimeEdit *>(QStringLiteral("WhatRunsDate"));
        // Tuesday has no day plan of its own, so Monday's «Будни» carries over and is marked so.
        Date->setDate(QDate(2026, 3, 3));
        QVERIFY(Bar().Answer().contains(QStringLiteral("Пн: «Будни» (перенесено)")));
    }

    // The answer's phase and second against the cycles picture, at every second
    // of a 61 s cycle: from a switch point at 06:30, minute M ends at second
    // 60 * M modulo 61, which takes each value once for M from 0 to 60.
    void answerAndPictureAgreeAtEverySecond_data()
    {
        QTest::addColumn<int>("Offset");
        QTest::newRow("0") << 0;
        QTest::newRow("mid-cycle") << 30;
        QTest::newRow("length less one") << 60;
        QTest::newRow("the length") << 61;
        QTest::newRow("past the length") << 200;
    }

    void answerAndPictureAgreeAtEverySecond()
    {
        QFETCH(int, Offset);
        LoadUsual();
        TProjectDocument &D = Document();
        TCycle *Morning = F.Project().GetCycle(3);
        // 20 + 30 + 11 gives the 61 s cycle that the minute-by-minute walk needs; offsets of 61
        // and 200 check wrapping past the length.
        D.SetPhaseDuration(Morning, 0, 20);
        D.SetPhaseDuration(Morning, 1, 30);
        D.AddPhase(Morning, 2, 3);
        D.SetPhaseDuration(Morning, 2, 11);
        D.SetCycleOffset(Morning, static_cast<uint8_t>(Offset));
        TCyclesPicture &Picture = F.Form->CyclesPicture();
        Picture.SetShowAll(true);
        // The picture updates later, so the bar is awaited, then copied before ShowAll is turned
        // off again.
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(1));
        QTRY_COMPARE(Picture.ShownBars()[0].Length, 61);
        const TBar Shown = Picture.ShownBars()[0];
        Picture.SetShowAll(false);

        // The phase name and the second are taken from the answer's tail only.
        const QRegularExpression Phase(QStringLiteral("фаза (Ф\\d+), (\\d+) с от начала цикла$"));
        for (int Minute = 0; Minute <= 60; ++Minute) {
            Bar().SetMoment(QDateTime(QDate(2026, 3, 2), QTime(6, 30).addSecs(60 * Minute)));
            const QRegularExpressionMatch Match = Phase.match(Bar().Answer());
            QVERIFY2(Match.hasMatch(), qPrintable(Bar().Answer()));
            const int Second = Match.captured(2).toInt();
            // Example: minute 2 is 120 s, and 120 % 61 = 59; minute 60 gives 3600 % 61 = 1.
            QCOMPARE(Second, 60 * Minute % 61);
            QString Drawn;
            // Segments are taken as half-open, Start inclusive and End exclusive; if none covers
            // the second, Drawn stays empty and the comparison fails.
            for (const TSegment &Segment : Shown.Segments)
                if (Segment.Start <= Second && Second < Segment.End)
                    Drawn = QString::fromStdString(PhaseName(Morning->PhaseNoAt(Segment.Item)));
            QCOMPARE(Drawn, Match.captured(1));
        }
    }

    void linksFocusTheirRows()
    {
        LoadUsual();
        Bar().SetMoment(QDateTime(QDate(2026, 3, 3), QTime(6, 45)));
        auto *Answer = F.Form->findChild<QLabel *>(QStringLiteral("WhatRunsAnswer"));
        auto *Tabs = F.Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"));
        const TSemaphoreObject &P = F.Project();
        // Tab is the page's expected index in pgcPages; Parent and Row locate the row that must
        // end up focused.
        struct Case {
            TChainKind Kind;
            TPage *Page;
            int Tab;
            TObject *Parent; // the focused row's owner row, none for a top row
            int Row;         // the focused row among its siblings
        };
        const Case Cases[] = {
            {TChainKind::YearEntry, &F.Form->YearPlanPage(), 3, nullptr, 0},
            {TChainKind::WeekPlan, &F.Form->WeekPlansPage(), 2, nullptr, 0},
            // The carried-over day: Monday's row of the week plan.
            {TChainKind::WeekDay, &F.Form->WeekPlansPage(), 2, P.GetWeekPlan(0), 0},
            {TChainKind::SwitchPoint, &F.Form->DayPlansPage(), 1, P.GetDayPlan(0), 0},
            {TChainKind::Cycle, &F.Form->CyclesPage(), 0, nullptr, 0},
            {TChainKind::Phase, &F.Form->CyclesPage(), 0, P.GetCycle(3), 1},
        };
        // On 3 March the carried-over Monday appears in the label as a link of its own.
        QVERIFY(Answer->text().contains(QStringLiteral("(перенесено)</a>")));
        for (const Case &C : Cases) {
            const int Link = LinkOf(C.Kind);
            QVERIFY(Link >= 0);
            // Another tab is made current first, so only the link can bring back the expected one.
            Tabs->setCurrentIndex((C.Tab + 1) % 4);
            // As a click on the link in the label.
            emit Answer->linkActivated(QString::number(Link));
            QCOMPARE(Tabs->currentIndex(), C.Tab);
            TVirtualTree *Tree = C.Page->View();
            TVirtualNode *Focused = Tree->FocusedNode();
            QVERIFY(Focused);
            QCOMPARE(Tree->Index(Focused), C.Row);
            TVirtualNode *Parent = Tree->NodeParent(Focused);
            QCOMPARE(Parent ? Parent->Data : nullptr, C.Parent);
            if (Parent)
                QVERIFY(Tree->Expanded(Parent));
            // A valid visual rect shows the focused row was expanded to and scrolled into view,
            // not just focused.
            QVERIFY(Tree->visualRect(Tree->currentIndex()).isValid());
        }
    }

    void builtInCyclesAreNoLink()
    {
        LoadUsual();
        // Cycle 1 is the built-in «ЖМ»; its link exists but PlaceOf finds no row for it, and no
        // phase link is offered.
        Document().SetSwitchPointCycle(Document().Project().GetDayPlan(0), 0,
                                       Document().Project().GetCycle(1));
        Bar().SetMoment(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
        QVERIFY(Bar().Answer().endsWith(QStringLiteral("06:30 «ЖМ»")));
        const int Link = LinkOf(TChainKind::Cycle);
        QVERIFY(Link >= 0);
        QVERIFY(!Bar().PlaceOf(Bar().Links()[Link]));
        QVERIFY(LinkOf(TChainKind::Phase) < 0);
    }
};

QTEST_MAIN(WhatRunsBarTest)
#include "WhatRunsBarTest.moc"
