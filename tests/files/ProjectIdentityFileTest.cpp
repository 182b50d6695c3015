// The project's identity in the project file: written only when there is one, read
// back exactly, invisible to what reads only the four lists.
#include "TestProjects.h"

#include "files/FileErrors.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

namespace {

constexpr std::time_t Moment = 1797236373;

TProjectIdentity FullIdentity()
{
    TProjectIdentity Identity;
    Identity.Intersection = "ул. Ленина — пр. Мира, «Северный» узел";
    Identity.ControllerNumber = "СО-12/3";
    Identity.ControllerType = "ДКС & Ко <2>";
    Identity.Organisation = "ГКУ \"ЦОДД\"";
    Identity.Author = "Иванова А. П.";
    Identity.Revision = "ред. 4 от 17.12.2026";
    Identity.Notes = "Первая строка\nвторая\tс табуляцией\n  и отступом, emoji \U0001F6A6";
    return Identity;
}

} // namespace

// Each field alone and all together come back as they were written; the
// programme beside them is unchanged.
TEST(ProjectIdentityFile, RoundTripsEveryField)
{
    std::vector<TProjectIdentity> Cases;
    for (const TIdentityField &Field : IdentityFields) {
        TProjectIdentity One;
        One.*Field.Value = FullIdentity().*Field.Value;
        Cases.push_back(One);
    }
    Cases.push_back(FullIdentity());
    const std::string Plain = ProjectToXml(*ShortExample(), Moment);
    for (const TProjectIdentity &Identity : Cases) {
        auto Project = ShortExample();
        Project->SetIdentity(Identity);
        const std::string Xml = ProjectToXml(*Project, Moment);
        auto Read = ReadProjectFromMemory(Xml, "p.ypp");
        EXPECT_EQ(Read->Identity(), Identity) << Xml;
        EXPECT_FALSE(Read->Modified());
        // The rest of the file is today's, the identity after the year plan.
        const size_t At = Xml.find("<Identity ");
        ASSERT_NE(At, std::string::npos);
        EXPECT_EQ(Xml.substr(0, At), Plain.substr(0, Plain.find("</Project>")));
        EXPECT_EQ(ProjectToXml(*Read, Moment), Xml);
    }
}

// No identity, no element: the file is byte for byte what it was before there
// was one, also after an identity was set and emptied again.
TEST(ProjectIdentityFile, ProjectWithoutIdentitySavesTheSameBytes)
{
    auto Project = ShortExample();
    const std::string Before = ProjectToXml(*Project, Moment);
    EXPECT_EQ(Before.find("Identity"), std::string::npos);
    Project->SetIdentity(FullIdentity());
    Project->SetIdentity(TProjectIdentity());
    EXPECT_EQ(ProjectToXml(*Project, Moment), Before);
}

// What a reader of the four lists sees: the same programme whether the element is
// there or not, whatever it holds (attributes or children it does not know).
TEST(ProjectIdentityFile, OlderContentAroundItIsReadAsBefore)
{
    const std::string Head = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Project>";
    const std::string Lists = "<CycleList/><DayPlanList/><WeekPlanList/><YearPlan/>";
    const std::string Files[] = {
        Head + Lists + "<Identity Author='A' Future='x'><Child Author='B'/></Identity></Project>",
        Head + "<Identity Revision='2'/>" + Lists + "</Project>",
    };
    for (const std::string &Xml : Files) {
        auto Project = ReadProjectFromMemory(Xml, "p.ypp");
        EXPECT_EQ(Project->CycleCount(), 3) << Xml;
        TProjectIdentity Expected;
        if (Xml.find("Author='A'") != std::string::npos)
            Expected.Author = "A";
        else
            Expected.Revision = "2";
        EXPECT_EQ(Project->Identity(), Expected) << Xml;
    }
}

TEST(ProjectIdentityFile, RefusesWhatItCannotHoldWithAClearMessage)
{
    const std::string Xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Project>"
                            "<Identity Author='A'/>\n<Identity Author='B'/></Project>";
    try {
        ReadProjectFromMemory(Xml, "two.ypp");
        FAIL() << "read";
    } catch (const EFileError &E) {
        EXPECT_STREQ(E.what(), "В файле «two.ypp» второй элемент Identity (строка 3); первый — в "
                               "строке 2");
    }

    // A character no XML file can carry is refused before anything is written.
    auto Project = ShortExample();
    TProjectIdentity Identity;
    Identity.Author = std::string("a\x01") + "b";
    Project->SetIdentity(Identity);
    try {
        ProjectToXml(*Project, Moment);
        FAIL() << "written";
    } catch (const EFileError &E) {
        EXPECT_STREQ(E.what(), "Свойства проекта: поле «Автор» содержит недопустимый в XML "
                               "символ U+0001, проект не сохранён");
    }
}
