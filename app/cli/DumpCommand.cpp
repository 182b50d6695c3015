// dump: checks an image and prints it readably, one record or entry per line.
#include "Command.h"

#include "files/ImageDecoder.h"
#include "model/Cycles.h"
#include "model/PlanText.h"

#include <cstdio>
#include <iostream>

namespace {

std::string Format(const char *Pattern, int A, int B)
{
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, Pattern, A, B);
    return Buffer;
}

// The days an entry of a week plan covers: from its own day to the day before
// the next entry, the last one to Sunday. "Пн–Пт", or one day alone.
std::string DaysCovered(const std::vector<TImageWeekDay> &Days, size_t K)
{
    const int First = Days[K].Day;
    const int Last = K + 1 < Days.size() ? Days[K + 1].Day - 1 : 6;
    if (Last <= First)
        return WeekDayShortName(First);
    return std::string(WeekDayShortName(First)) + "–" + WeekDayShortName(Last);
}

std::string Ref(const char *Kind, int Index, int Offset)
{
    return std::string(Kind) + " #" + std::to_string(Index) + " (@" + std::to_string(Offset) + ")";
}

void Print(const TDecodedImage &Image, std::ostream &Out)
{
    Out << "Прошивка: " << Image.Size << " байт, контрольная сумма "
        << Format("0x%02X", Image.Checksum, 0) << " верна\n"
        << "Заголовок: размер " << Image.Size << ", годовой план @" << Image.YearPlanOffset
        << ", недельные планы @" << Image.WeekPlanSection << ", суточные планы @"
        << Image.DayPlanSection << ", циклы @" << Image.CycleSection << "\n";

    Out << "Годовой план (@" << Image.YearPlanOffset << "), записей: " << Image.YearPlan.size()
        << "\n";
    for (const auto &Entry : Image.YearPlan)
        Out << "  " << Format("%02d.%02d", Entry.Day, Entry.Month) << "  "
            << Ref("недельный план", Entry.WeekPlan, Entry.WeekPlanOffset) << "\n";

    for (size_t I = 0; I < Image.WeekPlans.size(); ++I) {
        const auto &Plan = Image.WeekPlans[I];
        Out << Ref("Недельный план", static_cast<int>(I), Plan.Offset) << "\n";
        for (size_t K = 0; K < Plan.Days.size(); ++K)
            Out << "  " << DaysCovered(Plan.Days, K) << ": "
                << Ref("суточный план", Plan.Days[K].DayPlan, Plan.Days[K].DayPlanOffset)
                << "\n";
    }
    for (size_t I = 0; I < Image.DayPlans.size(); ++I) {
        const auto &Plan = Image.DayPlans[I];
        Out << Ref("Суточный план", static_cast<int>(I), Plan.Offset)
            << ", записей: " << Plan.Entries.size() << "\n";
        for (const auto &Entry : Plan.Entries)
            Out << "  " << Format("%02d:%02d", Entry.Hour, Entry.Minute) << "  "
                << Ref("цикл", Entry.Cycle, Entry.CycleOffset) << "\n";
    }
    for (size_t I = 0; I < Image.Cycles.size(); ++I) {
        const auto &Cycle = Image.Cycles[I];
        Out << Ref("Цикл", static_cast<int>(I), Cycle.Offset) << ": позиция " << Cycle.Position
            << ", длина " << Cycle.Length << " с, фаз: " << Cycle.Phases.size() << "\n";
        for (const auto &Phase : Cycle.Phases)
            Out << "  " << PhaseName(Phase.PhaseNo) << "  начало " << Phase.Start << " с\n";
    }
}

int Dump(const TCliCall &Args)
{
    TDecodedImage Image;
    try {
        Image = DecodeFlashImage(ReadFlashImageFile(Args[0]));
    } catch (const EImageError &E) {
        ReportError(Args[0] + ": " + E.what());
        return ExitRefused;
    }
    Print(Image, std::cout);
    return ExitOk;
}

const TRegisterCommand Registration(
    {"dump", LUMIVAR_TEXT("lumivar-cli", "ПРОШИВКА.yp1"),
     LUMIVAR_TEXT("lumivar-cli", "проверить прошивку и вывести её содержимое"), 30, 1, Dump});

} // namespace
