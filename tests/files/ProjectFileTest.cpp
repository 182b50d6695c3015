/*
 * Tests reading and writing of the XML project file. ProjectToXml builds the text, and SaveProject
 * writes it to disk. On success SaveProject stores the file name in the project and clears its
 * modified flag; on the failures tested it leaves the target file, the folder listing and both of
 * those as they were. ReadProject and ReadProjectFromMemory apply the format's rules and refuse
 * bad input by throwing EConvertError, EListError or EFileError with a Russian message naming the
 * file, attribute and line. Fixtures change process limits and the time zone and restore them
 * afterwards.
 */
#include "TestProjects.h"

#include "files/FileErrors.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const Declaration = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n";

// A file of the project format with the given content inside Project.
std::string ProjectXml(const std::string &Inner)
{
    return std::string(Declaration) + "<Project>" + Inner + "</Project>\n";
}

// Reads the text and returns what was thrown as "Class: message", or "ok".
std::string ReadOutcome(const std::string &Xml)
{
    // Only the three error types the reader throws are caught; anything else fails the test
    // instead of being reported as an outcome.
    try {
        ReadProjectFromMemory(Xml, "bad.ypp");
        return "ok";
    } catch (const EConvertError &E) {
        return std::string("EConvertError: ") + E.what();
    } catch (const EListError &E) {
        return std::string("EListError: ") + E.what();
    } catch (const EFileError &E) {
        return std::string("EFileError: ") + E.what();
    }
}

class ProjectFileAtUtc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixing the zone to UTC, and calling tzset so the C library rereads TZ, makes the
        // banner's rendering of a fixed time the same on every machine.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

} // namespace

// The short example comes out byte for byte: declaration, banner, element and
// attribute order, windows-1251 names, no whitespace inside the root.
TEST_F(ProjectFileAtUtc, ShortExampleMatchesGoldenFile)
{
    // A fixed time stamp instead of the clock, so the output can match the golden file byte for
    // byte.
    const std::string Xml = ProjectToXml(*ShortExample(), 1797236373); // 14.12.2026 08:19:33
    EXPECT_EQ(Xml, ReadBytes(LUMIVAR_TEST_DATA "/short-example.ypp"));

    // rfind at position 0 matches only at the start, so the declaration must lead the document.
    EXPECT_EQ(Xml.rfind(Declaration, 0), 0u);
    // Banner rows in windows-1251: Latin "Co" then Cyrillic "здано", both date forms.
    EXPECT_NE(Xml.find("<!--\r\n" + std::string(75, '*') + "\r\n*\r\n*  Co\xE7\xE4\xE0\xED\xEE "
                       "14.12.2026 08:19:33 "), std::string::npos);
    // The banner states the time a second time, in a month-first form.
    EXPECT_NE(Xml.find("*  Created on 12-14-2026 08:19:33 by "), std::string::npos);
    EXPECT_NE(Xml.find("*  DON'T MODIFY THIS FILE!!!\r\n*\r\n" + std::string(75, '*') + "\r\n-->"),
              std::string::npos);
    // Cycle IDs are positions: the user cycle is written as 3, after the built-ins, and a day item
    // may reference built-in cycle 1, which has no element of its own.
    EXPECT_EQ(AfterBanner(Xml),
              "\n<Project><CycleList><Cycle ID=\"3\" Description=\"\xD6\xE8\xEA\xEB 1\" Offset=\"0\">"
              "<PhaseList><Phase ID=\"0\" PhaseNo=\"1\" Duration=\"20\"/>"
              "<Phase ID=\"1\" PhaseNo=\"2\" Duration=\"15\"/></PhaseList></Cycle></CycleList>"
              "<DayPlanList><DayPlan ID=\"0\" Description=\"\xD1\xF3\xF2\xEE\xF7\xED\xFB\xE9 "
              "\xEF\xEB\xE0\xED 1\"><ItemList><Item Hour=\"0\" Minute=\"0\" Cycle=\"1\"/>"
              "<Item Hour=\"6\" Minute=\"30\" Cycle=\"3\"/></ItemList></DayPlan></DayPlanList>"
              "<WeekPlanList><WeekPlan ID=\"0\" Description=\"\xCD\xE5\xE4\xE5\xEB\xFC\xED\xFB\xE9 "
              "\xEF\xEB\xE0\xED 1\"><ItemList><Item DW=\"0\" DayPlan=\"0\"/></ItemList></WeekPlan>"
              "</WeekPlanList><YearPlan><Item Month=\"1\" Day=\"1\" WeekPlan=\"0\"/></YearPlan>"
              "</Project>\n");
}

TEST(ProjectFile, NewProjectWritesFourEmptyListsAndReadsBackBuiltInsOnly)
{
    TSemaphoreObject Empty;
    // Time stamp 0 changes only the banner, which AfterBanner cuts away.
    const std::string Xml = ProjectToXml(Empty, 0);
    EXPECT_EQ(AfterBanner(Xml),
              "\n<Project><CycleList/><DayPlanList/><WeekPlanList/><YearPlan/></Project>\n");
    // Each list is written even when empty, and reading it back restores nothing but the three
    // built-in cycles every project has.
    auto Read = ReadProjectFromMemory(Xml, "empty.ypp");
    EXPECT_EQ(Describe(*Read), Describe(Empty));
    EXPECT_EQ(Read->CycleCount(), 3);
}

namespace {

// A project touching every rule of the format: built-in references, Saturday and
// Sunday only, 29 February, names with markup characters, Cyrillic, characters
// windows-1251 cannot hold, and the whole range of the byte fields.
std::unique_ptr<TSemaphoreObject> RichProject()
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *A = P->NewCycle();
    A->SetName("Утро & <вечер> \"пик\" 'x'\tтаб");
    // Offset 255, phase numbers 0 and 255, and durations 0 and 255 sit on both ends of the byte
    // fields.
    A->SetOffset(255);
    A->AddPhase(0)->SetDuration(0);
    A->AddPhase(12)->SetDuration(255);
    A->AddPhase(255)->SetDuration(7);
    TCycle *B = P->NewCycle();
    B->SetName("中 😀 Ёё №");
    TCycle *Empty = P->NewCycle();
    Empty->SetName("");
    TDayPlan *D1 = P->NewDayPlan();
    // Items are added out of time order (23:59 before 12:00), with built-in cycles 1 and 2 as
    // targets.
    D1->AddItem(P->GetCycle(1), TTimeOfDay::Encode(0, 0));
    D1->AddItem(B, TTimeOfDay::Encode(23, 59));
    D1->AddItem(P->GetCycle(2), TTimeOfDay::Encode(12, 0));
    TDayPlan *D2 = P->NewDayPlan();
    D2->SetName("Строка\r\nвторая");
    D2->AddItem(A, TTimeOfDay::Encode(6, 30));
    D2->AddItem(P->GetCycle(0), TTimeOfDay::Encode(6, 31));
    // The third day plan, and later the third week plan, stay empty, so empty objects must survive
    // the round trip.
    P->NewDayPlan(); // no entries
    TWeekPlan *W1 = P->NewWeekPlan();
    W1->SetDay(5, D1);
    W1->SetDay(6, D2);
    TWeekPlan *W2 = P->NewWeekPlan();
    for (int Day = 0; Day < 7; ++Day)
        W2->SetDay(Day, D1);
    P->NewWeekPlan(); // no days
    // Entries are added out of date order, with W1 used twice.
    P->YearPlan()->AddItem(W1, TPlanDate::Encode(2, 29));
    P->YearPlan()->AddItem(W2, TPlanDate::Encode(12, 31));
    P->YearPlan()->AddItem(W1, TPlanDate::Encode(1, 1));
    return P;
}

} // namespace

TEST(ProjectFile, SaveAndReadRoundTripsEverything)
{
    TTempDir Dir;
    auto Original = RichProject();
    // A project built in memory starts modified; the save must clear that.
    ASSERT_TRUE(Original->Modified());
    const std::string Name = Dir.Path("проект.ypp");
    SaveProject(*Original, Name);
    EXPECT_EQ(Original->FileName(), Name);
    EXPECT_FALSE(Original->Modified());
    // Only the target remains in the folder, so no temporary file is left after success.
    EXPECT_EQ(Dir.Listing(), "проект.ypp;");

    auto Read = ReadProject(Name);
    // Describe must match field for field; the read project takes the name it was read from and
    // carries no modified flag.
    EXPECT_EQ(Describe(*Read), Describe(*Original));
    EXPECT_EQ(Read->FileName(), Name);
    EXPECT_FALSE(Read->Modified());
    // Counters follow the objects read: the next default names continue from there.
    EXPECT_EQ(Read->NewCycle()->Name(), "Цикл 4");
    EXPECT_EQ(Read->NewDayPlan()->Name(), "Суточный план 4");
    EXPECT_EQ(Read->NewWeekPlan()->Name(), "Недельный план 4");

    // Saving what was read gives the same document again, and the file holds
    // the document as it is built in memory.
    EXPECT_EQ(AfterBanner(ProjectToXml(*ReadProject(Name), 0)),
              AfterBanner(ProjectToXml(*Original, 0)));
    EXPECT_EQ(AfterBanner(ReadBytes(Name)), AfterBanner(ProjectToXml(*Original, 0)));
}

TEST(ProjectFile, TextIsStoredInWindows1251WithCharacterReferencesForTheRest)
{
    // Markup characters in names are escaped as entities and the tab as a character reference,
    // while the apostrophe stays literal inside a double-quoted value.
    const std::string Xml = ProjectToXml(*RichProject(), 0);
    // "Утро" and "Ёё №" as code page 1251 bytes; 中 and 😀 as character references.
    EXPECT_NE(Xml.find("Description=\"\xD3\xF2\xF0\xEE &amp; &lt;\xE2\xE5\xF7\xE5\xF0&gt; "
                       "&quot;\xEF\xE8\xEA&quot; 'x'&#9;\xF2\xE0\xE1\""),
              std::string::npos);
    // Characters outside windows-1251 go out as decimal character references.
    EXPECT_NE(Xml.find("Description=\"&#20013; &#128512; \xA8\xB8 \xB9\""), std::string::npos);
    // Carriage return and line feed are written as references: a literal line break in an
    // attribute would be read back as a space under XML's attribute-value normalisation.
    EXPECT_NE(Xml.find("Description=\"\xD1\xF2\xF0\xEE\xEA\xE0&#13;&#10;"), std::string::npos);
}

// Reader rules that succeed: low 8 bits of the byte fields, ID ignored, order by
// document position, extra content ignored, items sorted by the model.
TEST(ProjectFileReader, AppliesTheFormatRules)
{
    struct Case {
        const char *Name;
        std::string Inner;
        std::string Expected;
    };
    // Describe lists the three built-in cycles of every project first; each case's expectation
    // continues after them.
    const std::string Builtins = "C0 'ЛУ' off 0: 0/1\nC1 'ЖМ' off 0: 14/1\nC2 'ОС' off 0: 15/1\n";
    // Worked values for the first case: Offset -1 keeps 255, PhaseNo 256 keeps 0, Duration 300
    // keeps 44 (300 - 256), and -2147483648 keeps 0.
    const Case Cases[] = {
        {"byte fields keep the low 8 bits",
         "<CycleList><Cycle ID='3' Description='x' Offset='-1'><PhaseList>"
         "<Phase ID='0' PhaseNo='256' Duration='300'/><Phase PhaseNo='+7' Duration='-2147483648'/>"
         "</PhaseList></Cycle></CycleList>",
         Builtins + "C3 'x' off 255: 0/44 7/0\nY:\n"},
        {"IDs are not read, positions come from document order",
         "<CycleList><Cycle ID='7' Description='a' Offset='0'/><Cycle ID='9' Description='b' "
         "Offset='1'/></CycleList><DayPlanList><DayPlan ID='5' Description='d'><ItemList>"
         "<Item Hour='1' Minute='0' Cycle='4'/></ItemList></DayPlan></DayPlanList>",
         Builtins + "C3 'a' off 0:\nC4 'b' off 1:\nD0 'd': 01:00->C4\nY:\n"},
        {"unknown elements and attributes are ignored",
         "<Extra a='1'/><CycleList x='y'><Junk/><Cycle Description='a' Offset='0' Color='red'>"
         "<PhaseList><Phase PhaseNo='1' Duration='5' More='1'/><Other/></PhaseList></Cycle>"
         "</CycleList><!-- note --><?pi data?>",
         Builtins + "C3 'a' off 0: 1/5\nY:\n"},
        {"items come back sorted by time and date",
         "<CycleList/><DayPlanList><DayPlan Description='d'><ItemList>"
         "<Item Hour='20' Minute='0' Cycle='0'/><Item Hour='5' Minute='59' Cycle='1'/></ItemList>"
         "</DayPlan></DayPlanList><WeekPlanList><WeekPlan Description='w'><ItemList>"
         "<Item DW='6' DayPlan='0'/><Item DW='5' DayPlan='0'/></ItemList></WeekPlan>"
         "</WeekPlanList><YearPlan><Item Month='12' Day='1' WeekPlan='0'/>"
         "<Item Month='2' Day='29' WeekPlan='0'/></YearPlan>",
         Builtins + "D0 'd': 05:59->C1 20:00->C0\nW0 'w': - - - - - D0 D0\nY: 29.2->W0 1.12->W0\n"},
        {"lists repeated are all read, in order",
         "<CycleList><Cycle Description='a' Offset='0'/></CycleList>"
         "<CycleList><Cycle Description='b' Offset='0'/></CycleList>",
         Builtins + "C3 'a' off 0:\nC4 'b' off 0:\nY:\n"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        std::unique_ptr<TSemaphoreObject> P;
        // Every case must read without a throw, whatever extra content it carries.
        ASSERT_NO_THROW(P = ReadProjectFromMemory(ProjectXml(C.Inner), "r.ypp"));
        EXPECT_EQ(Describe(*P), C.Expected);
        // Reading leaves the project unmodified even though it was built by adding items.
        EXPECT_FALSE(P->Modified());
    }
}

TEST(ProjectFileReader, ReadsUtf8Files)
{
    // A UTF-8 file is read as well, and the name comes back in the same form as one read from
    // windows-1251.
    auto P = ReadProjectFromMemory("<?xml version='1.0' encoding='UTF-8'?><Project><CycleList>"
                                   "<Cycle Description='Цикл Ж' Offset='3'/></CycleList></Project>",
                                   "u.ypp");
    EXPECT_EQ(P->GetCycle(3)->Name(), "Цикл Ж");
}

// Well-formed XML of another kind would open as an empty project that a save
// writes over the file: it is refused, naming the root found and its line.
TEST(ProjectFileReader, RefusesADocumentWhoseRootIsNotProject)
{
    // The root's name is compared exactly: a different case, a prefix or a default namespace each
    // make it foreign, and the message shows the start tag as found, with its line.
    const std::pair<std::string, std::string> Cases[] = {
        {"<Foo/>", "Foo (строка 1)"},
        {"<?xml version='1.0' encoding='UTF-8'?>\n<!-- x -->\n<Other><CycleList><Cycle "
         "Description='a' Offset='3'/></CycleList></Other>",
         "Other (строка 3)"},
        {"<project><CycleList/></project>", "project (строка 1)"},
        {"<p:Project xmlns:p='urn:x'/>", "p:Project (строка 1)"},
        {"<Project xmlns='urn:x'/>", "Project xmlns=\"urn:x\" (строка 1)"},
        // The root is refused before anything after it is looked at.
        {"<svg>\n<g></svg>", "svg (строка 1)"},
    };
    for (const auto &[Xml, Found] : Cases)
        EXPECT_EQ(ReadOutcome(Xml), "EFileError: Файл «bad.ypp» не является файлом проекта: "
                                    "корневой элемент " + Found + ", а не Project")
            << Xml;
}

// Every failure row: the exact text of the error, then where it happened.
TEST(ProjectFileReader, RefusesBadFilesWithTheirMessages)
{
    struct Case {
        std::string Inner;
        std::string Expected; // the start of the outcome
    };
    // Phase, DayItem and YearItem wrap one element's attributes in the smallest document that
    // reaches it; YearItem supplies one week plan, so WeekPlan 0 exists.
    auto Phase = [](const std::string &Attrs) {
        return "<CycleList><Cycle Description='c' Offset='0'><PhaseList><Phase " + Attrs +
               "/></PhaseList></Cycle></CycleList>";
    };
    auto DayItem = [](const std::string &Attrs) {
        return "<DayPlanList><DayPlan Description='d'><ItemList><Item " + Attrs +
               "/></ItemList></DayPlan></DayPlanList>";
    };
    auto YearItem = [](const std::string &Attrs) {
        return "<WeekPlanList><WeekPlan Description='w'/></WeekPlanList><YearPlan><Item " + Attrs +
               "/></YearPlan>";
    };
    // One day plan and an open item list of a week plan, so DayPlan 0 exists and each case closes
    // the lists itself.
    const std::string Week = "<DayPlanList><DayPlan Description='d'/></DayPlanList>"
                             "<WeekPlanList><WeekPlan Description='w'><ItemList>";
    // Numbers are parsed strictly: no spaces, no hex or $ prefix, no fraction, at most one sign,
    // and nothing beyond int's range. Cycle ranges count the built-ins, 0 to 2 with no user cycle
    // and 0 to 4 with two. Day's upper bound follows the month: 29 for February, 30 for April.
    const Case Cases[] = {
        {Phase("PhaseNo='1' Duration='abc'"),
         "EConvertError: Значение «abc» атрибута Duration — не целое число; допустимо от 0 до "
         "255 (файл «bad.ypp», строка 2, элемент Phase)"},
        {Phase("PhaseNo='' Duration='1'"), "EConvertError: Значение «» атрибута PhaseNo — не целое число; допустимо от 0 до 255"},
        {Phase("PhaseNo=' 5' Duration='1'"), "EConvertError: Значение « 5» атрибута PhaseNo — не целое число; допустимо от 0 до 255"},
        {Phase("PhaseNo='5 ' Duration='1'"), "EConvertError: Значение «5 » атрибута PhaseNo — не целое число; допустимо от 0 до 255"},
        {Phase("PhaseNo='0x10' Duration='1'"), "EConvertError: Значение «0x10» атрибута PhaseNo — не целое число; допустимо от 0 до 255"},
        {Phase("PhaseNo='$10' Duration='1'"), "EConvertError: Значение «$10» атрибута PhaseNo — не целое число; допустимо от 0 до 255"},
        {Phase("PhaseNo='1.5' Duration='1'"), "EConvertError: Значение «1.5» атрибута PhaseNo — не целое число; допустимо от 0 до 255"},
        {Phase("PhaseNo='+-1' Duration='1'"), "EConvertError: Значение «+-1» атрибута PhaseNo — не целое число; допустимо от 0 до 255"},
        {Phase("PhaseNo='2147483648' Duration='1'"),
         "EConvertError: Значение «2147483648» атрибута PhaseNo — не целое число; допустимо от 0 до 255"},
        {Phase("PhaseNo='1'"), "EFileError: В файле «bad.ypp» у элемента Phase (строка 2) нет "
                               "атрибута Duration"},
        {"<CycleList><Cycle Offset='0'/></CycleList>",
         "EFileError: В файле «bad.ypp» у элемента Cycle (строка 2) нет атрибута Description"},
        {DayItem("Hour='1' Minute='0' Cycle='3'"),
         "EListError: Значение 3 атрибута Cycle: цикла с таким номером нет, допустимо от 0 до 2 "
         "(файл «bad.ypp», строка 2, элемент Item)"},
        {DayItem("Hour='1' Minute='0' Cycle='-1'"),
         "EListError: Значение -1 атрибута Cycle: цикла с таким номером нет, допустимо от 0 до 2"},
        {"<CycleList><Cycle ID='7' Description='a' Offset='0'/><Cycle ID='9' Description='b' "
         "Offset='0'/></CycleList>" + DayItem("Hour='1' Minute='0' Cycle='9'"),
         "EListError: Значение 9 атрибута Cycle: цикла с таким номером нет, допустимо от 0 до 4"},
        {DayItem("Hour='24' Minute='0' Cycle='0'"),
         "EConvertError: Значение 24 атрибута Hour вне диапазона: допустимо от 0 до 23 (файл "
         "«bad.ypp», строка 2, элемент Item)"},
        {DayItem("Hour='0' Minute='60' Cycle='0'"),
         "EConvertError: Значение 60 атрибута Minute вне диапазона: допустимо от 0 до 59"},
        {DayItem("Hour='-1' Minute='0' Cycle='0'"),
         "EConvertError: Значение -1 атрибута Hour вне диапазона: допустимо от 0 до 23"},
        {DayItem("Hour='0' Minute='0'"), "EFileError: В файле «bad.ypp» у элемента Item"},
        {YearItem("Month='2' Day='30' WeekPlan='0'"),
         "EConvertError: Значение 30 атрибута Day вне диапазона: допустимо от 1 до 29"},
        {YearItem("Month='13' Day='1' WeekPlan='0'"),
         "EConvertError: Значение 13 атрибута Month вне диапазона: допустимо от 1 до 12"},
        {YearItem("Month='4' Day='0' WeekPlan='0'"),
         "EConvertError: Значение 0 атрибута Day вне диапазона: допустимо от 1 до 30"},
        {YearItem("Month='1' Day='1' WeekPlan='1'"),
         "EListError: Значение 1 атрибута WeekPlan: недельного плана с таким номером нет, "
         "допустимо от 0 до 0"},
        {"<YearPlan><Item Month='1' Day='1' WeekPlan='0'/></YearPlan>",
         "EListError: Значение 0 атрибута WeekPlan: недельного плана с таким номером нет, "
         "список пуст"},
        {Week + "<Item DW='0' DayPlan='1'/></ItemList></WeekPlan></WeekPlanList>",
         "EListError: Значение 1 атрибута DayPlan: суточного плана с таким номером нет, "
         "допустимо от 0 до 0"},
        {Week + "<Item DW='7' DayPlan='0'/></ItemList></WeekPlan></WeekPlanList>",
         "EConvertError: Значение 7 атрибута DW вне диапазона: допустимо от 0 до 6 (файл "
         "«bad.ypp», строка 2, элемент Item)"},
        {Week + "<Item DW='-1' DayPlan='0'/></ItemList></WeekPlan></WeekPlanList>",
         "EConvertError: Значение -1 атрибута DW вне диапазона: допустимо от 0 до 6"},
        {Week + "<Item DW='x' DayPlan='0'/></ItemList></WeekPlan></WeekPlanList>",
         "EConvertError: Значение «x» атрибута DW — не целое число; допустимо от 0 до 6"},
    };
    for (const Case &C : Cases) {
        // Line 2: every fault sits after the only line break of the document.
        const std::string Xml = "<?xml version='1.0' encoding='windows-1251'?><Project>\n" +
                                C.Inner + "</Project>";
        // Only the start of the outcome is compared, so a case may leave out the location.
        EXPECT_EQ(ReadOutcome(Xml).substr(0, C.Expected.size()), C.Expected) << C.Inner;
    }
}

TEST(ProjectFileReader, RefusesFilesThatAreNotWellFormed)
{
    // Each case breaks well-formedness: empty input, plain text, an unclosed tag, a repeated
    // attribute, two roots, a byte the declared code page lacks, and an unknown encoding.
    const std::string Cases[] = {
        "",
        "not xml at all",
        "<Project><CycleList></Project>",
        "<?xml version='1.0' encoding='windows-1251'?><Project a='1' a='2'/>",
        "<Project/><Project/>",
        // 0x98 has no character in windows-1251.
        std::string(Declaration) + "<Project><CycleList><Cycle Description='\x98' Offset='0'/>"
                                   "</CycleList></Project>",
        "<?xml version='1.0' encoding='no-such-encoding'?><Project/>",
    };
    for (const std::string &Xml : Cases) {
        std::string Outcome = ReadOutcome(Xml);
        EXPECT_EQ(Outcome.rfind("EFileError: Файл «bad.ypp» не является правильным XML-документом",
                                0),
                  0u)
            << Xml << " -> " << Outcome;
    }
    // Nesting beyond the parser's limit is said in the user's terms, with the line.
    std::string Deep = "<Project>\n";
    for (int I = 0; I < 300; ++I)
        Deep += "<a>";
    EXPECT_EQ(ReadOutcome(Deep), "EFileError: Файл «bad.ypp» не является правильным "
                                 "XML-документом (строка 2): вложенность элементов глубже 256 "
                                 "уровней");
}

// The parser's fault is told in Russian where its code is plain; its English
// words stay with the error for the command line, never in the message.
TEST(ProjectFileReader, SaysInRussianWhatIsWrongWithTheXml)
{
    // Said is the tail after the fixed start of the message; Detail is the parser's own English
    // text, compared by its start only.
    struct Case {
        std::string Xml;
        std::string Said; // after "... XML-документом"
        std::string Detail;
    };
    const Case Cases[] = {
        {"<Project><CycleList>", " (строка 1): неожиданный конец файла",
         "Premature end of data in tag CycleList line 1"},
        {"<Project><CycleList></Project>", " (строка 1): нарушена разметка XML",
         "Opening and ending tag mismatch: CycleList line 1 and Project"},
        {"<?xml version='1.0' encoding='UTF-8'?><Project>\xff</Project>",
         " (строка 1): неверная кодировка или недопустимый символ", "Input is not proper UTF-8"},
        // The converter knows no line.
        {"<?xml version='1.0' encoding='windows-1251'?><Project><Cycle Description='\x98'/>",
         ": неверная кодировка или недопустимый символ", "input conversion failed"},
        {"<?xml version='1.0' encoding='no-such-encoding'?><Project/>",
         " (строка 1): неверная кодировка или недопустимый символ",
         "Unsupported encoding no-such-encoding"},
        {"<?xml version='0.0'?><Project/>", " (строка 1)", "Unsupported version '0.0'"},
    };
    // Every case must throw EFileError; a normal return or another exception type fails the test.
    for (const Case &C : Cases) {
        try {
            ReadProjectFromMemory(C.Xml, "bad.ypp");
            ADD_FAILURE() << C.Xml;
        } catch (const EFileError &E) {
            EXPECT_EQ(std::string(E.what()),
                      "Файл «bad.ypp» не является правильным XML-документом" + C.Said);
            EXPECT_EQ(E.Detail().rfind(C.Detail, 0), 0u) << E.Detail();
        }
    }
}

// No DOCTYPE is accepted: no external entity, no DTD from the network, no bomb.
TEST(ProjectFileReader, RefusesHostileDocuments)
{
    // Each of the eleven further levels repeats the one below four times, so a11 would expand to
    // 10 × 4^11 = 41 943 040 characters; it must be refused at the DOCTYPE, before any expansion.
    std::string Bomb = "<?xml version='1.0'?><!DOCTYPE Project [<!ENTITY a0 'xxxxxxxxxx'>";
    for (int I = 1; I < 12; ++I)
        Bomb += "<!ENTITY a" + std::to_string(I) + " '&a" + std::to_string(I - 1) + ";&a" +
                std::to_string(I - 1) + ";&a" + std::to_string(I - 1) + ";&a" +
                std::to_string(I - 1) + ";'>";
    Bomb += "]><Project><CycleList><Cycle Description='&a11;' Offset='0'/></CycleList></Project>";
    const std::string Cases[] = {
        Bomb,
        "<?xml version='1.0'?><!DOCTYPE Project [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>"
        "<Project><CycleList><Cycle Description='&x;' Offset='0'/></CycleList></Project>",
        "<?xml version='1.0'?><!DOCTYPE Project SYSTEM 'http://127.0.0.1:9/p.dtd'><Project/>",
        "<!DOCTYPE Project><Project/>",
    };
    // Every form of DOCTYPE, whether internal subset, external entity, external DTD or bare, gets
    // the same refusal.
    for (const std::string &Xml : Cases)
        EXPECT_EQ(ReadOutcome(Xml), "EFileError: Файл «bad.ypp» не является файлом проекта: "
                                    "объявление DOCTYPE не допускается")
            << Xml.substr(0, 60);
    // Found by fuzzing: after the unknown version libxml2 still took in the broken
    // declarations, and the document it began for them was never freed (the
    // sanitizer build sees the leak).
    EXPECT_EQ(ReadOutcome("<?xml version=\"0.0\"?><!DOCTYPE Project [<!ENTITY a \"qaa~\">"
                          "<!ENTITY b  Cycle=\"3\"\"&a;&a;&a;\">]><Project><CycleList>"
                          "<Cycle Description=\"&b;\" Offset=\"0\"/><]CycleList></Project>\n"),
              "EFileError: Файл «bad.ypp» не является правильным XML-документом (строка 1)");

    // Deep (100000 open tags) and Huge (an 11 000 000-character attribute) must be refused as not
    // well-formed instead of being read.
    std::string Deep;
    for (int I = 0; I < 100000; ++I)
        Deep += "<a>";
    const std::string Huge = "<Project><CycleList><Cycle Description='" +
                             std::string(11000000, 'x') + "' Offset='0'/></CycleList></Project>";
    EXPECT_EQ(ReadOutcome(Huge), "EFileError: Файл «bad.ypp» не является правильным "
                                 "XML-документом (строка 1)");
    // For the deep case only the start of the message is checked, since the rest is not fixed
    // here.
    EXPECT_EQ(ReadOutcome("<Project>" + Deep).rfind("EFileError: Файл «bad.ypp» не является "
                                                    "правильным XML-документом",
                                                    0),
              0u);
}

TEST(ProjectFileReader, NamesAMissingOrUnreadableFile)
{
    TTempDir Dir;
    // Dir.Path("") is the folder itself, which cannot be opened as a project.
    const std::pair<std::string, std::string> Cases[] = {
        {Dir.Path("missing.ypp"), "нет такого файла или папки"},
        {Dir.Path(""), "это папка"},
    };
    for (const auto &[Name, Reason] : Cases) {
        try {
            ReadProject(Name);
            ADD_FAILURE() << Name;
        } catch (const EFileError &E) {
            // The message names the file and gives the system's reason in Russian.
            EXPECT_EQ(std::string(E.what()), "Не удалось открыть файл «" + Name + "»: " + Reason);
        }
    }
}

// No descriptor left for the process while it lives: opening any file fails.
class TNoFreeDescriptor {
public:
    // dup(0) returns the lowest free descriptor number. After closing it again, a soft limit equal
    // to that number leaves no usable descriptor: every number below it is taken, and none at or
    // above it may be opened. The old limits are kept for the destructor to restore.
    TNoFreeDescriptor()
    {
        getrlimit(RLIMIT_NOFILE, &FOld);
        const int Lowest = dup(0);
        close(Lowest);
        rlimit None = FOld;
        None.rlim_cur = static_cast<rlim_t>(Lowest);
        setrlimit(RLIMIT_NOFILE, &None);
    }
    ~TNoFreeDescriptor() { setrlimit(RLIMIT_NOFILE, &FOld); }

private:
    rlimit FOld{};
};

// A failed save leaves the old file byte for byte, no temporary file behind, and
// the project's file name and modified flag as they were.
TEST(ProjectFileWriter, FailedSaveChangesNothing)
{
    TTempDir Dir;
    WriteBytes(Dir.Path("plain-file"), "x");
    const std::string Existing = Dir.Path("existing.ypp");
    WriteBytes(Existing, "old content");
    // The names the folder must still list after each case: no temporary file and no new file.
    const std::string Listing = "existing.ypp;plain-file;";

    struct Case {
        const char *What;
        std::string FileName;
        std::function<void(TSemaphoreObject &)> Spoil;
        bool NoTemporaryFile = false;
    };
    // Three cases fail on the path, one when opening the temporary file, and three on names the
    // writer refuses before writing.
    const Case Cases[] = {
        {"parent is a regular file", Dir.Path("plain-file/p.ypp"), nullptr},
        {"target is a folder", Dir.Path(""), nullptr},
        {"folder missing", Dir.Path("no/such/folder.ypp"), nullptr},
        {"the temporary file cannot be opened", Existing, nullptr, true},
        {"a name XML cannot carry", Existing,
         [](TSemaphoreObject &P) { P.GetCycle(3)->SetName("bell\x07"); }},
        {"a name that is not UTF-8", Existing,
         [](TSemaphoreObject &P) { P.GetDayPlan(0)->SetName("\xC3("); }},
        {"a tag character that windows-1251 would drop", Existing,
         [](TSemaphoreObject &P) { P.GetWeekPlan(0)->SetName("w\U000E0001"); }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        // A fresh project per case keeps one case's spoiled name out of the next.
        auto P = ShortExample();
        // A file name no case would give the project, to show that a failed save keeps it.
        P->SetFileName("/old/name.ypp");
        if (C.Spoil)
            C.Spoil(*P);
        // Each case runs with the flag both set and cleared, since a failed save must keep either
        // value.
        for (bool Modified : {true, false}) {
            P->SetModified(Modified);
            {
                // The limit lives only inside this block, so descriptors are available again
                // before the file is read and the folder listed.
                std::optional<TNoFreeDescriptor> Limit;
                if (C.NoTemporaryFile)
                    Limit.emplace();
                EXPECT_THROW(SaveProject(*P, C.FileName), EFileError);
            }
            EXPECT_EQ(P->FileName(), "/old/name.ypp");
            EXPECT_EQ(P->Modified(), Modified);
        }
        // The file named by four of the cases still holds its old bytes.
        EXPECT_EQ(ReadBytes(Existing), "old content");
        EXPECT_EQ(Dir.Listing(), Listing);
    }
}

// The document is streamed to disk: a write failing halfway (here at the file
// size limit) is reported with its reason and leaves the old file, no temporary
// file and the project's state as they were.
TEST(ProjectFileWriter, WriteFailingHalfwayChangesNothing)
{
    TTempDir Dir;
    const std::string Name = Dir.Path("p.ypp");
    WriteBytes(Name, "old content");
    auto P = RichProject();
    // Only the soft limit is lowered, to 100 bytes, below the size of the rich project's document,
    // so the write fails partway.
    rlimit Old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Old), 0);
    rlimit Small = Old;
    Small.rlim_cur = 100;
    // Past RLIMIT_FSIZE the kernel sends SIGXFSZ, whose default action ends the process; with the
    // signal ignored, the write fails with an error the writer can report.
    auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    std::string Message;
    try {
        SaveProject(*P, Name);
    } catch (const EFileError &E) {
        Message = E.what();
    }
    // The limit and the handler are restored before any assertion, so a failing check cannot leave
    // them in place.
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);
    EXPECT_EQ(Message, "Не удалось записать файл «" + Name + "»: файл слишком велик");
    EXPECT_EQ(ReadBytes(Name), "old content");
    EXPECT_EQ(Dir.Listing(), "p.ypp;");
    // RichProject was never saved, so it is modified and has no file name, and the failed save
    // keeps both.
    EXPECT_TRUE(P->Modified());
    EXPECT_EQ(P->FileName(), "");
}

TEST(ProjectFileWriter, ErrorsNameTheFileAndTheReason)
{
    TTempDir Dir;
    WriteBytes(Dir.Path("f"), "");
    struct Case {
        std::string FileName;
        std::function<void(TSemaphoreObject &)> Spoil;
        std::string Expected;
    };
    // The first error comes from the path; the other two come from names refused before any file
    // is written.
    const Case Cases[] = {
        {Dir.Path("f/p.ypp"), nullptr,
         "Не удалось записать файл «" + Dir.Path("f/p.ypp") + "»: часть пути — не папка"},
        {Dir.Path("p.ypp"), [](TSemaphoreObject &P) { P.GetCycle(3)->SetName("a\x01"); },
         "Раб. цикл a\x01 - имя содержит недопустимый в XML символ U+0001, проект не сохранён"},
        // Converted to windows-1251 a tag character would vanish without a trace.
        {Dir.Path("p.ypp"), [](TSemaphoreObject &P) { P.GetWeekPlan(0)->SetName("w\U000E0001"); },
         "Недельный план w\U000E0001 - имя содержит символ U+E0001, который не сохраняется в "
         "кодировке windows-1251, проект не сохранён"},
    };
    for (const Case &C : Cases) {
        // A fresh ShortExample per case, so one case's bad name does not reach the next.
        auto P = ShortExample();
        if (C.Spoil)
            C.Spoil(*P);
        try {
            SaveProject(*P, C.FileName);
            ADD_FAILURE() << C.Expected;
        } catch (const EFileError &E) {
            EXPECT_EQ(std::string(E.what()), C.Expected);
        }
    }
    // After all three failures, only the plain file f is in the folder.
    EXPECT_EQ(Dir.Listing(), "f;");
}

TEST(ProjectFileWriter, ReplacesAnExistingFileKeepingItsModeAndFollowingLinks)
{
    TTempDir Dir;
    const std::string Real = Dir.Path("real.ypp");
    WriteBytes(Real, "old");
    // Mode 0640 differs from a usual default, so finding it after the save shows the writer keeps
    // the old file's mode.
    ASSERT_EQ(chmod(Real.c_str(), 0640), 0);
    ASSERT_EQ(symlink("real.ypp", Dir.Path("link.ypp").c_str()), 0);
    auto P = ShortExample();
    // Saving through the link replaces the file it points to; the project keeps the name it was
    // given, which is the link's.
    SaveProject(*P, Dir.Path("link.ypp"));
    EXPECT_EQ(P->FileName(), Dir.Path("link.ypp"));
    EXPECT_EQ(Describe(*ReadProject(Real)), Describe(*P));
    struct stat St;
    // lstat examines the link itself, which must still be a link; stat follows it to the real
    // file.
    ASSERT_EQ(lstat(Dir.Path("link.ypp").c_str(), &St), 0);
    EXPECT_TRUE(S_ISLNK(St.st_mode));
    ASSERT_EQ(stat(Real.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 07777, 0640u);
    EXPECT_EQ(Dir.Listing(), "link.ypp;real.ypp;");
}
