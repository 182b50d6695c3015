// check: every fault the export would refuse, the warnings about what is legal
// but probably wrong, and how full the controller's image would be.
#include "Command.h"

#include "JsonWriter.h"
#include "files/CheckMessages.h"
#include "files/ImageLimits.h"
#include "files/ProjectFile.h"

#include <iostream>
#include <memory>

namespace {

// Pads by characters (TextWidth), not bytes, so Cyrillic labels line up. Left pads on the right:
// "ab" to width 5 gives "ab   ". Text already wider is returned unpadded.
std::string Padded(const std::string &Text, size_t Width, bool Left)
{
    const size_t Have = TextWidth(Text);
    const std::string Fill(Have < Width ? Width - Have : 0, ' ');
    return Left ? Text + Fill : Fill + Text;
}

// The project's identity, one field a line, before what the check found; a field
// of several lines continues indented under its caption.
void PrintIdentity(const TProjectIdentity &Identity)
{
    // An empty identity prints nothing, not even the separating blank line.
    if (Identity.Empty())
        return;
    for (const TIdentityField &Field : IdentityFields) {
        // Field.Value is a pointer to a string member of TProjectIdentity, so one table drives
        // both the text and the JSON output.
        const std::string &Value = Identity.*Field.Value;
        if (Value.empty())
            continue;
        std::cout << Say(Field.Caption) << ": ";
        // Two spaces after each newline indent a multi-line value's continuation lines under its
        // caption.
        for (const char C : Value)
            std::cout << C << (C == '\n' ? "  " : "");
        std::cout << "\n";
    }
    std::cout << "\n";
}

void PrintText(const TSemaphoreObject &Project, const TCheckResult &Result)
{
    PrintIdentity(Project.Identity());
    for (const TFinding &F : Result.Findings)
        std::cout << Say(SeverityText(F.Severity)) << ": " << Say(FindingPlaceText(F)) << ": "
                  << Say(F.Text()) << "\n";
    // The blank line before the capacity table appears only when there were findings.
    if (!Result.Findings.empty())
        std::cout << "\n";
    std::cout << Say(CapacityTitle()) << "\n";
    for (const TCapacityRow &Row : CapacityRows(Result.Capacity)) {
        // Labels are padded to 26 characters and used counts are right-aligned in 7, so the "из"
        // columns line up.
        std::cout << "  " << Padded(Say(Row.Label), 26, true)
                  << Say(LUMIVAR_TEXT("lumivar-cli", "%1 из %2"),
                         {Padded(GroupedNumber(Row.Used), 7, false), GroupedNumber(Row.Limit)});
        if (Row.Index >= 0)
            std::cout << " («" << CapacityRowName(Project, Row) << "»)";
        std::cout << "\n";
    }
    std::cout << "\n" << Say(CheckTotalsText(Result)) << "\n";
}

// A negative position means the finding has no such index and is written as null rather than a
// number.
void Position(TJsonWriter &Json, const char *Key, int Value)
{
    Json.Key(Key);
    if (Value < 0)
        Json.Null();
    else
        Json.Number(Value);
}

void PrintJson(const std::string &FileName, const TSemaphoreObject &Project,
               const TCheckResult &Result)
{
    TJsonWriter Json(std::cout);
    Json.BeginObject();
    Json.FileName("file", FileName);
    // Every key always, empty where the project says nothing.
    Json.Key("identity").BeginObject();
    // Every identity key is written even when empty, so JSON consumers see a fixed set of keys.
    for (const TIdentityField &Field : IdentityFields)
        Json.Key(Field.JsonKey).String(Project.Identity().*Field.Value);
    Json.EndObject();
    Json.Key("errors").Number(Result.Errors());
    Json.Key("warnings").Number(Result.Warnings());
    Json.Key("findings").BeginArray();
    for (const TFinding &F : Result.Findings) {
        Json.BeginObject();
        Json.Key("severity").String(F.Severity == TSeverity::Error ? "error" : "warning");
        Json.Key("kind").String(FindingCode(F.Kind));
        Json.Key("object").String(ObjectCode(F.Object));
        Position(Json, "index", F.Index);
        Position(Json, "item", F.Item);
        Position(Json, "other_item", F.OtherItem);
        Json.Key("place").String(Say(FindingPlaceText(F)));
        Json.Key("message").String(Say(F.Text()));
        Json.EndObject();
    }
    Json.EndArray();
    Json.Key("capacity").BeginObject();
    for (const TCapacityRow &Row : CapacityRows(Result.Capacity)) {
        Json.Key(Row.Code).BeginObject();
        Json.Key("used").Number(Row.Used);
        Json.Key("limit").Number(Row.Limit);
        // Only day-plan and cycle rows carry an index. The other rows omit the key rather than
        // writing null.
        if (Row.Kind == TFindingObject::DayPlan || Row.Kind == TFindingObject::Cycle)
            Position(Json, "index", Row.Index);
        Json.EndObject();
    }
    Json.EndObject();
    Json.EndObject();
}

int Check(const TCliCall &Args)
{
    TProjectRead Read;
    try {
        // A read failure is reported, as a JSON error object too under --json, and exits
        // ExitRefused. Only reading is guarded; later errors reach the dispatcher.
        Read = ReadProjectFile(Args[0]);
    } catch (const std::exception &E) {
        ReportReadError(E, Args[0], Args.Has("--json"));
        return ExitRefused;
    }
    const TCheckResult Result = CheckProject(*Read.Project, Read.Changes.Values());
    if (Args.Has("--json"))
        PrintJson(Args[0], *Read.Project, Result);
    else
        PrintText(*Read.Project, Result);
    // Warnings alone still exit ExitOk; only errors refuse.
    return Result.Errors() > 0 ? ExitRefused : ExitOk;
}

const TRegisterCommand Registration(
    {"check",
     LUMIVAR_TEXT("lumivar-cli", "ПРОЕКТ.ypp"),
     LUMIVAR_TEXT("lumivar-cli", "все ошибки и предупреждения проекта, заполнение прошивки"),
     15,
     1,
     Check,
     {"--json"}});

} // namespace
