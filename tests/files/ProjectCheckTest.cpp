/*
 * Tests the project check. CheckProject returns findings, each an error or a warning with a kind,
 * the object it names, up to three positions and a message, together with a capacity estimate of
 * the flash image. Each test builds a faultless TBase project, damages it in a known way and holds
 * the findings against the export. The first error's message must equal the text BuildExportImage
 * throws, and no error must mean the export succeeds. The measured byte count must equal the size
 * of the image built from an optimized copy. Alternating supplies runs of switch points that push
 * plans past the image's limits.
 */
#include "TestProjects.h"

#include "../model/RandomProject.h"
#include "files/CheckMessages.h"
#include "files/Flash.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Argument order differs from Encode: On takes day then month, so On(1, 3) is 1 March and On(1,
// 10) is 1 October.
TTimeOfDay At(int Hour, int Minute) { return TTimeOfDay::Encode(Hour, Minute); }
TPlanDate On(int Day, int Month) { return TPlanDate::Encode(Month, Day); }

// A programme with nothing to say about: cycles «Основной» (Ф1 30, Ф2 30) and
// «Ночной» (Ф3 20, Ф4 20) at positions 3 and 4; day plan «Будни» (00:00 Ночной,
// 06:00 Основной, 22:00 Ночной) on every day of week plan «Неделя»; one year
// entry on 1 January.
struct TBase {
    // Members initialise in declaration order, so P exists before the New* calls below use it.
    // After the three built-in cycles at positions 0 to 2, Main lands at 3 and Night at 4; Workday
    // and Week both sit at position 0.
    std::unique_ptr<TSemaphoreObject> P = std::make_unique<TSemaphoreObject>();
    TCycle *Main = P->NewCycle();
    TCycle *Night = P->NewCycle();
    TDayPlan *Workday = P->NewDayPlan();
    TWeekPlan *Week = P->NewWeekPlan();

    // Every day of the week gets Workday and its first switch is at 00:00, so neither
    // carried-start nor unassigned-day warnings arise; both cycles are reached through the single
    // year entry.
    TBase()
    {
        Main->SetName("Основной");
        Main->AddPhase(1)->SetDuration(30);
        Main->AddPhase(2)->SetDuration(30);
        Night->SetName("Ночной");
        Night->AddPhase(3)->SetDuration(20);
        Night->AddPhase(4)->SetDuration(20);
        Workday->SetName("Будни");
        Workday->AddItem(Night, At(0, 0));
        Workday->AddItem(Main, At(6, 0));
        Workday->AddItem(Night, At(22, 0));
        Week->SetName("Неделя");
        for (int Day = 0; Day < DaysInWeek; ++Day)
            Week->SetDay(Day, Workday);
        P->YearPlan()->AddItem(Week, On(1, 1));
    }

    // Appends after every existing cycle, so the first cycle a case adds sits at position 5; an
    // empty list leaves it without phases.
    TCycle *Cycle(const std::string &Name, std::initializer_list<std::pair<int, int>> Phases)
    {
        TCycle *C = P->NewCycle();
        C->SetName(Name);
        for (auto [No, Duration] : Phases)
            C->AddPhase(static_cast<uint8_t>(No))->SetDuration(static_cast<uint8_t>(Duration));
        return C;
    }
    TDayPlan *DayPlan(const std::string &Name)
    {
        TDayPlan *D = P->NewDayPlan();
        D->SetName(Name);
        return D;
    }
    // Sets Monday only, and sets it even when it is null: with no Monday given, the plan has no
    // assigned day at all.
    TWeekPlan *WeekPlan(const std::string &Name, TDayPlan *Monday = nullptr)
    {
        TWeekPlan *W = P->NewWeekPlan();
        W->SetName(Name);
        W->SetDay(0, Monday);
        return W;
    }
};

// Count switch points from minute First, alternating between A and B, so that
// packing keeps every one.
void Alternating(TDayPlan *D, int Count, TCycle *A, TCycle *B, int First = 0)
{
    for (int I = 0; I < Count; ++I)
        D->AddItem(I % 2 ? B : A, TTimeOfDay::FromMinutes(First + I));
}

// Flattens every field into one string, so a failed comparison shows all of them at once; the
// cases give -1 for a position that does not apply.
std::string Describe(const TFinding &F)
{
    return std::string(F.Severity == TSeverity::Error ? "error " : "warning ") +
           FindingCode(F.Kind) + " " + ObjectCode(F.Object) + " " + std::to_string(F.Index) +
           "/" + std::to_string(F.Item) + "/" + std::to_string(F.OtherItem) + ": " + F.Message();
}

// The export's refusal, or "" when it writes an image.
std::string Refusal(const TSemaphoreObject &P)
{
    // Only Exception is caught: any other throw ends the test as a failure instead of passing for
    // a refusal.
    try {
        BuildExportImage(P);
    } catch (const Exception &E) {
        return E.what();
    }
    return "";
}

} // namespace

TEST(ProjectCheck, CleanProjectHasNothingToSayAndMeasuresTheImage)
{
    TBase B;
    const TCheckResult R = CheckProject(*B.P);
    for (const TFinding &F : R.Findings)
        ADD_FAILURE() << Describe(F);
    // Header 8, year plan 5, «Неделя» packed to Monday 4, «Будни» 13, two cycles 7 each, sum 1.
    EXPECT_EQ(R.Capacity.Bytes, 45);
    // The estimate must also equal the byte count of the image the export really builds.
    EXPECT_EQ(R.Capacity.Bytes, static_cast<long>(BuildExportImage(*B.P).size()));
    // Only Main and Night count, not the built-in cycles at positions 0 to 2.
    EXPECT_EQ(R.Capacity.Cycles, 2);
    EXPECT_EQ(R.Capacity.YearEntries, 1);
    EXPECT_EQ(R.Capacity.LargestDayPlan, 3);
    EXPECT_EQ(R.Capacity.LargestDayPlanIndex, 0);
    // Both cycles have two phases; the reported index is 3, Main's position, the first of the tie.
    EXPECT_EQ(R.Capacity.LargestCycle, 2);
    EXPECT_EQ(R.Capacity.LargestCycleIndex, 3);
}

// One small project per kind of finding: the finding, the object it names and
// its message. An error is the export's refusal; a warning never stops the export.
TEST(ProjectCheck, EachKindOfFindingNamesItsObject)
{
    // Each case damages a fresh TBase in one way and names the single finding of that kind it must
    // cause, its fields given in the order Describe prints them.
    struct Case {
        const char *Name;
        std::function<void(TBase &)> Damage;
        TFinding Expected;
    };
    const auto Error = TSeverity::Error;
    const auto Warning = TSeverity::Warning;
    using K = TFindingKind;
    using O = TFindingObject;
    const Case Cases[] = {
        {"empty year plan", [](TBase &B) { B.P->YearPlan()->DeleteItem(0); },
         {Error, K::NoYearEntries, O::YearPlan, -1, -1, -1,
          "Не определено ни одной записи годового плана!"}},
        {"week plan without days",
         [](TBase &B) { B.P->YearPlan()->AddItem(B.WeekPlan("Лето"), On(1, 6)); },
         {Error, K::NoAssignedDays, O::WeekPlan, 1, -1, -1,
          "Недельный план Лето - не определено ни одной записи!"}},
        {"day plan without switch points",
         [](TBase &B) { B.Week->SetDay(6, B.DayPlan("Выходной")); },
         {Error, K::NoSwitchPoints, O::DayPlan, 1, -1, -1,
          "Суточный план Выходной - не определено ни одной записи!"}},
        {"cycle without phases",
         [](TBase &B) { B.Workday->AddItem(B.Cycle("Пустой", {}), At(12, 0)); },
         {Error, K::NoPhases, O::Cycle, 5, -1, -1,
          "Раб. цикл Пустой - не определено ни одной фазы!"}},
        {"cycle too long", [](TBase &B) { B.Main->AddPhase(3)->SetDuration(200); },
         {Error, K::CycleTooLong, O::Cycle, 3, -1, -1,
          "Раб. цикл Основной - длина цикла 260 с больше допустимой (255 с)!"}},
        {"256 year-plan entries",
         [](TBase &B) {
             // A one-plan week «Ночная» to alternate with Week: days 1 to 255 added to the base
             // entry make 256 entries, and neighbouring entries never share a week plan.
             TDayPlan *D = B.DayPlan("Ночь");
             D->AddItem(B.Night, At(0, 0));
             TWeekPlan *Other = B.WeekPlan("Ночная", D);
             for (int Day = 1; Day < 256; ++Day)
                 B.P->YearPlan()->AddItem(Day % 2 ? Other : B.Week, TPlanDate::FromDayOfYear(Day));
         },
         {Error, K::TooManyYearEntries, O::YearPlan, -1, -1, -1,
          "Годовой план - число записей (256) больше допустимого для флэш-памяти (255)!"}},
        {"256 switch points",
         [](TBase &B) {
             // 256 points on minutes 0 to 255, one over the 255 allowed. Setting the plan on
             // Tuesday makes it reached, and it sits at position 1 after Workday.
             TDayPlan *D = B.DayPlan("Пик");
             Alternating(D, 256, B.Main, B.Night);
             B.Week->SetDay(1, D);
         },
         {Error, K::TooManySwitchPoints, O::DayPlan, 1, -1, -1,
          "Суточный план Пик - число записей (256) больше допустимого для флэш-памяти (255)!"}},
        {"257 cycles",
         [](TBase &B) {
             // 255 one-phase cycles at positions 5 to 259, each with its own offset so no two are
             // alike. With Main and Night that makes 257 cycles, all reached through Sunday's
             // plan.
             TDayPlan *D = B.DayPlan("Много");
             for (int I = 0; I < 255; ++I) {
                 TCycle *C = B.Cycle("Ц" + std::to_string(I), {{5, 5}});
                 C->SetOffset(static_cast<uint8_t>(I));
                 D->AddItem(C, TTimeOfDay::FromMinutes(I));
             }
             B.Week->SetDay(6, D);
         },
         {Error, K::TooManyCycles, O::Image, -1, -1, -1,
          "Число рабочих циклов (257) больше допустимого для флэш-памяти (256)!"}},
        {"256 phases",
         [](TBase &B) {
             // Main's two phases plus these 254 make 256. Numbers alternate 1 and 2 so no phase
             // repeats its neighbour, and 0 s keeps the length at 60 s, clear of the too-long
             // error.
             for (int I = 0; I < 254; ++I)
                 B.Main->AddPhase(static_cast<uint8_t>(I % 2 + 1))->SetDuration(0);
         },
         {Error, K::TooManyPhases, O::Cycle, 3, -1, -1,
          "Раб. цикл Основной - число фаз (256) больше допустимого для флэш-памяти (255)!"}},
        {"image over 64 KiB",
         [](TBase &B) {
             // Day plans that only unused week plans use still reach the image.
             for (int K = 0; K < 70; ++K) {
                 // Each of the 70 plans holds 255 points, the most one plan may hold, starting K
                 // minutes later so no two plans are alike; each sits alone in an unused week
                 // plan.
                 TDayPlan *D = B.DayPlan("Д" + std::to_string(K));
                 Alternating(D, 255, B.Main, B.Night, K);
                 B.WeekPlan("Н" + std::to_string(K), D);
             }
         },
         {Error, K::ImageTooLarge, O::Image, -1, -1, -1,
          "Размер прошивки (71515 байт) больше допустимого для флэш-памяти (65535 байт)!"}},
        {"phase numbered outside Ф1..Ф12",
         [](TBase &B) { B.Main->AddPhase(13)->SetDuration(5); },
         {Warning, K::PhaseNoOutOfRange, O::Cycle, 3, 2, -1,
          "Раб. цикл Основной - фаза 3 имеет номер 13 (>>), а у фаз рабочего цикла номера от 1 "
          "до 12 (Ф1…Ф12)"}},
        {"phase of 0 s", [](TBase &B) { B.Night->AddPhase(5)->SetDuration(0); },
         {Warning, K::ZeroDuration, O::Cycle, 4, 2, -1,
          "Раб. цикл Ночной - фаза 3 (Ф5) длится 0 с, а редактор задаёт фазе не меньше 1 с"}},
        {"phase repeated back to back",
         [](TBase &B) { B.Main->InsertPhase(1, 1)->SetDuration(20); },
         {Warning, K::RepeatedPhase, O::Cycle, 3, 0, 1,
          "Раб. цикл Основной - фаза Ф1 повторяется подряд (фазы 1–2): в прошивке они станут "
          "одной фазой 50 с"}},
        {"cycle over 180 s", [](TBase &B) { B.Main->AddPhase(3)->SetDuration(130); },
         {Warning, K::LongCycle, O::Cycle, 3, -1, -1,
          "Раб. цикл Основной - длина цикла 190 с больше 180 с: участникам движения придётся "
          "долго ждать своей фазы"}},
        {"cycle no day plan in use runs", [](TBase &B) { B.Cycle("Запасной", {{1, 10}}); },
         {Warning, K::Unreached, O::Cycle, 5, -1, -1,
          "Раб. цикл Запасной - не используется в суточных планах, до которых доходит годовой "
          "план: контроллер его никогда не выполняет"}},
        {"day plan no week plan in use runs",
         [](TBase &B) { B.DayPlan("Праздник")->AddItem(B.Main, At(0, 0)); },
         {Warning, K::Unreached, O::DayPlan, 1, -1, -1,
          "Суточный план Праздник - не назначен ни в одном недельном плане, до которого доходит "
          "годовой план: контроллер его никогда не выполняет"}},
        {"week plan no entry uses", [](TBase &B) { B.WeekPlan("Лето", B.Workday); },
         {Warning, K::Unreached, O::WeekPlan, 1, -1, -1,
          "Недельный план Лето - не используется ни одной записью годового плана: контроллер "
          "его никогда не выполняет"}},
        {"day starting after midnight",
         [](TBase &B) {
             // Saturday follows Friday's «Ночной»; Sunday follows Saturday's «Основной».
             TDayPlan *D = B.DayPlan("Выходной");
             D->AddItem(B.Main, At(8, 0));
             B.Week->SetDay(5, D);
             B.Week->SetDay(6, D);
         },
         {Warning, K::CarriedDayStart, O::DayPlan, 1, 0, -1,
          "Суточный план Выходной - первое переключение в 08:00: до него продолжает работать "
          "цикл, на котором закончился предыдущий день, и он зависит от предыдущего дня; по "
          "годовому плану это «Основной» или «Ночной»"}},
        {"two switch points in one minute",
         [](TBase &B) { B.Workday->AddItem(B.Main, At(22, 0)); },
         {Warning, K::SameMinute, O::DayPlan, 0, 2, 3,
          "Суточный план Будни - несколько переключений в 22:00: действует последнее из них "
          "(цикл «Основной»), переключение на цикл «Ночной» не выполняется никогда"}},
        {"days left «[Нет]»",
         [](TBase &B) {
             // Tuesday and Wednesday, positions 1 and 2, form one run, reported once with its
             // first and last day as items.
             B.Week->SetDay(1, nullptr);
             B.Week->SetDay(2, nullptr);
         },
         {Warning, K::UnassignedDays, O::WeekPlan, 0, 1, 2,
          "Недельный план Неделя - вторник–среда: «[Нет]», действует суточный план предыдущего "
          "назначенного дня (понедельник: «Будни»)"}},
        {"Monday left «[Нет]»", [](TBase &B) { B.Week->SetDay(0, nullptr); },
         {Warning, K::UnassignedDays, O::WeekPlan, 0, 0, 0,
          "Недельный план Неделя - понедельник: «[Нет]», а раньше на этой неделе нет "
          "назначенного дня: что выполняется в этот день, программа не определяет"}},
        {"year starting after 1 January",
         [](TBase &B) {
             // After the move, 1 March is entry 0 and 1 October is entry 1, so January and
             // February run on the October entry.
             B.P->YearPlan()->GetItem(0)->SetDate(On(1, 3));
             B.P->YearPlan()->AddItem(B.WeekPlan("Лето", B.Workday), On(1, 10));
         },
         {Warning, K::CarriedYearStart, O::YearPlan, -1, 0, 1,
          "Годовой план - первая запись с 01 марта: до неё действует последняя запись года (с "
          "01 октября, недельный план «Лето»), перенесённая с прошлого года"}},
        {"two entries on one date",
         [](TBase &B) { B.P->YearPlan()->AddItem(B.WeekPlan("Лето", B.Workday), On(1, 1)); },
         {Warning, K::SameDate, O::YearPlan, -1, 0, 1,
          "Годовой план - несколько записей на 01 января: действует последняя из них (недельный "
          "план «Лето»), запись с недельным планом «Неделя» не действует никогда"}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TBase B;
        C.Damage(B);
        const TCheckResult R = CheckProject(*B.P);
        // Only findings of the expected kind are compared, since a damage may also bring findings
        // of other kinds.
        std::vector<const TFinding *> OfKind;
        for (const TFinding &F : R.Findings)
            if (F.Kind == C.Expected.Kind)
                OfKind.push_back(&F);
        // Exactly one: an object reached from several places must still be reported once.
        ASSERT_EQ(OfKind.size(), 1u);
        EXPECT_EQ(Describe(*OfKind[0]), Describe(C.Expected));
        // The refusal is compared with the first finding of the whole list, not of the kind, so
        // the expected error must come before every other finding. A warning case passes only with
        // no error at all; the refusal text, if any, explains the failure.
        if (C.Expected.Severity == TSeverity::Error)
            EXPECT_EQ(R.Findings[0].Message(), Refusal(*B.P));
        else
            EXPECT_EQ(R.Errors(), 0) << Refusal(*B.P);
    }
}

// Faults in three layers, each object reached more than once: all listed, each
// once, in the order the export's validation meets them.
TEST(ProjectCheck, ListsEveryFaultOnceInTheExportsOrder)
{
    TBase B;
    B.Workday->AddItem(B.Cycle("Пустой", {}), At(12, 0)); // reached on six days
    B.Week->SetDay(6, B.DayPlan("Выходной"));
    // «Лето» has no days and sits in two year entries, 1 June and 1 September, yet must be listed
    // once.
    TWeekPlan *Summer = B.WeekPlan("Лето");
    B.P->YearPlan()->AddItem(Summer, On(1, 6));
    B.P->YearPlan()->AddItem(Summer, On(1, 9));
    const TCheckResult R = CheckProject(*B.P);
    // The three errors come as cycle, day plan, week plan, which is the export's order and not the
    // order in which the damages were made.
    ASSERT_EQ(R.Errors(), 3);
    EXPECT_EQ(R.Findings[0].Message(), "Раб. цикл Пустой - не определено ни одной фазы!");
    EXPECT_EQ(R.Findings[1].Message(), "Суточный план Выходной - не определено ни одной записи!");
    EXPECT_EQ(R.Findings[2].Message(), "Недельный план Лето - не определено ни одной записи!");
    EXPECT_EQ(R.Findings[0].Message(), Refusal(*B.P));
    // Everything after the three errors is a warning, so errors head the list.
    for (size_t I = 3; I < R.Findings.size(); ++I)
        EXPECT_EQ(R.Findings[I].Severity, TSeverity::Warning) << Describe(R.Findings[I]);
}

// On random projects, damaged in every way the export refuses (also past the
// image's limits): the first error is the export's refusal, no error means the
// export writes, and the capacity is the size of the image the reduced copy gives.
TEST(ProjectCheck, FirstErrorIsTheExportsRefusalOnRandomProjects)
{
    // Refused counts the seeds the export refuses; OverLimits counts those whose first error is
    // one of the image-limit kinds.
    int Refused = 0, OverLimits = 0;
    for (int Seed = 1; Seed <= 300; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        RandomProjectMaker Maker(static_cast<uint64_t>(Seed));
        auto P = Maker.Make();
        // These draw from Maker, so the order of calls fixes what each seed produces.
        auto AnyDayPlan = [&] { return P->GetDayPlan(Maker.Below(P->DayPlanCount())); };
        auto AnyWeekPlan = [&] { return P->GetWeekPlan(Maker.Below(P->WeekPlanCount())); };
        // Positions 0 to 2 hold built-in cycles and are never picked.
        auto AnyCycle = [&] { return P->GetCycle(3 + Maker.Below(P->CycleCount() - 3)); };
        // Returns a random date if no entry holds it; otherwise 31 December, whether that date is
        // free or not.
        auto FreeDate = [&] {
            TPlanDate Date = TPlanDate::FromDayOfYear(Maker.Below(DaysInPlanYear));
            return P->YearPlan()->IsDateFree(nullptr, Date) ? Date : TPlanDate::Encode(12, 31);
        };
        // Zero to three damages: some seeds keep the project as made, which covers the path with
        // no error.
        const int Damages = Maker.Below(4);
        for (int D = 0; D < Damages; ++D) {
            switch (Maker.Below(10)) {
            case 0:
                while (P->YearPlan()->Count() > 0)
                    P->YearPlan()->DeleteItem(0);
                break;
            case 1:
                P->YearPlan()->AddItem(P->NewWeekPlan(), FreeDate());
                break;
            case 2:
                AnyWeekPlan()->SetDay(Maker.Below(DaysInWeek), P->NewDayPlan());
                break;
            case 3:
                AnyDayPlan()->AddItem(P->NewCycle(), TTimeOfDay::FromMinutes(Maker.Below(1440)));
                break;
            case 4:
                // A 255 s phase makes the cycle longer than 255 s unless every other phase lasts 0
                // s.
                AnyCycle()->AddPhase(12)->SetDuration(255);
                break;
            case 5: { // over the entries of a day plan, or of the year plan
                TDayPlan *Plan = P->NewDayPlan();
                // 256 alternating points with built-in cycle 1, one over the per-plan limit.
                Alternating(Plan, 256, AnyCycle(), P->GetCycle(1));
                AnyWeekPlan()->SetDay(Maker.Below(DaysInWeek), Plan);
                break;
            }
            case 6: {
                TWeekPlan *Other = P->NewWeekPlan();
                Other->SetDay(0, AnyDayPlan());
                // Steps of one or two days across the plan year, with Other on odd days, can push
                // the year plan past 255 entries.
                for (int Day = 0; Day < DaysInPlanYear; Day += 1 + Maker.Below(2))
                    P->YearPlan()->AddItem(Day % 2 ? Other : AnyWeekPlan(),
                                           TPlanDate::FromDayOfYear(Day));
                break;
            }
            case 7: { // over the phases of a cycle
                TCycle *C = AnyCycle();
                // Pads the cycle with 0 s phases until it has 256.
                while (C->PhaseCount() < 256)
                    C->AddPhase(static_cast<uint8_t>(C->PhaseCount() % 2 + 1))->SetDuration(0);
                break;
            }
            case 8: { // over the cycles
                TDayPlan *Plan = P->NewDayPlan();
                // 256 one-phase cycles with distinct offsets 0 to 255 pass the 256-cycle limit
                // together with the project's own cycles.
                for (int I = 0; I < 256; ++I) {
                    TCycle *C = P->NewCycle();
                    C->SetOffset(static_cast<uint8_t>(I));
                    C->AddPhase(3)->SetDuration(5);
                    Plan->AddItem(C, TTimeOfDay::FromMinutes(I));
                }
                break;
            }
            default: // over the size
                // 70 week plans, each holding one day plan of 255 points offset by K minutes, to
                // pass the image's size limit.
                for (int K = 0; K < 70; ++K) {
                    TDayPlan *Plan = P->NewDayPlan();
                    Alternating(Plan, 255, AnyCycle(), P->GetCycle(2), K);
                    P->NewWeekPlan()->SetDay(0, Plan);
                }
                break;
            }
        }
        const TCheckResult R = CheckProject(*P);
        const std::string Message = Refusal(*P);
        // No refusal means that no finding may be an error.
        if (Message.empty()) {
            for (const TFinding &F : R.Findings)
                ASSERT_EQ(F.Severity, TSeverity::Warning) << Describe(F);
        } else {
            ++Refused;
            ASSERT_GT(R.Errors(), 0);
            EXPECT_EQ(R.Findings[0].Message(), Message);
            // Relies on the limit kinds lying from CycleTooLong to ImageTooLarge in TFindingKind.
            OverLimits += R.Findings[0].Kind >= TFindingKind::CycleTooLong &&
                          R.Findings[0].Kind <= TFindingKind::ImageTooLarge;
        }
        // Capacity is measured on an assigned and optimized copy and compared with BuildFlashImage
        // rather than the export, so the check holds for refused projects too.
        TSemaphoreObject Copy;
        Copy.Assign(*P);
        Copy.Optimize();
        EXPECT_EQ(R.Capacity.Bytes, static_cast<long>(BuildFlashImage(Copy).size()));
    }
    // The damage must lead to refusals, past the limits too, often enough to say something.
    EXPECT_GT(Refused, 150);
    EXPECT_GT(OverLimits, 40);
}

TEST(ProjectCheck, CapacityTextGroupsDigits)
{
    // GroupedNumber splits thousands with a space: 1234567 gives three groups, and numbers below
    // 1000 stay unchanged.
    const std::pair<long, const char *> Cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {65535, "65 535"}, {1234567, "1 234 567"},
    };
    for (const auto &[Value, Text] : Cases)
        EXPECT_EQ(GroupedNumber(Value), Text);
    TCapacity Capacity;
    Capacity.Bytes = 1234;
    // The image figure is shown against the 65535-byte limit, both numbers grouped.
    EXPECT_EQ(ImageBytesText(Capacity), "образ: 1 234 из 65 535 байт");
}
