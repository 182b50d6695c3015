#pragma once
// Whether the window's four pages show the project as it is: a row for each
// object and entry of their lists, in their order, and each padlock where a
// fresh load of the project's saved bytes counts a use.

#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"
#include "ui/tree/VirtualTree.h"

#include <QTest>

namespace PageChecks {

inline TVirtualTree *Tree(const TMainForm &Form, const char *Name)
{
    return Form.findChild<TVirtualTree *>(QString::fromLatin1(Name));
}

inline bool Locked(TVirtualTree *Tree, TVirtualNode *Node)
{
    const QVariant Picture = Tree->VirtualModel()->IndexOf(Node, 0).data(Qt::DecorationRole);
    return Picture.isValid() && !Picture.value<QIcon>().isNull();
}

// Top-level rows show Object(0 .. Count-1), padlocked where FreshUsage is above
// 0 (not checked where it is negative), with EntryCount(I) rows Entry(I, K) below.
template <class TObjectAt, class TEntryAt, class TUsage, class TEntryCount>
void CheckRows(TVirtualTree *Tree, int Count, TObjectAt Object, TEntryAt Entry, TUsage FreshUsage,
               TEntryCount EntryCount)
{
    QCOMPARE(Tree->RootNodeCount(), Count);
    for (int I = 0; I < Count; ++I) {
        TVirtualNode *Row = Tree->Child(nullptr, I);
        QCOMPARE(Row->Data, static_cast<TObject *>(Object(I)));
        if (FreshUsage(I) >= 0)
            QCOMPARE(Locked(Tree, Row), FreshUsage(I) > 0);
        QCOMPARE(Tree->ChildCount(Row), EntryCount(I));
        for (int K = 0; K < EntryCount(I); ++K)
            QCOMPARE(Tree->Child(Row, K)->Data, static_cast<TObject *>(Entry(I, K)));
    }
}

} // namespace PageChecks

// The test has failed when not.
inline bool PagesInStep(const TMainForm &Form)
{
    using namespace PageChecks;
    [&] {
        const TSemaphoreObject &P = Form.Document().Project();
        const auto Fresh = ReadProjectFromMemory(ProjectToXml(P, 0), "fresh.ypp");
        CheckRows(
            Tree(Form, "vtCycles"), P.CycleCount() - 3, [&](int I) { return P.GetCycle(I + 3); },
            [&](int I, int K) { return P.GetCycle(I + 3)->GetPhase(K); },
            [&](int I) { return Fresh->GetCycle(I + 3)->UsageCount(); },
            [&](int I) { return P.GetCycle(I + 3)->PhaseCount(); });
        CheckRows(
            Tree(Form, "vtDayPlans"), P.DayPlanCount(), [&](int I) { return P.GetDayPlan(I); },
            [&](int I, int K) { return P.GetDayPlan(I)->GetItem(K); },
            [&](int I) { return Fresh->GetDayPlan(I)->UsageCount(); },
            [&](int I) { return P.GetDayPlan(I)->Count(); });
        CheckRows(
            Tree(Form, "vtWeekPlans"), P.WeekPlanCount(), [&](int I) { return P.GetWeekPlan(I); },
            [&](int I, int K) { return P.GetWeekPlan(I)->GetDay(K); },
            [&](int I) { return Fresh->GetWeekPlan(I)->UsageCount(); },
            [](int) { return DaysInWeek; });
        CheckRows(
            Tree(Form, "vtYearPlan"), P.YearPlan()->Count(),
            [&](int I) { return P.YearPlan()->GetItem(I); }, [](int, int) { return nullptr; },
            [](int) { return -1; }, [](int) { return 0; });
    }();
    return !QTest::currentTestFailed();
}
