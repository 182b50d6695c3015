#include "files/ImageDecoder.h"

#include "files/AtomicFile.h"
#include "files/Flash.h"
#include "model/PlanTime.h"

#include <map>

namespace {

[[noreturn]] void Fault(const std::string &What)
{
    throw EImageError("Прошивка повреждена: " + What);
}

std::string At(size_t Offset)
{
    return "по смещению " + std::to_string(Offset);
}

class TDecoder {
public:
    explicit TDecoder(std::span<const uint8_t> Image) : FImage(Image) {}
    TDecodedImage Decode();

private:
    int Byte(size_t Offset) const { return FImage[Offset]; }
    int Word(size_t Offset) const { return FImage[Offset] | FImage[Offset + 1] << 8; }
    // Start and size of a record of Kind at Pos, which must end at or before End.
    size_t Record(const char *Kind, size_t Pos, size_t End, size_t HeadSize, size_t ItemSize) const;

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

size_t TDecoder::Record(const char *Kind, size_t Pos, size_t End, size_t HeadSize,
                        size_t ItemSize) const
{
    size_t Size = HeadSize;
    if (Pos + HeadSize <= End)
        Size += ItemSize * static_cast<size_t>(Byte(Pos + HeadSize - 1));
    if (Pos + Size > End)
        Fault(std::string(Kind) + " " + At(Pos) + " (" + std::to_string(Size) +
              " байт) выходит за границу своего раздела (" + std::to_string(End) + ")");
    return Size;
}

void TDecoder::Header()
{
    const size_t Size = FImage.size();
    if (Size < 10)
        Fault("всего " + std::to_string(Size) + " байт, меньше наименьшей прошивки (10 байт)");
    if (Size > static_cast<size_t>(MaxImageSize))
        Fault("размер " + std::to_string(Size) + " байт больше допустимого (" +
              std::to_string(MaxImageSize) + ")");
    FResult.Size = static_cast<int>(Size);
    if (Word(0) != FResult.Size)
        Fault("поле размера (" + std::to_string(Word(0)) + ") не совпадает с размером файла (" +
              std::to_string(Size) + " байт)");
    if (Byte(2) != 1 || Byte(3) != 0)
        Fault("байты 2 и 3 заголовка должны быть 1 и 0, а не " + std::to_string(Byte(2)) + " и " +
              std::to_string(Byte(3)));
    FResult.YearPlanOffset = Word(4);
    if (FResult.YearPlanOffset != 8)
        Fault("смещение годового плана " + std::to_string(FResult.YearPlanOffset) +
              " вместо 8");
    FResult.CycleSection = Word(6);
    if (FResult.CycleSection < 9 || FResult.CycleSection > FResult.Size - 1)
        Fault("смещение раздела циклов " + std::to_string(FResult.CycleSection) +
              " вне прошивки (9.." + std::to_string(FResult.Size - 1) + ")");
}

void TDecoder::YearPlan()
{
    const size_t End = static_cast<size_t>(FResult.CycleSection);
    size_t Size = Record("Годовой план", 8, End, 1, 4);
    for (int K = 0; K < Byte(8); ++K) {
        size_t P = 9 + 4 * static_cast<size_t>(K);
        TImageYearEntry Entry;
        Entry.Day = Byte(P) + 1;
        Entry.Month = Byte(P + 1) + 1;
        Entry.WeekPlanOffset = Word(P + 2);
        if (Entry.Month > 12 || Entry.Day > TPlanDate::DaysInMonth(Entry.Month))
            Fault("запись годового плана " + At(P) + ": нет даты с днём " +
                  std::to_string(Entry.Day) + " и месяцем " + std::to_string(Entry.Month));
        FResult.YearPlan.push_back(Entry);
    }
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
        if (Offset < Pos || Offset >= End)
            Fault("Запись годового плана " + At(9 + 4 * K) + " ссылается на смещение " +
                  std::to_string(Offset) + ", где не начинается ни одна запись недельного плана");
        Last = std::max(Last, Offset);
    }
    while (!FResult.YearPlan.empty() && Pos <= Last) {
        size_t Size = Record("Запись недельного плана", Pos, End, 1, 3);
        TImageWeekPlan Plan;
        Plan.Offset = static_cast<int>(Pos);
        for (int K = 0; K < Byte(Pos); ++K) {
            size_t P = Pos + 1 + 3 * static_cast<size_t>(K);
            TImageWeekDay Day;
            Day.Day = Byte(P);
            Day.DayPlanOffset = Word(P + 1);
            if (Day.Day > 6)
                Fault("день недели " + std::to_string(Day.Day) + " " + At(P) + " вне 0..6");
            // Day plans follow the week plans: an offset up to the end of this record
            // cannot be a day-plan record.
            if (static_cast<size_t>(Day.DayPlanOffset) < Pos + Size)
                Fault("Недельный план " + At(Pos) + " ссылается на смещение " +
                      std::to_string(Day.DayPlanOffset) +
                      ", где не начинается ни одна запись суточного плана");
            Plan.Days.push_back(Day);
        }
        FResult.WeekPlans.push_back(std::move(Plan));
        Pos += Size;
    }
    FResult.DayPlanSection = static_cast<int>(Pos);
}

void TDecoder::DayPlans()
{
    size_t Pos = static_cast<size_t>(FResult.DayPlanSection);
    const size_t End = static_cast<size_t>(FResult.CycleSection);
    while (Pos < End) {
        size_t Size = Record("Запись суточного плана", Pos, End, 1, 4);
        TImageDayPlan Plan;
        Plan.Offset = static_cast<int>(Pos);
        for (int K = 0; K < Byte(Pos); ++K) {
            size_t P = Pos + 1 + 4 * static_cast<size_t>(K);
            TImageSwitch Entry;
            Entry.Hour = Byte(P);
            Entry.Minute = Byte(P + 1);
            Entry.CycleOffset = Word(P + 2);
            if (Entry.Hour > 23 || Entry.Minute > 59)
                Fault("время " + std::to_string(Entry.Hour) + ":" + std::to_string(Entry.Minute) +
                      " " + At(P) + " не является временем суток");
            Plan.Entries.push_back(Entry);
        }
        FResult.DayPlans.push_back(std::move(Plan));
        Pos += Size;
    }
}

void TDecoder::Cycles()
{
    size_t Pos = static_cast<size_t>(FResult.CycleSection);
    const size_t End = FImage.size() - 1;
    while (Pos < End) {
        size_t Size = Record("Запись цикла", Pos, End, 3, 2);
        TImageCycle Cycle;
        Cycle.Offset = static_cast<int>(Pos);
        Cycle.Position = Byte(Pos);
        Cycle.Length = Byte(Pos + 1);
        if (Cycle.Position != static_cast<int>(FResult.Cycles.size() & 0xFF))
            Fault("запись цикла " + At(Pos) + " несёт номер " + std::to_string(Cycle.Position) +
                  " вместо " + std::to_string(FResult.Cycles.size() & 0xFF));
        for (int K = 0; K < Byte(Pos + 2); ++K) {
            size_t P = Pos + 3 + 2 * static_cast<size_t>(K);
            Cycle.Phases.push_back({Byte(P), Byte(P + 1)});
        }
        FResult.Cycles.push_back(std::move(Cycle));
        Pos += Size;
    }
}

template <class Record>
std::map<int, int> StartsOf(const std::vector<Record> &Records)
{
    std::map<int, int> Result;
    for (size_t I = 0; I < Records.size(); ++I)
        Result.emplace(Records[I].Offset, static_cast<int>(I));
    return Result;
}

int Resolve(const std::map<int, int> &Starts, int Offset, const char *Target, const std::string &From)
{
    auto Found = Starts.find(Offset);
    if (Found == Starts.end())
        Fault(From + " ссылается на смещение " + std::to_string(Offset) +
              ", где не начинается ни одна запись " + Target);
    return Found->second;
}

void TDecoder::References()
{
    auto Weeks = StartsOf(FResult.WeekPlans);
    auto Days = StartsOf(FResult.DayPlans);
    auto Cycles = StartsOf(FResult.Cycles);
    for (size_t K = 0; K < FResult.YearPlan.size(); ++K) {
        auto &Entry = FResult.YearPlan[K];
        Entry.WeekPlan = Resolve(Weeks, Entry.WeekPlanOffset, "недельного плана",
                                 "Запись годового плана " + At(9 + 4 * K));
    }
    for (auto &Plan : FResult.WeekPlans)
        for (auto &Day : Plan.Days)
            Day.DayPlan = Resolve(Days, Day.DayPlanOffset, "суточного плана",
                                  "Недельный план " + At(static_cast<size_t>(Plan.Offset)));
    for (auto &Plan : FResult.DayPlans)
        for (auto &Entry : Plan.Entries)
            Entry.Cycle = Resolve(Cycles, Entry.CycleOffset, "цикла",
                                  "Суточный план " + At(static_cast<size_t>(Plan.Offset)));
}

void TDecoder::Checksum()
{
    unsigned Sum = 0;
    for (size_t I = 0; I + 1 < FImage.size(); ++I)
        Sum += FImage[I];
    FResult.Checksum = FImage.back();
    if ((Sum & 0xFF) != static_cast<unsigned>(FResult.Checksum))
        Fault("контрольная сумма " + std::to_string(FResult.Checksum) + " вместо " +
              std::to_string(Sum & 0xFF));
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
