// diff: what changes on the street when programme B replaces programme A (each a
// project or an image), then, between two projects, what changes as written.
#include "Command.h"

#include "JsonWriter.h"
#include "files/Programme.h"
#include "model/ComparisonText.h"
#include "translations/Language.h"

#include <cstdio>
#include <iostream>

namespace {

// Both programmes and their comparison, kept together so PrintJson can describe each side next to
// the result.
struct TDiff {
    TProgramme A, B;
    TProgrammeDiff Result;
};

// "06-01": month and day, as the plan year keeps them.
std::string MonthDay(const TPlanDate &Date)
{
    char Text[16];
    std::snprintf(Text, sizeof Text, "%02d-%02d", Date.Month(), Date.Day());
    return Text;
}

void WriteCycle(TJsonWriter &J, const TEffectCycle &C)
{
    // An undefined cycle carries only "defined" and a text. The position, phase and timing keys
    // appear only for a defined one.
    J.BeginObject().Key("defined").Bool(C.Defined());
    if (!C.Defined()) {
        J.Key("text").String(Say(EffectCycleText(C))).EndObject();
        return;
    }
    J.Key("position").Number(C.Position).Key("name");
    // An unnamed cycle (an image's) gets null rather than an empty string.
    if (C.Cycle.Name.empty())
        J.Null();
    else
        J.String(C.Cycle.Name);
    J.Key("offset").Number(C.Cycle.Offset).Key("length").Number(C.Length());
    J.Key("phases").BeginArray();
    for (const TSchedulePhase &Phase : C.Cycle.Phases)
        J.BeginObject().Key("phase").Number(Phase.PhaseNo).Key("duration").Number(Phase.Duration)
            .EndObject();
    J.EndArray().EndObject();
}

void WriteRuns(TJsonWriter &J, const std::vector<TEffectRun> &Runs)
{
    J.BeginArray();
    for (const TEffectRun &Run : Runs) {
        J.BeginObject().Key("first").String(MonthDay(Run.First));
        J.Key("last").String(MonthDay(Run.Last)).Key("weekdays").BeginArray();
        // WeekDays is a bitmask with bit Day set for each day the run covers: 0b101 lists days 0
        // and 2.
        for (int Day = 0; Day < DaysInWeek; ++Day)
            if (Run.WeekDays & (1u << Day))
                J.Number(Day);
        J.EndArray().Key("text").String(Say(RunDaysText(Run))).Key("windows").BeginArray();
        for (const TEffectWindow &W : Run.Windows) {
            J.BeginObject().Key("start").String(MinuteText(W.Start));
            J.Key("end").String(MinuteText(W.End)).Key("before");
            WriteCycle(J, W.Before);
            J.Key("after");
            WriteCycle(J, W.After);
            J.Key("text").String(Say(EffectWindowText(W))).EndObject();
        }
        J.EndArray().EndObject();
    }
    J.EndArray();
}

const char *FieldName(TField Field)
{
    // Indexed by the TField value, so these 15 names must stay in TField's enumerator order.
    static const char *const Names[] = {
        "name",          "offset",       "phase_number",  "phase_duration",  "phase_added",
        "phase_removed", "switch_cycle", "switch_moved",  "switch_added",    "switch_removed",
        "day",           "entry_week_plan", "entry_moved", "entry_added",    "entry_removed"};
    return Names[static_cast<int>(Field)];
}

const char *ObjectName(TObjectKind Kind)
{
    // Indexed by TObjectKind, in its enumerator order.
    static const char *const Names[] = {"cycle", "day_plan", "week_plan", "year_plan"};
    return Names[static_cast<int>(Kind)];
}

// A field's value in its own terms: seconds and phase numbers as numbers, times
// of day as "06:30", dates as "06-01".
void WriteValue(TJsonWriter &J, TField Field, int Value)
{
    // A negative value means absent and is written as null. Fields from SwitchCycle to
    // SwitchRemoved hold minutes of the day and are written as "06:30". Fields from EntryWeekPlan
    // on hold a day of the year and are written as "06-01". The range tests rely on TField's
    // order.
    if (Value < 0)
        J.Null();
    else if (Field >= TField::SwitchCycle && Field <= TField::SwitchRemoved)
        J.String(MinuteText(Value));
    else if (Field >= TField::EntryWeekPlan)
        J.String(MonthDay(TPlanDate::FromDayOfYear(Value)));
    else
        J.Number(Value);
}

void WriteRef(TJsonWriter &J, const TObjectRef &Ref)
{
    // A negative position means there is no referenced object, written as null.
    if (Ref.Position < 0) {
        J.Null();
        return;
    }
    J.BeginObject().Key("position").Number(Ref.Position).Key("name").String(Ref.Name).EndObject();
}

void WriteStructure(TJsonWriter &J, const std::vector<TStructureChange> &Changes)
{
    // Indexed by the change kind, in enumerator order.
    static const char *const ChangeNames[] = {"added", "removed", "changed"};
    J.BeginArray();
    for (const TStructureChange &C : Changes) {
        J.BeginObject().Key("object").String(ObjectName(C.Kind));
        J.Key("change").String(ChangeNames[static_cast<int>(C.Change)]);
        J.Key("position_a").Number(C.PositionA).Key("position_b").Number(C.PositionB);
        J.Key("name_a").String(C.NameA).Key("name_b").String(C.NameB);
        J.Key("text").String(Say(ChangeTitle(C))).Key("fields").BeginArray();
        for (const TFieldChange &F : C.Fields) {
            J.BeginObject().Key("field").String(FieldName(F.Field));
            // Index and phase are omitted, not nulled, when negative.
            if (F.Index >= 0)
                J.Key("index").Number(F.Index);
            if (F.PhaseNo >= 0)
                J.Key("phase").Number(F.PhaseNo);
            J.Key("before");
            WriteValue(J, F.Field, F.Before);
            J.Key("after");
            WriteValue(J, F.Field, F.After);
            J.Key("ref_before");
            WriteRef(J, F.RefBefore);
            J.Key("ref_after");
            WriteRef(J, F.RefAfter);
            J.Key("text").String(Say(FieldText(F))).EndObject();
        }
        J.EndArray().EndObject();
    }
    J.EndArray();
}

void WriteSide(TJsonWriter &J, const TProgramme &P)
{
    J.BeginObject().FileName("file", P.FileName);
    J.Key("kind").String(P.Image ? "image" : "project").EndObject();
}

void PrintJson(const TDiff &D, std::ostream &Out)
{
    TJsonWriter J(Out);
    J.BeginObject().Key("a");
    WriteSide(J, D.A);
    J.Key("b");
    WriteSide(J, D.B);
    // True exactly when the effect comparison found any running difference, the same test that
    // sets the exit code.
    J.Key("running_changes").Bool(!D.Result.Effect.Empty());
    J.Key("effect").BeginObject().Key("runs");
    WriteRuns(J, D.Result.Effect.Runs());
    J.Key("common_year_runs");
    WriteRuns(J, D.Result.Effect.CommonRuns());
    J.EndObject().Key("structure");
    // Structure is null when the result carries no written-form comparison.
    if (D.Result.Structure)
        WriteStructure(J, *D.Result.Structure);
    else
        J.Null();
    J.EndObject();
}

int Diff(const TCliCall &Args)
{
    TDiff D;
    // Input that cannot be read is a wrong call here: 1 means "runs differently".
    const std::string *Reading = &Args[0];
    try {
        D.A = ReadProgramme(*Reading);
        Reading = &Args[1];
        D.B = ReadProgramme(*Reading);
    } catch (const std::exception &E) {
        ReportReadError(E, *Reading, Args.Has("--json"));
        return ExitUsage;
    }
    // Runs only after both programmes were read successfully.
    D.Result = CompareProgrammes(D.A, D.B);
    if (Args.Has("--json"))
        PrintJson(D, std::cout);
    else
        std::cout << ProgrammeDiffText(
            ComparisonTitle(D.A.FileName, D.A.Image, D.B.FileName, D.B.Image), D.Result,
            TranslateTemplate);
    // Only running differences set ExitDiffers; changes in the written form alone still exit
    // ExitOk.
    return D.Result.Effect.Empty() ? ExitOk : ExitDiffers;
}

const TRegisterCommand
    Registration({"diff",
                  LUMIVAR_TEXT("lumivar-cli", "А.ypp|yp1 Б.ypp|yp1"),
                  LUMIVAR_TEXT("lumivar-cli", "что изменится на перекрёстке, если Б заменит А"),
                  60,
                  2,
                  Diff,
                  {"--json"}});

} // namespace
