// The section of what changed since an earlier version: the same comparison as
// the companion's diff and the window's, laid out as tables that continue
// across pages.
#include "report/SheetSections.h"

#include "model/ComparisonText.h"
#include "report/SheetText.h"
#include "translations/QtLanguage.h"

namespace {

// Each set of windows once, under the runs of days that share it: the days are
// the table's head, repeated where its windows go on over a page.
void AddRuns(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
             const std::vector<TEffectRun> &Runs)
{
    for (const std::vector<size_t> &Group : RunsByWindows(Runs)) {
        QStringList Days;
        for (size_t Run : Group)
            Days << CoreText(RunDaysText(Runs[Run]));
        TSheetTable Table(Kit, {1});
        Table.Head(Pieces, {Days.join(QStringLiteral("; "))});
        const std::vector<TEffectWindow> &Windows = Runs[Group.front()].Windows;
        if (Windows.empty())
            Table.Row(Pieces, {CoreText(NoEffectText())});
        for (const TEffectWindow &Window : Windows)
            Table.Row(Pieces, {CoreText(EffectWindowText(Window))});
    }
}

void AddStructure(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit,
                  const std::vector<TStructureChange> &Changes)
{
    for (const TStructureChange &Change : Changes) {
        TSheetTable Table(Kit, {1});
        Table.Head(Pieces, {CoreText(ChangeTitle(Change))});
        for (const TFieldChange &Field : Change.Fields)
            Table.Row(Pieces, {CoreText(FieldText(Field))});
    }
}

} // namespace

void AddChanges(std::vector<TSheetPiece> &Pieces, const TSheetKit &Kit, const TSheetFacts &Facts)
{
    if (!Facts.Options.Against)
        return;
    const TProgramme &Earlier = *Facts.Options.Against;
    Pieces.push_back(Kit.Heading(Kit.SectionTitle(TimingSheet::tr("Изменения"))));
    // Which version the changes are counted from, as an archive finds it again.
    TSheetTable Version(Kit, {1, 2.6});
    const QString File = QString::fromStdString(Earlier.FileName);
    Version.Row(Pieces, {TimingSheet::tr("Прежняя версия"),
                         Earlier.Image ? TimingSheet::tr("%1 (прошивка)").arg(File)
                                       : TimingSheet::tr("%1 (проект)").arg(File)});
    Version.FixedRow(Pieces, TimingSheet::tr("SHA-256 прежней версии"),
                     QString::fromStdString(Earlier.Sha256));
    Pieces.push_back(Kit.Space(6));

    const TProgrammeDiff Diff = CompareProgrammes(Earlier, ProgrammeOf(Facts.Project));
    const TEffect &Effect = Diff.Effect;
    if (Effect.Empty() && (!Diff.Structure || Diff.Structure->empty())) {
        Pieces.push_back(Kit.Paragraph(
            Diff.Structure ? TimingSheet::tr("Изменений нет: ни в работе на перекрёстке, ни в "
                                             "структуре программы.")
                           : TimingSheet::tr("Изменений в работе на перекрёстке нет (структура "
                                             "с прошивкой не сравнивается: в ней нет имён)."),
            Kit.Body()));
        return;
    }
    // What runs differently first: that is what the street sees.
    Pieces.push_back(Kit.SubHeading(CoreText(EffectTitle(Effect))));
    AddRuns(Pieces, Kit, Effect.Runs());
    if (!Effect.CommonRuns().empty()) {
        Pieces.push_back(Kit.SubHeading(CoreText(CommonYearTitle())));
        AddRuns(Pieces, Kit, Effect.CommonRuns());
    }
    const bool Compared = Diff.Structure.has_value();
    Pieces.push_back(Kit.SubHeading(
        CoreText(StructureTitle(Compared, Compared && Diff.Structure->empty()))));
    if (Diff.Structure)
        AddStructure(Pieces, Kit, *Diff.Structure);
}
