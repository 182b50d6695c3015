#pragma once
// The undo commands behind the document's plain functions. Each names what it
// changes by owner and position (a cycle's third phase, the year plan's fifth
// entry), never by the handle of a phase or switch point, which a delete frees
// and a pool hands out again. Cycles, day plans and week plans are named by
// their own pointers: they are never freed while a command can reach them
// (see the ownership rule of TListCommand).
//
// The first step runs before the command goes on the stack, so an error leaves
// neither the project nor the stack changed; steps that the stack runs later
// keep their errors from crossing Qt and hand them to the document.

#include "document/ProjectDocument.h"

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TDocumentCommand : public QUndoCommand {
public:
    explicit TDocumentCommand(TProjectDocument &Document) : FDocument(Document) {}

    // The first step, run by the document before pushing.
    void Do() { Redo(); }
    // Undo, for a command that is one step of TStepsCommand.
    void UndoStep() { Undo(); }

    void redo() final;
    void undo() final;

protected:
    virtual void Redo() = 0;
    virtual void Undo() = 0;

    TProjectDocument &Document() const { return FDocument; }
    TSemaphoreObject &Project() const { return *FDocument.FProject; }

    // What the signals say; Usage adds usageChanged.
    void Inserted(const TItemPlace &Place, bool Usage) const;
    void AboutToBeRemoved(const TItemPlace &Place) const;
    void Removed(const TItemPlace &Place, bool Usage) const;
    void Changed(const TItemPlace &Place, bool Usage) const;
    // Moved: where the entry stands now; From: where it stood.
    void Reordered(const TItemPlace &Moved, int From) const;
    void IdentityChanged() const;

private:
    TProjectDocument &FDocument;
    // push() runs redo() once more; the first step has run already.
    bool FPushed = false;
};

// One property of one item set to a new value; undo sets the old one back.
template <class T>
class TChangeCommand : public TDocumentCommand {
public:
    using TSetter = std::function<void(const T &Value)>;

    // Usage: the property is a reference, whose change moves usage counts.
    TChangeCommand(TProjectDocument &Document, const TItemPlace &Place, TSetter Set, T Old,
                   T New, bool Usage)
        : TDocumentCommand(Document), FPlace(Place), FSet(std::move(Set)), FOld(std::move(Old)),
          FNew(std::move(New)), FUsage(Usage)
    {
    }

protected:
    void Redo() override { Apply(FNew); }
    void Undo() override { Apply(FOld); }

private:
    void Apply(const T &Value)
    {
        FSet(Value);
        Changed(FPlace, FUsage);
    }

    TItemPlace FPlace;
    TSetter FSet;
    T FOld;
    T FNew;
    bool FUsage;
};

// Adds an item to a list or deletes it: the two directions of one command.
//
// Ownership: while the item is out of its list (a deletion done, an addition
// undone) the command owns it in FKept, and frees it when the stack drops the
// command. What the item refers to does not count it meanwhile (the model's
// Take), so freeing it touches no other object, whatever has gone before it;
// undo puts back the very item at its old position and counts it again. An
// item in its list belongs to the project. Objects that refer to a taken item
// cannot exist: only unused objects are deleted, and whatever comes to use an
// added one is undone before the addition is.
template <class TKept>
class TListCommand : public TDocumentCommand {
public:
    using TMake = std::function<int()>; // makes a new item; its position
    using TTake = std::function<TKept(int Index)>;
    using TPut = std::function<void(int Index, TKept Item)>;

    // Deletes the item at Place.
    TListCommand(TProjectDocument &Document, const TItemPlace &Place, TTake Take, TPut Put,
                 bool Usage)
        : TDocumentCommand(Document), FPlace(Place), FTake(std::move(Take)), FPut(std::move(Put)),
          FUsage(Usage), FAdds(false)
    {
    }

    // Adds what Make makes in the list of Where's layer and owner.
    TListCommand(TProjectDocument &Document, const TItemPlace &Where, TMake Make, TTake Take,
                 TPut Put, bool Usage)
        : TDocumentCommand(Document), FPlace(Where), FMake(std::move(Make)), FTake(std::move(Take)),
          FPut(std::move(Put)), FUsage(Usage), FAdds(true)
    {
    }

    // Where the item stands in its list (once made, for an addition).
    int Index() const { return FPlace.Index; }

protected:
    void Redo() override { FAdds ? In() : Out(); }
    void Undo() override { FAdds ? Out() : In(); }

private:
    void In()
    {
        if (FMake)
            FPlace.Index = std::exchange(FMake, nullptr)();
        else
            FPut(FPlace.Index, std::move(FKept));
        FKept = TKept();
        Inserted(FPlace, FUsage);
    }

    void Out()
    {
        AboutToBeRemoved(FPlace);
        FKept = FTake(FPlace.Index);
        Removed(FPlace, FUsage);
    }

    TItemPlace FPlace;
    TMake FMake;
    TTake FTake;
    TPut FPut;
    TKept FKept{};
    bool FUsage;
    bool FAdds;
};

// Changes the key of an entry (a switch point's time, an entry's date) or its
// position (a phase dragged), which moves it in its list. Undo puts it back at
// its old position exactly, also among entries of one key, where the model's
// own placement would put it behind them.
class TReorderCommand : public TDocumentCommand {
public:
    using TForward = std::function<int()>;       // makes the change; the new position
    using TBack = std::function<void(int From)>; // undoes it, the entry standing at From

    TReorderCommand(TProjectDocument &Document, const TItemPlace &Place, TForward Forward,
                    TBack Back)
        : TDocumentCommand(Document), FPlace(Place), FForward(std::move(Forward)),
          FBack(std::move(Back))
    {
    }

protected:
    void Redo() override
    {
        FTo = FForward();
        Reordered({FPlace.Layer, FPlace.Owner, FTo}, FPlace.Index);
    }
    void Undo() override
    {
        FBack(FTo);
        Reordered(FPlace, FTo);
    }

private:
    TItemPlace FPlace;
    TForward FForward;
    TBack FBack;
    int FTo = -1;
};

// Several commands as one undo step (a paste, a cycle's phases typed at once):
// done in order, undone in reverse. A step that fails on the first do has the
// steps before it undone, so that nothing is left changed. A later step may
// use what an earlier one made: each step makes its item only when it runs.
class TStepsCommand : public TDocumentCommand {
public:
    using TDocumentCommand::TDocumentCommand;

    // Takes Step over.
    void Add(TDocumentCommand *Step) { FSteps.emplace_back(Step); }
    bool Empty() const { return FSteps.empty(); }

protected:
    void Redo() override
    {
        size_t Done = 0;
        try {
            for (; Done < FSteps.size(); ++Done)
                FSteps[Done]->Do();
        } catch (...) {
            while (Done > 0)
                FSteps[--Done]->UndoStep();
            throw;
        }
    }
    void Undo() override
    {
        for (auto Step = FSteps.rbegin(); Step != FSteps.rend(); ++Step)
            (*Step)->UndoStep();
    }

private:
    std::vector<std::unique_ptr<TDocumentCommand>> FSteps;
};
