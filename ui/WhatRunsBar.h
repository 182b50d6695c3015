#pragma once
// The what-runs bar under the pages: a date and a time (now, to start with)
// and the chain that decides what the controller runs then, in one line whose
// links focus their rows. It follows the document's changes once a burst of
// them is over, and at once when read.

#include "document/ItemPlace.h"
#include "model/ChainText.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class TLazyRefresh;
class TProjectDocument;
class TqsDateTimeEdit;

class TWhatRunsBar : public QWidget {
    Q_OBJECT

public:
    explicit TWhatRunsBar(TProjectDocument &Document, QWidget *Parent = nullptr);

    // The clock «Сейчас» reads; tests fix it.
    void SetClock(std::function<QDateTime()> Clock) { FClock = std::move(Clock); }
    void SetMoment(const QDateTime &Moment);
    QDateTime Moment() const;
    // Sets the date and time to the clock's now.
    void SetNow();

    // The answer as shown, without its links' markup; the project as it is now.
    QString Answer() const;
    const std::vector<TChainLink> &Links() const;
    // The row a link stands for, or none (the moment, a built-in cycle, ...).
    std::optional<TItemPlace> PlaceOf(const TChainLink &Link) const;
    // What a click on link Index of Links() does.
    void ActivateLink(int Index);

signals:
    // A link was clicked: the window shows that row on its page, the item at
    // Index of Layer's top list or, for Entry >= 0, that entry of it.
    void focusRequested(TLayer Layer, int Index, int Entry);

private:
    void Refresh();

    TProjectDocument &FDocument;
    TqsDateTimeEdit *FDate;
    TqsDateTimeEdit *FTime;
    QPushButton *FNow;
    QLabel *FAnswer;
    std::function<QDateTime()> FClock;
    std::vector<TChainLink> FLinks;
    TLazyRefresh *FLazy;
};
