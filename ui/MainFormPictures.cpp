// The pictures beside the trees of the four pages.

#include "ui/MainForm.h"

#include "ui/WhatRunsBar.h"
#include "ui/pictures/CyclesPicture.h"
#include "ui/pictures/DayPlansPicture.h"
#include "ui/pictures/WeekPlansPicture.h"
#include "ui/pictures/YearCalendarView.h"
#include "ui/pictures/YearPlanPicture.h"

#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Picture in a scroll area of Slot, for bars that outgrow it.
QScrollArea *Scrolled(QWidget *Slot, TPictureView *Picture)
{
    auto *Scroll = new QScrollArea(Slot);
    Scroll->setWidgetResizable(true);
    Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll->setFrameShape(QFrame::NoFrame);
    Scroll->setWidget(Picture);
    return Scroll;
}

// Puts Picture into Slot, scrolling when stacked bars outgrow it, under a
// button that stacks every item whatever row is focused.
void AddPicture(QWidget *Slot, TPictureView *Picture, const char *ButtonName,
                const QString &ShowAllCaption, const QString &ShowAllHint)
{
    auto *ShowAll = new QToolButton(Slot);
    ShowAll->setObjectName(QString::fromLatin1(ButtonName));
    ShowAll->setText(ShowAllCaption);
    ShowAll->setToolTip(ShowAllHint);
    // A frame that stays sunk while on: plainly a switch, not a caption.
    ShowAll->setCheckable(true);
    QObject::connect(ShowAll, &QToolButton::toggled, Picture, &TPictureView::SetShowAll);
    QScrollArea *Scroll = Scrolled(Slot, Picture);
    auto *Layout = static_cast<QVBoxLayout *>(Slot->layout());
    Layout->addWidget(ShowAll, 0, Qt::AlignLeft);
    Layout->addWidget(Scroll, 1);
}

}  // namespace

void TMainForm::CreatePictures()
{
    FCyclesPicture = new TCyclesPicture(*FDocument, *FCyclesPage, vtCycles);
    AddPicture(PictureSlot(0), FCyclesPicture, "btnShowAllCycles", tr("Все циклы"),
               tr("Показать все циклы друг под другом"));
    FDayPlansPicture = new TDayPlansPicture(*FDocument, *FDayPlansPage, vtDayPlans);
    AddPicture(PictureSlot(1), FDayPlansPicture, "btnShowAllDayPlans", tr("Все планы"),
               tr("Показать все суточные планы друг под другом"));

    // The week grid always shows one plan's seven days.
    auto *WeekPlans = new TWeekPlansPicture(*FDocument, *FWeekPlansPage, vtWeekPlans);
    PictureSlot(2)->layout()->addWidget(Scrolled(PictureSlot(2), WeekPlans));
    auto *YearPlan = new TYearPlanPicture(*FDocument, PictureSlot(3));
    PictureSlot(3)->layout()->addWidget(YearPlan);
    // A day picked in the calendar is the day the what-runs bar answers for.
    connect(&YearPlan->Calendar(), &TYearCalendarView::dayClicked, FWhatRunsBar,
            [this](const QDate &Date) {
                FWhatRunsBar->SetMoment(QDateTime(Date, FWhatRunsBar->Moment().time()));
            });
}
