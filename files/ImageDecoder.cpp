/*
 * Reads a flash image back into a TDecodedImage, checking the format's rules as it goes and
 * throwing EImageError at the first fault. TDecoder runs fixed steps in order, each relying on
 * section starts the earlier ones stored in FResult. The header gives the year plan and cycle
 * section offsets, the year plan's size gives where week plans start, and the week plans' extent
 * gives where day plans start. Offsets stored in records are then turned into indexes into the
 * decoded lists. The checksum is checked last, so a damaged structure is reported before a wrong
 * sum.
 */
#include "files/ImageDecoder.h"

#include "files/AtomicFile.h"
#include "files/Flash.h"
#include "model/PlanTime.h"

#include <map>

namespace {

// Numbers of a message: sizes, offsets, bytes.
template <class... TNumbers>
[[noreturn]] void Fault(TTemplate What, TNumbers... Numbers)
{
    // Each number becomes text and fills What, which in turn fills the common message that the
    // image is damaged.
    throw EImageError(TText(LUMIVAR_TEXT("ImageDecoder", "Прошивка повреждена: %1"),
                            {TText(What, {std::to_string(Numbers)...})}));
}

// A reference to an offset where no record of its kind starts; %1 the offset of
// the record that refers, %2 the offset referred to.
constexpr TTemplate NoWeekPlanAt =
    LUMIVAR_TEXT("ImageDecoder", "Запись годового плана по смещению %1 ссылается на смещение %2, "
                                 "где не начинается ни одна запись недельного плана");
constexpr TTemplate NoDayPlanAt =
    LUMIVAR_TEXT("ImageDecoder", "Недельный план по смещению %1 ссылается на смещение %2, где не "
                                 "начинается ни одна запись суточного плана");
constexpr TTemplate NoCycleAt =
    LUMIVAR_TEXT("ImageDecoder", "Суточный план по смещению %1 ссылается на смещение %2, где не "
                                 "начинается ни одна запись цикла");

// Holds a view of the image, not a copy, so the bytes must outlive the decoder; DecodeFlashImage
// keeps it to a single call.
class TDecoder {
public:
    explicit TDecoder(std::span<const uint8_t> Image) : FImage(Image) {}
    TDecodedImage Decode();

private:
    // No bounds check here: callers keep offsets inside the image through Header's size checks and
    // Record's bounds. Word is little-endian, so bytes 0x34 and 0x12 give 0x1234.
    int Byte(size_t Offset) const { return FImage[Offset]; }
    int Word(size_t Offset) const { return FImage[Offset] | FImage[Offset + 1] << 8; }
    // Start and size of a record of Kind at Pos, which must end at or before End.
    // Overrun: the message, %1 the record's offset, %2 its size, %3 End.
    size_t Record(TTemplate Overrun, size_t Pos, size_t End, size_t HeadSize, size_t ItemSize) const;

    void Header();
    void YearPlan();
    void WeekPlans();
    void DayPlans();
    void Cycles();
    void References();
    void Checksum();

    std::span<const uint8_t> FImage;
    TDecodedImage FResult;
};

// The head's last byte is the item count, read only when the head fits; e.g. a week plan at 13
// with count 2 has size 1 + 3*2 = 7 and needs an End of at least 20. When the head itself
// overruns, Size stays HeadSize and the fault still fires.
size_t TDecoder::Record(TTemplate Overrun, size_t Pos, size_t End, size_t HeadSize,
                        size_t ItemSize) const
{
    size_t Size = HeadSize;
    if (Pos + HeadSize <= End)
        Size += ItemSize * static_cast<size_t>(Byte(Pos + HeadSize - 1));
    if (Pos + Size > End)
        Fault(Overrun, Pos, Size, End);
    return Size;
}

void TDecoder::Header()
{
    const size_t Size = FImage.size();
    // Ten bytes is the least an image can be: 8 header bytes, the count byte of an empty year plan
    // and the checksum.
    if (Size < 10)
        Fault(LUMIVAR_TEXT("ImageDecoder", "всего %1 байт, меньше наименьшей прошивки (10 байт)"),
              Size);
    if (Size > static_cast<size_t>(MaxImageSize))
        Fault(LUMIVAR_TEXT("ImageDecoder", "размер %1 байт больше допустимого (%2)"), Size,
              MaxImageSize);
    FResult.Size = static_cast<int>(Size);
    if (Word(0) != FResult.Size)
        Fault(LUMIVAR_TEXT("ImageDecoder",
                           "поле размера (%1) не совпадает с размером файла (%2 байт)"),
              Word(0), Size);
    if (Byte(2) != 1 || Byte(3) != 0)
        Fault(LUMIVAR_TEXT("ImageDecoder", "байты 2 и 3 заголовка должны быть 1 и 0, а не %1 и %2"),
              Byte(2), Byte(3));
    FResult.YearPlanOffset = Word(4);
    if (FResult.YearPlanOffset != 8)
        Fault(LUMIVAR_TEXT("ImageDecoder", "смещение годового плана %1 вместо 8"),
              FResult.YearPlanOffset);
    FResult.CycleSection = Word(6);
    // The cycle section must start after the year plan's count byte at 8 and no later than the
    // checksum byte; 9 in a 10-byte image means no year entries and no cycles.
    if (FResult.CycleSection < 9 || FResult.CycleSection > FResult.Size - 1)
        Fault(LUMIVAR_TEXT("ImageDecoder", "смещение раздела циклов %1 вне прошивки (9..%2)"),
              FResult.CycleSection, FResult.Size - 1);
}

void TDecoder::YearPlan()
{
    const size_t End = static_cast<size_t>(FResult.CycleSection);
    size_t Size = Record(LUMIVAR_TEXT("ImageDecoder", "Годовой план по смещению %1 (%2 байт) "
                                                      "выходит за границу своего раздела (%3)"),
                         8, End, 1, 4);
    for (int K = 0; K < Byte(8); ++K) {
        size_t P = 9 + 4 * static_cast<size_t>(K);
        TImageYearEntry Entry;
        // Day and month are stored less one, so stored bytes 0 and 0 read as day 1 of month 1.
        Entry.Day = Byte(P) + 1;
        Entry.Month = Byte(P + 1) + 1;
        Entry.WeekPlanOffset = Word(P + 2);
        // After the +1 both values are at least 1, so only the upper limits need checking.
        if (Entry.Month > 12 || Entry.Day > TPlanDate::DaysInMonth(Entry.Month))
            Fault(LUMIVAR_TEXT("ImageDecoder",
                               "запись годового плана по смещению %1: нет даты с днём %2 и месяцем %3"),
                  P, Entry.Day, Entry.Month);
        FResult.YearPlan.push_back(Entry);
    }
    // Week plans start right after the year plan's record.
    FResult.WeekPlanSection = static_cast<int>(8 + Size);
}

// The header does not say where the day plans begin. Every exported week plan is
// used by the year plan (unused ones are dropped before writing), while a day plan
// may be used by nobody: so the week plans end with the last one the year plan uses.
void TDecoder::WeekPlans()
{
    size_t Pos = static_cast<size_t>(FResult.WeekPlanSection);
    const size_t End = static_cast<size_t>(FResult.CycleSection);
    size_t Last = 0;
    for (size_t K = 0; K < FResult.YearPlan.size(); ++K) {
        size_t Offset = static_cast<size_t>(FResult.YearPlan[K].WeekPlanOffset);
        // Each referenced week plan must lie at or after the week section's start and before the
        // cycle section.
        if (Offset < Pos || Offset >= End)
            Fault(NoWeekPlanAt, 9 + 4 * K, Offset);
        Last = std::max(Last, Offset);
    }
    // Records are walked until one starts past Last, the highest referenced offset; e.g.
    // references to 13 and 20 with a 7-byte record at 13 walk the records at 13 and 20 and stop
    // after the latter. With an empty year plan there are no week plans, and the day plans start
    // where the week plans would.
    while (!FResult.YearPlan.empty() && Pos <= Last) {
        size_t Size = Record(LUMIVAR_TEXT("ImageDecoder",
                                          "Запись недельного плана по смещению %1 (%2 байт) "
                                          "выходит за границу своего раздела (%3)"),
                             Pos, End, 1, 3);
        TImageWeekPlan Plan;
        Plan.Offset = static_cast<int>(Pos);
        for (int K = 0; K < Byte(Pos); ++K) {
            size_t P = Pos + 1 + 3 * static_cast<size_t>(K);
            TImageWeekDay Day;
            Day.Day = Byte(P);
            Day.DayPlanOffset = Word(P + 1);
            if (Day.Day > 6)
                Fault(LUMIVAR_TEXT("ImageDecoder", "день недели %1 по смещению %2 вне 0..6"),
                      Day.Day, P);
            // Day plans follow the week plans: an offset up to the end of this record
            // cannot be a day-plan record.
            if (static_cast<size_t>(Day.DayPlanOffset) < Pos + Size)
                Fault(NoDayPlanAt, Pos, Day.DayPlanOffset);
            Plan.Days.push_back(Day);
        }
        FResult.WeekPlans.push_back(std::move(Plan));
        Pos += Size;
    }
    // Since the header does not say where the day plans begin, this walk is what defines it.
    FResult.DayPlanSection = static_cast<int>(Pos);
}

// Day plan records must exactly fill the space up to the cycle section; a record reaching past it
// is a fault.
void TDecoder::DayPlans()
{
    size_t Pos = static_cast<size_t>(FResult.DayPlanSection);
    const size_t End = static_cast<size_t>(FResult.CycleSection);
    while (Pos < End) {
        size_t Size = Record(LUMIVAR_TEXT("ImageDecoder",
                                          "Запись суточного плана по смещению %1 (%2 байт) "
                                          "выходит за границу своего раздела (%3)"),
                             Pos, End, 1, 4);
        TImageDayPlan Plan;
        Plan.Offset = static_cast<int>(Pos);
        for (int K = 0; K < Byte(Pos); ++K) {
            size_t P = Pos + 1 + 4 * static_cast<size_t>(K);
            TImageSwitch Entry;
            Entry.Hour = Byte(P);
            Entry.Minute = Byte(P + 1);
            Entry.CycleOffset = Word(P + 2);
            if (Entry.Hour > 23 || Entry.Minute > 59)
                Fault(LUMIVAR_TEXT("ImageDecoder",
                                   "время %1:%2 по смещению %3 не является временем суток"),
                      Entry.Hour, Entry.Minute, P);
            Plan.Entries.push_back(Entry);
        }
        FResult.DayPlans.push_back(std::move(Plan));
        Pos += Size;
    }
}

void TDecoder::Cycles()
{
    size_t Pos = static_cast<size_t>(FResult.CycleSection);
    // The last byte is the checksum, so the cycles end one byte before the image does.
    const size_t End = FImage.size() - 1;
    while (Pos < End) {
        size_t Size = Record(LUMIVAR_TEXT("ImageDecoder", "Запись цикла по смещению %1 (%2 байт) "
                                                          "выходит за границу своего раздела (%3)"),
                             Pos, End, 3, 2);
        TImageCycle Cycle;
        Cycle.Offset = static_cast<int>(Pos);
        Cycle.Position = Byte(Pos);
        Cycle.Length = Byte(Pos + 1);
        // Cycles are numbered by their place in the section, cut to a byte as the writer cuts
        // them, so the 257th cycle must carry 0.
        if (Cycle.Position != static_cast<int>(FResult.Cycles.size() & 0xFF))
            Fault(LUMIVAR_TEXT("ImageDecoder", "запись цикла по смещению %1 несёт номер %2 вместо %3"),
                  Pos, Cycle.Position, FResult.Cycles.size() & 0xFF);
        for (int K = 0; K < Byte(Pos + 2); ++K) {
            size_t P = Pos + 3 + 2 * static_cast<size_t>(K);
            // Each phase is a pair, its start and its phase number, in stored order.
            Cycle.Phases.push_back({Byte(P), Byte(P + 1)});
        }
        FResult.Cycles.push_back(std::move(Cycle));
        Pos += Size;
    }
}

template <class Record>
std::map<int, int> StartsOf(const std::vector<Record> &Records)
{
    // Maps each record's offset to its index in the decoded list, so that references can become
    // indexes.
    std::map<int, int> Result;
    for (size_t I = 0; I < Records.size(); ++I)
        Result.emplace(Records[I].Offset, static_cast<int>(I));
    return Result;
}

// Missing: the message, for a reference from the record at From.
int Resolve(const std::map<int, int> &Starts, int Offset, TTemplate Missing, size_t From)
{
    // An offset that is not the exact start of a record, even one inside a record, is a fault that
    // names the referring record's offset.
    auto Found = Starts.find(Offset);
    if (Found == Starts.end())
        Fault(Missing, From, Offset);
    return Found->second;
}

void TDecoder::References()
{
    // Week offsets were range-checked during the walk, and day offsets only bounded from below;
    // this is where each offset must match a record start, and cycle offsets are checked only
    // here.
    auto Weeks = StartsOf(FResult.WeekPlans);
    auto Days = StartsOf(FResult.DayPlans);
    auto Cycles = StartsOf(FResult.Cycles);
    for (size_t K = 0; K < FResult.YearPlan.size(); ++K) {
        auto &Entry = FResult.YearPlan[K];
        // A year entry is named by its own offset, 9 + 4*K, while week and day plans are named by
        // their record's offset.
        Entry.WeekPlan = Resolve(Weeks, Entry.WeekPlanOffset, NoWeekPlanAt, 9 + 4 * K);
    }
    for (auto &Plan : FResult.WeekPlans)
        for (auto &Day : Plan.Days)
            Day.DayPlan = Resolve(Days, Day.DayPlanOffset, NoDayPlanAt, Plan.Offset);
    for (auto &Plan : FResult.DayPlans)
        for (auto &Entry : Plan.Entries)
            Entry.Cycle = Resolve(Cycles, Entry.CycleOffset, NoCycleAt, Plan.Offset);
}

void TDecoder::Checksum()
{
    unsigned Sum = 0;
    // The low 8 bits of the sum of every byte but the last must equal the last byte, as the writer
    // appends it.
    for (size_t I = 0; I + 1 < FImage.size(); ++I)
        Sum += FImage[I];
    FResult.Checksum = FImage.back();
    if ((Sum & 0xFF) != static_cast<unsigned>(FResult.Checksum))
        Fault(LUMIVAR_TEXT("ImageDecoder", "контрольная сумма %1 вместо %2"), FResult.Checksum,
              Sum & 0xFF);
}

TDecodedImage TDecoder::Decode()
{
    Header();
    YearPlan();
    WeekPlans();
    DayPlans();
    Cycles();
    References();
    Checksum();
    // FResult is moved out, so a decoder serves only one Decode.
    return std::move(FResult);
}

} // namespace

TDecodedImage DecodeFlashImage(std::span<const uint8_t> Image)
{
    return TDecoder(Image).Decode();
}

std::vector<uint8_t> ReadFlashImageFile(const std::string &FileName)
{
    // Read a little more than the format allows, so the decoder can name the size.
    std::string Bytes = ReadWholeFile(FileName, 4u << 20);
    return std::vector<uint8_t>(Bytes.begin(), Bytes.end());
}
