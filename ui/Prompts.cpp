#include "ui/Prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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

void TPrompts::ShowError(QWidget *Parent, const QString &Text)
{
    QMessageBox::critical(Parent, QApplication::applicationDisplayName(), Text);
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
