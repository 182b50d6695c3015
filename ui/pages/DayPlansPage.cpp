#include "ui/pages/DayPlansPage.h"

#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/pages/PageEvents.h"
#include "ui/tree/VirtualTree.h"

#include <QMenu>

TDayPlansPage::TDayPlansPage(TVirtualTree *ATree, std::function<TSemaphoreObject &()> Project,
                             const TImageLists &Images, QMenu *PickList)
    : TPage(ATree), FTree(ATree), FProject(std::move(Project)), FImages(Images),
      FPopupCycles1(PickList)
{
    FTree->SetColumns({{QStringLiteral("Время"), 80, Qt::AlignLeft},
                       {QStringLiteral("Суточный план/цикл"), 400, Qt::AlignLeft}},
                      1);
    FTree->OnGetText = [this](TVirtualNode *Node, int Column) {
        return vtDayPlansGetText(Node, Column);
    };
    FTree->OnGetImage = [this](TVirtualNode *Node, int Column) {
        return vtDayPlansGetImageIndexEx(Node, Column);
    };
    InstallEvents();
    CreateCyclePickList();
}

TDayPlansPage::~TDayPlansPage()
{
    // The tree may outlive the page for a moment: it must not call back.
    DetachTreeEvents(FTree);
}

QString TDayPlansPage::vtDayPlansGetText(TVirtualNode *Node, int Column) const
{
    if (TDayPlan *DayPlan = Node->DataAs<TDayPlan>())
        return Column == 1 ? QString::fromStdString(DayPlan->Name()) : QString();
    if (TDayPlanItem *Item = Node->DataAs<TDayPlanItem>()) {
        if (Column == 0)
            return QString::fromStdString(Item->Time().ToString());
        if (Column == 1 && Item->Cycle())
            return QString::fromStdString(Item->Cycle()->Name());
    }
    return QString();
}

QIcon TDayPlansPage::vtDayPlansGetImageIndexEx(TVirtualNode *Node, int Column) const
{
    if (TDayPlan *DayPlan = Node->DataAs<TDayPlan>()) {
        if (Column == 0)
            return DayPlan->UsageCount() > 0 ? SteadyIcon(FImages.LockImage, 0) : QIcon();
        if (Column == 1)
            return SteadyIcon(FImages.DayPlanImages, 0);
    } else if (TDayPlanItem *Item = Node->DataAs<TDayPlanItem>()) {
        if (Column == 1 && Item->Cycle())
            return SteadyIcon(FImages.CycleImages, Item->Cycle()->GetImageIndex());
    }
    return QIcon();
}

TVirtualNode *TDayPlansPage::DayPlanNodeOf(TVirtualNode *Node) const
{
    if (!Node)
        return nullptr;
    return FTree->GetNodeLevel(Node) == 0 ? Node : FTree->NodeParent(Node);
}

TDayPlan *TDayPlansPage::FocusedDayPlan() const
{
    TVirtualNode *Node = DayPlanNodeOf(FTree->FocusedNode());
    return Node ? Node->DataAs<TDayPlan>() : nullptr;
}

TDayPlanItem *TDayPlansPage::FocusedSwitchPoint() const
{
    TVirtualNode *Node = FTree->FocusedNode();
    return Node ? Node->DataAs<TDayPlanItem>() : nullptr;
}

TDayPlan *TDayPlansPage::Node(int Index) const
{
    return dynamic_cast<TDayPlan *>(NodeData(Index));
}

void TDayPlansPage::AddDayPlanNode(TDayPlan *DayPlan, bool StartEdit)
{
    TVirtualNode *Node = nullptr;
    {
        TTreeUpdateGuard Update(FTree);
        FTree->ClearSelection();
        Node = FTree->AddChild(nullptr, DayPlan);
        for (int Index = 0; Index < DayPlan->Count(); ++Index)
            FTree->AddChild(Node, DayPlan->GetItem(Index));
        FTree->Expand(Node);
        FTree->SetFocusedNode(Node);
    }
    if (StartEdit)
        FTree->EditNode(Node, 1);
}

void TDayPlansPage::DeleteFocusedDayPlan()
{
    TVirtualNode *Node = DayPlanNodeOf(FTree->FocusedNode());
    if (!Node)
        return;
    TDayPlan *DayPlan = Node->DataAs<TDayPlan>();
    // A day plan in use would leave its week-plan days pointing at nothing.
    if (!DayPlan || DayPlan->UsageCount() > 0)
        return;
    {
        TTreeUpdateGuard Update(FTree);
        FTree->DeleteNode(Node);
    }
    FProject().RemoveDayPlan(DayPlan);
}

// The row of a new entry goes where the model put the entry: normally right
// behind the reference entry, but at the end of a full day or among entries
// with equal times the model decides, and the rows follow.
TVirtualNode *TDayPlansPage::InsertItemRow(TVirtualNode *PlanNode, TDayPlanItem *Item)
{
    const int Index = PlanNode->DataAs<TDayPlan>()->IndexOf(Item);
    if (Index > 0)
        return FTree->InsertNode(FTree->Child(PlanNode, Index - 1), Item);
    TVirtualNode *First = FTree->Child(PlanNode, 0);
    TVirtualNode *Node = FTree->AddChild(PlanNode, Item);
    if (First)
        FTree->MoveTo(Node, First, TVirtualTree::TAttachMode::Before);
    return Node;
}

void TDayPlansPage::AddSwitchPointNode(TCycle *Cycle)
{
    TVirtualNode *Focused = FTree->FocusedNode();
    TVirtualNode *PlanNode = DayPlanNodeOf(Focused);
    TDayPlan *DayPlan = PlanNode ? PlanNode->DataAs<TDayPlan>() : nullptr;
    if (!DayPlan || !Cycle)
        return;
    const TDayPlanItem *Reference = nullptr;
    if (Focused == PlanNode) {
        if (TVirtualNode *Last = FTree->Child(PlanNode, FTree->ChildCount(PlanNode) - 1))
            Reference = Last->DataAs<TDayPlanItem>();
    } else {
        Reference = Focused->DataAs<TDayPlanItem>();
        if (!DayPlan->CanInsertAfter(Reference))
            return;
    }
    TVirtualNode *Node = nullptr;
    {
        TTreeUpdateGuard Update(FTree);
        FTree->ClearSelection();
        Node = InsertItemRow(PlanNode, DayPlan->InsertItemAfter(Cycle, Reference));
        FTree->Expand(PlanNode);
        FTree->SetFocusedNode(Node);
    }
    FTree->EditNode(Node, 0);
}

void TDayPlansPage::DeleteFocusedSwitchPoint()
{
    TVirtualNode *Node = FTree->FocusedNode();
    if (!Node || !Node->DataAs<TDayPlanItem>())
        return;
    TDayPlan *DayPlan = FTree->NodeParent(Node)->DataAs<TDayPlan>();
    const int Index = FTree->Index(Node);
    TTreeUpdateGuard Update(FTree);
    // The row goes first: it must never show an entry that is already freed.
    FTree->DeleteNode(Node);
    DayPlan->DeleteItem(Index);
}

void TDayPlansPage::CloneFocusedDayPlan()
{
    TDayPlan *Source = FocusedDayPlan();
    if (!Source)
        return;
    TDayPlan *Copy = FProject().NewDayPlan();
    Copy->Assign(*Source);
    AddDayPlanNode(Copy, true);
}
