// The year plan page's picture: the year selector, a click on a day showing
// that day's band, and the per-day highlight other views set.

#include "PageWindowFixture.h"

#include "document/ProjectDocument.h"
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
