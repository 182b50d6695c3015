// The pictures beside the trees in the real window: what they show follows
// the focused row and every change the document reports.

#include "PageDriver.h"

#include "document/ProjectDocument.h"
#include "ui/Prompts.h"
#include "model/SemObjs.h"
#include "ui/pictures/CyclesPicture.h"
#include "ui/pictures/DayPlansPicture.h"

#include <QMouseEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

class PictureViewsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TPageDriver D;

    TProjectDocument &Document() { return D.Form->Document(); }

    // A cycle made through the document, phases 1, 2, ... of these durations.
    TCycle *AddCycle(const QList<int> &Durations)
    {
        TCycle *Cycle = Document().NewCycle();
        for (int Index = 0; Index < Durations.size(); ++Index) {
            Document().AddPhase(Cycle, Index, static_cast<uint8_t>(Index + 1));
            Document().SetPhaseDuration(Cycle, Index, static_cast<uint8_t>(Durations[Index]));
        }
        return Cycle;
    }

    static QList<int> Ends(const TBar &Bar)
    {
        QList<int> Result;
        for (const TSegment &Segment : Bar.Segments)
            Result << Segment.End;
        return Result;
    }

    // A drag with the left button from one point of a picture to another, in steps.
    static void Drag(QWidget *Picture, QPointF From, QPointF To)
    {
        QTest::mousePress(Picture, Qt::LeftButton, {}, From.toPoint());
        for (int Step = 1; Step <= 4; ++Step) {
            const QPointF At = From + (To - From) * Step / 4;
            QMouseEvent Move(QEvent::MouseMove, At, Picture->mapToGlobal(At), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Picture, &Move);
        }
        QTest::mouseRelease(Picture, Qt::LeftButton, {}, To.toPoint());
    }

private slots:
    void initTestCase() { TPageDriver::SetUpEnvironment(FDir); }
    void cleanup() { D.Close(); }

    void everyPageHasItsTreeBesideASlot()
    {
        D.Open(0, "vtCycles");
        const char *Trees[] = {"vtCycles", "vtDayPlans", "vtWeekPlans", "vtYearPlan"};
        for (int Page = 0; Page < 4; ++Page) {
            QSplitter *Splitter = D.Form->PageSplitter(Page);
            QCOMPARE(Splitter->orientation(), Qt::Horizontal);
            QCOMPARE(Splitter->widget(0)->objectName(), QString::fromLatin1(Trees[Page]));
            QCOMPARE(Splitter->widget(1), D.Form->PictureSlot(Page));
        }
    }

    void cyclesPictureFollowsFocusAndDocument()
    {
        D.Open(0, "vtCycles");
        TCycle *First = AddCycle({20, 15});
        TCycle *Second = AddCycle({30});
        TCyclesPicture &Picture = D.Form->CyclesPicture();
        // The last change focused the second cycle's phase.
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(1));
        QCOMPARE(Picture.ShownBars()[0].Subject, Second);
        QCOMPARE(Picture.ShownBars()[0].Highlight, 0);

        D.ClickCell(D.Row(0), 1);
        QTRY_COMPARE(Picture.ShownBars()[0].Subject, First);
        QCOMPARE(Ends(Picture.ShownBars()[0]), QList<int>({20, 35}));

        Document().SetPhaseDuration(First, 0, 25);
        QTRY_COMPARE(Ends(Picture.ShownBars()[0]), QList<int>({25, 40}));
        Document().Undo();
        QTRY_COMPARE(Ends(Picture.ShownBars()[0]), QList<int>({20, 35}));

        // Stacked: every user cycle on one scale, the longest filling the width.
        D.Form->findChild<QToolButton *>(QStringLiteral("btnShowAllCycles"))->click();
        QCOMPARE(Picture.ShownBars().size(), size_t(2));
        QCOMPARE(Picture.Layout().X(Picture.ShownBars()[1], 1, 35),
                 Picture.Layout().X(Picture.ShownBars()[0], 0, 35));

        // A new project: nothing of the old one stays drawn.
        Document().Reset(std::make_unique<TSemaphoreObject>());
        QCOMPARE(Picture.ShownBars().size(), size_t(0));
    }

    void dayPlansPictureShowsTheFocusedPlanOrAll()
    {
        D.Open(1, "vtDayPlans");
        TCycle *Cycle = AddCycle({30});
        TDayPlan *Night = Document().NewDayPlan();
        Document().AddSwitchPoint(Night, -1, Cycle);
        Document().SetSwitchPointTime(Night, 0, TTimeOfDay::Encode(22, 0));
        TDayPlan *Day = Document().NewDayPlan();
        Document().AddSwitchPoint(Day, -1, Cycle);
        TDayPlansPicture &Picture = D.Form->DayPlansPicture();
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(1));
        QCOMPARE(Picture.ShownBars()[0].Subject, Day);

        D.Tree->ClearSelection();
        D.Tree->SetFocusedNode(nullptr);
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(2));
        const TBar &NightBar = Picture.ShownBars()[0];
        QCOMPARE(NightBar.Subject, Night);
        QVERIFY(NightBar.Segments[0].Carried);
        QCOMPARE(NightBar.Segments[0].End, 22 * 60);

        // The tooltip of an element is its segment's.
        const QRectF Bar = Picture.Layout().BarRect(0);
        const TBarHit Hit = Picture.HitAt(QPointF(Bar.left() + 5, Bar.center().y()));
        QCOMPARE(Hit.Bar, 0);
        QCOMPARE(Hit.Segment, 0);
    }

    // A picture on a page not shown reads the project once the page shows: it
    // must then show the project as it is, never what it was when hidden.
    void aPictureOfAHiddenPageCatchesUpWhenShown()
    {
        D.Open(0, "vtCycles");
        auto *Pages = D.Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"));
        TCycle *Cycle = AddCycle({30});
        TDayPlan *Plan = Document().NewDayPlan();
        Document().AddSwitchPoint(Plan, -1, Cycle);
        TDayPlansPicture &Picture = D.Form->DayPlansPicture();
        Pages->setCurrentIndex(1);
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(1));
        Pages->setCurrentIndex(0);
        QVERIFY(!Picture.isVisible());

        Document().SetSwitchPointTime(Plan, 0, TTimeOfDay::Encode(7, 0));
        QTest::qWait(1);
        Pages->setCurrentIndex(1);
        QCOMPARE(Picture.ShownBars().size(), size_t(1));
        const TBar &Bar = Picture.ShownBars()[0];
        QCOMPARE(Bar.Segments.back().Start, 7 * 60);
        const double Y = Picture.Layout().BarRect(0).center().y();
        QVERIFY(TipAt(Picture.Layout(), Picture.ShownBars(),
                      QPointF(Picture.Layout().X(Bar, 0, 12 * 60), Y))
                    .startsWith(QStringLiteral("07:00–24:00")));

        // Gone while hidden: nothing of it is shown or worded again.
        Pages->setCurrentIndex(0);
        QVERIFY(Document().DeleteDayPlan(Plan));
        Pages->setCurrentIndex(1);
        QCOMPARE(Picture.ShownBars().size(), size_t(0));
    }

    void draggingAPhaseBoundarySetsItsDurationInOneStep()
    {
        D.Open(0, "vtCycles");
        TCycle *Cycle = AddCycle({20, 15});
        D.ClickCell(D.Row(0), 1);
        TCyclesPicture &Picture = D.Form->CyclesPicture();
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(1));
        const int Steps = Document().UndoStack().count();
        const TBar Bar = Picture.ShownBars()[0];
        const double Y = Picture.Layout().BarRect(0).center().y();
        const auto At = [&](double Seconds) { return QPointF(Picture.Layout().X(Bar, 0, Seconds), Y); };

        Drag(&Picture, At(20), At(27));
        QCOMPARE(Cycle->DurationAt(0), 27);
        QCOMPARE(Cycle->DurationAt(1), 15);
        QCOMPARE(Document().UndoStack().count(), Steps + 1);
        // The tree follows the document: the phase row shows its new duration.
        QCOMPARE(D.Text(D.Row(0, 0), 2), QStringLiteral("27 с"));
        QTRY_COMPARE(Ends(Picture.ShownBars()[0]), QList<int>({27, 42}));
        Document().Undo();
        QCOMPARE(Cycle->DurationAt(0), 20);
        QCOMPARE(D.Text(D.Row(0, 0), 2), QStringLiteral("20 с"));

        // Past the phase's start: the shortest phase, one second.
        QTRY_COMPARE(Ends(Picture.ShownBars()[0]), QList<int>({20, 35}));
        Drag(&Picture, At(35), At(-50));
        QCOMPARE(Cycle->DurationAt(1), 1);
        // The undone step gave way to this one.
        QCOMPARE(Document().UndoStack().count(), Steps + 1);
        QCOMPARE(Document().UndoStack().index(), Steps + 1);
    }

    // «Утро» (Ф1 20, Ф2 30, Ф3 15) on the controller's axis: after the offset a
    // phase's end moves with its duration, the cycle's end with the phase that
    // runs past it, and before the offset a phase's start; the offset stays.
    void draggingABoundaryOnTheAxisSetsItsPhasesDuration_data()
    {
        QTest::addColumn<int>("Offset");
        QTest::addColumn<int>("From");
        QTest::addColumn<int>("To");
        QTest::addColumn<QList<int>>("Durations");
        QTest::newRow("a phase's end") << 10 << 30 << 34 << QList<int>{24, 30, 15};
        QTest::newRow("the cycle's end") << 10 << 65 << 70 << QList<int>{20, 30, 20};
        QTest::newRow("a start before the offset") << 50 << 5 << 2 << QList<int>{20, 33, 15};
        QTest::newRow("the offset") << 10 << 10 << 20 << QList<int>{20, 30, 15};
    }

    void draggingABoundaryOnTheAxisSetsItsPhasesDuration()
    {
        QFETCH(int, Offset);
        QFETCH(int, From);
        QFETCH(int, To);
        QFETCH(QList<int>, Durations);
        D.Open(0, "vtCycles");
        TCycle *Cycle = AddCycle({20, 30, 15});
        Document().SetCycleOffset(Cycle, static_cast<uint8_t>(Offset));
        D.ClickCell(D.Row(0), 1);
        TCyclesPicture &Picture = D.Form->CyclesPicture();
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(1));
        QTRY_COMPARE(Picture.ShownBars()[0].Subject, Cycle);
        const TBar Bar = Picture.ShownBars()[0];
        const double Y = Picture.Layout().BarRect(0).center().y();
        const auto At = [&](double Seconds) { return QPointF(Picture.Layout().X(Bar, 0, Seconds), Y); };
        Drag(&Picture, At(From), At(To));
        QCOMPARE(QList<int>({Cycle->DurationAt(0), Cycle->DurationAt(1), Cycle->DurationAt(2)}),
                 Durations);
        QCOMPARE(int(Cycle->Offset()), Offset);
    }

    void aPhaseGrowsNoFurtherThanTheCycleLimit()
    {
        D.Open(0, "vtCycles");
        TCycle *Cycle = AddCycle({250, 5});
        D.ClickCell(D.Row(0), 1);
        TCyclesPicture &Picture = D.Form->CyclesPicture();
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(1));
        const int Steps = Document().UndoStack().count();
        const TBar Bar = Picture.ShownBars()[0];
        const double Y = Picture.Layout().BarRect(0).center().y();
        // The cycle is at 255 s already: a phase cannot lengthen, so nothing is done.
        Drag(&Picture, QPointF(Picture.Layout().X(Bar, 0, 250), Y),
             QPointF(Picture.width() - 1, Y));
        QCOMPARE(Cycle->DurationAt(0), 250);
        QCOMPARE(Document().UndoStack().count(), Steps);
    }

    // The 06:00 switch point of a plan that also switches at 00:00, dragged to a
    // place on the band given in minutes (a fraction: between two minutes).
    void draggingASwitchPointMovesItsTimeOrIsRefused_data()
    {
        QTest::addColumn<double>("To");
        QTest::addColumn<int>("Expected"); // -1: refused
        QTest::newRow("on a minute") << 7 * 60 + 30.0 << 7 * 60 + 30;
        QTest::newRow("just past a minute") << 7 * 60 + 30.3 << 7 * 60 + 30;
        QTest::newRow("nearer the next") << 7 * 60 + 30.7 << 7 * 60 + 31;
        QTest::newRow("past the day's end") << 1500.0 << 23 * 60 + 59;
        QTest::newRow("onto the other switch point") << -20.0 << -1;
    }

    void draggingASwitchPointMovesItsTimeOrIsRefused()
    {
        QFETCH(double, To);
        QFETCH(int, Expected);
        D.Open(1, "vtDayPlans");
        // More room for the day, so that a pixel is a few minutes.
        D.Form->resize(1000, 500);
        TCycle *Cycle = AddCycle({30});
        TDayPlan *Plan = Document().NewDayPlan();
        Document().AddSwitchPoint(Plan, -1, Cycle);
        Document().AddSwitchPoint(Plan, 0, Cycle);
        Document().SetSwitchPointTime(Plan, 1, TTimeOfDay::Encode(6, 0));
        D.ClickCell(D.Row(0), 1);
        TDayPlansPicture &Picture = D.Form->DayPlansPicture();
        QTRY_COMPARE(Picture.ShownBars().size(), size_t(1));
        QTRY_VERIFY(Picture.width() > 500);
        const int Steps = Document().UndoStack().count();
        const TBar Bar = Picture.ShownBars()[0];
        const double Y = Picture.Layout().BarRect(0).center().y();
        const auto At = [&](double Minute) {
            return QPointF(Picture.Layout().X(Bar, 0, Minute), Y);
        };

        Drag(&Picture, At(6 * 60), At(To));
        if (Expected < 0) {
            // Refused as the time editor refuses: the beep and the reason.
            QCOMPARE(Plan->TimeAt(1), TTimeOfDay::Encode(6, 0));
            QCOMPARE(Document().UndoStack().count(), Steps);
            QCOMPARE(D.Prompts.Beeps, 1);
            QVERIFY(ShownReport(D.Form.get()).contains(QStringLiteral("00:00")));
            D.Prompts.Beeps = 0;
            return;
        }
        QCOMPARE(Plan->TimeAt(1).Minutes(), Expected);
        QCOMPARE(D.Prompts.Beeps, 0);
        QCOMPARE(Document().UndoStack().count(), Steps + 1);
        // The tree follows the document.
        QCOMPARE(D.Text(D.Row(0, 1), 0), QString::fromStdString(Plan->TimeAt(1).ToString()));
        Document().Undo();
        QCOMPARE(Plan->TimeAt(1), TTimeOfDay::Encode(6, 0));
        QCOMPARE(D.Text(D.Row(0, 1), 0), QStringLiteral("06:00"));
    }
};

QTEST_MAIN(PictureViewsTest)
#include "PictureViewsTest.moc"
