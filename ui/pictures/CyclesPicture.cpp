#include "ui/pictures/CyclesPicture.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "pictures/CycleBar.h"
#include "ui/pages/CyclesPage.h"
#include "ui/tree/VirtualTree.h"

TCyclesPicture::TCyclesPicture(TProjectDocument &Document, TCyclesPage &Page, TVirtualTree *Tree,
                               QWidget *Parent)
    : TPictureView(Document, Tree, Parent), FPage(Page)
{
    setObjectName(QStringLiteral("pbCycles"));
}

std::vector<TBar> TCyclesPicture::ReadBars() const
{
    const TSemaphoreObject &Project = Document().Project();
    const TCycleKeys Keys(Project);
    std::vector<TBar> Bars;
    if (const TCycle *Cycle = ShowAll() ? nullptr : FPage.FocusedCycle()) {
        Bars.push_back(TCycleBar::Of(Keys, *Cycle));
        if (const TPhase *Phase = FPage.FocusedPhase())
            Bars.back().Highlight = Cycle->IndexOfPhase(Phase);
        return Bars;
    }
    for (int Index = 0; Index < Project.CycleCount(); ++Index)
        if (const TCycle *Cycle = Project.GetCycle(Index); !IsEmbeddedCycle(Cycle))
            Bars.push_back(TCycleBar::Of(Keys, *Cycle));
    return Bars;
}

int TCyclesPicture::ScaleLength() const
{
    // Stacked cycles share one scale, so that their lengths compare at a glance.
    int Longest = 0;
    for (const TBar &Bar : ShownBars())
        Longest = std::max(Longest, Bar.Length);
    return ShownBars().size() > 1 ? Longest : 0;
}
