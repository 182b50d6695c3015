/*
 * Shows which chain of programme elements the controller runs at a chosen date and minute, with
 * each chain link that has a row on some page made clickable. The date and time editors, the Now
 * button and programme changes all lead to Refresh, which resolves the moment through the
 * document's shared resolver and rebuilds FLinks and the label's HTML. Programme changes come
 * through TLazyRefresh, and Links flushes a pending refresh before handing FLinks out. A clicked
 * link is mapped to a layer and rows and emitted as focusRequested.
 */
#include "ui/WhatRunsBar.h"

#include "document/ProjectDocument.h"
#include "model/Cycles.h"
#include "model/Resolver.h"
#include "model/SemObjs.h"
#include "translations/QtLanguage.h"
#include "ui/edits/qsDateTimeEdit.h"
#include "ui/pictures/LazyRefresh.h"
#include "ui/pictures/SharedResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TWhatRunsBar::TWhatRunsBar(TProjectDocument &Document, QWidget *Parent)
    : QWidget(Parent), FDocument(Document), FClock([] { return QDateTime::currentDateTime(); }),
      FLazy(new TLazyRefresh(this, [this] { Refresh(); }))
{
    setObjectName(QStringLiteral("WhatRunsBar"));
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(4, 2, 4, 2);

    auto *Caption = new QLabel(tr("Что выполняется:"), this);
    // The window's own editors: what is typed is kept or refused, never altered.
    FDate = new TqsDateTimeEdit(this);
    FDate->setObjectName(QStringLiteral("WhatRunsDate"));
    FDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    FDate->setCalendarPopup(true);
    FDate->setToolTip(tr("Дата, для которой показать, что выполняет контроллер"));
    FTime = new TqsDateTimeEdit(this);
    FTime->setObjectName(QStringLiteral("WhatRunsTime"));
    FTime->setDisplayFormat(QStringLiteral("HH:mm"));
    FTime->setToolTip(tr("Время суток"));
    FNow = new QPushButton(tr("Сейчас"), this);
    FNow->setObjectName(QStringLiteral("WhatRunsNow"));
    FNow->setToolTip(tr("Взять текущие дату и время"));
    FAnswer = new QLabel(this);
    FAnswer->setObjectName(QStringLiteral("WhatRunsAnswer"));
    FAnswer->setTextFormat(Qt::RichText);
    // Only link interaction is enabled, so the links can be followed by mouse or keyboard while
    // the text cannot be edited.
    FAnswer->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                     Qt::LinksAccessibleByKeyboard);
    // A narrow window wraps the line rather than widening itself.
    FAnswer->setWordWrap(true);
    FAnswer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Caption->setBuddy(FDate);

    Layout->addWidget(Caption);
    Layout->addWidget(FDate);
    Layout->addWidget(FTime);
    Layout->addWidget(FNow);
    Layout->addWidget(FAnswer, 1);

    connect(FDate, &QDateTimeEdit::dateChanged, this, &TWhatRunsBar::Refresh);
    connect(FTime, &QDateTimeEdit::timeChanged, this, &TWhatRunsBar::Refresh);
    connect(FNow, &QPushButton::clicked, this, &TWhatRunsBar::SetNow);
    // Each href is the link's index in FLinks, as Refresh writes it.
    connect(FAnswer, &QLabel::linkActivated, this,
            [this](const QString &Link) { ActivateLink(Link.toInt()); });
    // A new project is a change of the programme too. The answer resolves the
    // whole programme: once for a burst of changes, once the event loop is free,
    // and not for an edit of the project's identity.
    connect(&TSharedResolver::Of(FDocument), &TSharedResolver::programmeChanged, FLazy,
            &TLazyRefresh::Request);
    SetNow();
}

void TWhatRunsBar::SetMoment(const QDateTime &Moment)
{
    // Blocking the date editor keeps setDate from calling Refresh. The time editor is not blocked,
    // so a changed time may refresh once more; the explicit Refresh covers the case where neither
    // value changed.
    const QSignalBlocker Blocker(FDate);
    FDate->setDate(Moment.date());
    // Seconds are dropped because the bar works in whole minutes: 14:37:52 becomes 14:37.
    FTime->setTime(QTime(Moment.time().hour(), Moment.time().minute()));
    Refresh();
}

QDateTime TWhatRunsBar::Moment() const
{
    return QDateTime(FDate->date(), FTime->time());
}

void TWhatRunsBar::SetNow()
{
    SetMoment(FClock());
}

void TWhatRunsBar::Refresh()
{
    FLazy->Done();
    const QDate Date = FDate->date();
    const QTime Time = FTime->time();
    const TCalendarDay Day = TCalendarDay::FromDate(Date.year(), Date.month(), Date.day());
    const TTimeOfDay Minute = TTimeOfDay::Encode(Time.hour(), Time.minute());
    const TResolver &Resolver = TSharedResolver::Of(FDocument).Resolver();
    // ChainLinks receives the year, day, minute and the resolver's answer for that moment, and
    // returns the links of the chain to show.
    FLinks = ChainLinks(Resolver, Date.year(), Day, Minute, Resolver.Resolve(Day, Minute));

    QString Html;
    // Each link adds its Before text, then its words, both HTML-escaped because they can hold user
    // names. A link with a place becomes an anchor whose href is its index. An undefined link is
    // bold; the rest stay plain.
    for (std::size_t Index = 0; Index < FLinks.size(); ++Index) {
        const TChainLink &Link = FLinks[Index];
        Html += QString::fromStdString(Link.Before).toHtmlEscaped();
        const QString Text = CoreText(Link.Words).toHtmlEscaped();
        if (PlaceOf(Link))
            Html += QStringLiteral("<a href=\"%1\">%2</a>").arg(Index).arg(Text);
        else if (Link.Kind == TChainKind::Undefined)
            Html += QStringLiteral("<b>%1</b>").arg(Text);
        else
            Html += Text;
    }
    FAnswer->setText(Html);
    FAnswer->setToolTip(tr("Щелчок по звену цепочки показывает его строку на своей странице"));
}

QString TWhatRunsBar::Answer() const
{
    return CoreText(ChainLineWords(Links()));
}

const std::vector<TChainLink> &TWhatRunsBar::Links() const
{
    // Any refresh still waiting runs first, so callers never get links older than the last
    // programme change.
    FLazy->Flush();
    return FLinks;
}

std::optional<TItemPlace> TWhatRunsBar::PlaceOf(const TChainLink &Link) const
{
    TSemaphoreObject &Project = const_cast<TSemaphoreObject &>(FDocument.Project());
    // Each kind maps to the layer of the page that lists it and to the container its Index points
    // into. Week days sit in the week plan named by Owner, switch points in the day plan named by
    // Owner, and phases in the cycle named by Owner.
    switch (Link.Kind) {
    case TChainKind::YearEntry:
        return TItemPlace{TLayer::YearPlan, Project.YearPlan(), Link.Index};
    case TChainKind::WeekPlan:
        return TItemPlace{TLayer::WeekPlans, &Project, Link.Index};
    case TChainKind::WeekDay:
        return TItemPlace{TLayer::WeekDays, Project.GetWeekPlan(Link.Owner), Link.Index};
    case TChainKind::SwitchPoint:
        return TItemPlace{TLayer::SwitchPoints, Project.GetDayPlan(Link.Owner), Link.Index};
    case TChainKind::Cycle:
        // The built-in cycles have no row on the cycles page.
        if (IsEmbeddedCycle(Project.GetCycle(Link.Index)))
            return std::nullopt;
        return TItemPlace{TLayer::Cycles, &Project, Link.Index};
    case TChainKind::Phase:
        if (IsEmbeddedCycle(Project.GetCycle(Link.Owner)))
            return std::nullopt;
        return TItemPlace{TLayer::Phases, Project.GetCycle(Link.Owner), Link.Index};
    // Moments and undefined links have no row of their own, so they are shown as plain text.
    case TChainKind::Moment:
    case TChainKind::Undefined:
        break;
    }
    return std::nullopt;
}

void TWhatRunsBar::ActivateLink(int Index)
{
    const std::vector<TChainLink> &Now = Links();
    // An href index outside the current chain is ignored.
    if (Index < 0 || Index >= static_cast<int>(Now.size()))
        return;
    const TChainLink &Link = Now[static_cast<size_t>(Index)];
    if (const std::optional<TItemPlace> Place = PlaceOf(Link)) {
        // A link with an owner asks for the owner's row and the child row within it. A top-level
        // link passes its own index, with -1 for no child.
        if (Link.Owner >= 0)
            emit focusRequested(Place->Layer, Link.Owner, Link.Index);
        else
            emit focusRequested(Place->Layer, Link.Index, -1);
    }
}
