// The tree layer: structure changes through the one model, sorting through
// the compare event, cell focus, the right-click rule and dragging.

#include "TestSupport.h"
#include "TestTreePage.h"
#include "TreeDrag.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>

// Qt Test fixture for the tree layer. init builds a fresh page, prompts object and model tester
// before each test function, and cleanup destroys them afterwards. Each test therefore starts from
// the filled tree "A(a1,a2,a3) B(b1,b2)". Each _data slot feeds rows to the test slot of the same
// name.
class VirtualTreeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void structureThroughTheModel();
    void moveTo_data();
    void moveTo();
    void sortThroughCompare();
    void deletingTheFocusedRowLeavesNoFocus();
    void clickFocusesTheCellAndHighlightsTheRow();
    void arrowKeysMoveTheCellFocus();
    void rightClickRule_data();
    void rightClickRule();
    void dragOverAndDrop_data();
    void dragOverAndDrop();
    void foreignDragIsRefused();
    void dragStartAsksDragAllowed_data();
    void dragStartAsksDragAllowed();
    void mainColumnTakesTheRest();
    void updateGuardEndsOnEveryPath();
    void focusInsideABatchIsSeenAtOnceAndScrolledToAtItsEnd();
    void rebuildAnnouncesOneResetAndKeepsTheStateSetInside();
    void textsFollowTheModel();

private:
    // Maps a node and a column to the matching QModelIndex of the tree's own model, so tests can
    // compare currentIndex, dataChanged arguments and data() results against one cell.
    QModelIndex IndexOf(TVirtualNode *Node, int Column = 0)
    {
        return FPage->Tree.VirtualModel()->IndexOf(Node, Column);
    }
    // Sends a drag of the focused row to Pos; answers whether it was accepted.
    bool DragTo(const QPoint &Pos, bool Ctrl, bool Drop);

    // Created before the page and destroyed after it, so it outlives the page for the whole test.
    std::unique_ptr<TTestPrompts> FPrompts;
    std::unique_ptr<TTestPage> FPage;
    // Qt's QAbstractItemModelTester on the tree's model, reporting through QtTest. Any
    // model-consistency violation during a test fails that test.
    std::unique_ptr<QAbstractItemModelTester> FTester;
};

void VirtualTreeTest::init()
{
    FPrompts = std::make_unique<TTestPrompts>();
    FPage = std::make_unique<TTestPage>();
    // Attached before Fill, so the tester also checks the inserts that build the starting rows.
    FTester = std::make_unique<QAbstractItemModelTester>(
        FPage->Tree.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    FPage->Fill();
    // Mouse clicks, key clicks and display rects need a shown, active window; init fails if
    // activation never comes.
    FPage->Tree.show();
    FPage->Tree.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&FPage->Tree));
}

void VirtualTreeTest::cleanup()
{
    // Destroyed in reverse order of creation: the tester first, since it watches the page's model,
    // then the page, then the prompts.
    FTester.reset();
    FPage.reset();
    FPrompts.reset();
}

void VirtualTreeTest::structureThroughTheModel()
{
    TVirtualTree &Tree = FPage->Tree;
    // Dump lists root rows separated by spaces, with each row's children in parentheses.
    QCOMPARE(FPage->Dump(), "A(a1,a2,a3) B(b1,b2)");
    TVirtualNode *A = FPage->Node(0);
    TVirtualNode *A1 = FPage->Node(0, 0);
    QCOMPARE(Tree.NodeParent(A), nullptr);
    QCOMPARE(Tree.NodeParent(A1), A);
    QCOMPARE(Tree.GetNodeLevel(A), 0);
    QCOMPARE(Tree.GetNodeLevel(A1), 1);
    QCOMPARE(Tree.ChildCount(A), 3);
    QCOMPARE(Tree.RootNodeCount(), 2);
    QVERIFY(Tree.Expanded(A));

    // Insert after a sibling, in the middle and at the end.
    FPage->Items.push_back(std::make_unique<TItem>());
    FPage->Items.back()->Name = "x";
    // InsertNode puts the new node right after the given sibling at the same level, so X takes
    // index 1 and a2 and a3 shift down.
    TVirtualNode *X = Tree.InsertNode(A1, FPage->Items.back().get());
    QCOMPARE(Tree.Index(X), 1);
    QCOMPARE(FPage->Dump(), "A(a1,x,a2,a3) B(b1,b2)");
    FPage->Items.push_back(std::make_unique<TItem>());
    FPage->Items.back()->Name = "C";
    // Inserting after B, the last root, appends C at the end of the roots.
    Tree.InsertNode(FPage->Node(1), FPage->Items.back().get());
    QCOMPARE(FPage->Dump(), "A(a1,x,a2,a3) B(b1,b2) C");
    // Add appends a child under the given parent; C, now root 2, gets its first child.
    FPage->Add(FPage->Node(2), "c1");
    QCOMPARE(FPage->Dump(), "A(a1,x,a2,a3) B(b1,b2) C(c1)");

    // Positions follow removals; a row goes with its children.
    Tree.DeleteNode(X);
    // Removing X shifts a2 and a3 back, so child 2 of A is a3 again, at index 2.
    QCOMPARE(Tree.Index(FPage->Node(0, 2)), 2);
    // Deleting B takes b1 and b2 with it, and C moves from root index 2 to 1.
    Tree.DeleteNode(FPage->Node(1));
    QCOMPARE(FPage->Dump(), "A(a1,a2,a3) C(c1)");
    QCOMPARE(Tree.Index(FPage->Node(1)), 1);

    // Rows moved between parents keep their children.
    Tree.MoveTo(FPage->Node(1, 0), FPage->Node(0, 0), TVirtualTree::TAttachMode::After);
    QCOMPARE(FPage->Dump(), "A(a1,c1,a2,a3) C");
    // Moving C before A makes it the first root, and A keeps all four children.
    Tree.MoveTo(FPage->Node(1), FPage->Node(0), TVirtualTree::TAttachMode::Before);
    QCOMPARE(FPage->Dump(), "C A(a1,c1,a2,a3)");
    // The target a1 is A's own child, so the move would put A inside itself; the order stays
    // unchanged.
    Tree.MoveTo(FPage->Node(1), FPage->Node(1, 0), TVirtualTree::TAttachMode::After);
    QCOMPARE(FPage->Dump(), "C A(a1,c1,a2,a3)"); // never below itself

    // Clear removes every root and drops the focus as well.
    Tree.Clear();
    QCOMPARE(Tree.RootNodeCount(), 0);
    QCOMPARE(Tree.FocusedNode(), nullptr);
}

// Each row moves child From of A relative to child To, and Order is A's expected children
// afterwards. For example, "first after last" moves a1 after a3, giving a2,a3,a1. The last three
// rows place a2 where it already stands, so nothing changes.
void VirtualTreeTest::moveTo_data()
{
    QTest::addColumn<int>("From");
    QTest::addColumn<int>("To");
    QTest::addColumn<bool>("After");
    QTest::addColumn<QString>("Order");

    QTest::newRow("first after last") << 0 << 2 << true << "a2,a3,a1";
    QTest::newRow("last before first") << 2 << 0 << false << "a3,a1,a2";
    QTest::newRow("first after second") << 0 << 1 << true << "a2,a1,a3";
    QTest::newRow("onto the place it holds") << 1 << 0 << true << "a1,a2,a3";
    QTest::newRow("before its next sibling") << 1 << 2 << false << "a1,a2,a3";
    QTest::newRow("onto itself") << 1 << 1 << true << "a1,a2,a3";
}

void VirtualTreeTest::moveTo()
{
    QFETCH(int, From);
    QFETCH(int, To);
    QFETCH(bool, After);
    QFETCH(QString, Order);

    TVirtualTree &Tree = FPage->Tree;
    // The moved row is focused first, so the checks below show that focus and selection follow the
    // node rather than its old position.
    TVirtualNode *Moved = FPage->Node(0, From);
    Tree.SetFocusedNode(Moved);
    Tree.MoveTo(Moved, FPage->Node(0, To),
                After ? TVirtualTree::TAttachMode::After : TVirtualTree::TAttachMode::Before);
    // The commas in Order become spaces to match the one-node Dump format; note that replace
    // changes Order in place.
    QCOMPARE(FPage->Dump(FPage->Node(0)), Order.replace(',', ' '));
    QCOMPARE(Tree.FocusedNode(), Moved);
    QVERIFY(Tree.Selected(Moved));
}

void VirtualTreeTest::sortThroughCompare()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *B = FPage->Node(1);
    // The third argument sets the item's Value, giving B's children the values listed below.
    FPage->Add(B, "b3", 1);
    FPage->Add(B, "b4", 3);
    // b1 2, b2 4, b3 1, b4 3
    QList<int> Columns;
    // The handler records every column it is asked about and orders by Value only on column 1; on
    // any other column it reports every pair as equal.
    Tree.OnCompareNodes = [&](TVirtualNode *N1, TVirtualNode *N2, int Column) {
        Columns.append(Column);
        // Worked example: b3 (1) minus b1 (2) gives -1, so b3 comes before b1. Ascending values
        // 1,2,3,4 give b3,b1,b4,b2.
        return Column == 1 ? TTestPage::Item(N1)->Value - TTestPage::Item(N2)->Value : 0;
    };
    TVirtualNode *B2 = FPage->Node(1, 1);
    // The focused cell is set before sorting, so the checks after it show that the sort moves rows
    // without moving the focus to another row or column.
    Tree.SetFocusedNode(B2);
    Tree.SetFocusedColumn(1);

    Tree.Sort(B, 1);
    QCOMPARE(FPage->Dump(), "A(a1,a2,a3) B(b3,b1,b4,b2)");
    QVERIFY(!Columns.isEmpty());
    QVERIFY(std::all_of(Columns.begin(), Columns.end(), [](int c) { return c == 1; }));
    // The focus stays on the same row and cell.
    QCOMPARE(Tree.FocusedNode(), B2);
    QCOMPARE(Tree.FocusedColumn(), 1);
    // b2 now sits at row 3, and the view's current index must be its column-1 cell there.
    QCOMPARE(Tree.currentIndex(), IndexOf(B2, 1));
    QVERIFY(Tree.Selected(B2));

    // Equal rows keep their order; other levels are untouched.
    Tree.Sort(B, 0);
    QCOMPARE(FPage->Dump(), "A(a1,a2,a3) B(b3,b1,b4,b2)");
    // With a null parent only the roots are sorted. A's Value of 9 places it after B, and neither
    // group's children are reordered.
    FPage->Item(FPage->Node(0))->Value = 9;
    Tree.Sort(nullptr, 1);
    QCOMPARE(FPage->Dump(), "B(b3,b1,b4,b2) A(a1,a2,a3)");
}

void VirtualTreeTest::deletingTheFocusedRowLeavesNoFocus()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A2 = FPage->Node(0, 1);
    Tree.SetFocusedNode(A2);
    // Node(1,0) is b1; deleting another row leaves the focus on a2.
    Tree.DeleteNode(FPage->Node(1, 0)); // another row: the focus stays
    QCOMPARE(Tree.FocusedNode(), A2);
    // Deleting the focused row clears both focus and selection instead of moving them to a
    // neighbour.
    Tree.DeleteNode(A2);
    QCOMPARE(Tree.FocusedNode(), nullptr);
    QVERIFY(!Tree.selectionModel()->hasSelection());

    Tree.SetFocusedNode(FPage->Node(0, 0));
    // Deleting A also removes its focused child a1, so the focus clears; b1 was already gone,
    // leaving B(b2).
    Tree.DeleteNode(FPage->Node(0)); // the focused row's parent
    QCOMPARE(Tree.FocusedNode(), nullptr);
    QCOMPARE(FPage->Dump(), "B(b2)");
}

void VirtualTreeTest::clickFocusesTheCellAndHighlightsTheRow()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *B1 = FPage->Node(1, 0);
    // GetDisplayRect gives one cell's rectangle in viewport coordinates. Rows are expected to be
    // 22 pixels high, and the cell to start at column 2's left bound.
    const QRect Cell = Tree.GetDisplayRect(B1, 2);
    QCOMPARE(Cell.height(), 22);
    QCOMPARE(Cell.left(), Tree.ColumnBounds(2).left());
    // With OnEditing cleared, the click changes only focus and selection.
    Tree.OnEditing = nullptr; // clicks open nothing here
    QTest::mouseClick(Tree.viewport(), Qt::LeftButton, Qt::NoModifier, Cell.center());
    QCOMPARE(Tree.FocusedNode(), B1);
    QCOMPARE(Tree.FocusedColumn(), 2);
    QVERIFY(Tree.Selected(B1));
    const QModelIndexList Rows = Tree.selectionModel()->selectedRows();
    QCOMPARE(Rows.size(), 1);
    // Selecting one row selects one index in each of the three columns.
    QCOMPARE(Tree.selectionModel()->selectedIndexes().size(), 3); // the whole row

    // Focusing another row keeps the focused column; single selection.
    TVirtualNode *A = FPage->Node(0);
    // Moving focus to another row keeps focused column 2. Under single selection, the selection
    // moves from b1 to A.
    Tree.SetFocusedNode(A);
    QCOMPARE(Tree.FocusedColumn(), 2);
    QVERIFY(Tree.Selected(A));
    QVERIFY(!Tree.Selected(B1));
    // ClearSelection unselects A but leaves the focus on it.
    Tree.ClearSelection();
    QVERIFY(!Tree.Selected(A));
    QCOMPARE(Tree.FocusedNode(), A);
}

void VirtualTreeTest::arrowKeysMoveTheCellFocus()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A1 = FPage->Node(0, 0);
    // Keyboard focus is needed for QTest key clicks to reach the tree's key handling.
    Tree.setFocus();
    Tree.SetFocusedNode(A1);
    Tree.SetFocusedColumn(0);
    // Right moves the cell focus one column over; Down below moves to the next row and keeps the
    // column.
    QTest::keyClick(&Tree, Qt::Key_Right);
    QCOMPARE(Tree.FocusedColumn(), 1);
    QTest::keyClick(&Tree, Qt::Key_Right);
    QCOMPARE(Tree.FocusedColumn(), 2);
    QTest::keyClick(&Tree, Qt::Key_Down);
    QCOMPARE(Tree.FocusedNode(), FPage->Node(0, 1));
    QCOMPARE(Tree.FocusedColumn(), 2);
    // The columns follow their visual order after the user moved one.
    Tree.header()->moveSection(2, 1);
    QTest::keyClick(&Tree, Qt::Key_Left);
    QCOMPARE(Tree.FocusedColumn(), 0);
    // Moving sideways between cells keeps a2 as the selected row.
    QVERIFY(Tree.Selected(FPage->Node(0, 1)));
}

void VirtualTreeTest::rightClickRule_data()
{
    // true: a right click focuses and selects the clicked row; false: focus and selection stay on
    // the row focused before.
    QTest::addColumn<bool>("Select");
    QTest::newRow("right click selects") << true;
    QTest::newRow("right click keeps the focus") << false;
}

void VirtualTreeTest::rightClickRule()
{
    QFETCH(bool, Select);
    TVirtualTree &Tree = FPage->Tree;
    Tree.SetRightClickSelect(Select);
    TVirtualNode *A1 = FPage->Node(0, 0);
    TVirtualNode *B2 = FPage->Node(1, 1);
    Tree.SetFocusedNode(A1);
    int Menus = 0;
    // CustomContextMenu turns context menu events into customContextMenuRequested signals, which
    // Menus counts.
    Tree.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&Tree, &QWidget::customContextMenuRequested, &Tree, [&] { ++Menus; });
    const QPoint Pos = Tree.GetDisplayRect(B2, 1).center();
    // The click applies the right-click rule, and a context menu event is then sent by hand.
    // Together they must yield exactly one menu request.
    QTest::mouseClick(Tree.viewport(), Qt::RightButton, Qt::NoModifier, Pos);
    QContextMenuEvent Menu(QContextMenuEvent::Mouse, Pos, Tree.viewport()->mapToGlobal(Pos));
    QApplication::sendEvent(Tree.viewport(), &Menu);
    QCOMPARE(Menus, 1);
    QCOMPARE(Tree.FocusedNode(), Select ? B2 : A1);
    QVERIFY(Tree.Selected(Select ? B2 : A1));
    // A right click must never open a cell editor.
    QVERIFY(!Tree.IsEditing());
}

// Drop chooses between ending the drag with a drop at Pos and only passing over Pos.
bool VirtualTreeTest::DragTo(const QPoint &Pos, bool Ctrl, bool Drop)
{
    return SendDrag(&FPage->Tree, Pos, Ctrl, Drop);
}

void VirtualTreeTest::dragOverAndDrop_data()
{
    // Rule of the test page: an item may go onto an item of its own group;
    // a group may go anywhere while Ctrl is held.
    QTest::addColumn<int>("DragTop");
    QTest::addColumn<int>("DragSub");
    QTest::addColumn<int>("TargetTop"); // -1: empty space below the rows
    QTest::addColumn<int>("TargetSub");
    QTest::addColumn<bool>("Ctrl");
    QTest::addColumn<bool>("Accepted");

    // A DragSub or TargetSub of -1 picks the top-level row itself, as the row names show. Example:
    // "item onto a sibling" drags a1 onto a3; both have parent A, so the handler accepts.
    QTest::newRow("item onto a sibling") << 0 << 0 << 0 << 2 << false << true;
    QTest::newRow("item onto another group's item") << 0 << 0 << 1 << 0 << false << false;
    QTest::newRow("item onto empty space") << 0 << 0 << -1 << -1 << false << false;
    QTest::newRow("group without Ctrl") << 1 << -1 << 0 << -1 << false << false;
    QTest::newRow("group with Ctrl onto a row") << 1 << -1 << 0 << 1 << true << true;
    QTest::newRow("group with Ctrl onto empty space") << 1 << -1 << -1 << -1 << true << true;
}

void VirtualTreeTest::dragOverAndDrop()
{
    QFETCH(int, DragTop);
    QFETCH(int, DragSub);
    QFETCH(int, TargetTop);
    QFETCH(int, TargetSub);
    QFETCH(bool, Ctrl);
    QFETCH(bool, Accepted);

    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *Dragged = FPage->Node(DragTop, DragSub);
    // A negative TargetTop means empty space. The point then sits 20 pixels in from the left and 5
    // pixels above the viewport's bottom.
    TVirtualNode *Target = TargetTop < 0 ? nullptr : FPage->Node(TargetTop, TargetSub);
    const QPoint Pos = Target ? Tree.GetDisplayRect(Target, 1).center()
                              : QPoint(20, Tree.viewport()->height() - 5);
    // Guards the setup: a node lies under Pos exactly when a target row is expected.
    QVERIFY(!Tree.NodeAt(Pos) == !Target);
    Tree.SetFocusedNode(Dragged);

    QList<std::tuple<TVirtualNode *, TVirtualNode *, bool>> Asked;
    QList<std::pair<TVirtualNode *, bool>> Dropped;
    bool TargetSeenDuringDrop = false;
    // Page rule: a top-level row is accepted only while Ctrl is held. An item is accepted only
    // onto a row with the same parent, so a null target refuses it.
    Tree.OnDragOver = [&](TVirtualNode *D, TVirtualNode *T, bool C) {
        Asked.append({D, T, C});
        if (Tree.GetNodeLevel(D) == 0)
            return C;
        return T && Tree.NodeParent(T) == Tree.NodeParent(D);
    };
    Tree.OnDragDrop = [&](TVirtualNode *T, bool C) {
        Dropped.append({T, C});
        // Records whether, during the drop call, the tree exposes the same target and Ctrl state
        // that it passes to the handler.
        TargetSeenDuringDrop = Tree.DropTargetNode() == T && Tree.DragCtrlHeld() == C;
    };

    // The first pass only drags over. The handler is asked with the exact dragged node, target and
    // Ctrl state, nothing is dropped, and the remembered target is cleared once the drag leaves.
    QCOMPARE(DragTo(Pos, Ctrl, false), Accepted);
    QVERIFY(!Asked.isEmpty());
    QCOMPARE(Asked.last(), std::make_tuple(Dragged, Target, Ctrl));
    QVERIFY(Dropped.isEmpty());
    QCOMPARE(Tree.DropTargetNode(), nullptr); // forgotten when the drag left

    // The second pass drops; OnDragDrop runs once, and only when OnDragOver accepted.
    QCOMPARE(DragTo(Pos, Ctrl, true), Accepted);
    if (Accepted) {
        QCOMPARE(Dropped.size(), 1);
        QCOMPARE(Dropped[0], std::make_pair(Target, Ctrl));
        QVERIFY(TargetSeenDuringDrop);
    } else {
        QVERIFY(Dropped.isEmpty());
    }
    // The tree only reports the drop; moving rows is left to the handler, which here moves
    // nothing.
    QCOMPARE(FPage->Dump(), "A(a1,a2,a3) B(b1,b2)"); // the tree moves nothing itself
    QCOMPARE(Tree.DropTargetNode(), nullptr);
}

void VirtualTreeTest::foreignDragIsRefused()
{
    TVirtualTree &Tree = FPage->Tree;
    Tree.SetFocusedNode(FPage->Node(0, 0));
    int Asked = 0;
    // The comma expression counts each call and then accepts.
    Tree.OnDragOver = [&](TVirtualNode *, TVirtualNode *, bool) { return ++Asked, true; };
    // Rows of another tree, and plain text, are not ours.
    TTestPage Other;
    Other.Fill();
    // mimeData for an empty index list from another page's model: data from a different tree
    // instance.
    std::unique_ptr<QMimeData> Mime(Other.Tree.model()->mimeData({}));
    const QPoint Pos = Tree.GetDisplayRect(FPage->Node(0, 1), 0).center();
    QDragEnterEvent Enter(Pos, Qt::MoveAction, Mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Tree.viewport(), &Enter);
    // Both the other tree's data and plain text are refused before OnDragOver is ever consulted.
    QVERIFY(!Enter.isAccepted());
    QMimeData Text;
    Text.setText("a1");
    QDropEvent Drop(Pos, Qt::MoveAction, &Text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Tree.viewport(), &Drop);
    QVERIFY(!Drop.isAccepted());
    QCOMPARE(Asked, 0);
}

void VirtualTreeTest::dragStartAsksDragAllowed_data()
{
    QTest::addColumn<bool>("Handler");
    QTest::newRow("with a handler") << true;
    QTest::newRow("without a handler no drag starts") << false;
}

void VirtualTreeTest::dragStartAsksDragAllowed()
{
    QFETCH(bool, Handler);
    TVirtualTree &Tree = FPage->Tree;
    // Editing is off, so the press on a2 only focuses it.
    Tree.OnEditing = nullptr;
    QList<TVirtualNode *> Asked;
    if (Handler)
        Tree.OnDragAllowed = [&](TVirtualNode *Node) { return Asked.append(Node), true; };
    TVirtualNode *A2 = FPage->Node(0, 1);
    const QPoint From = Tree.GetDisplayRect(A2, 1).center();
    // Offscreen, the drag itself returns at once; what matters is who starts it.
    QTest::mousePress(Tree.viewport(), Qt::LeftButton, Qt::NoModifier, From);
    // The first move enters the dragging state, the next one starts the drag.
    for (int Dy : {10, 30}) {
        const QPointF To = From + QPoint(0, Dy);
        QMouseEvent Move(QEvent::MouseMove, To, Tree.viewport()->mapToGlobal(To), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Tree.viewport(), &Move);
    }
    QTest::mouseRelease(Tree.viewport(), Qt::LeftButton, Qt::NoModifier, From + QPoint(0, 30));
    // With a handler, Asked must hold a2 exactly once, and without one it must stay empty; no row
    // moves in either case.
    QCOMPARE(Tree.FocusedNode(), A2);
    QCOMPARE(Asked, Handler ? QList<TVirtualNode *>{A2} : QList<TVirtualNode *>{});
    QCOMPARE(FPage->Dump(), "A(a1,a2,a3) B(b1,b2)");
}

void VirtualTreeTest::mainColumnTakesTheRest()
{
    TVirtualTree &Tree = FPage->Tree;
    // At each of three widths, column 0 must fill exactly the viewport width left over by columns
    // 1 and 2.
    for (int Width : {500, 700, 350}) {
        Tree.resize(Width, 300);
        // Lets the resize and the header relayout take effect before measuring.
        QApplication::processEvents();
        const int Rest = Tree.viewport()->width() - Tree.header()->sectionSize(1)
                         - Tree.header()->sectionSize(2);
        QCOMPARE(Tree.header()->sectionSize(0), Rest);
    }
    // Column 1 stays 80 pixels wide, sections are movable, and column 0 stays user-resizable
    // although it fills the rest.
    QCOMPARE(Tree.header()->sectionSize(1), 80);
    QVERIFY(Tree.header()->sectionsMovable());
    QCOMPARE(Tree.header()->sectionResizeMode(0), QHeaderView::Interactive);
    // The model supplies column 1's header text and right-aligns its cells.
    QCOMPARE(Tree.model()->headerData(1, Qt::Horizontal).toString(), "Длит.");
    QCOMPARE(Tree.model()->data(IndexOf(FPage->Node(0, 0), 1), Qt::TextAlignmentRole)
                 .value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
}

void VirtualTreeTest::updateGuardEndsOnEveryPath()
{
    TVirtualTree &Tree = FPage->Tree;
    {
        // Guards nest: updates stay disabled until the outermost guard ends.
        TTreeUpdateGuard Outer(&Tree);
        {
            TTreeUpdateGuard Inner(&Tree);
            QVERIFY(!Tree.updatesEnabled());
        }
        QVERIFY(!Tree.updatesEnabled());
    }
    QVERIFY(Tree.updatesEnabled());
    // An exception leaving the guard's scope still re-enables updates, because the destructor runs
    // during unwinding.
    try {
        TTreeUpdateGuard Guard(&Tree);
        throw std::runtime_error("model refused");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(Tree.updatesEnabled());
}

void VirtualTreeTest::focusInsideABatchIsSeenAtOnceAndScrolledToAtItsEnd()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *Last = nullptr;
    {
        TTreeUpdateGuard Guard(&Tree);
        // Sixty new roots, each focused as it is added, must read back at once even though
        // painting is held off.
        for (int i = 0; i < 60; ++i) {
            Last = FPage->Add(nullptr, QStringLiteral("G%1").arg(i));
            Tree.SetFocusedNode(Last);
            // The pages read the focus back at once to decide what comes next.
            QCOMPARE(Tree.FocusedNode(), Last);
            QVERIFY(Tree.Selected(Last));
        }
        // A focused column set inside the batch also reads back at once.
        Tree.SetFocusedColumn(1);
        QCOMPARE(Tree.FocusedColumn(), 1);
    }
    QCOMPARE(Tree.FocusedNode(), Last);
    const QRect Row = Tree.GetDisplayRect(Last, 1);
    QVERIFY(!Row.isEmpty());
    // Once the guard ends, the last focused row's column-1 cell must lie wholly inside the
    // viewport, so ending the batch scrolls to the focus.
    QVERIFY2(Tree.viewport()->rect().contains(Row), "the focused row was not scrolled into view");

    // A focus cleared inside a batch stays cleared.
    {
        TTreeUpdateGuard Guard(&Tree);
        // Deleting the focused row inside the batch clears the focus at once, and ending the guard
        // does not bring it back.
        Tree.DeleteNode(Last);
        QCOMPARE(Tree.FocusedNode(), nullptr);
    }
    QCOMPARE(Tree.FocusedNode(), nullptr);
}

void VirtualTreeTest::rebuildAnnouncesOneResetAndKeepsTheStateSetInside()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *B = FPage->Node(1);
    // A is collapsed and b2 focused before the rebuild, so the checks inside show that this state
    // carries into it.
    Tree.Expand(FPage->Node(0), false);
    Tree.SetFocusedNode(FPage->Node(1, 1)); // b2
    // The spies count reset and insert signals across the whole rebuild.
    QSignalSpy Resets(Tree.model(), &QAbstractItemModel::modelReset);
    QSignalSpy Inserts(Tree.model(), &QAbstractItemModel::rowsInserted);
    TVirtualNode *C = nullptr, *C2 = nullptr, *D = nullptr;
    {
        // Between BeginRebuild and EndRebuild, structure changes emit no row inserts; the checks
        // below expect the batch to be announced as a single modelReset.
        Tree.BeginRebuild();
        QVERIFY(!Tree.updatesEnabled()); // nothing is painted from stale rows
        // Rows that stay keep what the view had.
        QCOMPARE(Tree.FocusedNode(), FPage->Node(1, 1));
        QVERIFY(!Tree.Expanded(FPage->Node(0)));
        QVERIFY(Tree.Expanded(B));
        // A is removed, C is added with two children and D with one, and D is collapsed.
        Tree.DeleteNode(FPage->Node(0));
        C = FPage->Add(nullptr, "C");
        FPage->Add(C, "c1");
        C2 = FPage->Add(C, "c2");
        D = FPage->Add(nullptr, "D");
        FPage->Add(D, "d1");
        Tree.Expand(D, false);
        Tree.SetFocusedNode(C2);
        QCOMPARE(Tree.FocusedNode(), C2);
        QVERIFY(Tree.Selected(C2));
        QVERIFY(Tree.Expanded(C));
        // A pending focus that goes with its row leaves no focus behind.
        Tree.SetFocusedNode(D);
        // Focus moves to D and D is then deleted, so the pending focus is dropped instead of
        // pointing at a removed row.
        Tree.DeleteNode(D);
        QCOMPARE(Tree.FocusedNode(), nullptr);
        // The final focus, set before EndRebuild, must survive the reset.
        Tree.SetFocusedNode(C2);
        Tree.EndRebuild();
    }
    QVERIFY(Tree.updatesEnabled());
    // Exactly one reset and no rowsInserted, although rows were added inside the rebuild.
    QCOMPARE(Resets.size(), 1);
    QCOMPARE(Inserts.size(), 0);
    QCOMPARE(FPage->Dump(), "B(b1,b2) C(c1,c2)");
    QVERIFY(Tree.Expanded(B));
    QVERIFY(Tree.Expanded(C));
    QCOMPARE(Tree.FocusedNode(), C2);
    QVERIFY(Tree.Selected(C2));
    // After the reset, currentIndex is restored to C2's cell in the focused column, and C2 is
    // scrolled into view.
    QCOMPARE(Tree.currentIndex(), IndexOf(C2, Tree.FocusedColumn()));
    QVERIFY(Tree.viewport()->rect().contains(Tree.GetDisplayRect(C2, 0).center()));
}

void VirtualTreeTest::textsFollowTheModel()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A1 = FPage->Node(0, 0);
    // Column 1 shows Value followed by a unit suffix; a1's Value of 3 gives "3 с".
    QCOMPARE(Tree.model()->data(IndexOf(A1, 1)).toString(), "3 с");
    // data() reads Value at call time, so 12 shows at once without any signal.
    FPage->Item(A1)->Value = 12; // nothing cached: the next paint asks again
    QCOMPARE(Tree.model()->data(IndexOf(A1, 1)).toString(), "12 с");
    QSignalSpy Changed(Tree.model(), &QAbstractItemModel::dataChanged);
    // RepaintNode announces one dataChanged covering the row from column 0 to column 2.
    Tree.RepaintNode(A1);
    QCOMPARE(Changed.size(), 1);
    QCOMPARE(Changed[0][0].toModelIndex(), IndexOf(A1, 0));
    QCOMPARE(Changed[0][1].toModelIndex(), IndexOf(A1, 2));
    // Pictures are optional per cell.
    QVERIFY(!Tree.model()->data(IndexOf(A1, 0), Qt::DecorationRole).isValid());
    Tree.OnGetImage = [](TVirtualNode *, int Column) {
        return Column == 0 ? QIcon(QPixmap(16, 16)) : QIcon();
    };
    QVERIFY(Tree.model()->data(IndexOf(A1, 0), Qt::DecorationRole).isValid());
    QVERIFY(!Tree.model()->data(IndexOf(A1, 1), Qt::DecorationRole).isValid());
}

QTEST_MAIN(VirtualTreeTest)
#include "VirtualTreeTest.moc"
