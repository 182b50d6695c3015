/*
 * Builds the dialog asked before a timing sheet is printed or written; its getters are read after
 * exec returns. The year comes from a TYearSelector's spin box. Two check boxes hold the
 * reached-only and summary choices, and a line edit holds the earlier version's path, typed or
 * picked in a file dialog. The constructor takes the year and OnlyReached, but the summary box
 * starts unchecked and is set afterwards through SetSummary.
 */
#include "ui/SheetOptionsDialog.h"

#include "ui/Prompts.h"
#include "ui/pictures/YearSelector.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TSheetOptionsDialog::TSheetOptionsDialog(int Year, bool OnlyReached, QWidget *Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("SheetOptionsDialog"));
    setWindowTitle(tr("Лист режимов"));

    auto *YearRow = new TYearSelector(QStringLiteral("seSheetYear"),
                                      tr("Календарь годового плана в листе — за этот год."), this);
    // FYear points at the selector's own spin box, so Year returns whatever the selector shows.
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

    // Optional: without it the sheet has no section of changes.
    auto *AgainstLabel = new QLabel(tr("&Изменения с прежней версии (проект или прошивка):"), this);
    FAgainst = new QLineEdit(this);
    FAgainst->setObjectName(QStringLiteral("edAgainst"));
    FAgainst->setClearButtonEnabled(true);
    FAgainst->setPlaceholderText(tr("не сравнивать"));
    // The buddy makes the label's access key move focus to the path field.
    AgainstLabel->setBuddy(FAgainst);
    auto *Choose = new QPushButton(tr("&Выбрать..."), this);
    Choose->setObjectName(QStringLiteral("btAgainst"));
    // The file dialog goes through TPrompts, so a test can answer it. A cancelled dialog returns
    // empty and leaves the typed path as it was.
    connect(Choose, &QPushButton::clicked, this, [this] {
        const QString FileName = TPrompts::Instance().GetOpenFileName(
            this, tr("Проекты и прошивки (*.ypp *.yp1);;Все файлы (*)"));
        if (!FileName.isEmpty())
            FAgainst->setText(FileName);
    });
    auto *AgainstRow = new QHBoxLayout;
    // Stretch 1 gives the path field the spare width, while the button keeps its size.
    AgainstRow->addWidget(FAgainst, 1);
    AgainstRow->addWidget(Choose);

    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(YearRow);
    Layout->addWidget(FOnlyReached);
    Layout->addWidget(Note);
    Layout->addWidget(FSummary);
    Layout->addSpacing(6);
    Layout->addWidget(AgainstLabel);
    Layout->addLayout(AgainstRow);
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

QString TSheetOptionsDialog::Against() const
{
    // Returned as typed; the caller treats only an empty string as "no comparison".
    return FAgainst->text();
}

void TSheetOptionsDialog::SetSummary(bool Summary)
{
    FSummary->setChecked(Summary);
}

bool TSheetOptionsDialog::Summary() const
{
    return FSummary->isChecked();
}
