// ReadProject: one guarded libxml2 SAX pass that keeps, compactly, only what the
// format reads, then a walk that builds the new project in the documented order
// (cycles, day plans, week plans, year plan). No document tree is built: on large
// projects the tree cost many times the file's size in memory.
#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/ProjectFile.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <exception>
#include <vector>

namespace {

// What the parse reports besides the document: a DOCTYPE seen, the first error.
struct TParseState {
    bool Doctype = false;
    bool Failed = false;
    std::string Error; // the parser's own (English) words
    TText Said;        // the same in the user's words, where its code is plain
    long ErrorLine = 0;
};

// The parser's fault in Russian where its code says plainly what is wrong;
// empty otherwise (a limit, an unsupported version...), where only the
// parser's English text can tell.
TText RussianDetail(int Domain, int Code, const std::string &Message)
{
    constexpr TTemplate BadCharacter =
        LUMIVAR_TEXT("ProjectReader", "неверная кодировка или недопустимый символ");
    if (Code == XML_ERR_INTERNAL_ERROR && Message.rfind("Excessive depth", 0) == 0)
        return TText(LUMIVAR_TEXT("ProjectReader", "вложенность элементов глубже %1 уровней"),
                     {std::to_string(xmlParserMaxDepth)});
    if (Domain == XML_FROM_I18N || Domain == XML_FROM_IO)
        return Code == XML_I18N_CONV_FAILED || Code == XML_IO_ENCODER ? TText(BadCharacter)
                                                                      : TText();
    if (Domain != XML_FROM_PARSER)
        return TText();
    switch (Code) {
    case XML_ERR_TAG_NOT_FINISHED:
        return LUMIVAR_TEXT("ProjectReader", "неожиданный конец файла");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_UNKNOWN_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
        return BadCharacter;
    case XML_ERR_DOCUMENT_EMPTY:
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_TAG_NAME_MISMATCH:
    case XML_ERR_GT_REQUIRED:
    case XML_ERR_LTSLASH_REQUIRED:
    case XML_ERR_NAME_REQUIRED:
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_ATTRIBUTE_REDEFINED:
    case XML_ERR_LT_IN_ATTRIBUTE:
    case XML_ERR_SPACE_REQUIRED:
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
        return LUMIVAR_TEXT("ProjectReader", "нарушена разметка XML");
    default:
        return TText();
    }
}

void CollectError(void *Data, xmlErrorPtr Error)
{
    auto *State = static_cast<TParseState *>(Data);
    if (!Error || Error->level < XML_ERR_ERROR || State->Failed)
        return;
    State->Failed = true;
    std::string Message = Error->message ? Error->message : "unknown XML error";
    while (!Message.empty() && (Message.back() == '\n' || Message.back() == ' '))
        Message.pop_back();
    State->Said = RussianDetail(Error->domain, Error->code, Message);
    // libxml2's advice for too deep a nesting names an option the user cannot set.
    State->Error = Error->code == XML_ERR_INTERNAL_ERROR && !State->Said.Empty() ? "" : Message;
    State->ErrorLine = Error->line;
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

// "допустимо от 0 до 23", or, for a reference into a list still empty, that.
TText AllowedRange(long long Min, long long Max)
{
    if (Max < Min)
        return LUMIVAR_TEXT("ProjectReader", "список пуст");
    return TText(LUMIVAR_TEXT("ProjectReader", "допустимо от %1 до %2"),
                 {std::to_string(Min), std::to_string(Max)});
}

// A reference to an object the file does not have: a list-index error in the
// words of what the attribute refers to.
class EBadReference : public EListError {
public:
    EBadReference(long long Index, const TText &Message)
        : EListError(Index), FText(Message.Russian())
    {
        SetMessage(Message);
    }
    const char *what() const noexcept override { return FText.c_str(); }

private:
    std::string FText;
};

// Strict decimal: an optional sign and digits within 32 bits, nothing else.
bool TryInteger(std::string_view Text, int &Result)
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
        return false;
    Result = static_cast<int>(Value);
    return true;
}

// An integer attribute as the parse found it; turned into a value or an error only
// when the walk reaches it, so errors come in the documented order.
struct TRawNumber {
    int Value = 0;
    int Bad = Missing; // 0 read; Missing; k > 0: text k - 1 of TRawProject::BadTexts
    static constexpr int Missing = -1;
};

struct TRawText {
    std::string Value;
    bool Present = false;
};

struct TRawPhase {
    int Line;
    TRawNumber PhaseNo, Duration;
};
struct TRawCycle {
    int Line;
    TRawText Description;
    TRawNumber Offset;
    size_t FirstPhase;
};
struct TRawDayItem {
    int Line;
    TRawNumber Minute, Hour, Cycle;
};
struct TRawDayPlan {
    int Line;
    TRawText Description;
    size_t FirstItem;
};
struct TRawWeekItem {
    int Line;
    TRawNumber DayPlan, DW;
};
struct TRawWeekPlan {
    int Line;
    TRawText Description;
    size_t FirstItem;
};
struct TRawYearItem {
    int Line;
    TRawNumber Day, Month, WeekPlan;
};

// Everything of a project file the reader uses, in document order. Children of
// one element are contiguous, so each parent keeps only where its own begin.
struct TRawProject {
    std::vector<TRawCycle> Cycles;
    std::vector<TRawPhase> Phases;
    std::vector<TRawDayPlan> DayPlans;
    std::vector<TRawDayItem> DayItems;
    std::vector<TRawWeekPlan> WeekPlans;
    std::vector<TRawWeekItem> WeekItems;
    std::vector<TRawYearItem> YearItems;
    std::vector<std::string> BadTexts;
    // The project's identity, when the file has one: its line and its texts in
    // the order of IdentityFields.
    int IdentityLine = 0;
    std::vector<TRawText> Identity;
    // The root's mark of copied objects (see ProjectToXml).
    TRawText Fragment;
};

// Where an element stands: which of the selected paths ("CycleList/Cycle",
// "PhaseList/Phase", "DayPlanList/DayPlan", "ItemList/Item", "WeekPlanList/WeekPlan",
// "YearPlan/Item") it continues. Anything else is skipped with all it contains.
enum class TPlace : unsigned char {
    Document, Root, Other,
    CycleList, Cycle, PhaseList, Phase,
    DayPlanList, DayPlan, DayItemList, DayItem,
    WeekPlanList, WeekPlan, WeekItemList, WeekItem,
    YearPlan, YearItem,
    Identity,
};

struct TChildRule {
    TPlace Parent;
    const char *Name;
    TPlace Child;
};
const TChildRule ChildRules[] = {
    {TPlace::Root, "CycleList", TPlace::CycleList},
    {TPlace::Root, "DayPlanList", TPlace::DayPlanList},
    {TPlace::Root, "WeekPlanList", TPlace::WeekPlanList},
    {TPlace::Root, "YearPlan", TPlace::YearPlan},
    {TPlace::Root, "Identity", TPlace::Identity},
    {TPlace::CycleList, "Cycle", TPlace::Cycle},
    {TPlace::Cycle, "PhaseList", TPlace::PhaseList},
    {TPlace::PhaseList, "Phase", TPlace::Phase},
    {TPlace::DayPlanList, "DayPlan", TPlace::DayPlan},
    {TPlace::DayPlan, "ItemList", TPlace::DayItemList},
    {TPlace::DayItemList, "Item", TPlace::DayItem},
    {TPlace::WeekPlanList, "WeekPlan", TPlace::WeekPlan},
    {TPlace::WeekPlan, "ItemList", TPlace::WeekItemList},
    {TPlace::WeekItemList, "Item", TPlace::WeekItem},
    {TPlace::YearPlan, "Item", TPlace::YearItem},
};

// The parse: libxml2 calls back for every start and end tag; the collector keeps
// the attributes of the selected elements.
class TCollector {
public:
    explicit TCollector(const std::string &FileName) : FFileName(FileName) {}

    TParseState State;
    TRawProject Raw;
    bool RootSeen = false;
    std::exception_ptr Failure;

    void Start(xmlParserCtxtPtr Ctxt, const xmlChar *Name, const xmlChar *Prefix,
               const xmlChar *Uri, int AttributeCount, const xmlChar **Attributes);
    void End() { FStack.pop_back(); }

private:
    [[noreturn]] void RefuseRoot(xmlParserCtxtPtr Ctxt, const xmlChar *Name,
                                 const xmlChar *Prefix, const xmlChar *Uri) const;
    TPlace ChildPlace(TPlace Parent, const xmlChar *Name, bool Plain) const;
    // The text of attribute Name, or null when the element has none.
    const std::string_view *Find(const char *Name);
    TRawText Text(const char *Name);
    TRawNumber Number(const char *Name);

    const std::string &FFileName;
    std::vector<TPlace> FStack{TPlace::Document};
    int FAttributeCount = 0;
    const xmlChar **FAttributes = nullptr;
    std::string FDecoded;
    std::string_view FFound;
};

TPlace TCollector::ChildPlace(TPlace Parent, const xmlChar *Name, bool Plain) const
{
    if (Parent == TPlace::Document)
        return TPlace::Root;
    if (!Plain)
        return TPlace::Other;
    for (const TChildRule &Rule : ChildRules)
        if (Rule.Parent == Parent && xmlStrEqual(Name, BAD_CAST Rule.Name))
            return Rule.Child;
    return TPlace::Other;
}

void TCollector::RefuseRoot(xmlParserCtxtPtr Ctxt, const xmlChar *Name, const xmlChar *Prefix,
                            const xmlChar *Uri) const
{
    const auto Str = [](const xmlChar *Text) {
        return std::string(reinterpret_cast<const char *>(Text));
    };
    std::string Found = Prefix ? Str(Prefix) + ":" + Str(Name) : Str(Name);
    if (Uri && !Prefix)
        Found += " xmlns=\"" + Str(Uri) + "\"";
    const int Line = Ctxt->input ? Ctxt->input->line : 0;
    throw EFileError(TText(LUMIVAR_TEXT("ProjectReader",
                                        "Файл «%1» не является файлом проекта: корневой элемент "
                                        "%2 (строка %3), а не Project"),
                           {FFileName, Found, std::to_string(Line)}));
}

const std::string_view *TCollector::Find(const char *Name)
{
    for (int I = 0; I < FAttributeCount; ++I) {
        const xmlChar **A = FAttributes + 5 * I; // name, prefix, URI, value, end
        if (A[1] || !xmlStrEqual(A[0], BAD_CAST Name))
            continue;
        std::string_view Value(reinterpret_cast<const char *>(A[3]),
                               static_cast<size_t>(A[4] - A[3]));
        // Without entity substitution the parser hands a literal "&" on as "&#38;",
        // to be decoded by whoever builds text from the value.
        if (Value.find('&') != std::string_view::npos) {
            FDecoded.clear();
            for (size_t P = 0; P < Value.size();) {
                if (Value.compare(P, 5, "&#38;") == 0) {
                    FDecoded += '&';
                    P += 5;
                } else {
                    FDecoded += Value[P++];
                }
            }
            Value = FDecoded;
        }
        FFound = Value;
        return &FFound;
    }
    return nullptr;
}

TRawText TCollector::Text(const char *Name)
{
    TRawText Result;
    if (const std::string_view *Value = Find(Name)) {
        Result.Value = std::string(*Value);
        Result.Present = true;
    }
    return Result;
}

TRawNumber TCollector::Number(const char *Name)
{
    TRawNumber Result;
    if (const std::string_view *Value = Find(Name)) {
        if (TryInteger(*Value, Result.Value)) {
            Result.Bad = 0;
        } else {
            Raw.BadTexts.emplace_back(*Value);
            Result.Bad = static_cast<int>(Raw.BadTexts.size());
        }
    }
    return Result;
}

void TCollector::Start(xmlParserCtxtPtr Ctxt, const xmlChar *Name, const xmlChar *Prefix,
                       const xmlChar *Uri, int AttributeCount, const xmlChar **Attributes)
{
    TPlace Parent = FStack.back();
    TPlace Place = Parent == TPlace::Other ? TPlace::Other
                                           : ChildPlace(Parent, Name, !Prefix && !Uri);
    FStack.push_back(Place);
    if (Place == TPlace::Root) {
        RootSeen = true;
        // Any other document would read as an empty project, which a save
        // would then write over the file.
        if (Prefix || Uri || !xmlStrEqual(Name, BAD_CAST "Project"))
            RefuseRoot(Ctxt, Name, Prefix, Uri);
    }
    FAttributeCount = AttributeCount;
    FAttributes = Attributes;
    // The line libxml2 gives an element node: where its start tag ends.
    int Line = Ctxt->input ? Ctxt->input->line : 0;
    switch (Place) {
    case TPlace::Root:
        Raw.Fragment = Text("Fragment");
        break;
    case TPlace::Cycle:
        Raw.Cycles.push_back({Line, Text("Description"), Number("Offset"), Raw.Phases.size()});
        break;
    case TPlace::Phase:
        Raw.Phases.push_back({Line, Number("PhaseNo"), Number("Duration")});
        break;
    case TPlace::DayPlan:
        Raw.DayPlans.push_back({Line, Text("Description"), Raw.DayItems.size()});
        break;
    case TPlace::DayItem:
        Raw.DayItems.push_back({Line, Number("Minute"), Number("Hour"), Number("Cycle")});
        break;
    case TPlace::WeekPlan:
        Raw.WeekPlans.push_back({Line, Text("Description"), Raw.WeekItems.size()});
        break;
    case TPlace::WeekItem:
        Raw.WeekItems.push_back({Line, Number("DayPlan"), Number("DW")});
        break;
    case TPlace::YearItem:
        Raw.YearItems.push_back({Line, Number("Day"), Number("Month"), Number("WeekPlan")});
        break;
    case TPlace::Identity:
        // Two would leave it to chance which one the project keeps.
        if (Raw.IdentityLine > 0)
            throw EFileError(TText(LUMIVAR_TEXT("ProjectReader",
                                                "В файле «%1» второй элемент Identity (строка %2); "
                                                "первый — в строке %3"),
                                   {FFileName, std::to_string(Line),
                                    std::to_string(Raw.IdentityLine)}));
        Raw.IdentityLine = Line;
        for (const TIdentityField &Field : IdentityFields)
            Raw.Identity.push_back(Text(Field.Attribute));
        break;
    default:
        break;
    }
}

// C callbacks: nothing may unwind through libxml2, so a failure stops the parser
// and is rethrown once it has returned.
void StartElement(void *Context, const xmlChar *Name, const xmlChar *Prefix,
                  const xmlChar *Uri, int, const xmlChar **, int AttributeCount, int,
                  const xmlChar **Attributes)
{
    auto *Ctxt = static_cast<xmlParserCtxtPtr>(Context);
    auto *Collector = static_cast<TCollector *>(Ctxt->_private);
    try {
        Collector->Start(Ctxt, Name, Prefix, Uri, AttributeCount, Attributes);
    } catch (...) {
        Collector->Failure = std::current_exception();
        xmlStopParser(Ctxt);
    }
}

void EndElement(void *Context, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *Ctxt = static_cast<xmlParserCtxtPtr>(Context);
    static_cast<TCollector *>(Ctxt->_private)->End();
}

// A project file has no DOCTYPE. Refusing any closes external entities, DTD loading
// and entity-expansion bombs in one place.
void RefuseDoctype(void *Context, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *Ctxt = static_cast<xmlParserCtxtPtr>(Context);
    static_cast<TCollector *>(Ctxt->_private)->State.Doctype = true;
    xmlStopParser(Ctxt);
}

struct TParserDeleter {
    void operator()(xmlParserCtxt *Ctxt) const
    {
        // libxml2 may begin a document for declarations it meets even without
        // tree callbacks (a broken DOCTYPE); the context leaves it to its owner.
        if (Ctxt->myDoc)
            xmlFreeDoc(Ctxt->myDoc);
        Ctxt->myDoc = nullptr;
        xmlFreeParserCtxt(Ctxt);
    }
};

TRawProject Parse(std::string_view Data, const std::string &FileName)
{
    if (Data.size() > MaxProjectFileSize)
        throw EFileError(TText(
            LUMIVAR_TEXT("ProjectReader", "Файл «%1» слишком велик для файла проекта"), {FileName}));
    if (Data.empty())
        throw EFileError(
            TText(LUMIVAR_TEXT("ProjectReader",
                               "Файл «%1» не является правильным XML-документом: файл пуст"),
                  {FileName}));
    TCollector Collector(FileName);
    TErrorHandlerScope Scope(&Collector.State);
    std::unique_ptr<xmlParserCtxt, TParserDeleter> Ctxt(
        xmlCreateMemoryParserCtxt(Data.data(), static_cast<int>(Data.size())));
    if (!Ctxt)
        throw EFileError(TText(LUMIVAR_TEXT("ProjectReader", "Не удалось прочитать файл «%1»: "
                                                             "библиотека XML не создала анализатор"),
                               {FileName}));
    // Never NOENT, DTDLOAD, DTDATTR, XINCLUDE or HUGE: each reopens a door shut here.
    xmlCtxtUseOptions(Ctxt.get(), XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES);
    Ctxt->_private = &Collector;
    xmlSAXHandler *Sax = Ctxt->sax;
    Sax->internalSubset = RefuseDoctype;
    Sax->externalSubset = nullptr;
    Sax->serror = nullptr;
    // Only the tags matter; no callback builds a tree.
    Sax->startDocument = nullptr;
    Sax->endDocument = nullptr;
    Sax->startElement = nullptr;
    Sax->endElement = nullptr;
    Sax->startElementNs = StartElement;
    Sax->endElementNs = EndElement;
    Sax->characters = nullptr;
    Sax->ignorableWhitespace = nullptr;
    Sax->cdataBlock = nullptr;
    Sax->comment = nullptr;
    Sax->processingInstruction = nullptr;
    Sax->reference = nullptr;
    xmlParseDocument(Ctxt.get());
    bool WellFormed = Ctxt->wellFormed != 0;
    Ctxt.reset();

    if (Collector.Failure)
        std::rethrow_exception(Collector.Failure);
    const TParseState &State = Collector.State;
    if (State.Doctype)
        throw EFileError(TText(LUMIVAR_TEXT("ProjectReader",
                                            "Файл «%1» не является файлом проекта: объявление "
                                            "DOCTYPE не допускается"),
                               {FileName}));
    if (!WellFormed || !Collector.RootSeen) {
        TText Line;
        if (State.ErrorLine > 0)
            Line = TText(LUMIVAR_TEXT("ProjectReader", " (строка %1)"),
                         {std::to_string(State.ErrorLine)});
        if (State.Said.Empty())
            throw EFileError(TText(LUMIVAR_TEXT("ProjectReader",
                                                "Файл «%1» не является правильным XML-документом%2"),
                                   {FileName, Line}),
                             State.Error);
        throw EFileError(
            TText(LUMIVAR_TEXT("ProjectReader", "Файл «%1» не является правильным XML-документом%2: %3"),
                  {FileName, Line, State.Said}),
            State.Error);
    }
    return std::move(Collector.Raw);
}

// Builds the project from what the parse kept, in the order and with the checks of
// a walk over the document: every error names the element and line it belongs to.
class TReader {
public:
    TReader(const std::string &FileName, const TRawProject &Raw)
        : FFileName(FileName), FRaw(Raw)
    {
    }

    TProjectRead Read();
    TFilePlace Place() const;

private:
    std::string Text(const TRawText &Raw, const char *Name) const;
    // The integer of attribute Name; Min and Max, the range the format allows,
    // only name it when the text is no integer.
    int Integer(const TRawNumber &Raw, const char *Name, int Min, int Max) const;
    // As Integer, and refused outside Min..Max.
    int Ranged(const TRawNumber &Raw, const char *Name, int Min, int Max) const;
    // A position in a list of Count objects that Noun ("цикла") names.
    int Reference(const TRawNumber &Raw, const char *Name, int Count, TTemplate Noun) const;
    // The low 8 bits of the number, as the format stores it; a number that does
    // not fit is recorded as changed by the reading.
    uint8_t Byte(const TRawNumber &Raw, const char *Name, TReadField Field, const TCycle *Cycle,
                 int Phase);
    [[noreturn]] void MissingAttribute(const char *Name) const;
    void Enter(int Line, const char *Element)
    {
        FLine = Line;
        FElement = Element;
    }

    void ReadCycles(TSemaphoreObject &Project);
    void ReadDayPlans(TSemaphoreObject &Project);
    void ReadWeekPlans(TSemaphoreObject &Project);
    void ReadYearPlan(TSemaphoreObject &Project);

    const std::string &FFileName;
    const TRawProject &FRaw;
    int FLine = 0;
    const char *FElement = nullptr;
    TReadChanges FChanges;
};

uint8_t TReader::Byte(const TRawNumber &Raw, const char *Name, TReadField Field,
                      const TCycle *Cycle, int Phase)
{
    const int Written = Integer(Raw, Name, 0, 255);
    const auto Read = static_cast<uint8_t>(Written & 0xFF);
    if (Read != Written)
        FChanges.Add({Field, Cycle, Phase, Written, Read, FElement, FLine});
    return Read;
}

TFilePlace TReader::Place() const
{
    TFilePlace Result;
    Result.FileName = FFileName;
    if (FElement) {
        Result.Line = FLine;
        Result.Element = FElement;
    }
    return Result;
}

void TReader::MissingAttribute(const char *Name) const
{
    throw EFileError(TText(
        LUMIVAR_TEXT("ProjectReader", "В файле «%1» у элемента %2 (строка %3) нет атрибута %4"),
        {FFileName, std::string(FElement), std::to_string(FLine), std::string(Name)}));
}

std::string TReader::Text(const TRawText &Raw, const char *Name) const
{
    if (!Raw.Present)
        MissingAttribute(Name);
    return Raw.Value;
}

int TReader::Integer(const TRawNumber &Raw, const char *Name, int Min, int Max) const
{
    if (Raw.Bad == TRawNumber::Missing)
        MissingAttribute(Name);
    if (Raw.Bad > 0)
        throw EConvertError(TText(LUMIVAR_TEXT("ProjectReader",
                                               "Значение «%1» атрибута %2 — не целое число; %3"),
                                  {FRaw.BadTexts[static_cast<size_t>(Raw.Bad - 1)],
                                   std::string(Name), AllowedRange(Min, Max)}));
    return Raw.Value;
}

int TReader::Ranged(const TRawNumber &Raw, const char *Name, int Min, int Max) const
{
    const int Value = Integer(Raw, Name, Min, Max);
    if (Value < Min || Value > Max)
        throw EConvertError(TText(LUMIVAR_TEXT("ProjectReader",
                                               "Значение %1 атрибута %2 вне диапазона: %3"),
                                  {std::to_string(Value), std::string(Name),
                                   AllowedRange(Min, Max)}));
    return Value;
}

int TReader::Reference(const TRawNumber &Raw, const char *Name, int Count, TTemplate Noun) const
{
    const int Index = Integer(Raw, Name, 0, Count - 1);
    if (Index < 0 || Index >= Count)
        throw EBadReference(
            Index, TText(LUMIVAR_TEXT("ProjectReader",
                                      "Значение %1 атрибута %2: %3 с таким номером нет, %4"),
                         {std::to_string(Index), std::string(Name), TText(Noun),
                          AllowedRange(0, Count - 1)}));
    return Index;
}

// The children of record I of a parent list: from its first to the next one's.
template <class Parent>
size_t EndOf(const std::vector<Parent> &List, size_t I, size_t Parent::*First, size_t Total)
{
    return I + 1 < List.size() ? List[I + 1].*First : Total;
}

// An entry of a sorted list as the file gives it: its key and what it refers to.
template <class Key, class Object>
struct TKeyed {
    Key At;
    Object *Ref;
};

// Adds the entries of one list in key order. Inserting each where it belongs would
// cost a move of all later ones, quadratic for a list in descending order; one stable
// sort keeps equal keys in file order, as adding them one by one does.
template <class Key, class Object, class Add>
void PlaceInOrder(std::vector<TKeyed<Key, Object>> &Entries, Add AddEntry)
{
    const auto Earlier = [](const auto &A, const auto &B) { return A.At < B.At; };
    // Files are written in order: the sort and its buffer are needed only by others.
    if (!std::is_sorted(Entries.begin(), Entries.end(), Earlier))
        std::stable_sort(Entries.begin(), Entries.end(), Earlier);
    for (const auto &Entry : Entries)
        AddEntry(Entry.At, Entry.Ref);
}

void TReader::ReadCycles(TSemaphoreObject &Project)
{
    // Creating every cycle before any phase changes no result (creation cannot fail)
    // but keeps the cycles side by side, where the usage counts that every switch
    // point updates stay in cache on large projects.
    std::vector<TCycle *> Cycles;
    Cycles.reserve(FRaw.Cycles.size());
    for (size_t I = 0; I < FRaw.Cycles.size(); ++I)
        Cycles.push_back(Project.NewCycle());
    for (size_t I = 0; I < FRaw.Cycles.size(); ++I) {
        const TRawCycle &Raw = FRaw.Cycles[I];
        Enter(Raw.Line, "Cycle");
        TCycle *Cycle = Cycles[I];
        Cycle->SetName(Text(Raw.Description, "Description"));
        Cycle->SetOffset(Byte(Raw.Offset, "Offset", TReadField::Offset, Cycle, -1));
        size_t End = EndOf(FRaw.Cycles, I, &TRawCycle::FirstPhase, FRaw.Phases.size());
        for (size_t P = Raw.FirstPhase; P < End; ++P) {
            const TRawPhase &Phase = FRaw.Phases[P];
            Enter(Phase.Line, "Phase");
            const int At = static_cast<int>(P - Raw.FirstPhase);
            const uint8_t PhaseNo = Byte(Phase.PhaseNo, "PhaseNo", TReadField::PhaseNo, Cycle, At);
            const uint8_t Duration =
                Byte(Phase.Duration, "Duration", TReadField::Duration, Cycle, At);
            Cycle->AddPhaseEntry(PhaseNo, Duration);
        }
    }
}

void TReader::ReadDayPlans(TSemaphoreObject &Project)
{
    // Likewise for the day plans, whose usage every week-plan day updates.
    std::vector<TKeyed<TTimeOfDay, TCycle>> Entries;
    std::vector<TDayPlan *> Plans;
    Plans.reserve(FRaw.DayPlans.size());
    for (size_t I = 0; I < FRaw.DayPlans.size(); ++I)
        Plans.push_back(Project.NewDayPlan());
    for (size_t I = 0; I < FRaw.DayPlans.size(); ++I) {
        const TRawDayPlan &Raw = FRaw.DayPlans[I];
        Enter(Raw.Line, "DayPlan");
        TDayPlan *Plan = Plans[I];
        Plan->SetName(Text(Raw.Description, "Description"));
        size_t End = EndOf(FRaw.DayPlans, I, &TRawDayPlan::FirstItem, FRaw.DayItems.size());
        Entries.clear();
        for (size_t K = Raw.FirstItem; K < End; ++K) {
            const TRawDayItem &Item = FRaw.DayItems[K];
            Enter(Item.Line, "Item");
            // Both are read before either is judged, as the file's order has it.
            Integer(Item.Minute, "Minute", 0, 59);
            Integer(Item.Hour, "Hour", 0, 23);
            const int Minute = Ranged(Item.Minute, "Minute", 0, 59);
            const int Hour = Ranged(Item.Hour, "Hour", 0, 23);
            TTimeOfDay Time = TTimeOfDay::Encode(Hour, Minute);
            const int Cycle = Reference(Item.Cycle, "Cycle", Project.CycleCount(),
                                        LUMIVAR_TEXT("ProjectReader", "цикла"));
            Entries.push_back({Time, Project.GetCycle(Cycle)});
        }
        Plan->Reserve(static_cast<int>(Entries.size()));
        PlaceInOrder(Entries,
                     [Plan](TTimeOfDay Time, TCycle *Cycle) { Plan->AddEntry(Cycle, Time); });
    }
}

void TReader::ReadWeekPlans(TSemaphoreObject &Project)
{
    for (size_t I = 0; I < FRaw.WeekPlans.size(); ++I) {
        const TRawWeekPlan &Raw = FRaw.WeekPlans[I];
        Enter(Raw.Line, "WeekPlan");
        TWeekPlan *Plan = Project.NewWeekPlan();
        Plan->SetName(Text(Raw.Description, "Description"));
        size_t End = EndOf(FRaw.WeekPlans, I, &TRawWeekPlan::FirstItem, FRaw.WeekItems.size());
        for (size_t K = Raw.FirstItem; K < End; ++K) {
            const TRawWeekItem &Item = FRaw.WeekItems[K];
            Enter(Item.Line, "Item");
            TDayPlan *DayPlan = Project.GetDayPlan(
                Reference(Item.DayPlan, "DayPlan", Project.DayPlanCount(),
                          LUMIVAR_TEXT("ProjectReader", "суточного плана")));
            // A week has seven slots; anything else is refused, never stored.
            const int Day = Ranged(Item.DW, "DW", 0, DaysInWeek - 1);
            Plan->SetDay(Day, DayPlan);
        }
    }
}

void TReader::ReadYearPlan(TSemaphoreObject &Project)
{
    std::vector<TKeyed<TPlanDate, TWeekPlan>> Entries;
    Entries.reserve(FRaw.YearItems.size());
    for (const TRawYearItem &Item : FRaw.YearItems) {
        Enter(Item.Line, "Item");
        Integer(Item.Day, "Day", 1, 31);
        const int Month = Ranged(Item.Month, "Month", 1, 12);
        // The days of the month in the year 2000, whose February has 29.
        const int Day = Ranged(Item.Day, "Day", 1, TPlanDate::DaysInMonth(Month));
        TPlanDate Date = TPlanDate::Encode(Month, Day);
        const int WeekPlan = Reference(Item.WeekPlan, "WeekPlan", Project.WeekPlanCount(),
                                       LUMIVAR_TEXT("ProjectReader", "недельного плана"));
        Entries.push_back({Date, Project.GetWeekPlan(WeekPlan)});
    }
    TYearPlan &Year = *Project.YearPlan();
    PlaceInOrder(Entries, [&Year](TPlanDate Date, TWeekPlan *Plan) { Year.AddItem(Plan, Date); });
}

TProjectRead TReader::Read()
{
    auto Project = std::make_unique<TSemaphoreObject>(FFileName);
    ReadCycles(*Project);
    ReadDayPlans(*Project);
    ReadWeekPlans(*Project);
    ReadYearPlan(*Project);
    // Every field is optional: an attribute left out is an empty text.
    TProjectIdentity Identity;
    for (size_t K = 0; K < FRaw.Identity.size(); ++K)
        Identity.*IdentityFields[K].Value = FRaw.Identity[K].Value;
    Project->SetIdentity(Identity);
    Project->SetModified(false);
    return {std::move(Project), std::move(FChanges), FRaw.Fragment.Value};
}

TProjectRead Build(const TRawProject &Raw, const std::string &FileName)
{
    TReader Reader(FileName, Raw);
    try {
        return Reader.Read();
    } catch (const EConvertError &E) {
        throw EInFile<EConvertError>(E, Reader.Place());
    } catch (const EListError &E) {
        throw EInFile<EListError>(E, Reader.Place());
    }
}

} // namespace

TProjectRead ReadProjectFileFromMemory(std::string_view Data, const std::string &FileName)
{
    return Build(Parse(Data, FileName), FileName);
}

std::unique_ptr<TSemaphoreObject> ReadProjectFromMemory(std::string_view Data,
                                                        const std::string &FileName)
{
    return ReadProjectFileFromMemory(Data, FileName).Project;
}

TProjectRead ReadProjectFile(const std::string &FileName)
{
    // The file's bytes go as soon as the parse has kept what it needs.
    return Build(Parse(ReadWholeFile(FileName, MaxProjectFileSize), FileName), FileName);
}

std::unique_ptr<TSemaphoreObject> ReadProject(const std::string &FileName)
{
    return ReadProjectFile(FileName).Project;
}
