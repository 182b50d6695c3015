// The five item commands: their states follow the active page and its focused
// row, their execution calls the page operations, and the add-sub-item lists
// offer phases, cycles, day plans or week plans to choose from.

#include "ui/MainForm.h"

#include "document/ProjectDocument.h"
#include "ui/ErrorReport.h"
#include "ui/ItemCommands.h"
#include "ui/MenuCaption.h"
#include "ui/Prompts.h"
#include "ui/pages/Page.h"
#include "ui/tree/VirtualTree.h"

#include <QAction>
#include <QApplication>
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

// Input that may change the focused row or the model: the commands follow
// it once the queued events are done.
bool MayChangeState(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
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
    FIdleUpdate = new QTimer(this);
    FIdleUpdate->setSingleShot(true);
    FIdleUpdate->setInterval(0);
    connect(FIdleUpdate, &QTimer::timeout, this, &TMainForm::UpdateItemCommands);
    // An edit, undo or redo changes rows and usage counts without any input.
    connect(FDocument.get(), &TProjectDocument::changed, this, &TMainForm::ScheduleItemUpdate);
    qApp->installEventFilter(this);
    UpdateItemCommands();
}

TPage *TMainForm::ActivePage() const
{
    return Pages()[static_cast<std::size_t>(PageKindOf(pgcPages->currentIndex()))];
}

void TMainForm::UpdateItemCommand(QAction *Action, TItemCommand Command)
{
    const TPageKind Page = PageKindOf(pgcPages->currentIndex());
    const TVirtualTree &Tree = *ActivePage()->View();
    const TItemCommandState State = ItemCommandState(Command, Page, Tree, FDocument->Project());
    // Only what differs is set: every change repaints the buttons, and the
    // repaint must not wake another update.
    if (Action->property("ImageIndex").toInt() != State.ImageIndex)
        SetActionImage(Action, State.ImageIndex);
    Action->setText(WithAccessKey(State.Caption, AccessKeyOf(Command)));
    // A command that means nothing on the page leaves no gap in the tool bar
    // and no empty row in the context menu.
    Action->setVisible(State.ImageIndex != -1);
    Action->setEnabled(State.Enabled);
    const QString Hint = ItemCommandHint(Command, Page);
    Action->setToolTip(Hint);
    Action->setStatusTip(Hint);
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
        if (Action && Button->window() == this
            && (Action == actAddItem || Action == actCloneItem || Action == actDeleteItem
                || Action == actAddSubItem || Action == actDeleteSubItem)) {
            // The hint follows the page at the moment it shows; an empty one
            // shows no tooltip but still clears the status bar.
            UpdateItemCommands();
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
        if (Tree && Tree->window() == this && TreeKeyCommand(Tree, static_cast<QKeyEvent *>(Event)))
            return true;
    }
    if (MayChangeState(Event->type()) && FIdleUpdate && !FIdleUpdate->isActive()) {
        auto *Widget = qobject_cast<QWidget *>(Watched);
        if (Widget && (Widget->window() == this || qobject_cast<QMenu *>(Widget)))
            FIdleUpdate->start();
    }
    return QMainWindow::eventFilter(Watched, Event);
}

bool TMainForm::TreeKeyCommand(TVirtualTree *Tree, const QKeyEvent *Key)
{
    if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
        || Tree != ActivePage()->View())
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
