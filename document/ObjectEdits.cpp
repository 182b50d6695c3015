// The edits cycles, day plans and week plans share: a new object, a copy, a
// deletion and a rename. What differs between the three lists is said once,
// in TKind (ObjectCommands.h).

#include "document/EditTexts.h"
#include "document/ObjectCommands.h"

template <class T>
TItemPlace TProjectDocument::PlaceOf(const T *Object) const
{
    // A negative position means the object is in none of the project's lists. Callers that drop
    // the result use this call only as that check.
    const int Index = TKind<T>::IndexOf(*FProject, Object);
    if (Index < 0)
        throw Exception(TProjectDocument::tr("Объект не принадлежит проекту").toStdString());
    return {TKind<T>::Layer, FProject.get(), Index};
}

template <class T>
T *TProjectDocument::NewObject(const T *Source)
{
    using K = TKind<T>;
    TSemaphoreObject *P = FProject.get();
    const QString SourceName = Source ? QuotedName(Source->Name()) : QString();
    // The source must belong to the project, so a foreign one throws before anything changes.
    if (Source)
        PlaceOf(Source);
    // A copy is a new object (the next default name) with the source's content.
    auto *Command = NewObjectCommand<T>(*this, P, {K::Layer, P, -1}, [P, Source] {
        // This runs once, inside Push's first Do. Later redos put back the very object the command
        // kept, so the copy is not made again.
        T *Made = K::New(*P);
        if (Source)
            Made->Assign(*Source);
        return K::IndexOf(*P, Made);
    });
    // The text is asked for after the first step, so a new object's text can read the default name
    // it was given at Command->Index().
    Push(Command, [&] {
        return Source ? K::CloneText().arg(SourceName)
                      : K::NewText().arg(QuotedName(K::At(*P, Command->Index())->Name()));
    });
    return K::At(*P, Command->Index());
}

template <class T>
bool TProjectDocument::DeleteObject(T *Object)
{
    // PlaceOf goes first, so a foreign object throws even where the checks below would refuse it
    // quietly.
    const TItemPlace Place = PlaceOf(Object);
    // Whatever uses it would be left pointing at nothing; the built-in cycles stay.
    if (Object->UsageCount() > 0)
        return false;
    if constexpr (std::is_same_v<T, TCycle>)
        if (IsEmbeddedCycle(Object))
            return false;
    // The text is built before the step takes the object out of its list.
    const QString Text = TKind<T>::DeleteText().arg(QuotedName(Object->Name()));
    Push(NewObjectCommand<T>(*this, FProject.get(), Place, nullptr), [&] { return Text; });
    return true;
}

template <class T>
void TProjectDocument::RenameObject(T *Object, const std::string &Name)
{
    const TItemPlace Place = PlaceOf(Object);
    // An unchanged name pushes no step, so the stack gets no empty entry to undo.
    if (Name == Object->Name())
        return;
    if constexpr (std::is_same_v<T, TCycle>)
        if (IsEmbeddedCycle(Object))
            return;
    const QString Text = TKind<T>::RenameText().arg(QuotedName(Object->Name()), QuotedName(Name));
    // The old name travels in the command. Usage is false, as a name moves no usage counts.
    Push(new TChangeCommand<std::string>(
             *this, Place, [Object](const std::string &Value) { Object->SetName(Value); },
             Object->Name(), Name, false),
         [&] { return Text; });
}

// These explicit instantiations let other files call PlaceOf for the three kinds. The other
// templates here are instantiated by the wrappers below.
template TItemPlace TProjectDocument::PlaceOf(const TCycle *) const;
template TItemPlace TProjectDocument::PlaceOf(const TDayPlan *) const;
template TItemPlace TProjectDocument::PlaceOf(const TWeekPlan *) const;

TCycle *TProjectDocument::NewCycle() { return NewObject<TCycle>(nullptr); }
TCycle *TProjectDocument::CloneCycle(TCycle *Source) { return NewObject<TCycle>(Source); }
bool TProjectDocument::DeleteCycle(TCycle *Cycle) { return DeleteObject(Cycle); }
void TProjectDocument::RenameCycle(TCycle *Cycle, const std::string &Name)
{
    RenameObject(Cycle, Name);
}

TDayPlan *TProjectDocument::NewDayPlan() { return NewObject<TDayPlan>(nullptr); }
TDayPlan *TProjectDocument::CloneDayPlan(TDayPlan *Source) { return NewObject<TDayPlan>(Source); }
bool TProjectDocument::DeleteDayPlan(TDayPlan *Plan) { return DeleteObject(Plan); }
void TProjectDocument::RenameDayPlan(TDayPlan *Plan, const std::string &Name)
{
    RenameObject(Plan, Name);
}

TWeekPlan *TProjectDocument::NewWeekPlan() { return NewObject<TWeekPlan>(nullptr); }
TWeekPlan *TProjectDocument::CloneWeekPlan(TWeekPlan *Source)
{
    return NewObject<TWeekPlan>(Source);
}
bool TProjectDocument::DeleteWeekPlan(TWeekPlan *Plan) { return DeleteObject(Plan); }
void TProjectDocument::RenameWeekPlan(TWeekPlan *Plan, const std::string &Name)
{
    RenameObject(Plan, Name);
}
