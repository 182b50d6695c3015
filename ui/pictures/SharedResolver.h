#pragma once
// The document's project resolved once per change, for every view of the
// window that asks what runs when (the year calendar, the day band and note
// under it, the what-runs bar): a change costs one schedule and one resolver
// however many views show it, and none while no view asks.

#include <QObject>

#include <memory>

class TProjectDocument;
class TResolver;
struct TSchedule;

class TSharedResolver : public QObject {
    Q_OBJECT

public:
    // The one of Document, made on first use; it lives as long as the document.
    static TSharedResolver &Of(const TProjectDocument &Document);

    // The project as it is now, resolved; made here when it changed since.
    const TResolver &Resolver();

signals:
    // Something of the programme (an item, an entry's place, the whole project)
    // changed: what was read from it is out of date. The project's identity is
    // no part of it, so editing that leaves the views of the programme alone.
    void programmeChanged();

private:
    explicit TSharedResolver(const TProjectDocument &Document);
    ~TSharedResolver() override;
    void Forget();

    struct TResolved;
    const TProjectDocument &FDocument;
    std::unique_ptr<TResolved> FResolved;
};
