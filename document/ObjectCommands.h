#pragma once
// What cycles, day plans and week plans share in the document's commands, said
// once for the three lists: their layer, how one is made, taken out and put
// back, and the words of their undo steps.

#include "document/DocumentCommand.h"
#include "model/DefaultNames.h"
#include "model/SemObjs.h"
#include "translations/TranslateInto.h"

// New objects are named in the window's language; their numbers pass over
// those that default names already bear in Russian or English, as a project
// may be edited in either.
inline const TNaming &WindowNaming()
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
inline TObjectCommand<T> *NewObjectCommand(TProjectDocument &Document, TSemaphoreObject *P,
                                    const TItemPlace &Place, std::function<int()> Make)
{
    using K = TKind<T>;
    auto Take = [P](int Index) { return K::Take(*P, Index); };
    auto Put = [P](int Index, std::unique_ptr<T> Object) { K::Put(*P, Index, std::move(Object)); };
    if (Make)
        return new TObjectCommand<T>(Document, Place, std::move(Make), Take, Put, K::Refers);
    return new TObjectCommand<T>(Document, Place, Take, Put, K::Refers);
}
