// check: every fault the export would refuse, the warnings about what is legal
// but probably wrong, and how full the controller's image would be.
#include "Command.h"

#include "JsonWriter.h"
#include "files/CheckMessages.h"
#include "files/ImageLimits.h"
#include "files/ProjectFile.h"

#include <iostream>

namespace {

const char *SeverityText(TSeverity Severity)
{
    return Severity == TSeverity::Error ? "ошибка" : "предупреждение";
}

std::string Padded(const std::string &Text, size_t Width, bool Left)
{
    const size_t Have = TextWidth(Text);
    const std::string Fill(Have < Width ? Width - Have : 0, ' ');
    return Left ? Text + Fill : Fill + Text;
}

void PrintText(const TSemaphoreObject &Project, const TCheckResult &Result)
{
    for (const TFinding &F : Result.Findings)
        std::cout << SeverityText(F.Severity) << ": " << FindingPlace(F) << ": " << F.Message
                  << "\n";
    if (!Result.Findings.empty())
        std::cout << "\n";
    std::cout << "Прошивка, как её запишет экспорт (после сокращения):\n";
    for (const TCapacityRow &Row : CapacityRows(Result.Capacity)) {
        std::cout << "  " << Padded(Row.Label.Text, 26, true)
                  << Padded(GroupedNumber(Row.Used), 7, false) << " из "
                  << GroupedNumber(Row.Limit);
        if (Row.Index >= 0)
            std::cout << " («" << CapacityRowName(Project, Row) << "»)";
        std::cout << "\n";
    }
    std::cout << "\nОшибок: " << Result.Errors() << ", предупреждений: " << Result.Warnings()
              << "\n";
}

void Position(TJsonWriter &Json, const char *Key, int Value)
{
    Json.Key(Key);
    if (Value < 0)
        Json.Null();
    else
        Json.Number(Value);
}

void PrintJson(const std::string &FileName, const TCheckResult &Result)
{
    TJsonWriter Json(std::cout);
    Json.BeginObject();
    Json.Key("file").String(FileName);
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
        Json.Key("place").String(FindingPlace(F));
        Json.Key("message").String(F.Message);
        Json.EndObject();
    }
    Json.EndArray();
    Json.Key("capacity").BeginObject();
    for (const TCapacityRow &Row : CapacityRows(Result.Capacity)) {
        Json.Key(Row.Code).BeginObject();
        Json.Key("used").Number(Row.Used);
        Json.Key("limit").Number(Row.Limit);
        if (Row.Kind == TFindingObject::DayPlan || Row.Kind == TFindingObject::Cycle)
            Position(Json, "index", Row.Index);
        Json.EndObject();
    }
    Json.EndObject();
    Json.EndObject();
}

int Check(const TCliCall &Args)
{
    auto Project = ReadProject(Args[0]);
    const TCheckResult Result = CheckProject(*Project);
    if (Args.Has("--json"))
        PrintJson(Args[0], Result);
    else
        PrintText(*Project, Result);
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
