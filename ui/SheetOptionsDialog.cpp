#include "ui/SheetOptionsDialog.h"

#include "ui/pictures/YearSelector.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TSheetOptionsDialog::TSheetOptionsDialog(int Year, bool OnlyReached, QWidget *Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("SheetOptionsDialog"));
    setWindowTitle(tr("Лист режимов"));

    auto *YearRow = new TYearSelector(QStringLiteral("seSheetYear"),
                                      tr("Календарь годового плана в листе — за этот год."), this);
    FYear = &YearRow->Year();
    FYear->setValue(Year);
    FOnlyReached = new QCheckBox(tr("&Только то, что использует годовой план"), this);
    FOnlyReached->setObjectName(QStringLiteral("cbOnlyReached"));
    FOnlyReached->setChecked(OnlyReached);
    auto *Note = new QLabel(tr("Без отметки в листе всё, а то, чего годовой план не "
                               "достигает, помечено «не используется»."),
                            this);
    Note->setWordWrap(true);
    FSummary = new QCheckBox(tr("&Сводка: таблицы, календарь и замечания по видам, без "
                                "полос"),
                             this);
    FSummary->setObjectName(QStringLiteral("cbSummary"));

    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(YearRow);
    Layout->addWidget(FOnlyReached);
    Layout->addWidget(Note);
    Layout->addWidget(FSummary);
    Layout->addWidget(Buttons);
    // The note wraps within a width that keeps the dialog small.
    setMinimumWidth(360);
}

int TSheetOptionsDialog::Year() const
{
    return FYear->value();
}

bool TSheetOptionsDialog::OnlyReached() const
{
    return FOnlyReached->isChecked();
}

void TSheetOptionsDialog::SetSummary(bool Summary)
{
    FSummary->setChecked(Summary);
}

bool TSheetOptionsDialog::Summary() const
{
    return FSummary->isChecked();
}
