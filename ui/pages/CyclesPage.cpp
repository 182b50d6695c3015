#include "ui/pages/CyclesPage.h"

#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/pages/PageEvents.h"
#include "ui/tree/VirtualTree.h"

#include <QHeaderView>
#include <QMenu>

TCyclesPage::TCyclesPage(TVirtualTree *ATree, std::function<TSemaphoreObject &()> Project,
                         const TImageLists &Images, QMenu *PickList)
    : TPage(ATree), FTree(ATree), FProject(std::move(Project)), FImages(Images),
      FPopupPhases1(PickList)
{
    // The "#" column is narrower than a header allows by default.
    FTree->header()->setMinimumSectionSize(20);
    FTree->SetColumns({{QStringLiteral("#"), 25, Qt::AlignLeft},
                       {QStringLiteral("Цикл/фаза"), 375, Qt::AlignLeft},
                       {QStringLiteral("Смещ./Длит."), 80, Qt::AlignRight}},
                      1);
    FTree->OnGetText = [this](TVirtualNode *Node, int Column) {
        return vtCyclesGetText(Node, Column);
    };
    FTree->OnGetImage = [this](TVirtualNode *Node, int Column) {
        return vtCyclesGetImageIndexEx(Node, Column);
    };
    InstallEvents();
    CreatePhasePickList();
}

TCyclesPage::~TCyclesPage()
{
    // The tree may outlive the page for a moment: it must not call back.
    DetachTreeEvents(FTree);
}

QString TCyclesPage::vtCyclesGetText(TVirtualNode *Node, int Column) const
{
    if (TCycle *Cycle = Node->DataAs<TCycle>()) {
        switch (Column) {
        case 1:
            return QStringLiteral("%1 (%2 с)")
                .arg(QString::fromStdString(Cycle->Name()))
                .arg(Cycle->Length());
        case 2:
            return QStringLiteral("[%1 с]").arg(Cycle->Offset());
        default:
            return QString();
        }
    }
    if (TPhase *Phase = Node->DataAs<TPhase>()) {
        switch (Column) {
        case 0:
            return QString::number(FTree->Index(Node) + 1);
        case 1:
            return QString::fromStdString(PhaseName(Phase->PhaseNo()));
        case 2:
            return QStringLiteral("%1 с").arg(Phase->Duration());
        default:
            return QString();
        }
    }
    return QString();
}

QIcon TCyclesPage::vtCyclesGetImageIndexEx(TVirtualNode *Node, int Column) const
{
    if (TCycle *Cycle = Node->DataAs<TCycle>()) {
        if (Column == 0)
            return Cycle->UsageCount() > 0 ? SteadyIcon(FImages.LockImage, 0) : QIcon();
        if (Column == 1)
            return SteadyIcon(FImages.CycleImages, Cycle->GetImageIndex());
    } else if (TPhase *Phase = Node->DataAs<TPhase>()) {
        if (Column == 1)
            return SteadyIcon(FImages.PhaseImages, Phase->GetImageIndex());
    }
    return QIcon();
}

TVirtualNode *TCyclesPage::CycleNodeOf(TVirtualNode *Node) const
{
    if (!Node)
        return nullptr;
    return FTree->GetNodeLevel(Node) == 0 ? Node : FTree->NodeParent(Node);
}

TCycle *TCyclesPage::FocusedCycle() const
{
    TVirtualNode *Node = CycleNodeOf(FTree->FocusedNode());
    return Node ? Node->DataAs<TCycle>() : nullptr;
}

TPhase *TCyclesPage::FocusedPhase() const
{
    TVirtualNode *Node = FTree->FocusedNode();
    return Node ? Node->DataAs<TPhase>() : nullptr;
}

TCycle *TCyclesPage::Node(int Index) const
{
    return dynamic_cast<TCycle *>(NodeData(Index));
}

void TCyclesPage::AddCycleNode(TCycle *Cycle, bool StartEdit)
{
    TVirtualNode *Node = nullptr;
    {
        TTreeUpdateGuard Update(FTree);
        FTree->ClearSelection();
        Node = FTree->AddChild(nullptr, Cycle);
        for (int Index = 0; Index < Cycle->PhaseCount(); ++Index)
            FTree->AddChild(Node, Cycle->GetPhase(Index));
        FTree->Expand(Node);
        FTree->SetFocusedNode(Node);
    }
    if (StartEdit)
        FTree->EditNode(Node, 1);
}

void TCyclesPage::DeleteFocusedCycle()
{
    TVirtualNode *Node = CycleNodeOf(FTree->FocusedNode());
    if (!Node)
        return;
    TCycle *Cycle = Node->DataAs<TCycle>();
    // A cycle in use would leave its switch points pointing at nothing.
    if (!Cycle || Cycle->UsageCount() > 0)
        return;
    {
        TTreeUpdateGuard Update(FTree);
        FTree->DeleteNode(Node);
    }
    FProject().RemoveCycle(Cycle);
}

void TCyclesPage::AddPhaseNode(int PhaseNo)
{
    TVirtualNode *Focused = FTree->FocusedNode();
    TVirtualNode *CycleNode = CycleNodeOf(Focused);
    TCycle *Cycle = CycleNode ? CycleNode->DataAs<TCycle>() : nullptr;
    if (!Cycle || Cycle->Length() >= MaxCycleLength || PhaseNo < 1 || PhaseNo > 12)
        return;
    TVirtualNode *Node = nullptr;
    {
        TTreeUpdateGuard Update(FTree);
        FTree->ClearSelection();
        const auto Number = static_cast<uint8_t>(PhaseNo);
        if (Focused == CycleNode) {
            Node = FTree->AddChild(CycleNode, Cycle->AddPhase(Number));
        } else {
            TPhase *Phase = Cycle->InsertPhase(FTree->Index(Focused) + 1, Number);
            Node = FTree->InsertNode(Focused, Phase);
        }
        FTree->Expand(CycleNode);
        FTree->SetFocusedNode(Node);
    }
    FTree->EditNode(Node, 2);
}

void TCyclesPage::DeleteFocusedPhase()
{
    TVirtualNode *Node = FTree->FocusedNode();
    if (!Node || !Node->DataAs<TPhase>())
        return;
    TCycle *Cycle = FTree->NodeParent(Node)->DataAs<TCycle>();
    const int Index = FTree->Index(Node);
    TTreeUpdateGuard Update(FTree);
    // The row goes first: it must never show a phase that is already freed.
    FTree->DeleteNode(Node);
    Cycle->DeletePhase(Index);
}

void TCyclesPage::CloneFocusedCycle()
{
    TCycle *Source = FocusedCycle();
    if (!Source)
        return;
    TCycle *Copy = FProject().NewCycle();
    Copy->Assign(*Source);
    AddCycleNode(Copy, true);
}
