// The edits cycles, day plans and week plans share: a new object, a copy, a
// deletion and a rename. What differs between the three lists is said once,
// in TKind below.

#include "document/DocumentCommand.h"
#include "document/EditTexts.h"
#include "model/DefaultNames.h"
#include "model/SemObjs.h"
#include "translations/TranslateInto.h"

namespace {

// New objects are named in the window's language; their numbers pass over
// those that default names already bear in Russian or English, as a project
// may be edited in either.
const TNaming &WindowNaming()
{
    static const TNaming Naming{
        TranslateTemplate,
        {[](const TTemplate &Name) { return TranslateTemplateInto(TLanguage::English, Name); }}};
    return Naming;
}

template <class T>
struct TKind;

template <>
struct TKind<TCycle> {
    static constexpr TLayer Layer = TLayer::Cycles;
    // Whether taking one out changes usage counts: a cycle refers to nothing.
    static constexpr bool Refers = false;
    static TCycle *New(TSemaphoreObject &P) { return NewNamedCycle(P, WindowNaming()); }
    static TCycle *At(const TSemaphoreObject &P, int I) { return P.GetCycle(I); }
    static int IndexOf(const TSemaphoreObject &P, const TCycle *C) { return P.IndexOfCycle(C); }
    static std::unique_ptr<TCycle> Take(TSemaphoreObject &P, int I) { return P.TakeCycle(I); }
    static void Put(TSemaphoreObject &P, int I, std::unique_ptr<TCycle> C)
    {
        P.PutCycle(I, std::move(C));
    }
    static QString NewText() { return TProjectDocument::tr("создание рабочего цикла %1"); }
    static QString CloneText() { return TProjectDocument::tr("копирование рабочего цикла %1"); }
    static QString DeleteText() { return TProjectDocument::tr("удаление рабочего цикла %1"); }
    static QString RenameText()
    {
        return TProjectDocument::tr("переименование рабочего цикла %1 в %2");
    }
};

template <>
struct TKind<TDayPlan> {
    static constexpr TLayer Layer = TLayer::DayPlans;
    static constexpr bool Refers = true;
    static TDayPlan *New(TSemaphoreObject &P) { return NewNamedDayPlan(P, WindowNaming()); }
    static TDayPlan *At(const TSemaphoreObject &P, int I) { return P.GetDayPlan(I); }
    static int IndexOf(const TSemaphoreObject &P, const TDayPlan *D) { return P.IndexOfDayPlan(D); }
    static std::unique_ptr<TDayPlan> Take(TSemaphoreObject &P, int I) { return P.TakeDayPlan(I); }
    static void Put(TSemaphoreObject &P, int I, std::unique_ptr<TDayPlan> D)
    {
        P.PutDayPlan(I, std::move(D));
    }
    static QString NewText() { return TProjectDocument::tr("создание суточного плана %1"); }
    static QString CloneText() { return TProjectDocument::tr("копирование суточного плана %1"); }
    static QString DeleteText() { return TProjectDocument::tr("удаление суточного плана %1"); }
    static QString RenameText()
    {
        return TProjectDocument::tr("переименование суточного плана %1 в %2");
    }
};

template <>
struct TKind<TWeekPlan> {
    static constexpr TLayer Layer = TLayer::WeekPlans;
    static constexpr bool Refers = true;
    static TWeekPlan *New(TSemaphoreObject &P) { return NewNamedWeekPlan(P, WindowNaming()); }
    static TWeekPlan *At(const TSemaphoreObject &P, int I) { return P.GetWeekPlan(I); }
    static int IndexOf(const TSemaphoreObject &P, const TWeekPlan *W)
    {
        return P.IndexOfWeekPlan(W);
    }
    static std::unique_ptr<TWeekPlan> Take(TSemaphoreObject &P, int I)
    {
        return P.TakeWeekPlan(I);
    }
    static void Put(TSemaphoreObject &P, int I, std::unique_ptr<TWeekPlan> W)
    {
        P.PutWeekPlan(I, std::move(W));
    }
    static QString NewText() { return TProjectDocument::tr("создание недельного плана %1"); }
    static QString CloneText() { return TProjectDocument::tr("копирование недельного плана %1"); }
    static QString DeleteText() { return TProjectDocument::tr("удаление недельного плана %1"); }
    static QString RenameText()
    {
        return TProjectDocument::tr("переименование недельного плана %1 в %2");
    }
};

template <class T>
using TObjectCommand = TListCommand<std::unique_ptr<T>>;

// Taking out and putting back at a position of the project's list of T.
template <class T>
TObjectCommand<T> *NewObjectCommand(TProjectDocument &Document, TSemaphoreObject *P,
                                    const TItemPlace &Place, std::function<int()> Make)
{
    using K = TKind<T>;
    auto Take = [P](int Index) { return K::Take(*P, Index); };
    auto Put = [P](int Index, std::unique_ptr<T> Object) { K::Put(*P, Index, std::move(Object)); };
    if (Make)
        return new TObjectCommand<T>(Document, Place, std::move(Make), Take, Put, K::Refers);
    return new TObjectCommand<T>(Document, Place, Take, Put, K::Refers);
}

} // namespace

template <class T>
TItemPlace TProjectDocument::PlaceOf(const T *Object) const
{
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
    if (Source)
        PlaceOf(Source);
    // A copy is a new object (the next default name) with the source's content.
    auto *Command = NewObjectCommand<T>(*this, P, {K::Layer, P, -1}, [P, Source] {
        T *Made = K::New(*P);
        if (Source)
            Made->Assign(*Source);
        return K::IndexOf(*P, Made);
    });
    Push(Command, [&] {
        return Source ? K::CloneText().arg(SourceName)
                      : K::NewText().arg(QuotedName(K::At(*P, Command->Index())->Name()));
    });
    return K::At(*P, Command->Index());
}

template <class T>
bool TProjectDocument::DeleteObject(T *Object)
{
    const TItemPlace Place = PlaceOf(Object);
    // Whatever uses it would be left pointing at nothing; the built-in cycles stay.
    if (Object->UsageCount() > 0)
        return false;
    if constexpr (std::is_same_v<T, TCycle>)
        if (IsEmbeddedCycle(Object))
            return false;
    const QString Text = TKind<T>::DeleteText().arg(QuotedName(Object->Name()));
    Push(NewObjectCommand<T>(*this, FProject.get(), Place, nullptr), [&] { return Text; });
    return true;
}

template <class T>
void TProjectDocument::RenameObject(T *Object, const std::string &Name)
{
    const TItemPlace Place = PlaceOf(Object);
    if (Name == Object->Name())
        return;
    if constexpr (std::is_same_v<T, TCycle>)
        if (IsEmbeddedCycle(Object))
            return;
    const QString Text = TKind<T>::RenameText().arg(QuotedName(Object->Name()), QuotedName(Name));
    Push(new TChangeCommand<std::string>(
             *this, Place, [Object](const std::string &Value) { Object->SetName(Value); },
             Object->Name(), Name, false),
         [&] { return Text; });
}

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
