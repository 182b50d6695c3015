// Cut, copy and paste through the system clipboard, between the pages of one
// window and between windows; and a cycle's phases typed as one list.

#include "ui/MainForm.h"

#include "document/ProjectDocument.h"
#include "model/PasteText.h"
#include "ui/ClipboardCommands.h"
#include "ui/pages/Page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>

// Cut, copy and paste use the platform's standard key sequences. Because UpdateClipboardActions
// reruns on every clipboard change, Paste's state also follows what another window copies.
void TMainForm::CreateClipboardActions()
{
    actCut = NewAction("actCut", tr("Выре&зать"), tr("Вырезать в буфер обмена"), -1,
                       QKeySequence::Cut);
    actCopy = NewAction("actCopy", tr("Копировать в &буфер"),
                        tr("Копировать в буфер обмена вместе со всем, на что ссылается"), -1,
                        QKeySequence::Copy);
    actPaste = NewAction("actPaste", tr("Вставит&ь"),
                         tr("Вставить из буфера обмена: скопированное или таблицу из текста"), -1,
                         QKeySequence::Paste);
    actTypePhases = NewAction("actTypePhases", tr("Ввести фаз&ы..."),
                              tr("Задать фазы цикла списком длительностей: «20 30 15»"), -1,
                              QKeySequence());
    BindCommand(actCut, &TMainForm::actCutExecute);
    BindCommand(actCopy, &TMainForm::actCopyExecute);
    BindCommand(actPaste, &TMainForm::actPasteExecute);
    BindCommand(actTypePhases, &TMainForm::actTypePhasesExecute);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TMainForm::UpdateClipboardActions);
}

// The clipboard can change before CreatePages has made the pages, so nothing is updated until the
// cycles page exists. Copy is enabled only when the current row yields a fragment with a project.
void TMainForm::UpdateClipboardActions()
{
    if (!FCyclesPage)
        return;
    TPage *Page = ActivePage();
    const TItemPlace Current = Page->CurrentItem();
    const bool Copies = TClipboardCommands::CopyCurrent(*Page).Project != nullptr;
    actCopy->setEnabled(Copies);
    // Cut is allowed only if the matching delete would be. A current item on the cycles, day plans
    // or week plans layer uses the item delete; any other layer uses the sub-item delete.
    const QAction *Delete = Current.Layer == TLayer::Cycles || Current.Layer == TLayer::DayPlans ||
                                    Current.Layer == TLayer::WeekPlans
                                ? actDeleteItem
                                : actDeleteSubItem;
    actCut->setEnabled(Copies && Delete->isEnabled());
    actPaste->setEnabled(TClipboardCommands::CanPaste(*Page, QApplication::clipboard()->mimeData()));
    const auto *Cycle = dynamic_cast<const TCycle *>(Current.Owner);
    // Typing phases needs a cycle that is not embedded. The action is shown only on the cycles
    // page, the first in tab order.
    actTypePhases->setEnabled(Cycle && !IsEmbeddedCycle(Cycle));
    actTypePhases->setVisible(Page == Pages()[0]);
}

void TMainForm::actCopyExecute()
{
    const TFragment Fragment = TClipboardCommands::CopyCurrent(*ActivePage());
    if (!Fragment.Project)
        return;
    QApplication::clipboard()->setMimeData(TClipboardCommands::ToMime(Fragment));
    statusBar()->showMessage(tr("Скопировано в буфер обмена"));
}

// The current place is read before copying, because the delete triggered below works on that same
// row. A non-negative Index picks the sub-item delete; otherwise the item delete runs.
void TMainForm::actCutExecute()
{
    const TItemPlace Current = ActivePage()->CurrentItem();
    const TFragment Fragment = TClipboardCommands::CopyCurrent(*ActivePage());
    if (!Fragment.Project)
        return;
    QApplication::clipboard()->setMimeData(TClipboardCommands::ToMime(Fragment));
    // What is in use stays (the delete says why); the copy is made all the same.
    if (Current.Index >= 0)
        actDeleteSubItem->trigger();
    else
        actDeleteItem->trigger();
}

// The clipboard may hold no data at all. Otherwise Paste returns a sentence describing what it
// did, and that sentence goes to the status bar.
void TMainForm::actPasteExecute()
{
    const QMimeData *Data = QApplication::clipboard()->mimeData();
    if (!Data)
        return;
    const QString Said = TClipboardCommands::Paste(*ActivePage(), *FDocument, *Data);
    statusBar()->showMessage(Said);
}

void TMainForm::actTypePhasesExecute()
{
    auto *Cycle = dynamic_cast<TCycle *>(ActivePage()->CurrentItem().Owner);
    if (!Cycle || IsEmbeddedCycle(Cycle))
        return;
    QString Typed;
    // Prefills the dialog with the cycle's current phases as name–duration pairs joined by ", ".
    // For example, two phases of 20 and 30 seconds give "A 20, B 30", where A and B are the
    // PhaseName of their numbers.
    for (int I = 0; I < Cycle->PhaseCount(); ++I)
        Typed += QStringLiteral("%1%2 %3").arg(I ? QStringLiteral(", ") : QString(),
                                               QString::fromStdString(PhaseName(Cycle->PhaseNoAt(I))))
                     .arg(Cycle->DurationAt(I));
    bool Ok = false;
    Typed = QInputDialog::getText(this, tr("Фазы цикла «%1»").arg(QString::fromStdString(Cycle->Name())),
                                  tr("Длительности фаз, с: «20 30 15» или «Ф1 20, Ф2 30, Ф4 15»"),
                                  QLineEdit::Normal, Typed, &Ok);
    // Cancelling leaves the cycle untouched. Otherwise SetPhases goes through the document, so the
    // change is one undo step, and its undo text names it in the status bar.
    if (!Ok)
        return;
    FDocument->SetPhases(Cycle, ParseTypedPhases(Typed.toStdString()));
    statusBar()->showMessage(tr("Фазы цикла заданы: %1").arg(FDocument->UndoStack().undoText()));
}
