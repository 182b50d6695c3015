// ReadProject: a guarded libxml2 parse into a tree, then one walk that builds the
// new project in document order.
#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/ProjectFile.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <charconv>
#include <climits>

namespace {

// What the parse reports besides the document: a DOCTYPE seen, the first error.
struct TParseState {
    bool Doctype = false;
    std::string Error;
    long ErrorLine = 0;
};

void CollectError(void *Data, xmlErrorPtr Error)
{
    auto *State = static_cast<TParseState *>(Data);
    if (!Error || Error->level < XML_ERR_ERROR || !State->Error.empty())
        return;
    std::string Message = Error->message ? Error->message : "unknown XML error";
    while (!Message.empty() && (Message.back() == '\n' || Message.back() == ' '))
        Message.pop_back();
    State->Error = Message;
    State->ErrorLine = Error->line;
}

// A project file has no DOCTYPE. Refusing any closes external entities, DTD loading
// and entity-expansion bombs in one place.
void RefuseDoctype(void *Context, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *Ctxt = static_cast<xmlParserCtxtPtr>(Context);
    static_cast<TParseState *>(Ctxt->_private)->Doctype = true;
    xmlStopParser(Ctxt);
}

// libxml2's error handler is per thread; the parse borrows it and gives it back.
class TErrorHandlerScope {
public:
    explicit TErrorHandlerScope(TParseState *State)
        : FOldHandler(xmlStructuredError), FOldContext(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(State, CollectError);
    }
    ~TErrorHandlerScope() { xmlSetStructuredErrorFunc(FOldContext, FOldHandler); }
    TErrorHandlerScope(const TErrorHandlerScope &) = delete;
    TErrorHandlerScope &operator=(const TErrorHandlerScope &) = delete;

private:
    xmlStructuredErrorFunc FOldHandler;
    void *FOldContext;
};

struct TDocDeleter {
    void operator()(xmlDoc *Doc) const { xmlFreeDoc(Doc); }
};
using TDocPtr = std::unique_ptr<xmlDoc, TDocDeleter>;

TDocPtr Parse(std::string_view Data, const std::string &FileName)
{
    if (Data.size() > MaxProjectFileSize)
        throw EFileError("Файл " + Quoted(FileName) + " слишком велик для файла проекта");
    if (Data.empty())
        throw EFileError("Файл " + Quoted(FileName) +
                         " не является правильным XML-документом: файл пуст");
    TParseState State;
    TErrorHandlerScope Scope(&State);
    xmlParserCtxtPtr Ctxt = xmlCreateMemoryParserCtxt(Data.data(), static_cast<int>(Data.size()));
    if (!Ctxt)
        throw EFileError("Не удалось прочитать файл " + Quoted(FileName) +
                         ": библиотека XML не создала анализатор");
    // Never NOENT, DTDLOAD, DTDATTR, XINCLUDE or HUGE: each reopens a door shut here.
    xmlCtxtUseOptions(Ctxt, XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES |
                                XML_PARSE_COMPACT);
    Ctxt->_private = &State;
    Ctxt->sax->internalSubset = RefuseDoctype;
    Ctxt->sax->externalSubset = nullptr;
    Ctxt->sax->serror = nullptr;
    xmlParseDocument(Ctxt);
    TDocPtr Doc(Ctxt->myDoc);
    Ctxt->myDoc = nullptr;
    bool WellFormed = Ctxt->wellFormed != 0;
    xmlFreeParserCtxt(Ctxt);

    if (State.Doctype)
        throw EFileError("Файл " + Quoted(FileName) +
                         " не является файлом проекта: объявление DOCTYPE не допускается");
    if (!WellFormed || !Doc || !xmlDocGetRootElement(Doc.get())) {
        std::string Message = "Файл " + Quoted(FileName) + " не является правильным XML-документом";
        if (State.ErrorLine > 0)
            Message += " (строка " + std::to_string(State.ErrorLine) + ")";
        if (!State.Error.empty())
            Message += ": " + State.Error;
        throw EFileError(Message);
    }
    return Doc;
}

bool IsElement(const xmlNode *Node, const char *Name)
{
    return Node->type == XML_ELEMENT_NODE && !Node->ns &&
           xmlStrEqual(Node->name, BAD_CAST Name);
}

// Every Child element of every List element under Parent, in document order:
// what the relative path "List/Child" selects.
template <class F>
void ForEachOnPath(const xmlNode *Parent, const char *List, const char *Child, F &&Visit)
{
    for (const xmlNode *L = Parent->children; L; L = L->next)
        if (IsElement(L, List))
            for (const xmlNode *C = L->children; C; C = C->next)
                if (IsElement(C, Child))
                    Visit(C);
}

// Strict decimal: an optional sign and digits within 32 bits, nothing else.
int ToInteger(std::string_view Text)
{
    std::string_view Digits = Text;
    if (!Digits.empty() && Digits.front() == '+')
        Digits.remove_prefix(1);
    long long Value = 0;
    bool Ok = !Digits.empty() && ((Digits.front() >= '0' && Digits.front() <= '9') ||
                                  (Digits.front() == '-' && Digits.size() == Text.size()));
    if (Ok) {
        auto [Ptr, Err] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
        Ok = Err == std::errc() && Ptr == Digits.data() + Digits.size();
    }
    if (!Ok || Value < INT_MIN || Value > INT_MAX)
        throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return static_cast<int>(Value);
}

class TReader {
public:
    explicit TReader(const std::string &FileName) : FFileName(FileName) {}

    std::unique_ptr<TSemaphoreObject> Read(const xmlNode *Root);
    TFilePlace Place() const;

private:
    std::string Text(const char *Name);
    int Integer(const char *Name) { return ToInteger(Text(Name)); }
    uint8_t Byte(const char *Name) { return static_cast<uint8_t>(Integer(Name) & 0xFF); }
    void Enter(const xmlNode *Node) { FCurrent = Node; }

    void ReadCycles(const xmlNode *Root, TSemaphoreObject &Project);
    void ReadDayPlans(const xmlNode *Root, TSemaphoreObject &Project);
    void ReadWeekPlans(const xmlNode *Root, TSemaphoreObject &Project);
    void ReadYearPlan(const xmlNode *Root, TSemaphoreObject &Project);

    const std::string &FFileName;
    const xmlNode *FCurrent = nullptr;
};

TFilePlace TReader::Place() const
{
    TFilePlace Result;
    Result.FileName = FFileName;
    if (FCurrent) {
        Result.Line = xmlGetLineNo(FCurrent);
        Result.Element = reinterpret_cast<const char *>(FCurrent->name);
    }
    return Result;
}

std::string TReader::Text(const char *Name)
{
    for (const xmlAttr *A = FCurrent->properties; A; A = A->next) {
        if (A->ns || !xmlStrEqual(A->name, BAD_CAST Name))
            continue;
        const xmlNode *Value = A->children;
        if (!Value)
            return std::string();
        if (!Value->next && Value->type == XML_TEXT_NODE && Value->content)
            return reinterpret_cast<const char *>(Value->content);
        xmlChar *Joined = xmlNodeListGetString(FCurrent->doc, Value, 1);
        std::string Result = Joined ? reinterpret_cast<const char *>(Joined) : "";
        xmlFree(Joined);
        return Result;
    }
    throw EFileError("В файле " + Quoted(FFileName) + " у элемента " +
                     reinterpret_cast<const char *>(FCurrent->name) + " (строка " +
                     std::to_string(xmlGetLineNo(FCurrent)) + ") нет атрибута " + Name);
}

void TReader::ReadCycles(const xmlNode *Root, TSemaphoreObject &Project)
{
    ForEachOnPath(Root, "CycleList", "Cycle", [&](const xmlNode *Node) {
        Enter(Node);
        TCycle *Cycle = Project.NewCycle();
        Cycle->SetName(Text("Description"));
        Cycle->SetOffset(Byte("Offset"));
        ForEachOnPath(Node, "PhaseList", "Phase", [&](const xmlNode *PhaseNode) {
            Enter(PhaseNode);
            TPhase *Phase = Cycle->AddPhase(Byte("PhaseNo"));
            Phase->SetDuration(Byte("Duration"));
        });
    });
}

void TReader::ReadDayPlans(const xmlNode *Root, TSemaphoreObject &Project)
{
    ForEachOnPath(Root, "DayPlanList", "DayPlan", [&](const xmlNode *Node) {
        Enter(Node);
        TDayPlan *Plan = Project.NewDayPlan();
        Plan->SetName(Text("Description"));
        ForEachOnPath(Node, "ItemList", "Item", [&](const xmlNode *ItemNode) {
            Enter(ItemNode);
            int Minute = Integer("Minute");
            int Hour = Integer("Hour");
            TTimeOfDay Time = TTimeOfDay::Encode(Hour, Minute);
            TCycle *Cycle = Project.GetCycle(Integer("Cycle"));
            Plan->AddItem(Cycle, Time);
        });
    });
}

void TReader::ReadWeekPlans(const xmlNode *Root, TSemaphoreObject &Project)
{
    ForEachOnPath(Root, "WeekPlanList", "WeekPlan", [&](const xmlNode *Node) {
        Enter(Node);
        TWeekPlan *Plan = Project.NewWeekPlan();
        Plan->SetName(Text("Description"));
        ForEachOnPath(Node, "ItemList", "Item", [&](const xmlNode *ItemNode) {
            Enter(ItemNode);
            TDayPlan *DayPlan = Project.GetDayPlan(Integer("DayPlan"));
            int Day = Integer("DW");
            // A week has seven slots; anything else is refused, never stored.
            if (Day < 0 || Day >= DaysInWeek)
                throw EFileError("День недели DW=" + std::to_string(Day) +
                                 " вне диапазона 0..6" + DescribePlace(Place()));
            Plan->SetDay(Day, DayPlan);
        });
    });
}

void TReader::ReadYearPlan(const xmlNode *Root, TSemaphoreObject &Project)
{
    TYearPlan &Year = *Project.YearPlan();
    for (const xmlNode *Node = Root->children; Node; Node = Node->next) {
        if (!IsElement(Node, "YearPlan"))
            continue;
        for (const xmlNode *ItemNode = Node->children; ItemNode; ItemNode = ItemNode->next) {
            if (!IsElement(ItemNode, "Item"))
                continue;
            Enter(ItemNode);
            int Day = Integer("Day");
            int Month = Integer("Month");
            TPlanDate Date = TPlanDate::Encode(Month, Day);
            TWeekPlan *Plan = Project.GetWeekPlan(Integer("WeekPlan"));
            Year.AddItem(Plan, Date);
        }
    }
}

std::unique_ptr<TSemaphoreObject> TReader::Read(const xmlNode *Root)
{
    auto Project = std::make_unique<TSemaphoreObject>(FFileName);
    ReadCycles(Root, *Project);
    ReadDayPlans(Root, *Project);
    ReadWeekPlans(Root, *Project);
    ReadYearPlan(Root, *Project);
    Project->SetModified(false);
    return Project;
}

} // namespace

std::unique_ptr<TSemaphoreObject> ReadProjectFromMemory(std::string_view Data,
                                                        const std::string &FileName)
{
    TDocPtr Doc = Parse(Data, FileName);
    TReader Reader(FileName);
    try {
        return Reader.Read(xmlDocGetRootElement(Doc.get()));
    } catch (const EConvertError &E) {
        throw EInFile<EConvertError>(E, Reader.Place());
    } catch (const EListError &E) {
        throw EInFile<EListError>(E, Reader.Place());
    }
}

std::unique_ptr<TSemaphoreObject> ReadProject(const std::string &FileName)
{
    return ReadProjectFromMemory(ReadWholeFile(FileName, MaxProjectFileSize), FileName);
}
