// The four pages follow the document alone: after every command, its undo and
// its redo, each page has a row for each object and entry of its lists, in
// their order, each padlock where a fresh load of the saved bytes counts a
// use; also along random sequences of edits, undos and redos.

#include "PageDriver.h"
#include "PagesInStep.h"

#include "../document/CommandCases.h"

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
            QVERIFY(PagesInStep(*D.Form));
            if (!Case.Apply(Document(), Maker))
                continue;
            ++Applied;
            QVERIFY(PagesInStep(*D.Form));
            Document().Undo();
            QVERIFY(PagesInStep(*D.Form));
            Document().Redo();
            QVERIFY(PagesInStep(*D.Form));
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
                QVERIFY(PagesInStep(*D.Form));
            }
            while (Document().UndoStack().canUndo())
                Document().Undo();
            QVERIFY(PagesInStep(*D.Form));
        }
    }
};

QTEST_MAIN(PagesFollowDocumentTest)
#include "PagesFollowDocumentTest.moc"
