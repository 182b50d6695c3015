/*
 * Lays out a caption, the year spin box and a word-wrapped legend in one row. The legend takes all
 * spare width. The caption is the spin box's buddy, so its & mnemonic focuses the spin box.
 */
#include "ui/pictures/YearSelector.h"

#include "ui/edits/qsYearSpin.h"

#include <QHBoxLayout>
#include <QLabel>

TYearSelector::TYearSelector(const QString &YearName, const QString &Legend, QWidget *Parent)
    : QWidget(Parent), FYear(new TqsYearSpin(this))
{
    auto *Caption = new QLabel(tr("&Год:"), this);
    FYear->setObjectName(YearName);
    // Years 1 through 9999 can be chosen.
    FYear->setRange(1, 9999);
    FYear->setToolTip(tr("Год календаря: дни недели и 29 февраля — как в этом году"));
    Caption->setBuddy(FYear);
    auto *Note = new QLabel(Legend, this);
    Note->setWordWrap(true);
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Caption);
    Layout->addWidget(FYear);
    Layout->addWidget(Note, 1);
}
