/*
 * Builds a form with one editor per entry of IdentityFields, filled from the given identity.
 * Identity reads the editors back into a fresh TProjectIdentity. The notes field gets a multi-line
 * editor and every other field a single line. Identity depends on FEditors keeping the
 * IdentityFields order to know each editor's kind and its target member.
 */
#include "ui/ProjectPropertiesDialog.h"

#include "translations/QtLanguage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Notes is recognised by its member pointer, so the constructor and Identity agree on which editor
// is the plain-text one.
bool IsNotes(const TIdentityField &Field)
{
    return Field.Value == &TProjectIdentity::Notes;
}

} // namespace

TProjectPropertiesDialog::TProjectPropertiesDialog(const TProjectIdentity &Identity,
                                                   QWidget *Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("ProjectPropertiesDialog"));
    setWindowTitle(tr("Свойства проекта"));

    auto *Note = new QLabel(tr("Всё необязательно. Сохраняется в файле проекта, печатается на "
                               "первой странице листа режимов; в прошивку не попадает."),
                            this);
    Note->setWordWrap(true);

    auto *Form = new QFormLayout();
    for (const TIdentityField &Field : IdentityFields) {
        const QString Value = QString::fromStdString(Identity.*Field.Value);
        QWidget *Editor;
        if (IsNotes(Field)) {
            auto *Notes = new QPlainTextEdit(Value, this);
            // Tab moves on to the next field instead of typing a tab into the notes.
            Notes->setTabChangesFocus(true);
            // Five lines of the editor's font plus 12 pixels; with a line spacing of 16 that gives
            // 92.
            Notes->setFixedHeight(Notes->fontMetrics().lineSpacing() * 5 + 12);
            Editor = Notes;
        } else {
            Editor = new QLineEdit(Value, this);
        }
        // Each editor is named "ed" followed by the field's Attribute, so it can be found by name.
        Editor->setObjectName(QStringLiteral("ed") + QString::fromLatin1(Field.Attribute));
        Form->addRow(CoreText(TText(Field.Caption)) + QLatin1Char(':'), Editor);
        FEditors.push_back(Editor);
    }

    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(Note);
    Layout->addLayout(Form);
    Layout->addWidget(Buttons);
    setMinimumWidth(460);
}

TProjectIdentity TProjectPropertiesDialog::Identity() const
{
    TProjectIdentity Result;
    // K indexes FEditors and IdentityFields together. The casts below match the constructor, which
    // made a QPlainTextEdit for the notes and a QLineEdit for every other field.
    for (size_t K = 0; K < FEditors.size(); ++K) {
        const TIdentityField &Field = IdentityFields[K];
        const QString Text =
            IsNotes(Field) ? static_cast<const QPlainTextEdit *>(FEditors[K])->toPlainText()
                           : static_cast<const QLineEdit *>(FEditors[K])->text();
        Result.*Field.Value = Text.toStdString();
    }
    return Result;
}
