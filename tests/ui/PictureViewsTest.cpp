// The pictures beside the trees in the real window: what they show follows
// the focused row and every change the document reports.

#include "PageDriver.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/pictures/CyclesPicture.h"
#include "ui/pictures/DayPlansPicture.h"

#include <QSplitter>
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
};

QTEST_MAIN(PictureViewsTest)
#include "PictureViewsTest.moc"
