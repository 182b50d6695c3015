#include "ui/Prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolTip>

TAnswer TPrompts::AskYesNoCancel(QWidget *Parent, const QString &Title, const QString &Text)
{
    auto Button = QMessageBox::warning(Parent, Title, Text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                       QMessageBox::Yes);
    if (Button == QMessageBox::Yes)
        return TAnswer::Yes;
    if (Button == QMessageBox::No)
        return TAnswer::No;
    return TAnswer::Cancel;
}

int TPrompts::AskChoice(QWidget *Parent, const QString &Title, const QString &Text,
                        const QStringList &Choices)
{
    QMessageBox Box(QMessageBox::Warning, Title, Text, QMessageBox::NoButton, Parent);
    QList<QAbstractButton *> Buttons;
    for (qsizetype Index = 0; Index < Choices.size(); ++Index) {
        const bool Last = Index + 1 == Choices.size();
        Buttons << Box.addButton(Choices.at(Index),
                                 Last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    if (!Buttons.isEmpty()) {
        Box.setDefaultButton(qobject_cast<QPushButton *>(Buttons.first()));
        Box.setEscapeButton(Buttons.last());
    }
    Box.exec();
    const qsizetype Chosen = Buttons.indexOf(Box.clickedButton());
    return static_cast<int>(Chosen < 0 ? Choices.size() - 1 : Chosen);
}

void TPrompts::ShowError(QWidget *Parent, const QString &Text)
{
    QMessageBox::critical(Parent, QApplication::applicationDisplayName(), Text);
}

void TPrompts::ShowWarning(QWidget *Parent, const QString &Text)
{
    QMessageBox::warning(Parent, QApplication::applicationDisplayName(), Text);
}

QString TPrompts::GetOpenFileName(QWidget *Parent, const QString &Filter)
{
    return QFileDialog::getOpenFileName(Parent, QString(), QString(), Filter);
}

QString TPrompts::GetSaveFileName(QWidget *Parent, const QString &Filter,
                                  const QString &DefaultSuffix, const QString &Initial)
{
    QFileDialog Dialog(Parent, QString(), Initial, Filter);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setDefaultSuffix(DefaultSuffix);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!Initial.isEmpty())
        Dialog.selectFile(Initial);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return QString();
    return Dialog.selectedFiles().first();
}

void TPrompts::Beep()
{
    QApplication::beep();
}

namespace {
TPrompts DefaultPrompts;
TPrompts *Current = &DefaultPrompts;
} // namespace

TPrompts &TPrompts::Instance()
{
    return *Current;
}

void TPrompts::SetInstance(TPrompts *Prompts)
{
    Current = Prompts ? Prompts : &DefaultPrompts;
}

namespace {

const QString ReportName = QStringLiteral("StatusReport");

QLabel *ReportLabel(const QWidget *Where, bool Create)
{
    auto *Window = Where ? qobject_cast<QMainWindow *>(Where->window()) : nullptr;
    if (!Window)
        return nullptr;
    QStatusBar *Bar = Window->statusBar();
    auto *Label = Bar->findChild<QLabel *>(ReportName, Qt::FindDirectChildrenOnly);
    if (!Label && Create) {
        Label = new QLabel(Bar);
        Label->setObjectName(ReportName);
        // A long report is cut at the window's edge rather than widening the window.
        Label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        Label->setTextFormat(Qt::PlainText);
        Bar->addWidget(Label, 1);
        // Added while a hint covers the bar (the mouse still on the button that
        // ran the command), the label is hidden as if for good and would not come
        // back with the bar when the hint goes.
        Label->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
    return Label;
}

} // namespace

void ShowReport(QWidget *Where, const QString &Text)
{
    // A message that passes (an undo's) hides the report under it until the
    // next one comes: the newer report is what the bar shows now.
    if (auto *Window = Where ? qobject_cast<QMainWindow *>(Where->window()) : nullptr)
        Window->statusBar()->clearMessage();
    if (QLabel *Label = ReportLabel(Where, !Text.isEmpty())) {
        Label->setText(Text);
        Label->setToolTip(Text);
    }
}

QString ShownReport(const QWidget *Where)
{
    const QLabel *Label = ReportLabel(Where, false);
    return Label ? Label->text() : QString();
}

void RefuseInput(QWidget *Where, const QString &Reason)
{
    TPrompts::Instance().Beep();
    // A dialog has no status bar: the reason shows under the field itself.
    if (ReportLabel(Where, true))
        ShowReport(Where, Reason);
    else if (Where)
        QToolTip::showText(Where->mapToGlobal(QPoint(0, Where->height())), Reason, Where);
}
