// SaveProject: builds the document with libxml2's tree API and writes it in one go.
#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/ProgramInfo.h"
#include "files/ProjectFile.h"
#include "model/PointerMap.h"

#include <libxml/tree.h>
#include <libxml/dict.h>
#include <libxml/xmlsave.h>

#include <charconv>
#include <memory>
#include <string_view>

namespace {

const char *const FileEncoding = "windows-1251";

std::string Banner(std::time_t Now)
{
    std::tm Local{};
    localtime_r(&Now, &Local);
    char Ru[32], En[32];
    std::strftime(Ru, sizeof Ru, "%d.%m.%Y %H:%M:%S", &Local);
    std::strftime(En, sizeof En, "%m-%d-%Y %H:%M:%S", &Local);
    const std::string Stars(75, '*');
    const std::string Rows[] = {
        Stars,
        "*",
        std::string("*  Coздано ") + Ru + " " + ProgramInfo::TitleRu1,
        std::string("*  ") + ProgramInfo::TitleRu2,
        std::string("*  ") + ProgramInfo::MakerRu,
        "*  НЕ РЕДАКТИРУЙТЕ ЭТОТ ФАЙЛ!!!",
        "*",
        std::string("*  Created on ") + En + " by " + ProgramInfo::TitleEn1,
        std::string("*  ") + ProgramInfo::TitleEn2,
        std::string("*  ") + ProgramInfo::MakerEn,
        "*  DON'T MODIFY THIS FILE!!!",
        "*",
        Stars,
    };
    std::string Text = "\r\n";
    for (const std::string &Row : Rows)
        Text += Row + "\r\n";
    return Text;
}

// First code point of a name that an XML 1.0 file cannot carry (C0 controls other
// than tab, LF and CR, surrogates, U+FFFE/U+FFFF), or -1 for malformed UTF-8;
// 0 when the whole name can be written and read back exactly.
long BadCharacter(const std::string &Text)
{
    size_t I = 0;
    while (I < Text.size()) {
        unsigned char C = static_cast<unsigned char>(Text[I]);
        int Length = C < 0x80 ? 1 : (C >> 5) == 6 ? 2 : (C >> 4) == 14 ? 3 : (C >> 3) == 30 ? 4 : 0;
        if (Length == 0 || I + Length > Text.size())
            return -1;
        long Code = Length == 1 ? C : C & (0x7F >> Length);
        for (int K = 1; K < Length; ++K) {
            unsigned char Next = static_cast<unsigned char>(Text[I + K]);
            if ((Next & 0xC0) != 0x80)
                return -1;
            Code = (Code << 6) | (Next & 0x3F);
        }
        static const long MinCode[] = {0, 0, 0x80, 0x800, 0x10000};
        if (Code < MinCode[Length] || Code > 0x10FFFF)
            return -1;
        bool Allowed = Code == 9 || Code == 10 || Code == 13 || (Code >= 0x20 && Code < 0xD800) ||
                       (Code >= 0xE000 && Code < 0xFFFE) || Code >= 0x10000;
        if (!Allowed)
            return Code;
        I += Length;
    }
    return 0;
}

struct TXmlFree {
    void operator()(xmlChar *Memory) const { xmlFree(Memory); }
};
struct TXmlBytes {
    std::unique_ptr<xmlChar, TXmlFree> Memory;
    size_t Size = 0;
    std::string_view View() const
    {
        return std::string_view(reinterpret_cast<const char *>(Memory.get()), Size);
    }
};

class TWriter {
public:
    explicit TWriter(const TSemaphoreObject &Project) : FProject(Project)
    {
        FDoc = xmlNewDoc(BAD_CAST "1.0");
        if (!FDoc)
            throw std::bad_alloc();
        // Element and attribute names are few; interning them saves two
        // allocations per node, as a parsed document does.
        FDoc->dict = xmlDictCreate();
    }
    ~TWriter() { xmlFreeDoc(FDoc); }
    TWriter(const TWriter &) = delete;
    TWriter &operator=(const TWriter &) = delete;

    // Builds the document; throws EFileError for what the file cannot carry.
    void BuildTree(std::time_t Now);
    // The document's bytes, as libxml2 serialises them.
    TXmlBytes Bytes();
    // The same bytes, streamed into File as libxml2 serialises them.
    void SaveTo(TAtomicFile &File);

private:
    xmlNode *Child(xmlNode *Parent, const char *Name)
    {
        xmlNode *Node = xmlNewChild(Parent, nullptr, BAD_CAST Name, nullptr);
        if (!Node)
            throw std::bad_alloc();
        return Node;
    }
    void Attr(xmlNode *Node, const char *Name, long Value)
    {
        char Text[24];
        *std::to_chars(Text, Text + sizeof Text - 1, Value).ptr = '\0';
        xmlNewProp(Node, BAD_CAST Name, BAD_CAST Text);
    }
    void Attr(xmlNode *Node, const char *Name, const std::string &Value)
    {
        xmlNewProp(Node, BAD_CAST Name, BAD_CAST Value.c_str());
    }
    void CheckName(const char *Kind, const std::string &Name);
    template <class T, class F>
    static int PositionIn(const TPointerMap<T> &Map, const T *Object, F &&Owner);

    void WriteCycles(xmlNode *Root);
    void WriteDayPlans(xmlNode *Root);
    void WriteWeekPlans(xmlNode *Root);
    void WriteYearPlan(xmlNode *Root);

    const TSemaphoreObject &FProject;
    xmlDoc *FDoc;
    TPointerMap<TCycle> FCyclePos;
    TPointerMap<TDayPlan> FDayPlanPos;
    TPointerMap<TWeekPlan> FWeekPlanPos;
};

void TWriter::CheckName(const char *Kind, const std::string &Name)
{
    long Code = BadCharacter(Name);
    if (Code == 0)
        return;
    char Hex[24]; // room for any long, so -Wformat-truncation has nothing to say
    std::snprintf(Hex, sizeof Hex, "U+%04lX", Code);
    throw EFileError(std::string(Kind) + " " + Name + " - имя содержит " +
                     (Code < 0 ? std::string("неверную последовательность UTF-8")
                               : std::string("недопустимый в XML символ ") + Hex) +
                     ", проект не сохранён");
}

// A reference to an object outside the project would be written as a position no
// reader could resolve; refuse instead of writing a file that cannot be opened.
// Owner() names the referring object; it is called only then, not per reference.
template <class T, class F>
int TWriter::PositionIn(const TPointerMap<T> &Map, const T *Object, F &&Owner)
{
    int Position = Map.Get(Object);
    if (Position < 0)
        throw EFileError(Owner() + " - ссылка на объект вне проекта, проект не сохранён");
    return Position;
}

void TWriter::WriteCycles(xmlNode *Root)
{
    xmlNode *List = Child(Root, "CycleList");
    for (int I = 0; I < FProject.CycleCount(); ++I) {
        const TCycle *Cycle = FProject.GetCycle(I);
        FCyclePos.Set(Cycle, I);
        if (IsEmbeddedCycle(Cycle))
            continue;
        CheckName("Раб. цикл", Cycle->Name());
        xmlNode *Node = Child(List, "Cycle");
        Attr(Node, "ID", I);
        Attr(Node, "Description", Cycle->Name());
        Attr(Node, "Offset", Cycle->Offset());
        xmlNode *Phases = Child(Node, "PhaseList");
        for (int J = 0; J < Cycle->PhaseCount(); ++J) {
            xmlNode *PhaseNode = Child(Phases, "Phase");
            Attr(PhaseNode, "ID", J);
            Attr(PhaseNode, "PhaseNo", Cycle->PhaseNoAt(J));
            Attr(PhaseNode, "Duration", Cycle->DurationAt(J));
        }
    }
}

void TWriter::WriteDayPlans(xmlNode *Root)
{
    xmlNode *List = Child(Root, "DayPlanList");
    for (int I = 0; I < FProject.DayPlanCount(); ++I) {
        const TDayPlan *Plan = FProject.GetDayPlan(I);
        FDayPlanPos.Set(Plan, I);
        CheckName("Суточный план", Plan->Name());
        xmlNode *Node = Child(List, "DayPlan");
        Attr(Node, "ID", I);
        Attr(Node, "Description", Plan->Name());
        xmlNode *Items = Child(Node, "ItemList");
        for (int J = 0; J < Plan->Count(); ++J) {
            const TTimeOfDay Time = Plan->TimeAt(J);
            xmlNode *ItemNode = Child(Items, "Item");
            Attr(ItemNode, "Hour", Time.Hour());
            Attr(ItemNode, "Minute", Time.Minute());
            Attr(ItemNode, "Cycle",
                 PositionIn(FCyclePos, Plan->CycleAt(J), [&] {
                     return "Суточный план " + Plan->Name() + ", " + Time.ToString();
                 }));
        }
    }
}

void TWriter::WriteWeekPlans(xmlNode *Root)
{
    xmlNode *List = Child(Root, "WeekPlanList");
    for (int I = 0; I < FProject.WeekPlanCount(); ++I) {
        const TWeekPlan *Plan = FProject.GetWeekPlan(I);
        FWeekPlanPos.Set(Plan, I);
        CheckName("Недельный план", Plan->Name());
        xmlNode *Node = Child(List, "WeekPlan");
        Attr(Node, "ID", I);
        Attr(Node, "Description", Plan->Name());
        xmlNode *Items = Child(Node, "ItemList");
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            const TDayPlan *DayPlan = Plan->GetDay(Day);
            if (!DayPlan)
                continue;
            xmlNode *ItemNode = Child(Items, "Item");
            Attr(ItemNode, "DW", Day);
            Attr(ItemNode, "DayPlan",
                 PositionIn(FDayPlanPos, DayPlan,
                            [&] { return "Недельный план " + Plan->Name(); }));
        }
    }
}

void TWriter::WriteYearPlan(xmlNode *Root)
{
    xmlNode *List = Child(Root, "YearPlan");
    const TYearPlan &Year = *FProject.YearPlan();
    for (int I = 0; I < Year.Count(); ++I) {
        const TYearPlanItem *Item = Year.GetItem(I);
        xmlNode *ItemNode = Child(List, "Item");
        Attr(ItemNode, "Month", Item->Date().Month());
        Attr(ItemNode, "Day", Item->Date().Day());
        Attr(ItemNode, "WeekPlan", PositionIn(FWeekPlanPos, Item->WeekPlan(),
                                              [] { return std::string("Годовой план"); }));
    }
}

void TWriter::BuildTree(std::time_t Now)
{
    xmlNode *Comment = xmlNewDocComment(FDoc, BAD_CAST Banner(Now).c_str());
    xmlNode *Root = xmlNewDocNode(FDoc, nullptr, BAD_CAST "Project", nullptr);
    if (!Comment || !Root)
        throw std::bad_alloc();
    xmlAddChild(reinterpret_cast<xmlNode *>(FDoc), Comment);
    xmlAddChild(reinterpret_cast<xmlNode *>(FDoc), Root);

    FCyclePos = TPointerMap<TCycle>(static_cast<size_t>(FProject.CycleCount()));
    FDayPlanPos = TPointerMap<TDayPlan>(static_cast<size_t>(FProject.DayPlanCount()));
    FWeekPlanPos = TPointerMap<TWeekPlan>(static_cast<size_t>(FProject.WeekPlanCount()));
    WriteCycles(Root);
    WriteDayPlans(Root);
    WriteWeekPlans(Root);
    WriteYearPlan(Root);
}

const char *const EncodeError = "Библиотека XML не смогла построить документ в кодировке windows-1251";

TXmlBytes TWriter::Bytes()
{
    xmlChar *Memory = nullptr;
    int Size = 0;
    xmlDocDumpMemoryEnc(FDoc, &Memory, &Size, FileEncoding);
    TXmlBytes Result;
    Result.Memory.reset(Memory);
    if (!Memory || Size <= 0)
        throw EFileError(EncodeError);
    Result.Size = static_cast<size_t>(Size);
    return Result;
}

void TWriter::SaveTo(TAtomicFile &File)
{
    xmlCharEncodingHandler *Encoder = xmlFindCharEncodingHandler(FileEncoding);
    if (!Encoder)
        throw EFileError(EncodeError);
    auto WriteChunk = [](void *Context, const char *Data, int Size) {
        return static_cast<TAtomicFile *>(Context)->Write(std::string_view(Data, size_t(Size)))
                   ? Size
                   : -1;
    };
    // The buffer owns the encoder from here on, and xmlSaveFileTo closes the buffer.
    xmlOutputBuffer *Out = xmlOutputBufferCreateIO(WriteChunk, nullptr, &File, Encoder);
    if (!Out) {
        xmlCharEncCloseFunc(Encoder);
        throw std::bad_alloc();
    }
    // A failed write is reported by Commit with the system's reason.
    if (xmlSaveFileTo(Out, FDoc, FileEncoding) < 0 && !File.Failed())
        throw EFileError(EncodeError);
}

} // namespace

std::string ProjectToXml(const TSemaphoreObject &Project, std::time_t Now)
{
    TWriter Writer(Project);
    Writer.BuildTree(Now);
    return std::string(Writer.Bytes().View());
}

void SaveProject(TSemaphoreObject &Project, const std::string &FileName)
{
    SaveProject(Project, FileName, std::time(nullptr));
}

void SaveProject(TSemaphoreObject &Project, const std::string &FileName, std::time_t Now)
{
    // Streamed to the file as libxml2 encodes it: a large project's text is never
    // held in memory beside its document.
    TWriter Writer(Project);
    Writer.BuildTree(Now);
    TAtomicFile File(FileName);
    Writer.SaveTo(File);
    File.Commit();
    Project.SetFileName(FileName);
    Project.SetModified(false);
}
