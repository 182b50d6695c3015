// The five item commands: their states follow the active page and its focused
// row (the document's changes, the pages' current rows and the tab), their
// execution calls the page operations, and the add-sub-item lists offer
// phases, cycles, day plans or week plans to choose from.

#include "ui/MainForm.h"

#include "document/ProjectDocument.h"
#include "ui/ErrorReport.h"
#include "ui/MenuCaption.h"
#include "ui/Prompts.h"
#include "ui/pages/Page.h"
#include "ui/tree/VirtualTree.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace {

// The context menu's access key of each item command, whatever the page; none
// of them is taken by another entry of the menu (in each language).
QChar AccessKeyOf(TItemCommand Command)
{
    const auto Key = [](const char *Letter) {
        return QCoreApplication::translate("TItemCommandKeys", Letter).at(0);
    };
    switch (Command) {
    case TItemCommand::AddItem:
        return Key(QT_TRANSLATE_NOOP("TItemCommandKeys", "в")); // Но&вый
    case TItemCommand::CloneItem:
        return Key(QT_TRANSLATE_NOOP("TItemCommandKeys", "п")); // Ко&пировать
    case TItemCommand::DeleteItem:
        return Key(QT_TRANSLATE_NOOP("TItemCommandKeys", "и")); // &Исключить
    case TItemCommand::AddSubItem:
        return Key(QT_TRANSLATE_NOOP("TItemCommandKeys", "а")); // Нов&ая
    case TItemCommand::DeleteSubItem:
        return Key(QT_TRANSLATE_NOOP("TItemCommandKeys", "ю")); // Искл&ючить
    }
    return QChar();
}

} // namespace

void TMainForm::CreateItemCommands()
{
    btnAddSubItem = qobject_cast<QToolButton *>(tbMain->widgetForAction(actAddSubItem));

    for (TPage *Page : Pages())
        connect(Page->SubItemList(), &QMenu::aboutToShow, this,
                [this, Page] { FillSubItemChoices(Page->SubItemList(), Page); });

    const std::pair<QAction *, void (TPage::*)()> Executes[] = {
        {actAddItem, &TPage::AddItem},
        {actCloneItem, &TPage::CloneFocusedItem},
        {actDeleteItem, &TPage::DeleteFocusedItem},
        {actDeleteSubItem, &TPage::DeleteFocusedSubItem},
    };
    for (const auto &[Action, Execute] : Executes)
        connect(Action, &QAction::triggered, this, [this, Action, Execute] {
            RunItemCommand(Action, [this, Execute] { (ActivePage()->*Execute)(); });
        });
    // Executing the add-sub-item action itself does nothing: the choice in its list adds.

    connect(pgcPages, &QTabWidget::currentChanged, this, &TMainForm::pgcPagesChange);
    // Bursts of changes (a drag moving rows, a project opening) end in one update.
    FIdleUpdate = new QTimer(this);
    FIdleUpdate->setSingleShot(true);
    FIdleUpdate->setInterval(0);
    connect(FIdleUpdate, &QTimer::timeout, this, &TMainForm::UpdateItemCommands);
    // What the commands read: the project (an edit, undo or redo changes rows
    // and usage counts) and each page's focused row.
    connect(FDocument.get(), &TProjectDocument::changed, this, &TMainForm::ScheduleItemUpdate);
    for (TPage *Page : Pages()) {
        connect(Page->View()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TMainForm::ScheduleItemUpdate);
        // Insert and Delete on a tree run the commands of its row.
        Page->View()->installEventFilter(this);
    }
    // Their hints echo in the status bar as the tooltip shows.
    for (QAction *Action : ItemActions())
        tbMain->widgetForAction(Action)->installEventFilter(this);
    UpdateItemCommands();
}

TPage *TMainForm::ActivePage() const
{
    const std::array<TPage *, 4> All = Pages();
    const int Tab = std::clamp(pgcPages->currentIndex(), 0, static_cast<int>(All.size()) - 1);
    return All[static_cast<std::size_t>(Tab)];
}

std::array<QAction *, 5> TMainForm::ItemActions() const
{
    return {actAddItem, actCloneItem, actDeleteItem, actAddSubItem, actDeleteSubItem};
}

void TMainForm::UpdateItemCommand(QAction *Action, TItemCommand Command)
{
    const TItemCommandState State = ActivePage()->CommandState(Command);
    // Only what differs is set: every change repaints the buttons, and the
    // repaint must not wake another update.
    if (Action->property("ImageIndex").toInt() != State.ImageIndex)
        SetActionImage(Action, State.ImageIndex);
    Action->setText(WithAccessKey(State.Caption, AccessKeyOf(Command)));
    // A command that means nothing on the page leaves no gap in the tool bar
    // and no empty row in the context menu.
    Action->setVisible(State.ImageIndex != -1);
    Action->setEnabled(State.Enabled);
    Action->setToolTip(State.Hint);
    Action->setStatusTip(State.Hint);
}

void TMainForm::UpdateItemCommands()
{
    UpdateItemCommand(actAddItem, TItemCommand::AddItem);
    UpdateItemCommand(actCloneItem, TItemCommand::CloneItem);
    UpdateItemCommand(actDeleteItem, TItemCommand::DeleteItem);
    UpdateItemCommand(actAddSubItem, TItemCommand::AddSubItem);
    UpdateItemCommand(actDeleteSubItem, TItemCommand::DeleteSubItem);
    FItemSeparator->setVisible(actAddItem->isVisible() || actCloneItem->isVisible()
                               || actDeleteItem->isVisible());
    UpdateClipboardActions();

    QMenu *List = ActivePage()->SubItemList();
    if (btnAddSubItem->menu() != List) {
        btnAddSubItem->setMenu(nullptr);
        btnAddSubItem->setMenu(List);
    }
}

void TMainForm::pgcPagesChange()
{
    UpdateItemCommands();
    // A report about another page would only puzzle here.
    ShowReport(this, QString());
}

bool TMainForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::ToolTip) {
        auto *Button = qobject_cast<QToolButton *>(Watched);
        QAction *Action = Button ? Button->defaultAction() : nullptr;
        if (Action) {
            // An empty hint shows no tooltip but still clears the status bar.
            const QString Hint = Action->toolTip();
            statusBar()->showMessage(Hint);
            if (Hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent *>(Event)->globalPos(), Hint, Button);
            return true;
        }
    }
    if (Event->type() == QEvent::KeyPress) {
        auto *Tree = qobject_cast<TVirtualTree *>(Watched);
        if (Tree && TreeKeyCommand(Tree, static_cast<QKeyEvent *>(Event)))
            return true;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

bool TMainForm::TreeKeyCommand(TVirtualTree *Tree, const QKeyEvent *Key)
{
    if (Tree != ActivePage()->View())
        return false;
    // The tree would copy a cell's text; the window copies the row's objects.
    const std::pair<QKeySequence::StandardKey, QAction *> ClipboardKeys[] = {
        {QKeySequence::Cut, actCut}, {QKeySequence::Copy, actCopy}, {QKeySequence::Paste, actPaste}};
    for (const auto &[Keys, Clipboard] : ClipboardKeys)
        if (Key->matches(Keys)) {
            UpdateClipboardActions();
            if (Clipboard->isEnabled())
                Clipboard->trigger();
            return true;
        }
    if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QAction *Command = nullptr;
    if (Key->key() == Qt::Key_Insert) {
        Command = actAddItem;
    } else if (Key->key() == Qt::Key_Delete) {
        // The row's own kind decides: a phase row loses the phase, not its cycle.
        TVirtualNode *Node = Tree->FocusedNode();
        if (!Node)
            return true;
        Command = ActivePage()->IsSubItemRow(Node) ? actDeleteSubItem : actDeleteItem;
    } else {
        return false;
    }
    UpdateItemCommands();
    if (Command->isEnabled())
        Command->trigger();
    else if (Command == actDeleteItem)
        RefuseInput(Tree, ActivePage()->FocusedItemInUseReason());
    return true;
}

void TMainForm::ScheduleItemUpdate()
{
    // A new or reloaded project brings new rows without any input event.
    if (FIdleUpdate)
        FIdleUpdate->start();
}

void TMainForm::RunItemCommand(QAction *Action, const std::function<void()> &Command)
{
    // The enabling rule is the guard: a state left from before the last
    // change must not run an operation whose row is gone.
    UpdateItemCommands();
    if (Action->isEnabled())
        RunCommand(this, Command);
    UpdateItemCommands();
}

void TMainForm::RunSubItemChoice(const std::function<void()> &Choose)
{
    // The choice runs once its list has closed: the editor it opens must not
    // see the list take the focus away and end at once.
    QMetaObject::invokeMethod(
        this, [this, Choose] { RunItemCommand(actAddSubItem, Choose); }, Qt::QueuedConnection);
}

void TMainForm::FillSubItemChoices(QMenu *Menu, TPage *Page)
{
    Menu->clear();
    // References are taken as the list is built; it is rebuilt at every opening.
    for (TSubItemChoice &Choice : Page->SubItemChoices()) {
        QAction *Item = Menu->addAction(Choice.Icon, Choice.Caption);
        // A choice runs only while the add-sub-item rule holds when it is made.
        if (Choice.Choose)
            connect(Item, &QAction::triggered, this,
                    [this, Choose = std::move(Choice.Choose)] { RunSubItemChoice(Choose); });
    }
}
