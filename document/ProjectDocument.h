#pragma once
// The project being edited and its undo stack: the one way the editor changes
// a loaded project, and the one source of what changed in it.
//
// How a view uses it: it reads the project from Project() whenever it draws,
// listens to the signals below and redraws what they name, and edits through
// the plain functions (RenameCycle, SetPhaseDuration, ...), each one undoable
// step; an edit that would change nothing makes no step. The signals come the
// same on the first do, on undo and on redo, so a view never needs to know
// which it was. Items are named by layer, owner and position (TItemPlace),
// valid when the signal comes; the handle of a phase or switch point is
// fetched from its owner again, since a step may make a new one.

#include "document/ItemPlace.h"
#include "files/ReadChanges.h"
#include "model/FragmentMerge.h"
#include "model/PasteText.h"
#include "model/ProjectIdentity.h"
#include "model/WeekPlans.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TSemaphoreObject;
class TDocumentCommand;
class TStepsCommand;

class TProjectDocument : public QObject {
    Q_OBJECT

public:
    // Starts with a new, empty project.
    explicit TProjectDocument(QObject *Parent = nullptr);
    ~TProjectDocument() override;

    // What views read. Edits go through the functions below, never through this.
    const TSemaphoreObject &Project() const { return *FProject; }
    // For saving and exporting, and for tests that set up a project the way a
    // file would bring it; the stack does not know of changes made through it.
    TSemaphoreObject &EditableProject() { return *FProject; }
    // Unsaved changes: clear at the state last saved or loaded.
    bool Modified() const;

    // Replaces the project (New, Open): the stack starts empty, views start over.
    // Changes: what reading the project's file changed; it replaces the last read's.
    void Reset(std::unique_ptr<TSemaphoreObject> Project, TReadChanges Changes = {});
    // As Reset, for a project no file holds yet (read back from a controller image):
    // it has unsaved changes until it is saved, whatever is undone.
    void ResetUnsaved(std::unique_ptr<TSemaphoreObject> Project);
    // What reading the project's file changed, kept at its phases through the
    // edits since; a save keeps it, as the file now holds the values as read.
    const TReadChanges &ReadChanges() const { return FReadChanges; }
    // Saves as SaveProject does and marks this state as the saved one; Written
    // sees the file's bytes as they go out.
    void Save(const std::string &FileName,
              const std::function<void(std::string_view)> &Written = {});
    // The time written into a saved file's banner; tests fix it.
    void SetClock(std::function<std::time_t()> Clock) { FClock = std::move(Clock); }

    // The stack, for its signals (canUndoChanged, undoTextChanged, ...) and texts.
    const QUndoStack &UndoStack() const { return FStack; }
    void Undo();
    void Redo();

    // Cycles. Built-in cycles are never edited; a cycle in use is not deleted.
    TCycle *NewCycle();
    TCycle *CloneCycle(TCycle *Source);
    bool DeleteCycle(TCycle *Cycle);
    void RenameCycle(TCycle *Cycle, const std::string &Name);
    void SetCycleOffset(TCycle *Cycle, uint8_t Offset);
    // A phase of Duration seconds; refused when the cycle would grow longer
    // than MaxCycleLength.
    bool AddPhase(TCycle *Cycle, int Index, uint8_t PhaseNo, uint8_t Duration = 1);
    // The cycle's phases replaced by Phases, one step; EPasteError, nothing
    // changed, when the cycle would be longer than MaxCycleLength or is built in.
    void SetPhases(TCycle *Cycle, const std::vector<TPhaseValue> &Phases);
    void DeletePhase(TCycle *Cycle, int Index);
    void SetPhaseNo(TCycle *Cycle, int Index, uint8_t PhaseNo);
    void SetPhaseDuration(TCycle *Cycle, int Index, uint8_t Duration);
    // The phase at From ends at To; those between shift by one.
    void MovePhase(TCycle *Cycle, int From, int To);

    // Day plans; a day plan in use is not deleted.
    TDayPlan *NewDayPlan();
    TDayPlan *CloneDayPlan(TDayPlan *Source);
    bool DeleteDayPlan(TDayPlan *Plan);
    void RenameDayPlan(TDayPlan *Plan, const std::string &Name);
    // A switch point of Cycle at the time the plan chooses after its entry
    // After (-1: none, 00:00); its position.
    int AddSwitchPoint(TDayPlan *Plan, int After, TCycle *Cycle);
    // A switch point of Cycle at Time, one step; its position, or -1 (nothing
    // done) when the plan has a switch point at Time already.
    int AddSwitchPointAt(TDayPlan *Plan, TTimeOfDay Time, TCycle *Cycle);
    void DeleteSwitchPoint(TDayPlan *Plan, int Index);
    // Refused (false) when another switch point of the plan has that time.
    bool SetSwitchPointTime(TDayPlan *Plan, int Index, TTimeOfDay Time);
    void SetSwitchPointCycle(TDayPlan *Plan, int Index, TCycle *Cycle);

    // Week plans; a week plan in use is not deleted.
    TWeekPlan *NewWeekPlan();
    TWeekPlan *CloneWeekPlan(TWeekPlan *Source);
    bool DeleteWeekPlan(TWeekPlan *Plan);
    void RenameWeekPlan(TWeekPlan *Plan, const std::string &Name);
    void SetWeekDay(TWeekPlan *Plan, TWeekDay Day, TDayPlan *DayPlan);
    // Days First..Last at once, one step however many of them change.
    void SetWeekDays(TWeekPlan *Plan, TWeekDay First, TWeekDay Last, TDayPlan *DayPlan);

    // The year plan: an entry of WeekPlan at the date the plan chooses after
    // the entry After (-1: none, 1 January); its position.
    int AddYearEntry(int After, TWeekPlan *WeekPlan);
    void DeleteYearEntry(int Index);
    // Refused (false) when another entry has that day and month.
    bool SetYearEntryDate(int Index, TPlanDate Date);
    void SetYearEntryWeekPlan(int Index, TWeekPlan *WeekPlan);

    // Pastes, each one undo step. Copied objects (cycles, day plans, week
    // plans, year entries) are added with what they refer to, which is found in
    // the project or added as well (TFragmentMerge); rows go into the object
    // named. Refused with EPasteError or EFragmentError, nothing changed, when
    // a time or date is taken, a cycle would grow too long, or the rows do not
    // fit the place.
    TMergeSummary PasteObjects(const TFragment &Fragment);
    TMergeSummary PastePhases(TCycle *Cycle, int Index, const TFragment &Fragment);
    TMergeSummary PasteSwitchPoints(TDayPlan *Plan, const TFragment &Fragment);
    // Rows read from a table (PasteText.h).
    void PastePhases(TCycle *Cycle, int Index, const std::vector<TPhaseValue> &Phases);
    void PasteSwitchPoints(TDayPlan *Plan, const std::vector<TPastedSwitchPoint> &Points);
    void PasteYearEntries(const std::vector<TPastedYearEntry> &Entries);

    // The project's identity (intersection, controller, author, ...), all fields at once.
    void SetIdentity(const TProjectIdentity &Identity);

signals:
    void itemInserted(const TItemPlace &Place);
    // Before the item goes: views let go of it while it is still there.
    void itemAboutToBeRemoved(const TItemPlace &Place);
    void itemRemoved(const TItemPlace &Place);
    // A name, offset, duration, phase number, time, date or reference changed.
    void itemChanged(const TItemPlace &Place);
    // The entries of Owner (phases, switch points, year-plan entries) stand in
    // a new order; an itemChanged names the one that moved.
    void entriesChanged(TLayer Layer, TObject *Owner);
    // Some objects are used more or less than before: padlocks, delete rules.
    void usageChanged();
    // The project's identity changed.
    void identityChanged();
    // After every edit, undo, redo and reset: for views that draw everything anew.
    void changed();
    void cleanChanged(bool Clean);
    // Before an undo or redo: open editors and pick-lists are to be cancelled.
    void stackAboutToMove();
    // A new project replaced the old one: read everything again.
    void projectReset();

private:
    friend class TDocumentCommand;

    // Runs the command's first step and, if it went through, puts it on the
    // stack named by Text, which is asked once the step has run.
    void Push(TDocumentCommand *Command, const std::function<QString()> &Text);
    // Throws what an undo or redo step raised inside the stack.
    void RethrowStepError();
    void SyncModified();

    // What cycles, day plans and week plans share (ObjectEdits.cpp): new
    // (Source none) or a copy of Source, delete, rename.
    template <class T>
    T *NewObject(const T *Source);
    template <class T>
    bool DeleteObject(T *Object);
    template <class T>
    void RenameObject(T *Object, const std::string &Name);
    // Sets a phase's number (Number) or duration.
    void ChangePhase(TCycle *Cycle, int Index, uint8_t Value, bool Number);
    // Undo or redo: Step of the stack, when Can.
    void MoveStack(void (QUndoStack::*Step)(), bool Can);
    // The steps of a paste (PasteEdits.cpp): Merge's objects made, then rows.
    void AddMergeSteps(TStepsCommand &Command, TFragmentMerge &Merge);
    void AddPhaseSteps(TStepsCommand &Command, TCycle *Cycle, int Index,
                       const std::vector<TPhaseValue> &Phases);
    // Times, dates or lengths refused before any step is made.
    void CheckFreeTimes(const TDayPlan *Plan, const std::vector<TTimeOfDay> &Times) const;
    void CheckFreeDates(const std::vector<TPlanDate> &Dates) const;
    void CheckEditable(const TCycle *Cycle) const;
    // Where an object of the project stands; one of no list is refused.
    template <class T>
    TItemPlace PlaceOf(const T *Object) const;

    std::unique_ptr<TSemaphoreObject> FProject;
    TReadChanges FReadChanges;
    QUndoStack FStack;
    std::function<std::time_t()> FClock;
    std::exception_ptr FStepError;
};
