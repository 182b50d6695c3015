// The four pages follow the document alone: after every command, its undo and
// its redo, each page has a row for each object and entry of its lists, in
// their order, each padlock where a fresh load of the saved bytes counts a
// use; also along random sequences of edits, undos and redos.

#include "PageDriver.h"

#include "../document/CommandCases.h"

#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"

class PagesFollowDocumentTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TPageDriver D;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> FTesters;

    TProjectDocument &Document() const { return D.Form->Document(); }

    TVirtualTree *Tree(const char *Name) const
    {
        return D.Form->findChild<TVirtualTree *>(QString::fromLatin1(Name));
    }

    static bool Locked(TVirtualTree *Tree, TVirtualNode *Node)
    {
        const QVariant Picture =
            Tree->VirtualModel()->IndexOf(Node, 0).data(Qt::DecorationRole);
        return Picture.isValid() && !Picture.value<QIcon>().isNull();
    }

    // Top-level rows show Objects(0 .. Count-1), with padlocks by the usage a
    // fresh load of Bytes counts, and Entries(I) rows below row I.
    template <class TCount, class TObjectAt, class TEntries, class TUsage>
    static void CheckRows(TVirtualTree *Tree, int Count, TObjectAt Object, TEntries Entries,
                          TUsage FreshUsage, TCount EntryCount)
    {
        QCOMPARE(Tree->RootNodeCount(), Count);
        for (int I = 0; I < Count; ++I) {
            TVirtualNode *Row = Tree->Child(nullptr, I);
            QCOMPARE(Row->Data, static_cast<TObject *>(Object(I)));
            if (FreshUsage(I) >= 0)
                QCOMPARE(Locked(Tree, Row), FreshUsage(I) > 0);
            QCOMPARE(Tree->ChildCount(Row), EntryCount(I));
            for (int K = 0; K < EntryCount(I); ++K)
                QCOMPARE(Tree->Child(Row, K)->Data, static_cast<TObject *>(Entries(I, K)));
        }
    }

    // Whether every page shows the project as it is; the test has failed when not.
    bool PagesInStep()
    {
        [&] {
            const TSemaphoreObject &P = Document().Project();
            const auto Fresh = ReadProjectFromMemory(CommandCases::Saved(Document()), "fresh");
            CheckRows(
                Tree("vtCycles"), P.CycleCount() - 3, [&](int I) { return P.GetCycle(I + 3); },
                [&](int I, int K) { return P.GetCycle(I + 3)->GetPhase(K); },
                [&](int I) { return Fresh->GetCycle(I + 3)->UsageCount(); },
                [&](int I) { return P.GetCycle(I + 3)->PhaseCount(); });
            CheckRows(
                Tree("vtDayPlans"), P.DayPlanCount(), [&](int I) { return P.GetDayPlan(I); },
                [&](int I, int K) { return P.GetDayPlan(I)->GetItem(K); },
                [&](int I) { return Fresh->GetDayPlan(I)->UsageCount(); },
                [&](int I) { return P.GetDayPlan(I)->Count(); });
            CheckRows(
                Tree("vtWeekPlans"), P.WeekPlanCount(), [&](int I) { return P.GetWeekPlan(I); },
                [&](int I, int K) { return P.GetWeekPlan(I)->GetDay(K); },
                [&](int I) { return Fresh->GetWeekPlan(I)->UsageCount(); },
                [](int) { return DaysInWeek; });
            CheckRows(
                Tree("vtYearPlan"), P.YearPlan()->Count(),
                [&](int I) { return P.YearPlan()->GetItem(I); },
                [](int, int) { return nullptr; }, [](int) { return -1; }, [](int) { return 0; });
        }();
        return !QTest::currentTestFailed();
    }

private slots:
    void initTestCase() { TPageDriver::SetUpEnvironment(FDir); }

    void init()
    {
        D.Open(0, "vtCycles");
        D.Tester.reset();
        // The cycles page numbers its phase rows by position (see TModelTesterFilter).
        D.TesterFilter = std::make_unique<TModelTesterFilter>();
        for (const char *Name : {"vtCycles", "vtDayPlans", "vtWeekPlans", "vtYearPlan"})
            FTesters.push_back(std::make_unique<QAbstractItemModelTester>(
                Tree(Name)->model(), QAbstractItemModelTester::FailureReportingMode::Warning));
    }

    void cleanup()
    {
        FTesters.clear();
        D.Close();
    }

    void everyCommandKeepsThePagesInStep_data()
    {
        QTest::addColumn<QString>("Command");
        for (const TCommandCase &Case : CommandCases::All())
            QTest::newRow(Case.Name) << QString::fromLatin1(Case.Name);
    }

    void everyCommandKeepsThePagesInStep()
    {
        QFETCH(QString, Command);
        const TCommandCase &Case = CommandCases::Named(Command);
        int Applied = 0;
        for (uint64_t Seed = 1; Seed <= 8; ++Seed) {
            RandomProjectMaker Maker(Seed);
            Document().Reset(Maker.Make());
            QVERIFY(PagesInStep());
            if (!Case.Apply(Document(), Maker))
                continue;
            ++Applied;
            QVERIFY(PagesInStep());
            Document().Undo();
            QVERIFY(PagesInStep());
            Document().Redo();
            QVERIFY(PagesInStep());
        }
        QVERIFY(Applied > 0);
    }

    void randomEditsKeepThePagesInStep()
    {
        const std::vector<TCommandCase> &Cases = CommandCases::All();
        for (uint64_t Seed = 201; Seed <= 203; ++Seed) {
            RandomProjectMaker Maker(Seed);
            Document().Reset(Maker.Make());
            for (int Step = 0; Step < 150; ++Step) {
                const int Roll = Maker.Below(100);
                if (Roll < 15)
                    Document().Undo();
                else if (Roll < 22)
                    Document().Redo();
                else
                    Cases[size_t(Maker.Below(int(Cases.size())))].Apply(Document(), Maker);
                QVERIFY(PagesInStep());
            }
            while (Document().UndoStack().canUndo())
                Document().Undo();
            QVERIFY(PagesInStep());
        }
    }
};

QTEST_MAIN(PagesFollowDocumentTest)
#include "PagesFollowDocumentTest.moc"
