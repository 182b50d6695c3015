/*
 * Rebuilds an editable project from a decoded flash image and checks that the result exports back
 * to the same bytes. TImport walks the records one layer at a time: cycles, then day plans, week
 * plans and the year plan. Each layer refers to the one before by record index, through FCycles,
 * FDayPlans and FWeekPlans, so Run must keep that order. Wherever the project cannot give back a
 * record's bytes, a warning is added naming the record's index and byte offset. ImportFlashImage
 * can then rename objects by content, export the project and compare it with the image byte by
 * byte. A difference, or an export that throws, becomes one more warning.
 */
#include "files/ImageImport.h"

#include "files/Flash.h"
#include "files/ImageNames.h"
#include "files/ImageSchedule.h"
#include "model/PlanText.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

std::string N(long long Value)
{
    return std::to_string(Value);
}

// The built-in cycle a record is, by the way the export writes one (one phase of
// 1 s with the built-in's number, starting at 0); -1 for a user's cycle.
int BuiltInPosition(const TImageCycle &Cycle)
{
    // Only a record with length byte 1, a single phase and start 0 can be built-in. For example,
    // length 1 with one phase numbered 14 at start 0 gives position 1, while the same phase with
    // length 2 gives -1 and is imported as a user's cycle.
    if (Cycle.Length != 1 || Cycle.Phases.size() != 1 || Cycle.Phases[0].Start != 0)
        return -1;
    switch (Cycle.Phases[0].PhaseNo) {
    case 0:
        return 0;
    case 14:
        return 1;
    case 15:
        return 2;
    default:
        return -1;
    }
}

// Fills in one project from one decoded image, collecting what it cannot hold.
class TImport {
public:
    // FImage and FNames are held by reference, so both must outlive this object. FSchedule is
    // derived from the image once and is indexed like Image.Cycles, which is what CheckCycle and
    // ImportCycles rely on.
    TImport(const TDecodedImage &Image, const TImportNames &Names)
        : FImage(Image), FNames(Names), FSchedule(ScheduleOf(Image))
    {
    }

    TImportedImage Run();

private:
    // Warnings are only collected: the import always goes on and builds as much of the project as
    // it can.
    void Warn(TTemplate Text, std::vector<TText> Args)
    {
        FWarnings.emplace_back(Text, std::move(Args));
    }
    // Fills the %1 of a name template with Number.
    std::string Numbered(const std::string &Template, int Number) const
    {
        return FillTemplate(Template, {N(Number)});
    }

    void ImportCycles();
    void CheckCycle(size_t Index, const TCycle &Cycle);
    void ImportDayPlans();
    void ImportWeekPlans();
    void ImportYearPlan();
    void KeepUnused();
    void WarnEqual();

    const TDecodedImage &FImage;
    const TImportNames &FNames;
    const TSchedule FSchedule;
    // Owned here until Run moves it into the result, so each TImport can run only once.
    std::unique_ptr<TSemaphoreObject> FProject = std::make_unique<TSemaphoreObject>();
    // One entry per image cycle record, in record order, so a record index from the decoder
    // indexes it directly. Built-in records point at the project's own built-in cycle, so the same
    // pointer can appear more than once.
    std::vector<TCycle *> FCycles;
    // One entry per image day-plan record, in record order; week-plan entries index it.
    std::vector<TDayPlan *> FDayPlans;
    // One entry per image week-plan record, in record order; year-plan entries index it.
    std::vector<TWeekPlan *> FWeekPlans;
    std::vector<TText> FWarnings;
};

void TImport::ImportCycles()
{
    // Once any user cycle has been seen, every later built-in record is out of the place the
    // project gives it.
    bool UserSeen = false;
    // One flag for each built-in position, 0 to 2, as returned by BuiltInPosition.
    std::vector<bool> BuiltInSeen(3, false);
    for (size_t I = 0; I < FImage.Cycles.size(); ++I) {
        const TImageCycle &Record = FImage.Cycles[I];
        const int BuiltIn = BuiltInPosition(Record);
        if (BuiltIn >= 0) {
            // The project's existing built-in cycle is reused; no new cycle is created for it.
            TCycle *Cycle = FProject->GetCycle(BuiltIn);
            FCycles.push_back(Cycle);
            // The project keeps the built-in cycles ahead of the user's, once each.
            if (UserSeen || BuiltInSeen[BuiltIn])
                Warn(LUMIVAR_TEXT("ImageImport", "цикл #%1 (@%2) - встроенный цикл «%3»; в проекте он один и стоит "
                         "перед циклами пользователя, экспорт запишет его на другом месте"),
                     {N(I), N(Record.Offset), Cycle->Name()});
            BuiltInSeen[BuiltIn] = true;
            continue;
        }
        UserSeen = true;
        TCycle *Cycle = FProject->NewCycle();
        // The count already includes the three built-ins held ahead of user cycles. The first user
        // cycle therefore makes the count 4 and is named with number 1.
        Cycle->SetName(Numbered(FNames.Cycle, static_cast<int>(FProject->CycleCount() - 3)));
        // The schedule's view of the same record, which gives phase durations rather than the
        // stored start times.
        const TScheduleCycle &From = FSchedule.Cycles[I];
        Cycle->SetOffset(static_cast<uint8_t>(From.Offset));
        // Each phase's duration is clamped to 0..255 because the phase entry holds one byte; 300
        // becomes 255 and -5 becomes 0. CheckCycle, called right after, compares the result with
        // the record.
        for (const TSchedulePhase &Phase : From.Phases)
            Cycle->AddPhaseEntry(static_cast<uint8_t>(Phase.PhaseNo),
                                 static_cast<uint8_t>(std::clamp(Phase.Duration, 0, 255)));
        FCycles.push_back(Cycle);
        CheckCycle(I, *Cycle);
    }
}

// The cycle the project holds must give the record's bytes back: its length, and
// each phase's start by the export's rule.
void TImport::CheckCycle(size_t Index, const TCycle &Cycle)
{
    const TImageCycle &Record = FImage.Cycles[Index];
    const TScheduleCycle &From = FSchedule.Cycles[Index];
    // The raw durations from the schedule, before any clamping.
    int Sum = 0;
    for (const TSchedulePhase &Phase : From.Phases)
        Sum += Phase.Duration;
    // A phase of 0 s is the project's own (the length then ends where the last
    // start is); only a last phase of less than nothing cannot be.
    if (!From.Phases.empty() && (From.Phases.back().Duration < 0 || Sum > MaxCycleLength)) {
        // Only one warning is given per cycle: the start check below is skipped, since its starts
        // cannot match either.
        Warn(LUMIVAR_TEXT("ImageImport", "цикл #%1 (@%2): длина %3 с не сходится с началами фаз; последняя фаза "
                 "прочитана как %4 с"),
             {N(Index), N(Record.Offset), N(Record.Length), N(Cycle.DurationAt(Cycle.PhaseCount() - 1))});
        return;
    }
    // Both the length and each start are compared as single bytes, as the image stores them.
    const int Length = Cycle.GetLength() & 0xFF;
    int Start = Cycle.Offset();
    // Replays the export's rule: each start is the previous start plus its duration, wrapped once
    // by the length when it goes past it. With offset 50, length 60 and durations 20, 30 and 10,
    // the starts are 50, then 70 wrapped to 10, then 40.
    for (int K = 0; K < Cycle.PhaseCount(); ++K) {
        // Stops at the first start that differs, and names its byte: each phase entry takes 2
        // bytes after a 3-byte cycle head.
        if ((Start & 0xFF) != Record.Phases[static_cast<size_t>(K)].Start) {
            Warn(LUMIVAR_TEXT("ImageImport", "цикл #%1 (@%2): начало фазы %3 (@%4) %5 с не получается ни из какого "
                     "смещения и длительностей; экспорт запишет %6 с"),
                 {N(Index), N(Record.Offset), N(K + 1), N(Record.Offset + 3 + 2 * K),
                  N(Record.Phases[static_cast<size_t>(K)].Start), N(Start & 0xFF)});
            return;
        }
        Start += Cycle.DurationAt(K);
        // The test is "greater than", so a start equal to the length is kept as it is and not
        // turned into 0.
        if (Start > Length)
            Start -= Length;
    }
}

void TImport::ImportDayPlans()
{
    for (size_t I = 0; I < FImage.DayPlans.size(); ++I) {
        const TImageDayPlan &Record = FImage.DayPlans[I];
        TDayPlan *Plan = FProject->NewDayPlan();
        // Day plans are numbered from 1 in image order.
        Plan->SetName(Numbered(FNames.DayPlan, static_cast<int>(I + 1)));
        FDayPlans.push_back(Plan);
        for (size_t K = 0; K < Record.Entries.size(); ++K) {
            const TImageSwitch &Entry = Record.Entries[K];
            const TTimeOfDay Time = TTimeOfDay::Encode(Entry.Hour, Entry.Minute);
            // A time that is equal to or earlier than the one before is warned about but still
            // added, at its place in the record.
            if (K > 0 && Time <= TTimeOfDay::Encode(Record.Entries[K - 1].Hour,
                                                    Record.Entries[K - 1].Minute))
                Warn(LUMIVAR_TEXT("ImageImport", "суточный план #%1 (@%2): точка %3 (@%4) не позже предыдущей; "
                         "проект держит точки по возрастанию времени"),
                     {N(I), N(Record.Offset), Time.ToString(), N(Record.Offset + 1 + 4 * static_cast<int>(K))});
            // Entry.Cycle is the decoder's record index, which FCycles shares.
            Plan->AddEntry(FCycles[static_cast<size_t>(Entry.Cycle)], Time);
        }
    }
}

void TImport::ImportWeekPlans()
{
    for (size_t I = 0; I < FImage.WeekPlans.size(); ++I) {
        const TImageWeekPlan &Record = FImage.WeekPlans[I];
        TWeekPlan *Plan = FProject->NewWeekPlan();
        Plan->SetName(Numbered(FNames.WeekPlan, static_cast<int>(I + 1)));
        FWeekPlans.push_back(Plan);
        // Previous is the highest day seen so far, starting below Monday (0).
        int Previous = -1;
        const TDayPlan *PreviousPlan = nullptr;
        for (size_t K = 0; K < Record.Days.size(); ++K) {
            const TImageWeekDay &Day = Record.Days[K];
            TDayPlan *DayPlan = FDayPlans[static_cast<size_t>(Day.DayPlan)];
            // Each day entry takes 3 bytes after the record's 1-byte head.
            const int At = Record.Offset + 1 + 3 * static_cast<int>(K);
            if (Day.Day <= Previous)
                Warn(LUMIVAR_TEXT("ImageImport", "недельный план #%1 (@%2): день %3 (@%4) не после предыдущего; "
                         "в проекте у дня один суточный план"),
                     {N(I), N(Record.Offset), WeekDayShortWord(Day.Day), N(At)});
            else if (Day.Day == Previous + 1 && DayPlan == PreviousPlan)
                Warn(LUMIVAR_TEXT("ImageImport", "недельный план #%1 (@%2): день %3 (@%4) повторяет суточный план "
                         "предыдущего дня; экспорт его не запишет"),
                     {N(I), N(Record.Offset), WeekDayShortWord(Day.Day), N(At)});
            // Taking the maximum means a step back does not lower the bar. With days 0, 3, 2, 4,
            // day 2 is warned about and day 4 is still checked against 3.
            Previous = std::max(Previous, Day.Day);
            PreviousPlan = DayPlan;
            Plan->SetDay(Day.Day, DayPlan);
        }
    }
}

void TImport::ImportYearPlan()
{
    TYearPlan &Year = *FProject->YearPlan();
    for (size_t K = 0; K < FImage.YearPlan.size(); ++K) {
        const TImageYearEntry &Entry = FImage.YearPlan[K];
        // Entries are compared as encoded dates, month first, to find any entry that does not come
        // after the one before.
        const TPlanDate Date = TPlanDate::Encode(Entry.Month, Entry.Day);
        if (K > 0 && Date <= TPlanDate::Encode(FImage.YearPlan[K - 1].Month,
                                               FImage.YearPlan[K - 1].Day))
            Warn(LUMIVAR_TEXT("ImageImport", "годовой план (@%1): запись %2 (@%3) не позже предыдущей; проект держит "
                     "записи по возрастанию даты"),
                 {N(FImage.YearPlanOffset), DateText(Entry.Day, Entry.Month),
                  N(FImage.YearPlanOffset + 1 + 4 * static_cast<int>(K))});
        // Entry.WeekPlan is the decoder's record index, which FWeekPlans shares.
        Year.AddItem(FWeekPlans[static_cast<size_t>(Entry.WeekPlan)], Date);
    }
}

// The export's reduction looks at each layer once, cycles first: a day plan that
// only an unused week plan referred to, and a cycle that only such a day plan
// used, stay in the image. Each is kept here by an unused holder of its own (a
// week plan, a day plan), so that the reduction treats it as it did before and
// the export writes the same bytes. A week plan that nothing uses never reaches
// an image the export writes: it cannot be kept.
void TImport::KeepUnused()
{
    for (size_t I = 0; I < FWeekPlans.size(); ++I)
        if (FWeekPlans[I]->UsageCount() == 0)
            Warn(LUMIVAR_TEXT("ImageImport", "недельный план #%1 (@%2) не нужен ни одной записи годового плана; "
                     "экспорт его не запишет"),
                 {N(I), N(FImage.WeekPlans[I].Offset)});
    // The unused day plans and cycles are gathered before any holder is made, so the holders added
    // below do not change which objects count as unused.
    std::vector<TDayPlan *> UnusedDayPlans;
    for (TDayPlan *Plan : FDayPlans)
        if (Plan->UsageCount() == 0)
            UnusedDayPlans.push_back(Plan);
    std::vector<TCycle *> UnusedCycles;
    for (TCycle *Cycle : FCycles)
        if (Cycle->UsageCount() == 0 &&
            std::find(UnusedCycles.begin(), UnusedCycles.end(), Cycle) == UnusedCycles.end())
            UnusedCycles.push_back(Cycle);
    for (TDayPlan *Plan : UnusedDayPlans) {
        TWeekPlan *Holder = FProject->NewWeekPlan();
        // The name is numbered from the count after adding. With 4 imported week plans, the first
        // holder gets number 5.
        Holder->SetName(Numbered(FNames.WeekPlan, FProject->WeekPlanCount()));
        // The held day plan is assigned to day 0 of its holder.
        Holder->SetDay(0, Plan);
    }
    for (TCycle *Cycle : UnusedCycles) {
        TDayPlan *Holder = FProject->NewDayPlan();
        Holder->SetName(Numbered(FNames.DayPlan, FProject->DayPlanCount()));
        // The cycle becomes the only switch point of its holder, at a default-constructed time of
        // day.
        Holder->AddItem(Cycle, TTimeOfDay());
    }
}

// Records of equal content, which the export writes once.
void TImport::WarnEqual()
{
    // Runs one layer. The map keeps the first index for each key, so a failed emplace means an
    // earlier record has equal content; Found then names that earlier record in the warning.
    const auto Check = [this](size_t Count, auto KeyOf, TTemplate Text, auto OffsetOf) {
        std::map<std::string, size_t> First;
        for (size_t I = 0; I < Count; ++I) {
            const auto [Found, New] = First.emplace(KeyOf(I), I);
            if (!New)
                Warn(Text, {N(I), N(OffsetOf(I)), N(Found->second)});
        }
    };
    // Positions looked up once per list, not searched for every switch point.
    const auto PositionsOf = [](const auto &List) {
        // Keeps the first position of each pointer, which matters where one built-in cycle appears
        // at several positions.
        std::unordered_map<const void *, size_t> Positions;
        for (size_t I = 0; I < List.size(); ++I)
            Positions.emplace(List[I], I);
        return Positions;
    };
    const auto CyclePositions = PositionsOf(FCycles), DayPlanPositions = PositionsOf(FDayPlans);
    const auto Index = [](const std::unordered_map<const void *, size_t> &Positions,
                          const void *Object) {
        const auto Found = Positions.find(Object);
        // A pointer that is not in the list gives "?".
        return Found == Positions.end() ? std::string("?") : std::to_string(Found->second);
    };
    Check(
        FCycles.size(),
        [&](size_t I) {
            const TCycle &C = *FCycles[I];
            // The key is the offset followed by each phase's number and duration, so cycles that
            // are equal in the project compare equal even if their image bytes differed.
            std::string Key = std::to_string(C.Offset());
            for (int K = 0; K < C.PhaseCount(); ++K)
                Key += ' ' + N(C.PhaseNoAt(K)) + ':' + N(C.DurationAt(K));
            // A built-in cycle equals only itself.
            return C.GetImageIndex() ? "*" + N(static_cast<long long>(I)) : Key;
        },
        LUMIVAR_TEXT("ImageImport", "цикл #%1 (@%2) равен циклу #%3; экспорт запишет их одной записью"),
        [&](size_t I) { return FImage.Cycles[I].Offset; });
    Check(
        FDayPlans.size(),
        [&](size_t I) {
            std::string Key;
            const TDayPlan &P = *FDayPlans[I];
            for (int K = 0; K < P.Count(); ++K)
                Key += N(P.TimeAt(K).Hour() * 60 + P.TimeAt(K).Minute()) + '>' +
                       Index(CyclePositions, P.CycleAt(K)) + ' ';
            return Key;
        },
        LUMIVAR_TEXT("ImageImport", "суточный план #%1 (@%2) равен суточному плану #%3; экспорт запишет их одной "
            "записью"),
        [&](size_t I) { return FImage.DayPlans[I].Offset; });
    Check(
        FWeekPlans.size(),
        [&](size_t I) {
            std::string Key;
            for (int Day = 0; Day < DaysInWeek; ++Day)
                Key += Index(DayPlanPositions, FWeekPlans[I]->GetDay(Day)) + ' ';
            return Key;
        },
        LUMIVAR_TEXT("ImageImport", "недельный план #%1 (@%2) равен недельному плану #%3; экспорт запишет их одной "
            "записью"),
        [&](size_t I) { return FImage.WeekPlans[I].Offset; });
}

TImportedImage TImport::Run()
{
    // Must come first: the later layers look their references up in FCycles, FDayPlans and
    // FWeekPlans.
    ImportCycles();
    ImportDayPlans();
    ImportWeekPlans();
    ImportYearPlan();
    WarnEqual();
    // Comes after the four imports, so the usage counts it reads reflect every reference in the
    // image.
    KeepUnused();
    // The project has no file behind it; it is marked modified.
    FProject->SetModified(true);
    return {std::move(FProject), std::move(FWarnings)};
}

// The first byte where the project's export differs from the image, or -1.
long FirstDifference(std::span<const uint8_t> Image, const std::vector<uint8_t> &Export)
{
    // Only the common prefix is compared; a length difference is dealt with afterwards.
    const size_t Common = std::min(Image.size(), Export.size());
    const auto Mismatch = std::mismatch(Image.begin(), Image.begin() + static_cast<long>(Common),
                                        Export.begin());
    if (Mismatch.first != Image.begin() + static_cast<long>(Common))
        return Mismatch.first - Image.begin();
    // When the common prefix is equal, the answer is the first byte past the shorter buffer. An
    // image of 100 bytes and an export of 98 with an equal prefix give 98.
    return Image.size() == Export.size() ? -1 : static_cast<long>(Common);
}

} // namespace

TImportedImage ImportFlashImage(std::span<const uint8_t> Image, const TImportNames &Names,
                                const TSemaphoreObject *NamesFrom)
{
    // An EImageError from decoding goes out to the caller; no project is built.
    const TDecodedImage Decoded = DecodeFlashImage(Image);
    TImportedImage Result = TImport(Decoded, Names).Run();
    if (NamesFrom)
        TakeNamesByContent(*Result.Project, *NamesFrom);
    // The proof: the project's export is the image. Where it is not, the first
    // differing byte is named besides what was said of each record.
    try {
        // Any Exception from the export, such as a limit the project breaks, becomes a warning
        // instead of failing the import.
        const std::vector<uint8_t> Export = BuildExportImage(*Result.Project);
        const long Differs = FirstDifference(Image, Export);
        if (Differs >= 0)
            Result.Warnings.emplace_back(
                LUMIVAR_TEXT("ImageImport", "экспорт проекта отличается от прошивки с байта @%1"), std::vector<TText>{N(Differs)});
    } catch (const Exception &E) {
        Result.Warnings.emplace_back(LUMIVAR_TEXT("ImageImport", "проект из прошивки не экспортируется: %1"),
                                     std::vector<TText>{E.Message()});
    }
    return Result;
}
