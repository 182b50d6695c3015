/*
 * Reads a programme either from a file or from the open project, compares two programmes and
 * prints the comparison. ReadProgramme tells an image from a project by its first bytes and brings
 * either kind to a TSchedule. CompareProgrammes runs both schedules through the resolver for the
 * effect and adds a structural diff only between two projects. ProgrammeDiffText renders the
 * result, using PrintRuns for each list of runs.
 */
#include "files/Programme.h"

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/ImageSchedule.h"
#include "files/ProjectFile.h"
#include "files/Sha256.h"
#include "model/ComparisonText.h"

#include <sstream>

namespace {

bool LooksLikeXml(const std::string &Bytes)
{
    // Skips a leading three-byte UTF-8 byte-order mark and then whitespace; the content counts as
    // XML only if a '<' follows.
    size_t At = Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (At < Bytes.size() && (Bytes[At] == ' ' || Bytes[At] == '\t' || Bytes[At] == '\r' ||
                                 Bytes[At] == '\n'))
        ++At;
    return At < Bytes.size() && Bytes[At] == '<';
}

// Each set of windows once, under the runs of days that share it.
void PrintRuns(const std::vector<TEffectRun> &Runs, std::ostream &Out,
               const TText::TTranslate &Say)
{
    for (const std::vector<size_t> &Group : RunsByWindows(Runs)) {
        for (size_t K = 0; K < Group.size(); ++K)
            Out << "  " << RunDaysText(Runs[Group[K]]).Render(Say)
                << (K + 1 < Group.size() ? ";\n" : ":");
        const std::vector<TEffectWindow> &Windows = Runs[Group.front()].Windows;
        if (Windows.empty())
            Out << " " << NoEffectText().Render(Say);
        Out << "\n";
        for (const TEffectWindow &Window : Windows)
            Out << "    " << EffectWindowText(Window).Render(Say) << "\n";
    }
}

} // namespace

// An image's header holds the constants 1 and 0 in its third and fourth bytes,
// where a project file has XML text.
bool LooksLikeImage(std::string_view Bytes)
{
    return Bytes.size() >= 4 && Bytes[2] == 1 && Bytes[3] == 0;
}

TProgramme ReadProgramme(const std::string &FileName)
{
    TProgramme Result;
    Result.FileName = FileName;
    const std::string Bytes = ReadWholeFile(FileName, MaxProjectFileSize);
    // The hash is taken from the raw bytes, whichever kind they turn out to be.
    Result.Sha256 = Sha256Hex(Bytes);
    if (LooksLikeImage(Bytes)) {
        Result.Image = true;
        try {
            const auto *Data = reinterpret_cast<const uint8_t *>(Bytes.data());
            Result.Schedule = ScheduleOf(DecodeFlashImage({Data, Bytes.size()}));
        } catch (const EImageError &E) {
            // The decoder's error is rethrown as the same type, with the file name in front of its
            // message.
            throw EImageError(TText(LUMIVAR_TEXT("Programme", "Файл «%1»: %2"), {FileName, E.Message()}));
        }
    } else if (LooksLikeXml(Bytes)) {
        Result.Schedule = ScheduleOf(*ReadProjectFromMemory(Bytes, FileName));
    } else {
        throw EFileError(TText(LUMIVAR_TEXT("Programme", "Файл «%1» не является ни проектом "
                                                         "(.ypp), ни прошивкой (.yp1)"),
                               {FileName}));
    }
    return Result;
}

TProgramme ProgrammeOf(const TSemaphoreObject &Project)
{
    // The Sha256 is left empty because a project in memory has no file bytes to hash.
    return {Project.FileName(), false, ScheduleOf(Project), {}};
}

TProgrammeDiff CompareProgrammes(const TProgramme &A, const TProgramme &B)
{
    TProgrammeDiff Result;
    Result.Effect = CompareEffect(TResolver(A.Schedule), TResolver(B.Schedule));
    // An image's objects have no names, so a structural diff is made only between two projects.
    // Otherwise Structure stays empty, and ProgrammeDiffText prints only the structure title.
    if (!A.Image && !B.Image)
        Result.Structure = CompareStructure(A.Schedule, B.Schedule);
    return Result;
}

std::string ProgrammeDiffText(const TText &Title, const TProgrammeDiff &Diff,
                              const TText::TTranslate &Say)
{
    std::ostringstream Out;
    const TEffect &Effect = Diff.Effect;
    const auto &Structure = Diff.Structure;
    Out << Title.Render(Say) << "\n\n" << EffectTitle(Effect).Render(Say) << "\n";
    PrintRuns(Effect.Runs(), Out, Say);
    if (!Effect.CommonRuns().empty()) {
        Out << CommonYearTitle().Render(Say) << "\n";
        PrintRuns(Effect.CommonRuns(), Out, Say);
    }
    Out << "\n"
        << StructureTitle(Structure.has_value(), Structure && Structure->empty()).Render(Say)
        << "\n";
    if (!Structure)
        return Out.str();
    for (const TStructureChange &Change : *Structure) {
        Out << "  " << ChangeTitle(Change).Render(Say) << (Change.Fields.empty() ? "" : ":")
            << "\n";
        for (const TFieldChange &Field : Change.Fields)
            Out << "    " << FieldText(Field).Render(Say) << "\n";
    }
    return Out.str();
}
