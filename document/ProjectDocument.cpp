// The document's life: its project, the stack, saving, undo and redo, and the
// signals the commands send through it.

#include "document/ProjectDocument.h"

#include "document/DocumentCommand.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"

TProjectDocument::TProjectDocument(QObject *Parent)
    : QObject(Parent), FProject(std::make_unique<TSemaphoreObject>()),
      FClock([] { return std::time(nullptr); })
{
    connect(&FStack, &QUndoStack::indexChanged, this, &TProjectDocument::SyncModified);
    connect(&FStack, &QUndoStack::cleanChanged, this, &TProjectDocument::cleanChanged);
}

TProjectDocument::~TProjectDocument()
{
    // The commands go before the project they edit, and quietly: nobody listens now.
    const QSignalBlocker Quiet(FStack);
    FStack.clear();
}

bool TProjectDocument::Modified() const
{
    return FProject->Modified();
}

void TProjectDocument::SyncModified()
{
    // The model marks every change; back at the saved state nothing is unsaved.
    FProject->SetModified(!FStack.isClean());
}

void TProjectDocument::Reset(std::unique_ptr<TSemaphoreObject> Project, TReadChanges Changes)
{
    if (!Project)
        Project = std::make_unique<TSemaphoreObject>();
    emit stackAboutToMove();
    // The old commands go first, and with them whatever they own.
    FStack.clear();
    // The old project goes last, once no view shows it any more.
    const std::unique_ptr<TSemaphoreObject> Old = std::exchange(FProject, std::move(Project));
    FReadChanges = std::move(Changes);
    FProject->SetModified(false);
    emit projectReset();
    emit changed();
}

void TProjectDocument::ResetUnsaved(std::unique_ptr<TSemaphoreObject> Project)
{
    Reset(std::move(Project));
    // No state of the stack is the saved one until a save makes one. The stack
    // says so before the project is marked: say it again once it is.
    FStack.resetClean();
    SyncModified();
    emit cleanChanged(false);
}

void TProjectDocument::Save(const std::string &FileName,
                            const std::function<void(std::string_view)> &Written)
{
    SaveProject(*FProject, FileName, FClock(), Written);
    FStack.setClean();
    SyncModified();
}

void TProjectDocument::Undo()
{
    MoveStack(&QUndoStack::undo, FStack.canUndo());
}

void TProjectDocument::Redo()
{
    MoveStack(&QUndoStack::redo, FStack.canRedo());
}

void TProjectDocument::MoveStack(void (QUndoStack::*Step)(), bool Can)
{
    if (!Can)
        return;
    emit stackAboutToMove();
    (FStack.*Step)();
    emit changed();
    RethrowStepError();
}

void TProjectDocument::Push(TDocumentCommand *Command, const std::function<QString()> &Text)
{
    std::unique_ptr<TDocumentCommand> Owned(Command);
    Command->Do();
    Command->setText(Text());
    FStack.push(Owned.release());
    emit changed();
}

void TProjectDocument::RethrowStepError()
{
    if (FStepError)
        std::rethrow_exception(std::exchange(FStepError, nullptr));
}

// --- TDocumentCommand ---

void TDocumentCommand::redo()
{
    if (!std::exchange(FPushed, true))
        return;
    try {
        Redo();
    } catch (...) {
        FDocument.FStepError = std::current_exception();
    }
}

void TDocumentCommand::undo()
{
    try {
        Undo();
    } catch (...) {
        FDocument.FStepError = std::current_exception();
    }
}

namespace {

// The cycle whose phases a place of the phases layer names.
const TCycle *CycleOf(const TItemPlace &Place)
{
    return static_cast<const TCycle *>(Place.Owner);
}

} // namespace

void TDocumentCommand::Inserted(const TItemPlace &Place, bool Usage) const
{
    if (Place.Layer == TLayer::Phases)
        FDocument.FReadChanges.PhaseInserted(CycleOf(Place), Place.Index);
    emit FDocument.itemInserted(Place);
    if (Usage)
        emit FDocument.usageChanged();
}

void TDocumentCommand::AboutToBeRemoved(const TItemPlace &Place) const
{
    if (Place.Layer == TLayer::Phases)
        FDocument.FReadChanges.PhaseRemoved(CycleOf(Place), Place.Index);
    else if (Place.Layer == TLayer::Cycles)
        FDocument.FReadChanges.CycleRemoved(Project().GetCycle(Place.Index));
    emit FDocument.itemAboutToBeRemoved(Place);
}

void TDocumentCommand::Removed(const TItemPlace &Place, bool Usage) const
{
    emit FDocument.itemRemoved(Place);
    if (Usage)
        emit FDocument.usageChanged();
}

void TDocumentCommand::IdentityChanged() const
{
    emit FDocument.identityChanged();
}

void TDocumentCommand::Changed(const TItemPlace &Place, bool Usage) const
{
    emit FDocument.itemChanged(Place);
    if (Usage)
        emit FDocument.usageChanged();
}

void TDocumentCommand::Reordered(const TItemPlace &Moved, int From) const
{
    if (Moved.Layer == TLayer::Phases)
        FDocument.FReadChanges.PhaseMoved(CycleOf(Moved), From, Moved.Index);
    emit FDocument.entriesChanged(Moved.Layer, Moved.Owner);
    emit FDocument.itemChanged(Moved);
}
