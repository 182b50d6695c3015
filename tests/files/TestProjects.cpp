/*
 * Builds two small example projects and the file helpers the file tests share. The examples are
 * put together only through the model's own New and Add calls. The helpers are a temporary folder
 * that removes itself, whole-file reading and writing that throw on failure, a copy with one
 * textual edit that reports the edited line, and a text form of a project that turns references
 * into positions, so two projects can be compared as strings. No helper keeps state between calls.
 */
#include "TestProjects.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

std::unique_ptr<TSemaphoreObject> ShortExample()
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *C = P->NewCycle();
    C->AddPhase(1)->SetDuration(20);
    C->AddPhase(2)->SetDuration(15);
    TDayPlan *D = P->NewDayPlan();
    // The first switch point uses cycle 1, which the project holds before NewCycle runs (the
    // header names it ЖМ), not C.
    D->AddItem(P->GetCycle(1), TTimeOfDay::Encode(0, 0));
    D->AddItem(C, TTimeOfDay::Encode(6, 30));
    TWeekPlan *W = P->NewWeekPlan();
    // Only day slot 0 is filled; the other six stay unassigned.
    W->SetDay(0, D);
    P->YearPlan()->AddItem(W, TPlanDate::Encode(1, 1));
    return P;
}

std::unique_ptr<TSemaphoreObject> ImageExample()
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *C = P->NewCycle();
    C->SetOffset(10);
    C->AddPhase(1)->SetDuration(20);
    C->AddPhase(2)->SetDuration(30);
    TDayPlan *D = P->NewDayPlan();
    D->AddItem(C, TTimeOfDay::Encode(6, 30));
    TWeekPlan *W = P->NewWeekPlan();
    W->SetDay(0, D);
    P->YearPlan()->AddItem(W, TPlanDate::Encode(1, 1));
    return P;
}

TTempDir::TTempDir()
{
    // mkdtemp needs a pattern that ends in six X characters, which it replaces with a unique name.
    std::string Pattern = std::filesystem::temp_directory_path() / "lumivar-test-XXXXXX";
    // mkdtemp rewrites the pattern in place, so it gets a writable copy ended by a NUL.
    std::vector<char> Buffer(Pattern.begin(), Pattern.end());
    Buffer.push_back('\0');
    // If the constructor throws, the destructor never runs, which fits here because no folder was
    // made.
    if (!mkdtemp(Buffer.data()))
        throw std::runtime_error("mkdtemp failed");
    FPath = Buffer.data();
}

TTempDir::~TTempDir()
{
    // The error_code overload is used so that a failed removal cannot throw out of the destructor.
    std::error_code Ignored;
    std::filesystem::remove_all(FPath, Ignored);
}

std::string TTempDir::Listing() const
{
    std::vector<std::string> Names;
    // directory_iterator gives no set order, so the names are sorted before they are joined.
    for (const auto &Entry : std::filesystem::directory_iterator(FPath))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    std::string Result;
    // Each name is followed by ';': an empty folder gives "", and files b and a give "a;b;".
    for (const auto &Name : Names)
        Result += Name + ";";
    return Result;
}

std::string ReadBytes(const std::string &FileName)
{
    // Binary mode keeps the bytes as they are, with no newline translation.
    std::ifstream In(FileName, std::ios::binary);
    if (!In)
        throw std::runtime_error("cannot read " + FileName);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

void WriteBytes(const std::string &FileName, const std::string &Data)
{
    std::ofstream Out(FileName, std::ios::binary);
    Out << Data;
    // The stream is checked after the write, so both a failed open and a failed write throw.
    if (!Out)
        throw std::runtime_error("cannot write " + FileName);
}

int CopyEdited(const std::string &From, const std::string &To, const std::string &Old,
               const std::string &New)
{
    std::string Data = ReadBytes(From);
    // Only the first occurrence of Old is replaced.
    const size_t At = Data.find(Old);
    if (At == std::string::npos)
        return 0;
    Data.replace(At, Old.size(), New);
    WriteBytes(To, Data);
    // The line is the number of newlines before the edit plus one: Old at the start of the third
    // line has two newlines before it and gives 3.
    return static_cast<int>(std::count(Data.begin(), Data.begin() + long(At), '\n')) + 1;
}

std::string AfterBanner(const std::string &Xml)
{
    size_t End = Xml.find("-->");
    // The first "-->" ends the banner, and the 3 skips it; text without one comes back whole.
    return End == std::string::npos ? Xml : Xml.substr(End + 3);
}

std::string Describe(const TSemaphoreObject &P)
{
    std::ostringstream S;
    for (int I = 0; I < P.CycleCount(); ++I) {
        const TCycle *C = P.GetCycle(I);
        // int() makes 8-bit values such as the offset print as numbers, not as characters.
        S << "C" << I << " '" << C->Name() << "' off " << int(C->Offset()) << ":";
        for (int J = 0; J < C->PhaseCount(); ++J)
            S << " " << int(C->GetPhase(J)->PhaseNo()) << "/" << int(C->GetPhase(J)->Duration());
        S << "\n";
    }
    for (int I = 0; I < P.DayPlanCount(); ++I) {
        const TDayPlan *D = P.GetDayPlan(I);
        S << "D" << I << " '" << D->Name() << "':";
        for (int J = 0; J < D->Count(); ++J)
            S << " " << D->GetItem(J)->Time().ToString() << "->C"
              << P.IndexOfCycle(D->GetItem(J)->Cycle());
        S << "\n";
    }
    for (int I = 0; I < P.WeekPlanCount(); ++I) {
        const TWeekPlan *W = P.GetWeekPlan(I);
        S << "W" << I << " '" << W->Name() << "':";
        // All seven day slots are listed, with '-' for an empty one, so the number of fields stays
        // the same.
        for (int Day = 0; Day < 7; ++Day)
            S << " " << (W->GetDay(Day) ? "D" + std::to_string(P.IndexOfDayPlan(W->GetDay(Day)))
                                         : std::string("-"));
        S << "\n";
    }
    const TYearPlan &Y = *P.YearPlan();
    S << "Y:";
    for (int I = 0; I < Y.Count(); ++I)
        S << " " << Y.GetItem(I)->Date().Day() << "." << Y.GetItem(I)->Date().Month() << "->W"
          << P.IndexOfWeekPlan(Y.GetItem(I)->WeekPlan());
    S << "\n";
    return S.str();
}
