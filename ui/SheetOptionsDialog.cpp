#include "ui/SheetOptionsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TSheetOptionsDialog::TSheetOptionsDialog(int Year, bool OnlyReached, QWidget *Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("SheetOptionsDialog"));
    setWindowTitle(tr("Лист режимов"));

    FYear = new QSpinBox(this);
    FYear->setObjectName(QStringLiteral("seSheetYear"));
    FYear->setRange(1, 9999);
    FYear->setValue(Year);
    FYear->setToolTip(tr("Год календаря: дни недели и 29 февраля — как в этом году"));
    FOnlyReached = new QCheckBox(tr("&Только то, что использует годовой план"), this);
    FOnlyReached->setObjectName(QStringLiteral("cbOnlyReached"));
    FOnlyReached->setChecked(OnlyReached);
    auto *Note = new QLabel(tr("Без отметки в листе всё, а то, чего годовой план не "
                               "достигает, помечено «не используется»."),
                            this);
    Note->setWordWrap(true);

    auto *Form = new QFormLayout;
    Form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    Form->addRow(tr("&Год календаря:"), FYear);
    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(FOnlyReached);
    Layout->addWidget(Note);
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
