// dump: checks an image and prints it readably, one record or entry per line.
#include "Command.h"

#include "files/ImageDecoder.h"
#include "files/ImageProof.h"
#include "model/Cycles.h"
#include "model/PlanText.h"

#include <cstdio>
#include <iostream>

namespace {

// Used only for two-number patterns such as "%02d.%02d". A longer result is truncated to the
// 16-byte buffer by snprintf.
std::string Format(const char *Pattern, int A, int B)
{
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, Pattern, A, B);
    return Buffer;
}

// The days an entry of a week plan covers: from its own day to the day before
// the next entry, the last one to Sunday. "Пн–Пт", or one day alone.
TText DaysCovered(const std::vector<TImageWeekDay> &Days, size_t K)
{
    // An entry runs to the day before the next entry; the last runs to day 6, Sunday. For days 0
    // and 5, entry 0 covers 0–4 ("Пн–Пт") and entry 1 covers 5–6.
    const int First = Days[K].Day;
    const int Last = K + 1 < Days.size() ? Days[K + 1].Day - 1 : 6;
    // A single day is shown alone rather than as a range.
    if (Last <= First)
        return WeekDayShortWord(First);
    return Joined(WeekDayShortWord(First), WeekDayShortWord(Last), "–");
}

std::string N(long long Value)
{
    return std::to_string(Value);
}

// "недельный план #0 (@13)"
std::string Ref(TTemplate Kind, int Index, int Offset)
{
    // Kind takes the index as %1 and the byte offset as %2.
    return Say(Kind, {N(static_cast<size_t>(Index)), N(static_cast<size_t>(Offset))});
}

void Print(const TDecodedImage &Image, const std::string &Sha256, std::ostream &Out)
{
    // The header line lists Image.Size as its size, then the offsets of the year plan and of each
    // section.
    Out << Say(LUMIVAR_TEXT("lumivar-cli", "Прошивка: %1 байт, контрольная сумма %2 верна"),
               {N(Image.Size), ChecksumText(Image.Checksum)})
        << "\n"
        << "SHA-256: " << Sha256 << "\n"
        << Say(LUMIVAR_TEXT("lumivar-cli", "Заголовок: размер %1, годовой план @%2, недельные "
                                           "планы @%3, суточные планы @%4, циклы @%5"),
               {N(Image.Size), N(Image.YearPlanOffset), N(Image.WeekPlanSection),
                N(Image.DayPlanSection), N(Image.CycleSection)})
        << "\n";

    Out << Say(LUMIVAR_TEXT("lumivar-cli", "Годовой план (@%1), записей: %2"),
               {N(Image.YearPlanOffset), N(Image.YearPlan.size())})
        << "\n";
    // Year entries are printed as day.month with the week plan they select.
    for (const auto &Entry : Image.YearPlan)
        Out << "  " << Format("%02d.%02d", Entry.Day, Entry.Month) << "  "
            << Ref(LUMIVAR_TEXT("lumivar-cli", "недельный план #%1 (@%2)"), Entry.WeekPlan,
                   Entry.WeekPlanOffset)
            << "\n";

    for (size_t I = 0; I < Image.WeekPlans.size(); ++I) {
        const auto &Plan = Image.WeekPlans[I];
        Out << Ref(LUMIVAR_TEXT("lumivar-cli", "Недельный план #%1 (@%2)"), static_cast<int>(I),
                   Plan.Offset)
            << "\n";
        // One line per week-plan entry, with the days it covers and its day plan.
        for (size_t K = 0; K < Plan.Days.size(); ++K)
            Out << "  " << Say(DaysCovered(Plan.Days, K)) << ": "
                << Ref(LUMIVAR_TEXT("lumivar-cli", "суточный план #%1 (@%2)"),
                       Plan.Days[K].DayPlan, Plan.Days[K].DayPlanOffset)
                << "\n";
    }
    for (size_t I = 0; I < Image.DayPlans.size(); ++I) {
        const auto &Plan = Image.DayPlans[I];
        Out << Say(LUMIVAR_TEXT("lumivar-cli", "Суточный план #%1 (@%2), записей: %3"),
                   {N(I), N(static_cast<size_t>(Plan.Offset)), N(Plan.Entries.size())})
            << "\n";
        for (const auto &Entry : Plan.Entries)
            Out << "  " << Format("%02d:%02d", Entry.Hour, Entry.Minute) << "  "
                << Ref(LUMIVAR_TEXT("lumivar-cli", "цикл #%1 (@%2)"), Entry.Cycle,
                       Entry.CycleOffset)
                << "\n";
    }
    for (size_t I = 0; I < Image.Cycles.size(); ++I) {
        const auto &Cycle = Image.Cycles[I];
        Out << Say(LUMIVAR_TEXT("lumivar-cli", "Цикл #%1 (@%2): позиция %3, длина %4 с, фаз: %5"),
                   {N(I), N(static_cast<size_t>(Cycle.Offset)),
                    N(static_cast<size_t>(Cycle.Position)), N(static_cast<size_t>(Cycle.Length)),
                    N(Cycle.Phases.size())})
            << "\n";
        // Each phase is printed with its start in seconds within the cycle.
        for (const auto &Phase : Cycle.Phases)
            Out << "  " << PhaseName(Phase.PhaseNo) << "  "
                << Say(LUMIVAR_TEXT("lumivar-cli", "начало %1 с"),
                       {N(static_cast<size_t>(Phase.Start))})
                << "\n";
    }
}

int Dump(const TCliCall &Args)
{
    TDecodedImage Image;
    std::string Sha256;
    try {
        // The SHA-256 is taken from the raw file bytes, not from the decoded image.
        const std::vector<uint8_t> Bytes = ReadFlashImageFile(Args[0]);
        Image = DecodeFlashImage(Bytes);
        Sha256 = ProofOf(Bytes).Sha256;
    } catch (const EImageError &E) {
        ReportError(Args[0] + ": " + Say(E.Message()));
        return ExitRefused;
    }
    Print(Image, Sha256, std::cout);
    return ExitOk;
}

const TRegisterCommand Registration(
    {"dump", LUMIVAR_TEXT("lumivar-cli", "ПРОШИВКА.yp1"),
     LUMIVAR_TEXT("lumivar-cli", "проверить прошивку и вывести её содержимое"), 30, 1, Dump});

} // namespace
