#include "ui/pictures/SharedResolver.h"

#include "document/ProjectDocument.h"
#include "model/Resolver.h"
#include "model/SemObjs.h"

struct TSharedResolver::TResolved {
    explicit TResolved(TSchedule Made) : Schedule(std::move(Made)), Resolver(Schedule) {}
    const TSchedule Schedule;
    const TResolver Resolver;
};

TSharedResolver &TSharedResolver::Of(const TProjectDocument &Document)
{
    if (auto *Found = Document.findChild<TSharedResolver *>(QString(), Qt::FindDirectChildrenOnly))
        return *Found;
    return *new TSharedResolver(Document);
}

TSharedResolver::TSharedResolver(const TProjectDocument &Document)
    // A child of the document, so that it goes with it; it changes nothing of it.
    : QObject(const_cast<TProjectDocument *>(&Document)), FDocument(Document)
{
    // Every signal of a change, not only the last one of a step: a view that
    // reads in between must not get the project as it was. Not the document's
    // changed(), which every step sends, whatever it changed.
    using D = TProjectDocument;
    connect(&Document, &D::itemInserted, this, &TSharedResolver::Forget);
    connect(&Document, &D::itemAboutToBeRemoved, this, &TSharedResolver::Forget);
    connect(&Document, &D::itemRemoved, this, &TSharedResolver::Forget);
    connect(&Document, &D::itemChanged, this, &TSharedResolver::Forget);
    connect(&Document, &D::entriesChanged, this, &TSharedResolver::Forget);
    connect(&Document, &D::projectReset, this, &TSharedResolver::Forget);
}

TSharedResolver::~TSharedResolver() = default;

void TSharedResolver::Forget()
{
    FResolved.reset();
    emit programmeChanged();
}

const TResolver &TSharedResolver::Resolver()
{
    if (!FResolved)
        FResolved = std::make_unique<TResolved>(ScheduleOf(FDocument.Project()));
    return FResolved->Resolver;
}
