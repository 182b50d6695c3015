// at: what the controller runs at a given date and time, and why.
#include "Command.h"

#include "model/ChainText.h"
#include "files/ProjectFile.h"

#include <cstdio>
#include <iostream>

namespace {

// Exactly the digits the pattern asks for ('9' a digit, anything else itself).
bool Parse(const std::string &Text, const char *Pattern, int &A, int &B, int &C)
{
    // One number per run of consecutive '9's in the pattern: "9999-99-99" on "2026-12-16" yields
    // 2026, 12 and 16.
    std::vector<int> Numbers;
    size_t I = 0;
    for (const char *P = Pattern; *P; ++P, ++I) {
        // Text shorter than the pattern fails here; text longer than it fails at the final length
        // check.
        if (I >= Text.size())
            return false;
        if (*P == '9') {
            if (Text[I] < '0' || Text[I] > '9')
                return false;
            // A new number starts at the first '9' of a run. Checking P == Pattern first keeps
            // P[-1] inside the pattern.
            if (P == Pattern || P[-1] != '9')
                Numbers.push_back(0);
            Numbers.back() = Numbers.back() * 10 + (Text[I] - '0');
        } else if (Text[I] != *P) {
            return false;
        }
    }
    if (I != Text.size())
        return false;
    // Patterns with fewer than three runs leave the rest zero: "99:99" sets C to 0.
    A = Numbers.size() > 0 ? Numbers[0] : 0;
    B = Numbers.size() > 1 ? Numbers[1] : 0;
    C = Numbers.size() > 2 ? Numbers[2] : 0;
    return true;
}

int At(const TCliCall &Args)
{
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Unused = 0;
    TCalendarDay Date;
    try {
        // Any EConvertError raised in this block, this throw or one from FromDate, is reported as
        // the same usage error.
        if (!Parse(Args[1], "9999-99-99", Year, Month, Day) || Year < 1)
            throw EConvertError("");
        Date = TCalendarDay::FromDate(Year, Month, Day);
    } catch (const EConvertError &) {
        ReportError(Say(LUMIVAR_TEXT("lumivar-cli", "неверная дата «%1»: нужна дата ГГГГ-ММ-ДД, "
                                                    "например 2026-12-16"),
                        {Args[1]}));
        return ExitUsage;
    }
    // The pattern only fixes digits, so ranges are checked here: "24:00" and "12:60" are refused.
    if (!Parse(Args[2], "99:99", Hour, Minute, Unused) || Hour > 23 || Minute > 59) {
        ReportError(Say(
            LUMIVAR_TEXT("lumivar-cli", "неверное время «%1»: нужно время ЧЧ:ММ от 00:00 до 23:59"),
            {Args[2]}));
        return ExitUsage;
    }
    const TTimeOfDay Time = TTimeOfDay::Encode(Hour, Minute);

    // Errors reading the project are not caught here and reach the dispatcher.
    auto Project = ReadProject(Args[0]);
    const TSchedule Schedule = ScheduleOf(*Project);
    const TResolver Resolver(Schedule);
    const TResolution R = Resolver.Resolve(Date, Time);

    char Heading[40]; // room for any int the compiler cannot rule out
    std::snprintf(Heading, sizeof Heading, "%02d.%02d.%04d", Day, Month, Year);
    std::cout << Heading << ", " << Say(WeekDayWord(Date.WeekDay)) << ", " << Time.ToString()
              << "\n";
    for (const TText &Line : ChainLineWords(Resolver, R))
        std::cout << Say(Line) << "\n";
    // The window's what-runs bar says the same in this one line.
    std::cout << Say(ChainLineWords(ChainLinks(Resolver, Year, Date, Time, R))) << "\n";
    // Stdout is flushed before the error goes to stderr, so on a shared terminal the chain appears
    // before the reason.
    if (!R.Defined()) {
        std::cout.flush();
        ReportError(Say(LUMIVAR_TEXT("lumivar-cli", "%1: не определено программой: %2"),
                        {Args[0], UndefinedWords(Resolver, R)}));
        // An undefined moment still prints its chain, then exits ExitRefused.
        return ExitRefused;
    }
    return ExitOk;
}

// Registers "at" at help position 40 with three arguments: project, date and time.
const TRegisterCommand Registration(
    {"at", LUMIVAR_TEXT("lumivar-cli", "ПРОЕКТ.ypp ГГГГ-ММ-ДД ЧЧ:ММ"),
     LUMIVAR_TEXT("lumivar-cli", "что контроллер выполняет в этот момент и почему"), 40, 3, At});

} // namespace
