// SaveProject: streams the document with libxml2's text writer into the file.
#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/ProgramInfo.h"
#include "files/ProjectFile.h"
#include "model/PointerMap.h"

#include <libxml/xmlwriter.h>

#include <charconv>
#include <functional>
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
// than tab, LF and CR, surrogates, U+FFFE/U+FFFF) or that the conversion to
// windows-1251 drops without a trace (the tag characters U+E0000..U+E007F), or -1
// for malformed UTF-8; 0 when the whole name can be written and read back exactly.
bool IsTagCharacter(long Code)
{
    return Code >= 0xE0000 && Code <= 0xE007F;
}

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
                       (Code >= 0xE000 && Code < 0xFFFE) ||
                       (Code >= 0x10000 && !IsTagCharacter(Code));
        if (!Allowed)
            return Code;
        I += Length;
    }
    return 0;
}

// Where the document's bytes go, as libxml2 encodes them: a file or memory. False
// once a write has failed.
using TSink = std::function<bool(std::string_view)>;

struct TTextWriterFree {
    void operator()(xmlTextWriter *Writer) const { xmlFreeTextWriter(Writer); }
};

// Thrown by a writing step that libxml2 refused; TWriter::Write turns it into the
// sink's own failure or an encoding error.
struct TStopped {};

// Streams the document to a sink while walking the project: no tree, and no text
// of the whole file, is ever held in memory.
class TWriter {
public:
    // Refuses at once (EFileError) a name the file cannot carry, so that nothing
    // is opened for a project that cannot be written.
    // Fragment: the kind of copied objects the root is marked with; empty for a
    // whole project.
    explicit TWriter(const TSemaphoreObject &Project, std::string Fragment = {})
        : FProject(Project), FFragment(std::move(Fragment))
    {
        CheckNames();
    }

    // Writes the whole document into Sink. Throws EFileError for a reference the
    // file cannot carry or what the library cannot encode; returns false when the
    // sink failed, which its owner reports with the system's reason.
    bool Write(std::time_t Now, TSink Sink);

private:
    static int WriteChunk(void *Context, const char *Data, int Size)
    {
        auto *Self = static_cast<TWriter *>(Context);
        if (!Self->FSink(std::string_view(Data, static_cast<size_t>(Size)))) {
            Self->FSinkFailed = true;
            return -1;
        }
        return Size;
    }
    void Check(int Result)
    {
        if (Result < 0)
            throw TStopped();
    }
    void Start(const char *Name) { Check(xmlTextWriterStartElement(FOut, BAD_CAST Name)); }
    void End() { Check(xmlTextWriterEndElement(FOut)); }
    void Attr(const char *Name, long Value)
    {
        char Text[24];
        *std::to_chars(Text, Text + sizeof Text - 1, Value).ptr = '\0';
        Check(xmlTextWriterWriteAttribute(FOut, BAD_CAST Name, BAD_CAST Text));
    }
    void Attr(const char *Name, const std::string &Value)
    {
        Check(xmlTextWriterWriteAttribute(FOut, BAD_CAST Name, BAD_CAST Value.c_str()));
    }
    void CheckNames() const;
    template <class T, class F>
    static int PositionIn(const TPointerMap<T> &Map, const T *Object, F &&Owner);

    void WriteDocument(std::time_t Now);
    void WriteCycles();
    void WriteDayPlans();
    void WriteWeekPlans();
    void WriteYearPlan();
    void WriteIdentity();

    const TSemaphoreObject &FProject;
    const std::string FFragment;
    TSink FSink;
    bool FSinkFailed = false;
    xmlTextWriter *FOut = nullptr;
    TPointerMap<TCycle> FCyclePos;
    TPointerMap<TDayPlan> FDayPlanPos;
    TPointerMap<TWeekPlan> FWeekPlanPos;
};

// What is wrong with a text BadCharacter found Code in.
TText BadCharacterWords(long Code)
{
    char Hex[24]; // room for any long, so -Wformat-truncation has nothing to say
    std::snprintf(Hex, sizeof Hex, "U+%04lX", Code);
    return Code < 0 ? TText(LUMIVAR_TEXT("ProjectWriter", "неверную последовательность UTF-8"))
           : IsTagCharacter(Code)
               ? TText(LUMIVAR_TEXT("ProjectWriter",
                                    "символ %1, который не сохраняется в кодировке windows-1251"),
                       {std::string(Hex)})
               : TText(LUMIVAR_TEXT("ProjectWriter", "недопустимый в XML символ %1"),
                       {std::string(Hex)});
}

void CheckName(TTemplate Kind, const std::string &Name)
{
    const long Code = BadCharacter(Name);
    if (Code == 0)
        return;
    throw EFileError(TText(LUMIVAR_TEXT("ProjectWriter", "%1 %2 - имя содержит %3, проект не сохранён"),
                           {Kind, Name, BadCharacterWords(Code)}));
}

void TWriter::CheckNames() const
{
    for (int I = 0; I < FProject.CycleCount(); ++I)
        if (!IsEmbeddedCycle(FProject.GetCycle(I)))
            CheckName(LUMIVAR_TEXT("ProjectWriter", "Раб. цикл"), FProject.GetCycle(I)->Name());
    for (int I = 0; I < FProject.DayPlanCount(); ++I)
        CheckName(LUMIVAR_TEXT("ProjectWriter", "Суточный план"), FProject.GetDayPlan(I)->Name());
    for (int I = 0; I < FProject.WeekPlanCount(); ++I)
        CheckName(LUMIVAR_TEXT("ProjectWriter", "Недельный план"), FProject.GetWeekPlan(I)->Name());
    for (const TIdentityField &Field : IdentityFields)
        if (const long Code = BadCharacter(FProject.Identity().*Field.Value))
            throw EFileError(TText(LUMIVAR_TEXT("ProjectWriter", "Свойства проекта: поле «%1» "
                                                                 "содержит %2, проект не сохранён"),
                                   {TText(Field.Caption), BadCharacterWords(Code)}));
}

// A reference to an object outside the project would be written as a position no
// reader could resolve; refuse instead of writing a file that cannot be opened.
// Owner() names the referring object; it is called only then, not per reference.
template <class T, class F>
int TWriter::PositionIn(const TPointerMap<T> &Map, const T *Object, F &&Owner)
{
    int Position = Map.Get(Object);
    if (Position < 0)
        throw EFileError(TText(LUMIVAR_TEXT("ProjectWriter", "%1 - ссылка на объект вне проекта, "
                                                             "проект не сохранён"),
                               {Owner()}));
    return Position;
}

void TWriter::WriteCycles()
{
    Start("CycleList");
    for (int I = 0; I < FProject.CycleCount(); ++I) {
        const TCycle *Cycle = FProject.GetCycle(I);
        FCyclePos.Set(Cycle, I);
        if (IsEmbeddedCycle(Cycle))
            continue;
        Start("Cycle");
        Attr("ID", I);
        Attr("Description", Cycle->Name());
        Attr("Offset", Cycle->Offset());
        Start("PhaseList");
        for (int J = 0; J < Cycle->PhaseCount(); ++J) {
            Start("Phase");
            Attr("ID", J);
            Attr("PhaseNo", Cycle->PhaseNoAt(J));
            Attr("Duration", Cycle->DurationAt(J));
            End();
        }
        End();
        End();
    }
    End();
}

void TWriter::WriteDayPlans()
{
    Start("DayPlanList");
    for (int I = 0; I < FProject.DayPlanCount(); ++I) {
        const TDayPlan *Plan = FProject.GetDayPlan(I);
        FDayPlanPos.Set(Plan, I);
        Start("DayPlan");
        Attr("ID", I);
        Attr("Description", Plan->Name());
        Start("ItemList");
        for (int J = 0; J < Plan->Count(); ++J) {
            const TTimeOfDay Time = Plan->TimeAt(J);
            Start("Item");
            Attr("Hour", Time.Hour());
            Attr("Minute", Time.Minute());
            Attr("Cycle", PositionIn(FCyclePos, Plan->CycleAt(J), [&] {
                     return TText(LUMIVAR_TEXT("ProjectWriter", "Суточный план %1, %2"),
                                  {Plan->Name(), Time.ToString()});
                 }));
            End();
        }
        End();
        End();
    }
    End();
}

void TWriter::WriteWeekPlans()
{
    Start("WeekPlanList");
    for (int I = 0; I < FProject.WeekPlanCount(); ++I) {
        const TWeekPlan *Plan = FProject.GetWeekPlan(I);
        FWeekPlanPos.Set(Plan, I);
        Start("WeekPlan");
        Attr("ID", I);
        Attr("Description", Plan->Name());
        Start("ItemList");
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            const TDayPlan *DayPlan = Plan->GetDay(Day);
            if (!DayPlan)
                continue;
            Start("Item");
            Attr("DW", Day);
            Attr("DayPlan", PositionIn(FDayPlanPos, DayPlan,
                                       [&] {
                                           return TText(LUMIVAR_TEXT("ProjectWriter", "Недельный план %1"),
                                                        {Plan->Name()});
                                       }));
            End();
        }
        End();
        End();
    }
    End();
}

void TWriter::WriteYearPlan()
{
    Start("YearPlan");
    const TYearPlan &Year = *FProject.YearPlan();
    for (int I = 0; I < Year.Count(); ++I) {
        const TYearPlanItem *Item = Year.GetItem(I);
        Start("Item");
        Attr("Month", Item->Date().Month());
        Attr("Day", Item->Date().Day());
        Attr("WeekPlan", PositionIn(FWeekPlanPos, Item->WeekPlan(),
                                    [] { return TText(LUMIVAR_TEXT("ProjectWriter", "Годовой план")); }));
        End();
    }
    End();
}

// After the four lists, where a reader that selects only them never looks, and
// only when there is something to say: a project without it is written as before.
void TWriter::WriteIdentity()
{
    const TProjectIdentity &Identity = FProject.Identity();
    if (Identity.Empty())
        return;
    Start("Identity");
    for (const TIdentityField &Field : IdentityFields)
        if (!(Identity.*Field.Value).empty())
            Attr(Field.Attribute, Identity.*Field.Value);
    End();
}

constexpr TTemplate EncodeError = LUMIVAR_TEXT(
    "ProjectWriter", "Библиотека XML не смогла записать документ в кодировке windows-1251");

void TWriter::WriteDocument(std::time_t Now)
{
    // The declaration names the encoding, and the writer encodes all that follows.
    Check(xmlTextWriterStartDocument(FOut, "1.0", FileEncoding, nullptr));
    if (FFragment.empty()) {
        Check(xmlTextWriterWriteComment(FOut, BAD_CAST Banner(Now).c_str()));
        Check(xmlTextWriterWriteRaw(FOut, BAD_CAST "\n"));
    }
    Start("Project");
    if (!FFragment.empty())
        Attr("Fragment", FFragment);
    FCyclePos = TPointerMap<TCycle>(static_cast<size_t>(FProject.CycleCount()));
    FDayPlanPos = TPointerMap<TDayPlan>(static_cast<size_t>(FProject.DayPlanCount()));
    FWeekPlanPos = TPointerMap<TWeekPlan>(static_cast<size_t>(FProject.WeekPlanCount()));
    WriteCycles();
    WriteDayPlans();
    WriteWeekPlans();
    WriteYearPlan();
    WriteIdentity();
    End();
    Check(xmlTextWriterEndDocument(FOut));
    Check(xmlTextWriterFlush(FOut));
}

bool TWriter::Write(std::time_t Now, TSink Sink)
{
    FSink = std::move(Sink);
    FSinkFailed = false;
    xmlOutputBuffer *Buffer = xmlOutputBufferCreateIO(WriteChunk, nullptr, this, nullptr);
    if (!Buffer)
        throw std::bad_alloc();
    // The writer owns the buffer from here on and flushes it when freed.
    std::unique_ptr<xmlTextWriter, TTextWriterFree> Out(xmlNewTextWriter(Buffer));
    if (!Out) {
        xmlOutputBufferClose(Buffer);
        throw std::bad_alloc();
    }
    FOut = Out.get();
    try {
        WriteDocument(Now);
    } catch (const TStopped &) {
        if (!FSinkFailed)
            throw EFileError(EncodeError);
    }
    return !FSinkFailed;
}

} // namespace

namespace {

std::string WriteToMemory(TWriter &&Writer, std::time_t Now)
{
    std::string Xml;
    Writer.Write(Now, [&Xml](std::string_view Data) {
        Xml.append(Data);
        return true;
    });
    return Xml;
}

} // namespace

std::string ProjectToXml(const TSemaphoreObject &Project, std::time_t Now)
{
    return WriteToMemory(TWriter(Project), Now);
}

std::string FragmentProjectToXml(const TSemaphoreObject &Project, const std::string &Kind)
{
    return WriteToMemory(TWriter(Project, Kind), 0);
}

void SaveProject(TSemaphoreObject &Project, const std::string &FileName)
{
    SaveProject(Project, FileName, std::time(nullptr));
}

void SaveProject(TSemaphoreObject &Project, const std::string &FileName, std::time_t Now)
{
    SaveProject(Project, FileName, Now, {});
}

void SaveProject(TSemaphoreObject &Project, const std::string &FileName, std::time_t Now,
                 const std::function<void(std::string_view)> &Written)
{
    TWriter Writer(Project);
    TAtomicFile File(FileName);
    // A failed write is reported by Commit with the system's reason.
    Writer.Write(Now, [&File, &Written](std::string_view Data) {
        if (Written)
            Written(Data);
        return File.Write(Data);
    });
    File.Commit();
    Project.SetFileName(FileName);
    Project.SetModified(false);
}
