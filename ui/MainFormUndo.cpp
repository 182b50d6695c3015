// Undo and redo: two actions that follow the document's stack, and after a
// step the page of what it changed comes to the front with the row focused.

#include "ui/MainForm.h"

#include "document/ProjectDocument.h"
#include "ui/pages/Page.h"

#include <QAction>
#include <QStatusBar>
#include <QTabWidget>

// Makes both actions and keeps them following the stack. Each item inserted, about to be removed
// or changed stores its layer in FChangedLayer, so after a step the layer it last touched is
// known. The call at the end sets the enabled state before any change arrives.
void TMainForm::CreateUndoActions()
{
    actUndo = NewAction("actUndo", tr("От&менить"), tr("Отменить"), 18,
                        QKeySequence(Qt::CTRL | Qt::Key_Z));
    actRedo = NewAction("actRedo", tr("Пов&торить"), tr("Повторить"), 19,
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // setShortcuts replaces the one shortcut given to NewAction, so Ctrl+Shift+Z must be listed
    // again beside Ctrl+Y.
    actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    BindCommand(actUndo, &TMainForm::actUndoExecute);
    BindCommand(actRedo, &TMainForm::actRedoExecute);

    TProjectDocument &Document = *FDocument;
    connect(&Document, &TProjectDocument::changed, this, &TMainForm::UpdateUndoActions);
    // The three item signals share one handler, so the last item event during a step decides the
    // layer.
    for (auto Signal : {&TProjectDocument::itemInserted, &TProjectDocument::itemAboutToBeRemoved,
                        &TProjectDocument::itemChanged})
        connect(&Document, Signal, this,
                [this](const TItemPlace &Place) { FChangedLayer = Place.Layer; });
    UpdateUndoActions();
}

void TMainForm::UpdateUndoActions()
{
    const QUndoStack &Stack = FDocument->UndoStack();
    // Enables or disables the action and builds its hints. With stack text "Удалить цикл" the undo
    // hint reads "Отменить: Удалить цикл". Without text it is the bare caption.
    const auto Follow = [this](QAction *Action, bool Can, const QString &Text) {
        // The caption without its access key.
        const QString Name = Action->iconText();
        const QString Hint = Text.isEmpty() ? Name : Name + ": " + Text;
        Action->setEnabled(Can);
        Action->setToolTip(Hint);
        Action->setStatusTip(Hint);
    };
    Follow(actUndo, Stack.canUndo(), Stack.undoText());
    Follow(actRedo, Stack.canRedo(), Stack.redoText());
}

void TMainForm::actUndoExecute()
{
    // Read before the step, because after Undo the stack's undo text belongs to the step below.
    const QString Text = FDocument->UndoStack().undoText();
    // Cleared first, so a step that touches no item does not bring up a page chosen by an earlier
    // edit.
    FChangedLayer.reset();
    FDocument->Undo();
    ShowChangedPage(tr("Отменено: %1").arg(Text));
}

void TMainForm::actRedoExecute()
{
    const QString Text = FDocument->UndoStack().redoText();
    FChangedLayer.reset();
    FDocument->Redo();
    ShowChangedPage(tr("Повторено: %1").arg(Text));
}

void TMainForm::ShowChangedPage(const QString &Done)
{
    const std::array<TPage *, 4> All = Pages();
    // The loop does not stop at the first match: if more than one page shows the layer, the later
    // page ends up current.
    for (std::size_t Index = 0; Index < All.size(); ++Index)
        if (FChangedLayer && All[Index]->Shows(*FChangedLayer)) {
            pgcPages->setCurrentIndex(static_cast<int>(Index));
            All[Index]->ShowFocused();
        }
    // Runs whether or not a page was brought forward.
    UpdateItemCommands();
    statusBar()->showMessage(Done);
}
