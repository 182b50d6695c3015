/*
 * Lays out and writes the controller flash image. BuildFlashImage first sizes the week plan, day
 * plan and cycle sections with Layout, which gives every record an absolute offset keyed by its
 * object. It then writes the header, the year plan, those sections in that order and a trailing
 * checksum into a TImage, turning each object reference into its offset through OffsetOf.
 * WriteFlashImage writes the image of the project as it is. The export path instead validates the
 * project, builds the image from a limited copy, and writes through a TAtomicFile opened before
 * anything is built.
 */
#include "files/Flash.h"

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "model/CycleTime.h"

#include <unordered_map>

namespace {

// Absolute record offsets of one section, keyed by object; Size is the section's size.
template <class T>
struct TSection {
    // Keys are the objects' addresses, so a reference is found only if it points at the very
    // object the project lists; an object listed twice keeps its first offset, since emplace does
    // not overwrite.
    std::unordered_map<const T *, long> Offsets;
    long Size = 0;
};

// Places Count records back to back from Start, each at Start plus the sizes of those before it;
// e.g. Start 13 with records of 4 and 7 bytes gives offsets 13 and 17 and a Size of 11.
template <class T, class Get>
TSection<T> Layout(int Count, Get GetObject, long Start)
{
    TSection<T> Section;
    Section.Offsets.reserve(static_cast<size_t>(Count));
    for (int I = 0; I < Count; ++I) {
        const T *Object = GetObject(I);
        Section.Offsets.emplace(Object, Start + Section.Size);
        // The bytes BuildFlashImage writes for a record must add up to the size RecordSize gives
        // here, or every later offset in the image is wrong.
        Section.Size += RecordSize(*Object);
    }
    return Section;
}

// Turns a reference into the absolute offset the image stores; a reference to an object the
// section was not laid out from throws EFileError naming Owner, the kind of record that refers.
template <class T>
long OffsetOf(const TSection<T> &Section, const T *Object, TTemplate Owner)
{
    auto Found = Section.Offsets.find(Object);
    if (Found == Section.Offsets.end())
        throw EFileError(TText(LUMIVAR_TEXT("Flash", "%1 - ссылка на объект вне проекта, "
                                                     "прошивка не записана"),
                               {Owner}));
    return Found->second;
}

// Little-endian byte writer that cuts every value to its low 8 bits, so Byte(300) writes 44 and
// Word(0x1234) writes 0x34 then 0x12.
class TImage {
public:
    explicit TImage(size_t Size) { FBytes.reserve(Size); }
    void Byte(long Value) { FBytes.push_back(static_cast<uint8_t>(Value & 0xFF)); }
    void Word(long Value)
    {
        Byte(Value);
        Byte(Value >> 8);
    }
    // Moves the bytes out and leaves the image empty, so this is the last call on it.
    std::vector<uint8_t> Take() { return std::move(FBytes); }
    const std::vector<uint8_t> &Bytes() const { return FBytes; }

private:
    std::vector<uint8_t> FBytes;
};

} // namespace

std::vector<uint8_t> BuildFlashImage(const TSemaphoreObject &Project)
{
    const TYearPlan &Year = *Project.YearPlan();
    // The header takes 8 bytes, and the year plan, week plans, day plans and cycles follow one
    // another; e.g. with Y of 5 the week plans start at 13.
    const long Y = YearPlanRecordSize(Year);
    auto Weeks = Layout<TWeekPlan>(Project.WeekPlanCount(),
                                   [&](int I) { return Project.GetWeekPlan(I); }, 8 + Y);
    auto Days = Layout<TDayPlan>(Project.DayPlanCount(),
                                 [&](int I) { return Project.GetDayPlan(I); }, 8 + Y + Weeks.Size);
    const long CycleStart = 8 + Y + Weeks.Size + Days.Size;
    auto Cycles = Layout<TCycle>(Project.CycleCount(),
                                 [&](int I) { return Project.GetCycle(I); }, CycleStart);
    // The extra byte is the checksum at the very end.
    const long Total = CycleStart + Cycles.Size + 1;

    TImage Image(static_cast<size_t>(Total));
    // The header holds the total size, the fixed bytes 1 and 0, the year plan's offset 8 and the
    // cycle section's offset; where the day plans begin is not written.
    Image.Word(Total);
    Image.Byte(1);
    Image.Byte(0);
    Image.Word(8);
    Image.Word(CycleStart);

    // The year plan holds an entry count, then, per entry, the day and month less one and the
    // referenced week plan's offset.
    Image.Byte(Year.Count());
    for (int I = 0; I < Year.Count(); ++I) {
        const TYearPlanItem *Item = Year.GetItem(I);
        Image.Byte(Item->Date().Day() - 1);
        Image.Byte(Item->Date().Month() - 1);
        Image.Word(OffsetOf(Weeks, static_cast<const TWeekPlan *>(Item->WeekPlan()), LUMIVAR_TEXT("Flash", "Годовой план")));
    }
    // Each week plan holds a count, then, per assigned day, its number and the day plan's offset.
    for (int I = 0; I < Project.WeekPlanCount(); ++I) {
        const TWeekPlan &Plan = *Project.GetWeekPlan(I);
        Image.Byte(Plan.AssignedCount());
        for (int K = 0; K < Plan.AssignedCount(); ++K) {
            TWeekDay Day = 0;
            TDayPlan *DayPlan = nullptr;
            Plan.GetAssigned(K, Day, DayPlan);
            Image.Byte(Day);
            Image.Word(OffsetOf(Days, static_cast<const TDayPlan *>(DayPlan), LUMIVAR_TEXT("Flash", "Недельный план")));
        }
    }
    // Each day plan holds a count, then, per switch, its hour, minute and the cycle's offset.
    for (int I = 0; I < Project.DayPlanCount(); ++I) {
        const TDayPlan &Plan = *Project.GetDayPlan(I);
        Image.Byte(Plan.Count());
        for (int K = 0; K < Plan.Count(); ++K) {
            Image.Byte(Plan.TimeAt(K).Hour());
            Image.Byte(Plan.TimeAt(K).Minute());
            Image.Word(OffsetOf(Cycles, static_cast<const TCycle *>(Plan.CycleAt(K)), LUMIVAR_TEXT("Flash", "Суточный план")));
        }
    }
    for (int I = 0; I < Project.CycleCount(); ++I) {
        const TCycle &Cycle = *Project.GetCycle(I);
        // Each cycle holds its position and its length, both cut to a byte, and a phase count,
        // then, per phase, a start and a phase number; the 257th cycle's position is written as 0.
        const int L = Cycle.GetLength() & 0xFF;
        Image.Byte(I);
        Image.Byte(L);
        Image.Byte(Cycle.PhaseCount());
        const std::vector<int> Starts = ImageStarts(Cycle.Offset(), DurationsOf(Cycle), L);
        for (int K = 0; K < Cycle.PhaseCount(); ++K) {
            Image.Byte(Starts[static_cast<size_t>(K)]);
            Image.Byte(Cycle.PhaseNoAt(K));
        }
    }
    // The checksum is the sum of every byte before it, kept to its low 8 bits by Byte; e.g. bytes
    // summing to 700 give 188.
    unsigned Sum = 0;
    for (uint8_t B : Image.Bytes())
        Sum += B;
    Image.Byte(static_cast<long>(Sum));
    return Image.Take();
}

void WriteFlashImage(const std::string &FileName, const TSemaphoreObject &Project)
{
    // The image is built completely before the file is touched, so a build error leaves the file
    // as it was.
    std::vector<uint8_t> Image = BuildFlashImage(Project);
    WriteFileAtomically(FileName, std::string_view(reinterpret_cast<const char *>(Image.data()),
                                                   Image.size()));
}

std::vector<uint8_t> BuildExportImage(const TSemaphoreObject &Project)
{
    // Validation runs before any copy is made; the copy's limit callback throws EExportLimitError
    // with the site's message at the first value the format cannot hold.
    Project.Validate();
    const TExportCopy Copy = MakeExportCopy(
        Project, [](const TLimitSite &Site) { throw EExportLimitError(Site.Message); });
    return BuildFlashImage(*Copy.Project);
}

std::vector<uint8_t> ExportFlashImage(const TSemaphoreObject &Project,
                                      const std::string &FileName)
{
    // Opening the target comes first, so a target TAtomicFile refuses is reported before any
    // validation or copying; the file is committed only after the whole image is written.
    TAtomicFile File(FileName, Project.FileName());
    std::vector<uint8_t> Image = BuildExportImage(Project);
    File.Write(std::string_view(reinterpret_cast<const char *>(Image.data()), Image.size()));
    File.Commit();
    return Image;
}
