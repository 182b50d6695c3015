/*
 * Turns the focused row of a page into a fragment, packs it into the clipboard as our XML type
 * plus plain text, and reads a clipboard back into the project through the document's paste
 * methods. Copy and paste both start from TPage::CurrentItem: its Layer and Owner choose the
 * fragment, and its Index picks the row. A paste prefers the XML form, where the fragment's kind
 * decides whether phases, switch points or whole objects go in. Otherwise it falls back to text,
 * parsed by the kind of object that owns the focused row. Paste returns the sentence for the
 * status bar.
 */
#include "ui/ClipboardCommands.h"

#include "document/ProjectDocument.h"
#include "files/FragmentFile.h"
#include "model/PasteText.h"
#include "ui/pages/Page.h"

#include <QMimeData>
#include <QStringList>

const QString TClipboardCommands::MimeType = QStringLiteral("application/x-lumivar-fragment");

namespace {

// Joins the objects' names, each in guillemets, with commas: objects named A and B give «A», «B».
QString Names(const std::vector<TMergedObject> &Objects)
{
    QStringList Names;
    for (const TMergedObject &Object : Objects)
        Names << QStringLiteral("«%1»").arg(QString::fromStdString(Object.Name));
    return Names.join(QStringLiteral(", "));
}

// The paste's own undo text, as a sentence: "Вставка записей в ...".
QString Done(const TProjectDocument &Document)
{
    // The text of the undo step the paste just made; upper-casing its first letter turns it into a
    // sentence, and an empty text stays empty.
    QString Text = Document.UndoStack().undoText();
    if (!Text.isEmpty())
        Text[0] = Text[0].toUpper();
    return Text;
}

} // namespace

// A row without an Owner gives the empty fragment; each layer casts Owner to the type that layer
// holds, so Layer and Owner must agree.
TFragment TClipboardCommands::CopyCurrent(const TPage &Page)
{
    const TItemPlace Current = Page.CurrentItem();
    if (!Current.Owner)
        return {};
    switch (Current.Layer) {
    case TLayer::Cycles: {
        const auto *Cycle = static_cast<const TCycle *>(Current.Owner);
        // Embedded cycles are never copied, and neither are their phases.
        return IsEmbeddedCycle(Cycle) ? TFragment() : CycleFragment(*Cycle);
    }
    case TLayer::Phases: {
        const auto *Cycle = static_cast<const TCycle *>(Current.Owner);
        // Only the focused phase is copied: a count of one starting at Current.Index.
        return IsEmbeddedCycle(Cycle) ? TFragment() : PhaseFragment(*Cycle, Current.Index, 1);
    }
    case TLayer::DayPlans:
        return DayPlanFragment(*static_cast<const TDayPlan *>(Current.Owner));
    case TLayer::SwitchPoints:
        return SwitchPointFragment(*static_cast<const TDayPlan *>(Current.Owner), Current.Index, 1);
    case TLayer::WeekPlans:
        return WeekPlanFragment(*static_cast<const TWeekPlan *>(Current.Owner));
    // A week's day brings its week plan: a day alone has no place to go.
    case TLayer::WeekDays:
        // Whichever day of the week is focused, the whole week plan is copied.
        return WeekPlanFragment(*static_cast<const TWeekPlan *>(Current.Owner));
    case TLayer::YearPlan:
        return YearEntryFragment(*static_cast<const TYearPlan *>(Current.Owner), Current.Index, 1);
    }
    // Reached only for a Layer value outside the cases above.
    return {};
}

// Returns a new QMimeData that the caller takes over, usually by handing it to the clipboard; the
// XML goes under MimeType and the fragment's text form goes in as plain text.
QMimeData *TClipboardCommands::ToMime(const TFragment &Fragment)
{
    auto *Data = new QMimeData;
    const std::string Xml = FragmentToXml(Fragment);
    // The byte count is passed explicitly, so the data is not cut short at an embedded zero byte.
    Data->setData(MimeType, QByteArray(Xml.data(), static_cast<qsizetype>(Xml.size())));
    Data->setText(QString::fromStdString(FragmentText(Fragment)));
    return Data;
}

bool TClipboardCommands::CanPaste(const TPage &Page, const QMimeData *Data)
{
    if (!Data)
        return false;
    if (Data->hasFormat(MimeType))
        return true; // which kind it holds is told, with the reason, when pasted
    // Plain text goes in only where the page accepts a paste with no fragment kind.
    return Data->hasText() && Page.CanPaste(std::nullopt);
}

QString TClipboardCommands::Paste(const TPage &Page, TProjectDocument &Document,
                                  const QMimeData &Data)
{
    const TItemPlace Current = Page.CurrentItem();
    // Each cast gives null unless Owner is of that type, and which one is set later chooses where
    // the rows go.
    auto *Cycle = dynamic_cast<TCycle *>(Current.Owner);
    auto *Plan = dynamic_cast<TDayPlan *>(Current.Owner);
    // Rows go behind the focused row, or at the end of the object's list.
    const int After = Current.Index >= 0 ? Current.Index + 1 : -1;
    if (Data.hasFormat(MimeType)) {
        const QByteArray Bytes = Data.data(MimeType);
        // The bytes are read back as the XML that ToMime wrote.
        const TFragment Fragment =
            FragmentFromXml(std::string_view(Bytes.constData(), static_cast<size_t>(Bytes.size())));
        // The kind is checked before anything changes, so a wrong kind throws with the project
        // untouched.
        if (!Page.CanPaste(Fragment.Kind))
            throw EPasteError(LUMIVAR_TEXT("ClipboardCommands",
                                           "Скопированное сюда не вставляется: перейдите на его "
                                           "страницу или в объект, куда вставляются строки"));
        TMergeSummary Summary;
        // Phases go into the focused cycle at After or at its end, switch points go into the
        // focused day plan, and any other kind goes through PasteObjects.
        if (Fragment.Kind == TFragmentKind::Phases)
            Summary = Document.PastePhases(Cycle, After >= 0 ? After : Cycle->PhaseCount(),
                                           Fragment);
        else if (Fragment.Kind == TFragmentKind::SwitchPoints)
            Summary = Document.PasteSwitchPoints(Plan, Fragment);
        else
            Summary = Document.PasteObjects(Fragment);
        // When nothing was added or reused by name, the undo text describes the paste instead.
        if (Summary.Added.empty() && Summary.Reused.empty())
            return Done(Document);
        if (Summary.Reused.empty())
            return tr("Вставлено: %1").arg(Names(Summary.Added));
        // If only rows came in beside reused objects, the added part reads "только строки".
        return tr("Вставлено: %1; взяты имеющиеся: %2")
            .arg(Summary.Added.empty() ? tr("только строки") : Names(Summary.Added),
                 Names(Summary.Reused));
    }
    // Text is refused unless the page takes a paste without a kind.
    if (!Data.hasText() || !Page.CanPaste(std::nullopt))
        throw EPasteError(LUMIVAR_TEXT("ClipboardCommands",
                                       "Текст вставляется в цикл, суточный план или годовой план"));
    const std::string Text = Data.text().toStdString();
    // The owner chooses the parser: a cycle reads phase lines, a day plan reads switch-point
    // lines, and anything else reads year-plan entries.
    if (Cycle) {
        const std::vector<TPhaseValue> Phases = ParsePhaseLines(Text);
        Document.PastePhases(Cycle, After >= 0 ? After : Cycle->PhaseCount(), Phases);
    } else if (Plan) {
        // Switch-point and year-entry lines are parsed against the project; phase lines are parsed
        // without it.
        Document.PasteSwitchPoints(Plan, ParseSwitchPointLines(Text, Document.Project()));
    } else {
        Document.PasteYearEntries(ParseYearEntryLines(Text, Document.Project()));
    }
    return Done(Document);
}
