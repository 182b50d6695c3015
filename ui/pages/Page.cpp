/*
 * Keeps a page's tree rows in step with the project document. The constructor routes the
 * document's signals to handlers that insert, remove, refill, reorder or rebuild rows, each under
 * a tree update guard, and most of them then move the focus to the row concerned. Document places
 * become rows through RowAt and TopRowOf: a top-level position has FirstShown subtracted, and an
 * entry's row is found below its owner's row, which is looked up by address. The subclass supplies
 * the lists (TopLayer, SubLayer, TopCount, TopData, SubCount, SubData) and the command looks and
 * rules, which CommandState joins into one state.
 */
#include "ui/pages/Page.h"

#include "document/ProjectDocument.h"
#include "ui/tree/VirtualTree.h"

#include <QMenu>

#include <unordered_map>

// Every connection uses FReceiver as its context object, so Qt drops them all when FReceiver is
// destroyed with the page, and no lambda runs on a page that is gone.
TPage::TPage(TVirtualTree *AView, TProjectDocument &ADocument, QMenu *ASubItemList)
    : FView(AView), FDocument(ADocument), FSubItemList(ASubItemList),
      FReceiver(std::make_unique<QObject>())
{
    QObject *R = FReceiver.get();
    using D = TProjectDocument;
    QObject::connect(&FDocument, &D::itemInserted, R, [this](auto &P) { ItemInserted(P); });
    QObject::connect(&FDocument, &D::itemAboutToBeRemoved, R,
                     [this](auto &P) { ItemAboutToBeRemoved(P); });
    QObject::connect(&FDocument, &D::itemChanged, R, [this](auto &P) { ItemChanged(P); });
    QObject::connect(&FDocument, &D::entriesChanged, R,
                     [this](TLayer Layer, TObject *Owner) { EntriesChanged(Layer, Owner); });
    // Padlocks and names of other pages' objects: read again as the rows repaint.
    QObject::connect(&FDocument, &D::usageChanged, R, [this] { FView->viewport()->update(); });
    QObject::connect(&FDocument, &D::stackAboutToMove, R, [this] { CancelEditing(); });
    QObject::connect(&FDocument, &D::projectReset, R, [this] { ProjectReset(); });
}

TPage::~TPage() = default;

void TPage::BeginUpdate()
{
    FView->BeginUpdate();
}

void TPage::EndUpdate()
{
    FView->EndUpdate();
}

void TPage::Clear()
{
    // The guard ends the batch update even if Clear throws, so repainting cannot stay held.
    TPageUpdate Update(*this);
    FView->Clear();
}

TItemCommandState TPage::CommandState(TItemCommand Command) const
{
    // The command's enum value indexes the five-entry table, so Command must be one of the five
    // values the table covers.
    const TCommandLook &Look = CommandLooks()[static_cast<std::size_t>(Command)];
    const auto Translated = [](const char *Text) {
        // A text left empty in the table stays an empty QString instead of being looked up for
        // translation.
        return *Text ? QCoreApplication::translate("TItemCommands", Text) : QString();
    };
    TItemCommandState State;
    State.ImageIndex = Look.Image;
    State.Caption = Translated(Look.Caption);
    State.Hint = Translated(Look.Hint);
    // A look with picture -1 marks a command that means nothing on this page, so it is disabled
    // without calling CommandEnabled.
    State.Enabled = Look.Image != -1 && CommandEnabled(Command);
    return State;
}

bool TPage::HasFocusedRow() const
{
    return FView->FocusedNode() != nullptr;
}

int TPage::NodeCount() const
{
    return FView->RootNodeCount();
}

bool TPage::IsSubItemRow(TVirtualNode *Node) const
{
    // A page without entries has only sub-items: the year plan's entries.
    return FView->GetNodeLevel(Node) > 0 || SubLayer() == TopLayer();
}

QString TPage::InUseReason(const QString &Format, const std::string &Name, const QString &Users)
{
    // Format's %1 takes the item's name and %2 takes the users' list, in that order.
    return Format.arg(QString::fromStdString(Name), Users);
}

const TSemaphoreObject &TPage::Project() const
{
    return FDocument.Project();
}

TObject *TPage::NodeData(int Index) const
{
    // Index is a row position, not a document position: FirstShown is not added here. Past the
    // last row the node is null, and so is the result.
    TVirtualNode *Node = FView->Child(nullptr, Index);
    return Node ? Node->Data : nullptr;
}

void TPage::ShowFocused()
{
    if (FView->currentIndex().isValid())
        FView->scrollTo(FView->currentIndex());
}

bool TPage::FocusItem(int Index, int Entry)
{
    // Items before FirstShown never get a row, and indices past the list have no item, so both
    // give false without touching the focus.
    if (Index < FirstShown() || Index >= TopCount())
        return false;
    TVirtualNode *Node = ShowTopRow(Index);
    // An entry is looked for only on pages whose entries are separate rows, and only within the
    // item's SubCount; an out-of-range Entry leaves the focus on the item's own row.
    if (SubLayer() != TopLayer() && Entry >= 0 && Entry < SubCount(Node->Data))
        if (TVirtualNode *Sub = FView->Child(Node, Entry))
            Focus(Sub);
    ShowFocused();
    return true;
}

void TPage::CancelEditing()
{
    FView->CancelEditNode();
    FView->CancelDrag();
    if (QMenu *Menu = PickList(); Menu && Menu->isVisible())
        Menu->close();
}

TVirtualNode *TPage::TopRowOf(const TObject *Data) const
{
    // A linear search that compares row data with Data by address; the first match wins.
    for (int Row = 0; Row < FView->RootNodeCount(); ++Row)
        if (TVirtualNode *Node = FView->Child(nullptr, Row); Node->Data == Data)
            return Node;
    return nullptr;
}

TVirtualNode *TPage::ShowTopRow(int Index)
{
    // A row may be missing when the document added the item without a signal this page handled.
    TObject *Data = TopData(Index);
    TVirtualNode *Node = TopRowOf(Data);
    TTreeUpdateGuard Update(FView);
    if (!Node)
        Node = InsertTopRow(std::min(Index - FirstShown(), FView->RootNodeCount()), Data);
    Focus(Node);
    return Node;
}

TVirtualNode *TPage::InsertTopRow(int Row, TObject *Data)
{
    TVirtualNode *Node = FView->InsertChild(nullptr, Row, Data);
    // The new row gets one child per entry of Data and is expanded, so its entries show at once.
    for (int Index = 0; Index < SubCount(Data); ++Index)
        FView->AddChild(Node, SubData(Data, Index));
    FView->Expand(Node);
    return Node;
}

TVirtualNode *TPage::RowAt(const TItemPlace &Place) const
{
    // Top-level places count from the start of the document's list, so FirstShown is subtracted;
    // entry places count within their owner's entries as they are. Places of any other layer have
    // no row here.
    if (Place.Layer == TopLayer())
        return FView->Child(nullptr, Place.Index - FirstShown());
    if (Place.Layer == SubLayer())
        return FView->Child(TopRowOf(Place.Owner), Place.Index);
    return nullptr;
}

void TPage::Focus(TVirtualNode *Node)
{
    FView->ClearSelection();
    FView->SetFocusedNode(Node);
}

// The new row becomes the focused one. An entry whose owner has no row on this page is ignored. A
// layer this page does not show only repaints the viewport, because names of its objects may
// appear in cells.
void TPage::ItemInserted(const TItemPlace &Place)
{
    TVirtualNode *Node = nullptr;
    TTreeUpdateGuard Update(FView);
    if (Place.Layer == TopLayer()) {
        Node = InsertTopRow(Place.Index - FirstShown(), TopData(Place.Index));
    } else if (Place.Layer == SubLayer()) {
        TVirtualNode *Parent = TopRowOf(Place.Owner);
        if (!Parent)
            return;
        Node = FView->InsertChild(Parent, Place.Index, SubData(Place.Owner, Place.Index));
        FView->Expand(Parent);
        FView->RepaintNode(Parent);
    } else {
        FView->viewport()->update();
        return;
    }
    Focus(Node);
}

void TPage::ItemAboutToBeRemoved(const TItemPlace &Place)
{
    TVirtualNode *Node = RowAt(Place);
    if (!Node)
        return;
    // The parent and whether the row had the focus are read before DeleteNode, after which Node
    // must not be used.
    TVirtualNode *Parent = FView->NodeParent(Node);
    const bool WasFocused = FView->FocusedNode() == Node;
    TTreeUpdateGuard Update(FView);
    FView->DeleteNode(Node);
    // An entry's row gives the focus to its owner's; a top-level row to none.
    if (Parent) {
        FView->RepaintNode(Parent);
        if (WasFocused)
            Focus(Parent);
    }
}

void TPage::ItemChanged(const TItemPlace &Place)
{
    TVirtualNode *Node = RowAt(Place);
    if (!Node) {
        // A name of another page's object may show here.
        FView->viewport()->update();
        return;
    }
    TTreeUpdateGuard Update(FView);
    // Week days mirror their day plan in the row's data.
    Node->Data = Place.Layer == TopLayer() ? TopData(Place.Index)
                                           : SubData(Place.Owner, Place.Index);
    FView->RepaintNode(Node);
    // The parent row repaints as well, so anything it shows about the changed entry is current.
    if (TVirtualNode *Parent = FView->NodeParent(Node))
        FView->RepaintNode(Parent);
    Focus(Node);
}

void TPage::EntriesChanged(TLayer Layer, TObject *Owner)
{
    std::vector<TObject *> Order;
    TVirtualNode *Parent = nullptr;
    // The second test sends pages whose entries are their top rows to the top-level branch; on
    // such a page SubLayer() equals TopLayer(), so its entries are reordered as top-level rows
    // starting at FirstShown.
    if (Layer == SubLayer() && Layer != TopLayer()) {
        Parent = TopRowOf(Owner);
        if (!Parent)
            return;
        for (int Index = 0; Index < SubCount(Owner); ++Index)
            Order.push_back(SubData(Owner, Index));
    } else if (Layer == TopLayer()) {
        for (int Index = FirstShown(); Index < TopCount(); ++Index)
            Order.push_back(TopData(Index));
    } else {
        return;
    }
    TTreeUpdateGuard Update(FView);
    // The guard holds repaints across the sort, the trimming and the refill, so the view is drawn
    // only once everything matches Order.
    ReorderRows(Parent, Order);
    if (Parent)
        FView->RepaintNode(Parent);
}

void TPage::ReorderRows(TVirtualNode *Parent, const std::vector<TObject *> &Order)
{
    // Rows go with their objects where those stay the same, so that a moved
    // row keeps its focus; the others are matched by position. Addresses are
    // only compared: a row may still hold an entry's handle that is gone.
    std::unordered_map<const TObject *, size_t> Position;
    // With a duplicate object, emplace keeps its first position.
    for (size_t Index = 0; Index < Order.size(); ++Index)
        Position.emplace(Order[Index], Index);
    const auto Key = [&](const TVirtualNode *Node) {
        const auto Found = Position.find(Node->Data);
        return Found == Position.end() ? Order.size() : Found->second;
    };
    // Example: Order {B, C, D} with rows holding A, B, C. The keys are A→3 (not in Order), B→0 and
    // C→1, so the sorted rows are B, C, A. The count already matches, so the loop below writes D
    // into A's row.
    FView->VirtualModel()->SortChildren(
        Parent ? Parent : FView->RootNode(),
        [&](TVirtualNode *A, TVirtualNode *B) { return Key(A) < Key(B); });
    const int Count = static_cast<int>(Order.size());
    // Surplus rows sort last because their data is missing from Order, so deleting from the end
    // removes exactly those. Missing rows are added empty and get their data in the loop that
    // follows.
    while (FView->ChildCount(Parent) > Count)
        FView->DeleteNode(FView->Child(Parent, FView->ChildCount(Parent) - 1));
    while (FView->ChildCount(Parent) < Count)
        FView->AddChild(Parent, nullptr);
    // Every row, matched or not, is given its object from Order and repainted.
    for (int Index = 0; Index < Count; ++Index) {
        TVirtualNode *Node = FView->Child(Parent, Index);
        Node->Data = Order[static_cast<size_t>(Index)];
        FView->RepaintNode(Node);
    }
}

void TPage::ProjectReset()
{
    // The rows of the old project go at once; the view takes the new ones whole.
    TTreeUpdateGuard Update(FView);
    FView->BeginRebuild();
    FView->Clear();
    for (int Index = FirstShown(); Index < TopCount(); ++Index) {
        TVirtualNode *Node = InsertTopRow(Index - FirstShown(), TopData(Index));
        // Each new row takes the focus in turn, so the last item's row ends up focused.
        // InsertTopRow also builds each row's entry rows.
        Focus(Node);
    }
    FView->EndRebuild();
}

TItemPlace TPage::CurrentItem() const
{
    TVirtualNode *Node = FView->FocusedNode();
    if (!Node)
        return {TopLayer(), nullptr, -1};
    // The year plan's entries are the page's top rows.
    if (SubLayer() == TopLayer())
        return {TopLayer(), Project().YearPlan(), FView->Index(Node)};
    // An entry's row names its owner through the parent row's data, and its own position among its
    // siblings.
    if (FView->GetNodeLevel(Node) > 0)
        return {SubLayer(), FView->NodeParent(Node)->Data, FView->Index(Node)};
    return {TopLayer(), Node->Data, -1};
}

bool TPage::CanPaste(std::optional<TFragmentKind> Kind) const
{
    const TItemPlace Current = CurrentItem();
    // Rows go into the object the focus is in; a built-in cycle takes none.
    const auto *Cycle = dynamic_cast<const TCycle *>(Current.Owner);
    const bool IntoObject = Current.Owner && !(Cycle && IsEmbeddedCycle(Cycle));
    switch (TopLayer()) {
    case TLayer::Cycles:
        // On this page, a fragment of the page's own items goes in wherever the focus is. Entries,
        // or a table (no Kind), go in only when the focus is in an object that can take them. With
        // Kind empty, comparing it to a kind gives false.
        return Kind == TFragmentKind::Cycles ||
               ((!Kind || Kind == TFragmentKind::Phases) && IntoObject);
    case TLayer::DayPlans:
        return Kind == TFragmentKind::DayPlans ||
               ((!Kind || Kind == TFragmentKind::SwitchPoints) && IntoObject);
    case TLayer::WeekPlans:
        // Week plans take no table and no week days from the clipboard.
        return Kind == TFragmentKind::WeekPlans;
    case TLayer::YearPlan:
        // Year-plan entries or a table go in whatever row is focused.
        return !Kind || Kind == TFragmentKind::YearEntries;
    default:
        return false;
    }
}
