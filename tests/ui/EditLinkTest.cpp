// In-place editing through edit links on a small tree: one click opens the
// editor of the cell, Enter and the focus leaving store, Escape stores nothing.

#include "TestSupport.h"
#include "TestTreePage.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>

// Each test builds a fresh page and filled tree in init; the helpers click cells by their
// displayed rectangles and find the open editor among the viewport's children.
class EditLinkTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickOpensSpinOverWholeColumn();
    void endingTheEdit_data();
    void endingTheEdit();
    void textEditorStartsWithBareName_data();
    void textEditorStartsWithBareName();
    void f2GoesThroughTheEditingDecision();
    void clickOutsideFocusedCellOpensNothing();
    void datePickerShowsRussianGenitive();
    void oneEditPerTree();
    void deletingTheEditedRowCancels();
    void endedEditRepaintsOtherRows();
    void editorFollowsItsCell();

private:
    void ClickCell(TVirtualNode *Node, int Column);
    template <class T>
    T *Editor() const
    {
        // Returns the first visible control of type T; a control that ended its edit can stay a
        // child until deferred deletion, so this check keeps it from being returned.
        for (T *W : FPage->Tree.viewport()->findChildren<T *>())
            if (W->isVisible())
                return W;
        return nullptr;
    }

    // Created before the page in init and reset after it in cleanup, so the page never outlives
    // its prompts.
    std::unique_ptr<TTestPrompts> FPrompts;
    std::unique_ptr<TTestPage> FPage;
    // A child of the tree, so it is destroyed with FPage and needs no reset of its own.
    QWidget *FOther = nullptr;
};

void EditLinkTest::init()
{
    FPrompts = std::make_unique<TTestPrompts>();
    FPage = std::make_unique<TTestPage>();
    FPage->Fill();
    FPage->Tree.show();
    FPage->Tree.activateWindow();
    // Waiting for activation lets the later hasFocus checks pass.
    QVERIFY(QTest::qWaitForWindowActive(&FPage->Tree));
    // Somewhere else to put the focus, inside the same window.
    FOther = new QLineEdit(&FPage->Tree);
    // One pixel in the corner, so it covers no cell that a test clicks.
    FOther->setGeometry(0, 0, 1, 1);
    FOther->show();
}

void EditLinkTest::cleanup()
{
    FPage.reset();
    FPrompts.reset();
}

void EditLinkTest::ClickCell(TVirtualNode *Node, int Column)
{
    // An empty rectangle means the cell is not shown, so there would be no point to click.
    const QRect Cell = FPage->Tree.GetDisplayRect(Node, Column);
    QVERIFY(!Cell.isEmpty());
    QTest::mouseClick(FPage->Tree.viewport(), Qt::LeftButton, Qt::NoModifier, Cell.center());
}

void EditLinkTest::clickOpensSpinOverWholeColumn()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A2 = FPage->Node(0, 1);
    ClickCell(A2, 1);
    QCOMPARE(Tree.FocusedNode(), A2);
    QCOMPARE(Tree.FocusedColumn(), 1);
    QVERIFY(Tree.IsEditing());
    auto *Spin = Editor<TqsSpinEdit>();
    QVERIFY(Spin);
    // 5 is a2's stored value; it is selected, so typed digits replace it.
    QCOMPARE(Spin->Position(), 5);
    QCOMPARE(Spin->Suffix(), QStringLiteral(" с"));
    QTRY_VERIFY(Spin->Edit()->hasFocus());
    QCOMPARE(Spin->Edit()->selectedText(), "5");

    const QRect Cell = Tree.GetDisplayRect(A2, 1);
    const QRect Column = Tree.ColumnBounds(1);
    // The spin spans the whole column, not only the cell's text area, starts at the cell's top,
    // and keeps the line edit's natural height instead of the row height.
    QCOMPARE(Spin->geometry().left(), Column.left());
    QCOMPARE(Spin->geometry().width(), Column.width());
    QCOMPARE(Spin->geometry().top(), Cell.top());
    QCOMPARE(Spin->height(), Spin->Edit()->sizeHint().height());

    // A narrow column: still the whole column, still the natural height.
    Tree.header()->resizeSection(1, 40);
    // The editor follows the section resize asynchronously, hence the retrying comparison.
    QTRY_COMPARE(Spin->geometry().width(), 40);
    QCOMPARE(Spin->geometry().left(), Tree.ColumnBounds(1).left());
    QCOMPARE(Spin->height(), Spin->Edit()->sizeHint().height());
}

void EditLinkTest::endingTheEdit_data()
{
    QTest::addColumn<QString>("Ending");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<int>("Stored");
    QTest::addColumn<int>("Edited");

    // 40 is clamped to the maximum 15 and 0 rises to the minimum 1; an empty box keeps 5; Edited
    // counts stored edits, and Escape leaves it at 0.
    QTest::newRow("Enter stores, clamped to Max") << "enter" << "40" << 15 << 1;
    QTest::newRow("Enter with 0 stores Min") << "enter" << "0" << 1 << 1;
    QTest::newRow("Enter with an empty box keeps") << "enter" << "" << 5 << 1;
    QTest::newRow("focus leaving stores") << "focusout" << "12" << 12 << 1;
    QTest::newRow("click on another cell stores") << "click" << "9" << 9 << 1;
    QTest::newRow("Escape stores nothing") << "escape" << "12" << 5 << 0;
}

void EditLinkTest::endingTheEdit()
{
    QFETCH(QString, Ending);
    QFETCH(QString, Typed);
    QFETCH(int, Stored);
    QFETCH(int, Edited);

    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A2 = FPage->Node(0, 1);
    ClickCell(A2, 1);
    auto *Spin = Editor<TqsSpinEdit>();
    QVERIFY(Spin);
    QPointer<TqsSpinEdit> Control(Spin);
    QTRY_VERIFY(Spin->Edit()->hasFocus());
    QTest::keyClick(Spin->Edit(), Qt::Key_Backspace); // clears the selected text
    TypeText(Spin->Edit(), Typed);

    // Enter and Escape end through the edit's keys, focusout moves the focus within the window,
    // and click ends by clicking another cell.
    if (Ending == "enter")
        QTest::keyClick(Spin->Edit(), Qt::Key_Return);
    else if (Ending == "escape")
        QTest::keyClick(Spin->Edit(), Qt::Key_Escape);
    else if (Ending == "focusout")
        FOther->setFocus();
    else
        ClickCell(FPage->Node(1), 2); // a refused cell: nothing new opens

    QTRY_VERIFY(!Tree.IsEditing());
    QCOMPARE(FPage->Item(A2)->Value, Stored);
    QCOMPARE(FPage->Edited, Edited);
    QCOMPARE(FPrompts->Beeps, 0);
    QTRY_VERIFY(Control.isNull()); // the link took its control with it
    // Enter and Escape hand the focus back to the tree; the other endings put it elsewhere, so it
    // is not checked for them.
    if (Ending == "enter" || Ending == "escape")
        QVERIFY(Tree.hasFocus());
}

void EditLinkTest::textEditorStartsWithBareName_data()
{
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<bool>("Escape");
    QTest::addColumn<QStringList>("NewTexts");
    QTest::addColumn<QString>("Name");

    // Typing over the selected "A" makes the handler receive the untrimmed text, while the item's
    // name is stored without the trailing space.
    QTest::newRow("changed text arrives") << "Группа 1 " << false << QStringList{"Группа 1 "}
                                          << "Группа 1";
    // Enter on an unchanged text sends no new text, yet still counts as an ended edit in Edited.
    QTest::newRow("unchanged text stores nothing") << "" << false << QStringList{} << "A";
    QTest::newRow("Escape stores nothing") << "Z" << true << QStringList{} << "A";
}

void EditLinkTest::textEditorStartsWithBareName()
{
    QFETCH(QString, Typed);
    QFETCH(bool, Escape);
    QFETCH(QStringList, NewTexts);
    QFETCH(QString, Name);

    TVirtualNode *A = FPage->Node(0);
    QCOMPARE(FPage->Tree.OnGetText(A, 0), "A (3)");
    ClickCell(A, 0);
    auto *Edit = Editor<QLineEdit>();
    QVERIFY(Edit);
    QCOMPARE(Edit->text(), "A"); // the prepare hook replaced "A (3)"
    QTRY_VERIFY(Edit->hasFocus());
    QCOMPARE(Edit->selectedText(), "A");
    // The editor covers the cell's text, right of the tree lines and the picture.
    const QRect Cell = FPage->Tree.GetDisplayRect(A, 0);
    QCOMPARE(Edit->geometry(), FPage->Tree.GetTextRect(A, 0));
    QCOMPARE(Edit->geometry().right(), Cell.right());
    // 16 pixels or more from the cell's left edge leave room for the tree lines and the picture.
    QVERIFY(Edit->geometry().left() >= Cell.left() + 16);
    if (!Typed.isEmpty())
        TypeText(Edit, Typed);
    QTest::keyClick(Edit, Escape ? Qt::Key_Escape : Qt::Key_Return);
    // No retry is needed: the text editor has ended once the key has been handled.
    QVERIFY(!FPage->Tree.IsEditing());
    QCOMPARE(FPage->NewTexts, NewTexts);
    QCOMPARE(FPage->Item(A)->Name, Name);
    QCOMPARE(FPage->Edited, Escape ? 0 : 1);
}

void EditLinkTest::f2GoesThroughTheEditingDecision()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *B = FPage->Node(1);
    Tree.setFocus();
    Tree.SetFocusedNode(B);
    Tree.SetFocusedColumn(1);
    // Cleared so that only this F2's request to edit is counted.
    FPage->EditingAsked.clear();
    QTest::keyClick(&Tree, Qt::Key_F2);
    QCOMPARE(FPage->EditingAsked.size(), 1);
    QCOMPARE(FPage->EditingAsked[0], std::make_pair(B, 1));
    // The request is recorded even though it is refused.
    QVERIFY(!Tree.IsEditing()); // refused: group rows have no duration

    TVirtualNode *B1 = FPage->Node(1, 0);
    Tree.SetFocusedNode(B1);
    QTest::keyClick(&Tree, Qt::Key_F2);
    QVERIFY(Tree.IsEditing());
    QCOMPARE(Tree.EditedNode(), B1);
    QCOMPARE(Tree.EditedColumn(), 1);
    QVERIFY(Editor<TqsSpinEdit>());
}

void EditLinkTest::clickOutsideFocusedCellOpensNothing()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A = FPage->Node(0);
    Tree.SetFocusedNode(A);
    Tree.SetFocusedColumn(0);
    FPage->EditingAsked.clear();
    // The expand button lies outside the cell as displayed.
    const QRect Cell = Tree.GetDisplayRect(A, 0);
    // Half an indentation left of the displayed cell falls on the expand button.
    QTest::mouseClick(Tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(Cell.left() - Tree.indentation() / 2, Cell.center().y()));
    QVERIFY(FPage->EditingAsked.isEmpty());
    QVERIFY(!Tree.IsEditing());
    // Below the last row: no row under the mouse, the focused cell is elsewhere.
    QTest::mouseClick(Tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, Tree.viewport()->height() - 5));
    QVERIFY(FPage->EditingAsked.isEmpty());
    QVERIFY(!Tree.IsEditing());
}

void EditLinkTest::datePickerShowsRussianGenitive()
{
    TVirtualNode *B2 = FPage->Node(1, 1);
    // Set on the item before opening, so the picker starts from this date.
    FPage->Item(B2)->Date = QDate(2000, 12, 16);
    ClickCell(B2, 2);
    auto *Picker = Editor<QDateTimeEdit>();
    QVERIFY(Picker);
    QCOMPARE(Picker->text(), QStringLiteral("16 декабря"));
    // Like the spin, the picker starts at the column's left bound.
    QCOMPARE(Picker->geometry().left(), FPage->Tree.ColumnBounds(2).left());
    QTRY_VERIFY(Picker->hasFocus());
    Picker->setDate(QDate(2000, 2, 29)); // 2000 is a leap year
    QCOMPARE(Picker->text(), QStringLiteral("29 февраля"));
    QTest::keyClick(Picker, Qt::Key_Return);
    QVERIFY(!FPage->Tree.IsEditing());
    QCOMPARE(FPage->Item(B2)->Date, QDate(2000, 2, 29));
}

void EditLinkTest::oneEditPerTree()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A1 = FPage->Node(0, 0);
    TVirtualNode *B1 = FPage->Node(1, 0);
    ClickCell(A1, 1);
    auto *First = Editor<TqsSpinEdit>();
    QVERIFY(First);
    First->SetPosition(11);
    QVERIFY(Tree.EditNode(B1, 1));
    QCOMPARE(FPage->Item(A1)->Value, 11); // the first edit ended and stored
    QCOMPARE(FPage->Edited, 1);
    QCOMPARE(Tree.EditedNode(), B1);
    QCOMPARE(Tree.viewport()->findChildren<TqsSpinEdit *>().size() - 1,
             1); // the first control only waits for its deferred deletion
    QTRY_COMPARE(Tree.viewport()->findChildren<TqsSpinEdit *>().size(), 1);
}

void EditLinkTest::deletingTheEditedRowCancels()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A = FPage->Node(0);
    ClickCell(FPage->Node(0, 2), 1);
    QVERIFY(Tree.IsEditing());
    Editor<TqsSpinEdit>()->SetPosition(14);
    // Deleting the parent takes the edited row with it; the edit is cancelled, so 14 is never
    // stored and Edited stays 0.
    Tree.DeleteNode(A);
    QVERIFY(!Tree.IsEditing());
    QCOMPARE(FPage->Edited, 0);
    QCOMPARE(FPage->Items[3]->Value, 7); // a3 unchanged
    QCOMPARE(FPage->Dump(), "B(b1,b2)");
}

void EditLinkTest::endedEditRepaintsOtherRows()
{
    // The group row shows a value its items feed (here: their count; on the
    // cycles page: the length), so it must be painted again after an edit.
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *A = FPage->Node(0);
    int GroupTexts = 0;
    auto PageText = Tree.OnGetText;
    // Wraps the page's text callback to count how often the group row A is asked for text, while
    // still returning the page's own texts.
    Tree.OnGetText = [&](TVirtualNode *Node, int Column) {
        GroupTexts += Node == A;
        return PageText(Node, Column);
    };
    ClickCell(FPage->Node(0, 1), 1);
    auto *Spin = Editor<TqsSpinEdit>();
    QVERIFY(Spin);
    QTest::qWait(50); // the editor has been painted
    // Reset after the editor has been painted, so only requests that follow the edit are counted.
    GroupTexts = 0;
    // Up raises the value, so the edit has something to store.
    QTest::keyClick(Spin->Edit(), Qt::Key_Up);
    FOther->setFocus(); // the tree gets no focus back, which would repaint it all
    QTRY_VERIFY(!Tree.IsEditing());
    QTRY_VERIFY(GroupTexts > 0);
}

void EditLinkTest::editorFollowsItsCell()
{
    TVirtualTree &Tree = FPage->Tree;
    TVirtualNode *B = FPage->Node(1);
    // Thirty more rows under B make the tree tall enough to scroll.
    for (int i = 0; i < 30; ++i)
        FPage->Add(B, QStringLiteral("b%1").arg(i + 3));
    TVirtualNode *A3 = FPage->Node(0, 2);
    ClickCell(A3, 1);
    auto *Spin = Editor<TqsSpinEdit>();
    QVERIFY(Spin);
    // Scrolling by 2 moves the cell, and the spin has to follow it to the cell's new top.
    Tree.verticalScrollBar()->setValue(2);
    QTRY_COMPARE(Spin->y(), Tree.GetDisplayRect(A3, 1).top());
    Tree.header()->moveSection(1, 0); // the duration column moves to the left
    QTRY_COMPARE(Spin->x(), Tree.ColumnBounds(1).left());
    // Once its column is the first section, the editor starts at x = 0 and keeps the column's
    // width.
    QCOMPARE(Spin->x(), 0);
    QCOMPARE(Spin->width(), Tree.ColumnBounds(1).width());
}

QTEST_MAIN(EditLinkTest)
#include "EditLinkTest.moc"
