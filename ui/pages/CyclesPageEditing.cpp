// The cycles page's editing: which cell gets which editor, what an ended edit
// stores, the phase-number pick-list, and dragging phases and cycles.

#include "ui/pages/CyclesPage.h"

#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/edits/CustomStringEditLink.h"
#include "ui/edits/VirtualIntSpin.h"
#include "ui/edits/qsSpinEdit.h"
#include "ui/pages/PageCommon.h"
#include "ui/pages/PageEvents.h"
#include "ui/tree/VirtualTree.h"

#include <QLineEdit>
#include <QMenu>

#include <algorithm>

// Example: if the cycle allows 10 s for a phase that is already 25 s, the result is 25; if it
// allows 40, the result is 40; if both are 0, the clamp lifts the result to 1. The phase editor
// uses this result as its spin maximum.
int TCyclesPage::MaxPhaseDuration(const TCycle &Cycle, int Index)
{
    // A cycle read from a file may already be longer than the editor allows;
    // its phases may then keep or shorten their duration but never lengthen
    // it, and never leave 1..255.
    const int Allowed = Cycle.GetMaxPhaseDuration(Index);
    const int Current = Cycle.DurationAt(Index);
    return std::clamp(std::max(Allowed, Current), 1, MaxCycleLength);
}

// Only the handlers that change the document (new text, drop) run inside RunPageEvent with the
// tree; the handlers that only answer whether an edit or drag is allowed call straight through.
void TCyclesPage::InstallEvents()
{
    FTree->OnEditing = [this](TVirtualNode *Node, int Column) {
        return vtCyclesEditing(Node, Column);
    };
    FTree->OnCreateEditor = [this](TVirtualNode *Node, int Column) {
        return vtCyclesCreateEditor(Node, Column);
    };
    FTree->OnNewText = [this](TVirtualNode *Node, int Column, const QString &NewText) {
        RunPageEvent(FTree, [&] { vtCyclesNewText(Node, Column, NewText); });
    };
    FTree->OnDragAllowed = [](TVirtualNode *) { return true; };
    FTree->OnDragOver = [this](TVirtualNode *Dragged, TVirtualNode *Target, bool CtrlHeld) {
        return vtCyclesDragOver(Dragged, Target, CtrlHeld);
    };
    FTree->OnDragDrop = [this](TVirtualNode *Target, bool CtrlHeld) {
        RunPageEvent(FTree, [&] { vtCyclesDragDrop(Target, CtrlHeld); });
    };
}

// Cycle rows edit column 1 (name) and column 2 (offset). On a phase row, column 1 pops up the
// phase-number pick-list under the cell and returns false, so no in-place editor opens and
// PickPhaseNoClick stores the choice; only column 2, the duration, gets an editor.
bool TCyclesPage::vtCyclesEditing(TVirtualNode *Node, int Column)
{
    if (Node->DataAs<TCycle>())
        return Column == 1 || Column == 2;
    if (Node->DataAs<TPhase>()) {
        if (Column == 1)
            PopupUnderCell(FPopupPickPhaseNo, FTree, Node, Column);
        return Column == 2;
    }
    return false;
}

// Only the cycle name cell gets a line edit; every other editable cell gets an integer spin, set
// up for a cycle's offset or a phase's duration by the row's data.
std::unique_ptr<IVTEditLink> TCyclesPage::vtCyclesCreateEditor(TVirtualNode *Node, int Column)
{
    if (Node->DataAs<TCycle>() && Column == 1) {
        auto Link = std::make_unique<TCustomStringEditLink>();
        // The cell shows the name with the length; the editor gets the bare name.
        Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
            static_cast<QLineEdit *>(Control)->setText(
                QString::fromStdString(N->DataAs<TCycle>()->Name()));
        };
        return Link;
    }
    auto Link = std::make_unique<TVirtualIntSpin>();
    if (Node->DataAs<TCycle>()) {
        Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
            auto *Spin = static_cast<TqsSpinEdit *>(Control);
            Spin->SetMin(0);
            Spin->SetMax(255);
            Spin->SetSuffix(tr(" с"));
            Spin->SetPosition(N->DataAs<TCycle>()->Offset());
        };
        // The position is clamped before the narrowing cast, so 300 would be stored as 255 rather
        // than wrapping to 44.
        Link->OnEndEdit = [this](QWidget *Control, TVirtualTree *Tree, TVirtualNode *N, int) {
            RunPageEvent(Tree, [&] {
                const int Offset = static_cast<TqsSpinEdit *>(Control)->Position();
                Document().SetCycleOffset(N->DataAs<TCycle>(),
                                          static_cast<uint8_t>(std::clamp(Offset, 0, 255)));
            });
        };
    } else {
        // The maximum comes from MaxPhaseDuration with the phase's index in its parent cycle, so a
        // phase already over the cycle's limit can keep its length.
        Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *Tree, TVirtualNode *N, int) {
            auto *Spin = static_cast<TqsSpinEdit *>(Control);
            const TCycle &Cycle = *Tree->NodeParent(N)->DataAs<TCycle>();
            Spin->SetMin(1);
            Spin->SetMax(MaxPhaseDuration(Cycle, Tree->Index(N)));
            Spin->SetPosition(N->DataAs<TPhase>()->Duration());
            Spin->SetSuffix(tr(" с"));
        };
        // Only 1..MaxCycleLength is enforced here; the tighter per-phase limit is held by the spin
        // maximum set when the edit was prepared.
        Link->OnEndEdit = [this](QWidget *Control, TVirtualTree *Tree, TVirtualNode *N, int) {
            RunPageEvent(Tree, [&] {
                const int Duration = static_cast<TqsSpinEdit *>(Control)->Position();
                Document().SetPhaseDuration(
                    Tree->NodeParent(N)->DataAs<TCycle>(), Tree->Index(N),
                    static_cast<uint8_t>(std::clamp(Duration, 1, MaxCycleLength)));
            });
        };
    }
    return Link;
}

// Only a cycle row's text reaches the document. When TrimmedName yields no name, the cycle keeps
// its old one.
void TCyclesPage::vtCyclesNewText(TVirtualNode *Node, int /*Column*/, const QString &NewText)
{
    TCycle *Cycle = Node->DataAs<TCycle>();
    if (!Cycle)
        return;
    if (std::optional<std::string> Name = TrimmedName(NewText))
        Document().RenameCycle(Cycle, *Name);
}

QMenu *TCyclesPage::popupPickPhaseNo() const
{
    return FPopupPickPhaseNo;
}

// Each of the twelve actions carries its phase number as data; FReceiver is the connections'
// context, so they end when the page drops it.
void TCyclesPage::CreatePhasePickList()
{
    for (int PhaseNo = 1; PhaseNo <= 12; ++PhaseNo) {
        QAction *Item = FPopupPickPhaseNo->addAction(QStringLiteral("Ф%1").arg(PhaseNo));
        Item->setData(PhaseNo);
        QObject::connect(Item, &QAction::triggered, FReceiver.get(),
                         [this, Item] { PickPhaseNoClick(Item); });
    }
    // The pictures are loaded after the window is built.
    QObject::connect(FPopupPickPhaseNo, &QMenu::aboutToShow, FReceiver.get(), [this] {
        // Every item gets the same picture, the first of PhaseImages.
        for (QAction *Item : FPopupPickPhaseNo->actions())
            Item->setIcon(FImages.PhaseImages.Icon(0));
    });
}

// The focused row must be a phase, and the 1..12 check accepts only the numbers set by
// CreatePhasePickList. The drag is cancelled whether or not a number was stored.
void TCyclesPage::PickPhaseNoClick(QAction *Item)
{
    RunPageEvent(FTree, [&] {
        TVirtualNode *Node = FTree->FocusedNode();
        const int PhaseNo = Item->data().toInt();
        if (Node && Node->DataAs<TPhase>() && PhaseNo >= 1 && PhaseNo <= 12)
            Document().SetPhaseNo(FTree->NodeParent(Node)->DataAs<TCycle>(), FTree->Index(Node),
                                  static_cast<uint8_t>(PhaseNo));
        FTree->CancelDrag();
    });
}


// Dragging a cycle is accepted only with Ctrl, which makes the drop a clone. A phase may land only
// on its own cycle's row or a sibling phase, so it never moves to another cycle.
bool TCyclesPage::vtCyclesDragOver(TVirtualNode *Dragged, TVirtualNode *Target,
                                   bool CtrlHeld) const
{
    if (Dragged->DataAs<TCycle>())
        return CtrlHeld;
    if (!Target)
        return false;
    TVirtualNode *Cycle = FTree->NodeParent(Dragged);
    return Target == Cycle || FTree->NodeParent(Target) == Cycle;
}

void TCyclesPage::vtCyclesDragDrop(TVirtualNode *Target, bool /*CtrlHeld*/)
{
    // The focused row is taken as the dragged one; a cycle is cloned whatever the target,
    // drag-over having already required Ctrl.
    TVirtualNode *Dragged = FTree->FocusedNode();
    if (!Dragged)
        return;
    if (Dragged->DataAs<TCycle>())
        CloneFocusedCycle();
    else if (Target)
        MovePhaseNode(Dragged, Target);
}

// A phase dropped on another phase of its cycle takes that phase's place; one
// dropped on its own cycle's row becomes the first phase.
void TCyclesPage::MovePhaseNode(TVirtualNode *Dragged, TVirtualNode *Target)
{
    // Example: phase 3 dropped on its own cycle row is redirected to child 0, giving
    // MovePhase(Cycle, 3, 0); child 0 exists because the dragged phase is one.
    TVirtualNode *CycleNode = FTree->NodeParent(Dragged);
    TCycle *Cycle = CycleNode->DataAs<TCycle>();
    if (Target == CycleNode)
        Target = FTree->Child(CycleNode, 0);
    else if (FTree->NodeParent(Target) != CycleNode)
        return;
    Document().MovePhase(Cycle, FTree->Index(Dragged), FTree->Index(Target));
}
