// The year plan page's picture: the year selector, a click on a day showing
// that day's band, and the per-day highlight other views set.

#include "PageWindowFixture.h"

#include "document/ProjectDocument.h"
#include "ui/WhatRunsBar.h"
#include "ui/pictures/CalendarLegend.h"
#include "ui/pictures/YearCalendarView.h"
#include "ui/pictures/YearPlanPicture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

class YearCalendarViewTest : public QObject {
    Q_OBJECT

private:
    TPageWindowFixture F;

    TYearPlanPicture &Picture() const
    {
        return *F.Form->findChild<TYearPlanPicture *>(QStringLiteral("pnYearPicture"));
    }

    void LoadProject()
    {
        auto P = std::make_unique<TSemaphoreObject>();
        TCycle *Morning = P->NewCycle();
        Morning->SetName("Утро");
        Morning->AddPhase(1)->SetDuration(30);
        TDayPlan *Workday = P->NewDayPlan();
        Workday->SetName("Будни");
        Workday->AddItem(Morning, TTimeOfDay::Encode(6, 30));
        TWeekPlan *Week = P->NewWeekPlan();
        Week->SetName("Обычная");
        Week->SetDay(0, Workday);
        P->YearPlan()->AddItem(Week, TPlanDate::Encode(2, 29));
        F.Form->Document().Reset(std::move(P));
    }

private slots:
    void initTestCase() { F.Start(3); }
    void cleanupTestCase() { F.Stop(); }
    void init() { F.Renew(F.Form->findChild<TVirtualTree *>(QStringLiteral("vtYearPlan"))); }

    void aClickShowsThatDaysBand()
    {
        LoadProject();
        TWhatRunsBar &WhatRuns = F.Form->WhatRunsBar();
        WhatRuns.SetMoment(QDateTime(QDate(2026, 5, 12), QTime(7, 45)));
        TYearCalendarView &Calendar = Picture().Calendar();
        QCOMPARE(Calendar.Year(), QDate::currentDate().year());
        Picture().YearBox().setValue(2028);
        QCOMPARE(Calendar.Calendar().Days.size(), size_t(366));
        auto *Note = F.Form->findChild<QLabel *>(QStringLiteral("lbCalendarNote"));
        QVERIFY(Note->isHidden());

        QSignalSpy Clicked(&Calendar, &TYearCalendarView::dayClicked);
        const TCalendarCell &Leap = Calendar.Calendar().Days[59];
        QCOMPARE(Leap.Date, QDate(2028, 2, 29));
        QCOMPARE(Leap.Entry, 0);
        QTest::mouseClick(&Calendar, Qt::LeftButton, {},
                          Calendar.Layout().CellRect(Leap).center().toPoint());
        QCOMPARE(Clicked.count(), 1);
        QCOMPARE(Clicked.at(0).at(0).toDate(), QDate(2028, 2, 29));
        QCOMPARE(Calendar.Selected(), QDate(2028, 2, 29));
        // The what-runs bar answers for the day clicked, at the time it had.
        QCOMPARE(WhatRuns.Moment(), QDateTime(QDate(2028, 2, 29), QTime(7, 45)));
        QVERIFY2(WhatRuns.Answer().contains(QStringLiteral("«Утро»")),
                 qPrintable(WhatRuns.Answer()));
        const std::vector<TBar> &Band = Picture().DayBand().ShownBars();
        QCOMPARE(Band.size(), size_t(1));
        QVERIFY(Band[0].Title.startsWith(QStringLiteral("29.02.2028, вторник: «Обычная»")));
        // Tuesday runs Monday's plan: carried over until 06:30, then «Утро».
        QCOMPARE(Band[0].Segments.size(), size_t(2));
        QVERIFY(Band[0].Segments[0].Carried);
        QCOMPARE(Band[0].Segments[1].Start, 6 * 60 + 30);

        // A common year: no 29 February, and the note says where its entry went.
        Picture().YearBox().setValue(2027);
        QCOMPARE(Calendar.Calendar().Days.size(), size_t(365));
        QVERIFY(!Note->isHidden());
        QVERIFY(Note->text().contains(QStringLiteral("с 1 марта")));
        QCOMPARE(Calendar.Selected(), QDate(2027, 2, 28));

        // The band follows an edit.
        QVERIFY(F.Form->Document().SetSwitchPointTime(F.Project().GetDayPlan(0), 0,
                                                      TTimeOfDay::Encode(7, 0)));
        QTRY_COMPARE(Picture().DayBand().ShownBars()[0].Segments.at(1).Start, 7 * 60);
    }

    // The project's identity is no part of the programme: editing it, or
    // undoing that, reads no day of the calendar again; a programme edit does.
    void onlyTheProgrammeIsReadAgain()
    {
        LoadProject();
        TYearCalendarView &Calendar = Picture().Calendar();
        QVERIFY(Calendar.isVisible());
        QCoreApplication::processEvents();
        QSignalSpy Read(&Calendar, &TYearCalendarView::calendarRead);
        TProjectIdentity Identity = F.Project().Identity();
        Identity.Intersection = "Ленина — Мира";
        F.Form->Document().SetIdentity(Identity);
        QCoreApplication::processEvents();
        F.Form->Document().Undo();
        QCoreApplication::processEvents();
        QCOMPARE(Read.count(), 0);

        QVERIFY(F.Form->Document().SetYearEntryDate(0, TPlanDate::Encode(4, 1)));
        QTRY_COMPARE(Read.count(), 1);
        const QDate April(Calendar.Year(), 4, 1);
        QCOMPARE(Calendar.Calendar().Days[static_cast<size_t>(April.dayOfYear() - 1)].Entry, 0);
    }

    // The legend names the colours of the plans the year shows, in the order
    // of the list, and the hatch once a day is left undefined.
    void legendFollowsTheYearShown()
    {
        LoadProject();
        TCalendarLegend &Legend = Picture().Legend();
        const auto Rows = [&Legend] {
            QStringList Texts;
            for (const auto &[Position, Text] : Legend.Rows())
                Texts << QStringLiteral("%1 %2").arg(Position).arg(Text);
            return Texts;
        };
        Picture().YearBox().setValue(2028);
        QTRY_COMPARE(Rows(), QStringList{QStringLiteral("0 «Обычная»")});
        QVERIFY(Legend.isVisible() && Legend.height() > 0);

        // «Среда» from 1 June has a day plan on Wednesday only: Monday and
        // Tuesday have none, and nothing carries into Wednesday's early hours.
        auto P = std::make_unique<TSemaphoreObject>();
        TCycle *Morning = P->NewCycle();
        Morning->AddPhase(1)->SetDuration(30);
        TDayPlan *Workday = P->NewDayPlan();
        Workday->AddItem(Morning, TTimeOfDay::Encode(6, 30));
        TWeekPlan *Usual = P->NewWeekPlan(), *Unused = P->NewWeekPlan(),
                  *Wednesday = P->NewWeekPlan();
        Usual->SetName("Обычная");
        Usual->SetDay(0, Workday);
        Unused->SetName("Лишняя");
        Wednesday->SetName("Среда");
        Wednesday->SetDay(2, Workday);
        P->YearPlan()->AddItem(Usual, TPlanDate::Encode(1, 1));
        P->YearPlan()->AddItem(Wednesday, TPlanDate::Encode(6, 1));
        F.Form->Document().Reset(std::move(P));
        QTRY_COMPARE(Rows(), (QStringList{QStringLiteral("0 «Обычная»"),
                                          QStringLiteral("2 «Среда»"),
                                          QStringLiteral("-1 не определено")}));
        // A Monday day plan for «Среда» leaves no day undefined.
        F.Form->Document().SetWeekDay(F.Project().GetWeekPlan(2), 0, F.Project().GetDayPlan(0));
        QTRY_COMPARE(Rows(), (QStringList{QStringLiteral("0 «Обычная»"),
                                          QStringLiteral("2 «Среда»")}));
    }

    void highlightsFrameDays()
    {
        TYearCalendarView &Calendar = Picture().Calendar();
        Picture().YearBox().setValue(2026);
        Calendar.SetHighlight(QDate(2026, 5, 9), Qt::red);
        const auto CellOf = [&](const QDate &Date) {
            return Calendar.Calendar().Days[static_cast<size_t>(Date.dayOfYear() - 1)];
        };
        QCOMPARE(CellOf(QDate(2026, 5, 9)).Highlight, QColor(Qt::red));
        QVERIFY(!CellOf(QDate(2026, 5, 10)).Highlight.isValid());
        // Kept through a change of the project.
        F.Form->actNewExecute();
        QTRY_COMPARE(CellOf(QDate(2026, 5, 9)).WeekPlan, -1);
        QCOMPARE(CellOf(QDate(2026, 5, 9)).Highlight, QColor(Qt::red));
        Calendar.ClearHighlights();
        QVERIFY(!CellOf(QDate(2026, 5, 9)).Highlight.isValid());
    }
};

QTEST_MAIN(YearCalendarViewTest)
#include "YearCalendarViewTest.moc"
