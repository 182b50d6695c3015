/*
 * Drives the cycles page on a virtual tree, with cycles at the top level and their phases as
 * children. Callbacks read each node's data to supply its text, icons and hints. Commands go
 * through the document, and the page then shows or edits the affected node. The TPage base gets
 * TopCount, TopData, SubCount and SubData to build the nodes, and FocusedCycle resolves a focused
 * node at either level to its cycle. The callbacks capture this, so the destructor detaches them.
 */
#include "ui/pages/CyclesPage.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "pictures/ControllerNames.h"
#include "ui/ImageLists.h"
#include "ui/pages/PageEvents.h"
#include "ui/pages/UsageHint.h"
#include "ui/tree/VirtualTree.h"

#include <QHeaderView>
#include <QMenu>

TCyclesPage::TCyclesPage(TVirtualTree *ATree, TProjectDocument &Document,
                         const TImageLists &Images, QMenu *PickList, QMenu *SubItemList)
    : TPage(ATree, Document, SubItemList), FTree(ATree), FImages(Images),
      FPopupPickPhaseNo(PickList)
{
    // The "#" column is narrower than a header allows by default.
    FTree->header()->setMinimumSectionSize(20);
    FTree->SetColumns({{QStringLiteral("#"), 25, Qt::AlignLeft},
                       {tr("Цикл/фаза"), 375, Qt::AlignLeft},
                       {tr("Смещ./Длит."), 80, Qt::AlignRight,
                        tr("[255 с]")}},
                      1);
    FTree->OnGetText = [this](TVirtualNode *Node, int Column) {
        return vtCyclesGetText(Node, Column);
    };
    FTree->OnGetImage = [this](TVirtualNode *Node, int Column) {
        return vtCyclesGetImageIndexEx(Node, Column);
    };
    // The padlock says who keeps the cycle from being deleted; a phase's name
    // says what the controller's designation stands for.
    FTree->OnGetHint = [this](TVirtualNode *Node, int Column) {
        if (TPhase *Phase = Node->DataAs<TPhase>())
            return Column == 1 ? TControllerNames::OfPhase(Phase->PhaseNo()) : QString();
        TCycle *Cycle = Node->DataAs<TCycle>();
        return Cycle && Column == 0 ? TUsageHint::Cycle(Project(), Cycle) : QString();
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
        // Column 1 shows the cycle's name with its length in seconds and column 2 its offset;
        // column 0 carries only the padlock icon.
        case 1:
            return tr("%1 (%2 с)")
                .arg(QString::fromStdString(Cycle->Name()))
                .arg(Cycle->Length());
        case 2:
            return tr("[%1 с]").arg(Cycle->Offset());
        default:
            return QString();
        }
    }
    if (TPhase *Phase = Node->DataAs<TPhase>()) {
        switch (Column) {
        case 0:
            // Phases are numbered by their position within the cycle, starting at 1.
            return QString::number(FTree->Index(Node) + 1);
        case 1:
            return QString::fromStdString(PhaseName(Phase->PhaseNo()));
        case 2:
            return tr("%1 с").arg(Phase->Duration());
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
    // A phase's cycle is its parent node; a top-level node is a cycle itself.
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
    // dynamic_cast gives null when the data at Index is not a cycle.
    return dynamic_cast<TCycle *>(NodeData(Index));
}

int TCyclesPage::TopCount() const
{
    return Project().CycleCount();
}

TObject *TCyclesPage::TopData(int Index) const
{
    return Project().GetCycle(Index);
}

int TCyclesPage::SubCount(const TObject *Cycle) const
{
    return static_cast<const TCycle *>(Cycle)->PhaseCount();
}

TObject *TCyclesPage::SubData(const TObject *Cycle, int Index) const
{
    return static_cast<const TCycle *>(Cycle)->GetPhase(Index);
}

void TCyclesPage::AddCycleNode(TCycle *Cycle, bool StartEdit)
{
    const int Index = Project().IndexOfCycle(Cycle);
    // A cycle placed before FirstShown gets no row, so nothing is shown or edited.
    if (Index < FirstShown())
        return;
    TVirtualNode *Node = ShowTopRow(Index);
    if (StartEdit)
        FTree->EditNode(Node, 1);
}

void TCyclesPage::AddItem()
{
    AddCycleNode(Document().NewCycle(), true);
}

void TCyclesPage::DeleteFocusedCycle()
{
    // The document keeps a cycle in use, whose switch points would point at nothing.
    if (TCycle *Cycle = FocusedCycle())
        Document().DeleteCycle(Cycle);
}

void TCyclesPage::AddPhaseNode(int PhaseNo)
{
    TVirtualNode *Focused = FTree->FocusedNode();
    TVirtualNode *CycleNode = CycleNodeOf(Focused);
    TCycle *Cycle = CycleNode ? CycleNode->DataAs<TCycle>() : nullptr;
    // Phase numbers outside 1 to 12 are ignored, the same range SubItemChoices offers.
    if (!Cycle || PhaseNo < 1 || PhaseNo > 12)
        return;
    // On the cycle's row the phase goes last, on a phase's row right behind it.
    const int Index = Focused == CycleNode ? Cycle->PhaseCount() : FTree->Index(Focused) + 1;
    if (Document().AddPhase(Cycle, Index, static_cast<uint8_t>(PhaseNo)))
        FTree->EditNode(FTree->Child(CycleNode, Index), 2);
}

void TCyclesPage::DeleteFocusedPhase()
{
    TVirtualNode *Node = FTree->FocusedNode();
    if (!Node || !Node->DataAs<TPhase>())
        return;
    // The node's position under its cycle node is passed as the phase's index in the cycle.
    Document().DeletePhase(FTree->NodeParent(Node)->DataAs<TCycle>(), FTree->Index(Node));
}

void TCyclesPage::CloneFocusedCycle()
{
    if (TCycle *Source = FocusedCycle())
        AddCycleNode(Document().CloneCycle(Source), true);
}

QString TCyclesPage::FocusedItemInUseReason() const
{
    TCycle *Cycle = FocusedCycle();
    // An empty string is returned when no cycle is focused.
    return Cycle ? InUseReason(tr("Цикл «%1» нельзя исключить. %2"), Cycle->Name(),
                               TUsageHint::Cycle(Project(), Cycle))
                 : QString();
}

QMenu *TCyclesPage::PickList() const
{
    return FPopupPickPhaseNo;
}

std::vector<TSubItemChoice> TCyclesPage::SubItemChoices()
{
    std::vector<TSubItemChoice> Choices;
    // There is one choice for each phase number from 1 to 12, captioned Ф followed by the number,
    // each with the first phase icon.
    for (int PhaseNo = 1; PhaseNo <= 12; ++PhaseNo)
        Choices.push_back({FImages.PhaseImages.Icon(0), QStringLiteral("Ф%1").arg(PhaseNo),
                           [this, PhaseNo] { AddPhaseNode(PhaseNo); }});
    return Choices;
}

const TPage::TCommandLooks &TCyclesPage::CommandLooks() const
{
    static const TCommandLooks Looks = {{
        {6, QT_TRANSLATE_NOOP("TItemCommands", "Новый рабочий цикл"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать новый рабочий цикл")},
        {15, QT_TRANSLATE_NOOP("TItemCommands", "Копировать рабочий цикл"),
         QT_TRANSLATE_NOOP("TItemCommands", "Создать копию выделенного рабочего цикла")},
        {9, QT_TRANSLATE_NOOP("TItemCommands", "Исключить рабочий цикл"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить выделенный рабочий цикл")},
        {12, QT_TRANSLATE_NOOP("TItemCommands", "Новая фаза"),
         QT_TRANSLATE_NOOP("TItemCommands", "Включить в выделенный рабочий цикл фазу из списка")},
        {13, QT_TRANSLATE_NOOP("TItemCommands", "Исключить фазу из цикла"),
         QT_TRANSLATE_NOOP("TItemCommands", "Удалить фазу из выделенного рабочего цикла")},
    }};
    return Looks;
}

bool TCyclesPage::CommandEnabled(TItemCommand Command) const
{
    const TCycle *Cycle = FocusedCycle();
    if (Command == TItemCommand::AddSubItem)
        return Cycle && Cycle->Length() < MaxCycleLength;
    if (Command == TItemCommand::DeleteSubItem) {
        const TPhase *Phase = FocusedPhase();
        // An embedded phase keeps the delete command disabled.
        return Phase && !IsEmbeddedPhase(Phase);
    }
    // Other commands follow the shared rule for the focused cycle, which may be null.
    return ItemCommandEnabled(Command, Cycle);
}
