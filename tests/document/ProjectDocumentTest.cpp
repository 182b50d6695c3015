// The document's undo and redo: every edit undone gives back the very bytes
// the project had, redone the bytes of the first do, with usage counts as a
// fresh load of those bytes has them; random sequences of edits undone and
// redone whole; and the signals every step sends.

#include "CommandCases.h"

#include "files/ProjectCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each object's usage count, by list and position.
std::vector<int> UsageCounts(const TSemaphoreObject &Project)
{
    std::vector<int> Counts;
    for (int I = 0; I < Project.CycleCount(); ++I)
        Counts.push_back(Project.GetCycle(I)->UsageCount());
    // The -1 markers keep the three lists apart, so two projects whose lists have different
    // lengths cannot give the same vector by counts shifting from one list into the next.
    Counts.push_back(-1);
    for (int I = 0; I < Project.DayPlanCount(); ++I)
        Counts.push_back(Project.GetDayPlan(I)->UsageCount());
    Counts.push_back(-1);
    for (int I = 0; I < Project.WeekPlanCount(); ++I)
        Counts.push_back(Project.GetWeekPlan(I)->UsageCount());
    return Counts;
}

// Whether the document's project holds what Bytes hold, counted as a fresh
// load counts; the test has failed when not.
bool Holds(const TProjectDocument &Document, const std::string &Bytes)
{
    // QCOMPARE leaves the function it stands in with a bare return on failure, which only a void
    // function allows; the lambda gives it one, and currentTestFailed then turns the outcome into
    // the bool returned.
    [&] {
        QCOMPARE(CommandCases::Saved(Document), Bytes);
        // Reading the same bytes anew gives the usage counts as a load computes them, so the
        // counts the document keeps up through its edits and undos are held against counts it
        // never touched.
        const auto Fresh = ReadProjectFromMemory(Bytes, "fresh.ypp");
        QCOMPARE(UsageCounts(Document.Project()), UsageCounts(*Fresh));
    }();
    return !QTest::currentTestFailed();
}

// Every signal of the document as a line: "inserted SwitchPoints day plan 0 #2".
class TSignalLog : public QObject {
public:
    // Each connection has the log as its context, so it ends when the log is destroyed; a log made
    // after Reset records nothing of that reset.
    explicit TSignalLog(TProjectDocument &Document) : FDocument(Document)
    {
        connect(&Document, &TProjectDocument::itemInserted, this,
                [this](const TItemPlace &P) { Add("inserted", P); });
        connect(&Document, &TProjectDocument::itemAboutToBeRemoved, this,
                [this](const TItemPlace &P) { Add("about to remove", P); });
        connect(&Document, &TProjectDocument::itemRemoved, this,
                [this](const TItemPlace &P) { Add("removed", P); });
        connect(&Document, &TProjectDocument::itemChanged, this,
                [this](const TItemPlace &P) { Add("changed", P); });
        connect(&Document, &TProjectDocument::entriesChanged, this,
                [this](TLayer Layer, TObject *Owner) { Add("entries", {Layer, Owner, -1}); });
        connect(&Document, &TProjectDocument::usageChanged, this, [this] { Lines << "usage"; });
        connect(&Document, &TProjectDocument::identityChanged, this,
                [this] { Lines << "identity"; });
        connect(&Document, &TProjectDocument::cleanChanged, this,
                [this](bool Clean) { Lines << (Clean ? "clean" : "unclean"); });
        connect(&Document, &TProjectDocument::stackAboutToMove, this,
                [this] { Lines << "stack moves"; });
        connect(&Document, &TProjectDocument::projectReset, this, [this] { Lines << "reset"; });
        // changed() comes after everything else; it closes each step's lines.
        connect(&Document, &TProjectDocument::changed, this, [this] { Lines << "--"; });
    }

    // Hands back the lines gathered since the last call and leaves the log empty, so each call
    // covers just the steps taken in between.
    QStringList Take() { return std::exchange(Lines, {}); }

private:
    // Turns a place into words: the owner is tried as the project, then the year plan, then as a
    // cycle, day plan or week plan by its index. A dynamic_cast to the wrong type gives null, and
    // only a non-negative index counts as a match; an owner matching none is left as an empty
    // word.
    void Add(const char *What, const TItemPlace &Place)
    {
        // Looked up by the layer's integer value, so the names must follow the order of TLayer's
        // values.
        static const char *const Layers[] = {"Cycles",    "Phases",   "DayPlans", "SwitchPoints",
                                             "WeekPlans", "WeekDays", "YearPlan"};
        const TSemaphoreObject &P = FDocument.Project();
        QString Owner;
        if (Place.Owner == &P)
            Owner = QStringLiteral("project");
        else if (Place.Owner == P.YearPlan())
            Owner = QStringLiteral("year plan");
        else if (const int C = P.IndexOfCycle(dynamic_cast<TCycle *>(Place.Owner)); C >= 0)
            Owner = QStringLiteral("cycle %1").arg(C);
        else if (const int D = P.IndexOfDayPlan(dynamic_cast<TDayPlan *>(Place.Owner)); D >= 0)
            Owner = QStringLiteral("day plan %1").arg(D);
        else if (const int W = P.IndexOfWeekPlan(dynamic_cast<TWeekPlan *>(Place.Owner)); W >= 0)
            Owner = QStringLiteral("week plan %1").arg(W);
        QString Line = QStringLiteral("%1 %2 %3").arg(What, Layers[int(Place.Layer)], Owner);
        if (Place.Index >= 0)
            Line += QStringLiteral(" #%1").arg(Place.Index);
        Lines << Line;
    }

    TProjectDocument &FDocument;
    QStringList Lines;
};

// Cycles A (Ф1 30, Ф2 20), B (Ф3 40) and C (unused), day plan 0 with 06:00 A
// and 12:00 B, week plan 0 with it on Monday, one year entry on 1 January.
std::unique_ptr<TSemaphoreObject> SmallProject()
{
    // The tests reach A, B and C as cycles 3, 4 and 5, behind the three cycles the project holds
    // before these are added; C stays unused, so it is the one cycle a delete may take.
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *A = P->NewCycle();
    A->AddPhaseEntry(1, 30);
    A->AddPhaseEntry(2, 20);
    TCycle *B = P->NewCycle();
    B->AddPhaseEntry(3, 40);
    P->NewCycle();
    TDayPlan *Day = P->NewDayPlan();
    Day->AddEntry(A, TTimeOfDay::Encode(6, 0));
    Day->AddEntry(B, TTimeOfDay::Encode(12, 0));
    TWeekPlan *Week = P->NewWeekPlan();
    Week->SetDay(0, Day);
    P->YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    return P;
}

// What reading a file changed, as "cycle/phase field", and the check's
// warnings of it, as "cycle/phase".
struct TReadingSeen {
    QStringList Record, Warnings;
};

// Lists the record the reading left, one line per changed value, with the phase written as -1
// where the value belongs to the cycle itself, as with its offset; then runs the project check
// with that record and keeps only its findings of values changed by reading.
TReadingSeen ReadingSeen(const TProjectDocument &Document)
{
    // Indexed by the field's integer value, so these names follow the order of that field type.
    const char *const Fields[] = {"Offset", "PhaseNo", "Duration"};
    TReadingSeen Seen;
    const TSemaphoreObject &P = Document.Project();
    for (const TChangedValue &V : Document.ReadChanges().Values())
        Seen.Record << QStringLiteral("%1/%2 %3")
                           .arg(P.IndexOfCycle(V.Cycle))
                           .arg(V.Phase)
                           .arg(QLatin1String(Fields[static_cast<int>(V.Field)]));
    for (const TFinding &F : CheckProject(P, Document.ReadChanges().Values()).Findings)
        if (F.Kind == TFindingKind::ChangedByReading)
            Seen.Warnings << QStringLiteral("%1/%2").arg(F.Index).arg(F.Item);
    return Seen;
}

} // namespace

class ProjectDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // Every command: do, undo (the bytes before, counts as loaded), redo (the
    // bytes after the first do), and undo again; on random projects of many seeds.
    void everyCommandUndoesAndRedoesExactly_data()
    {
        // One row per command case, named by the case, so a failure names the command that broke.
        QTest::addColumn<QString>("Command");
        for (const TCommandCase &Case : CommandCases::All())
            QTest::newRow(Case.Name) << QString::fromLatin1(Case.Name);
    }

    void everyCommandUndoesAndRedoesExactly()
    {
        QFETCH(QString, Command);
        const TCommandCase &Case = CommandCases::Named(Command);
        // Counts the seeds on which the command found something to act on; Apply gives false when
        // the random project offers it no target.
        int Applied = 0;
        for (uint64_t Seed = 1; Seed <= 24; ++Seed) {
            RandomProjectMaker Maker(Seed);
            TProjectDocument Document;
            Document.Reset(Maker.Make());
            // The saved bytes before the command, against which every undo is checked.
            const std::string Before = CommandCases::Saved(Document);
            if (!Case.Apply(Document, Maker))
                continue;
            ++Applied;
            // A command makes exactly one step, and that step has a text for the undo menu.
            QCOMPARE(Document.UndoStack().count(), 1);
            QVERIFY(Document.Modified());
            QVERIFY(!Document.UndoStack().undoText().isEmpty());
            const std::string After = CommandCases::Saved(Document);
            // A command that leaves the bytes as they were would let the undo checks below pass
            // without testing anything.
            QVERIFY(After != Before);
            QVERIFY(Holds(Document, After));

            Document.Undo();
            QVERIFY(Holds(Document, Before));
            QVERIFY(!Document.Modified());
            Document.Redo();
            QVERIFY(Holds(Document, After));
            QVERIFY(Document.Modified());
            // A second undo shows that the redo left a state its command can undo exactly once
            // more.
            Document.Undo();
            QVERIFY(Holds(Document, Before));
        }
        // With fewer than three applications over the 24 seeds, the command would hardly have been
        // tested, so the row fails instead of passing empty.
        QVERIFY2(Applied >= 3, qPrintable(QStringLiteral("applied %1 times").arg(Applied)));
    }

    // A few hundred random edits, with undos and redos among them, on random
    // projects: undoing all gives the original bytes, redoing all the final
    // ones, and every state in between comes back on the way.
    void randomSequencesUndoAndRedoWhole()
    {
        const std::vector<TCommandCase> &Cases = CommandCases::All();
        // Six seeds of three hundred steps each; every seed gives its own project and its own
        // choice of steps.
        for (uint64_t Seed = 101; Seed <= 106; ++Seed) {
            RandomProjectMaker Maker(Seed);
            TProjectDocument Document;
            Document.Reset(Maker.Make());
            // The bytes at every stack position of the current branch.
            std::vector<std::string> States{CommandCases::Saved(Document)};
            for (int Step = 0; Step < 300; ++Step) {
                // Of a hundred rolls, 0 to 7 undo, 8 to 11 redo, and the rest try a command picked
                // at random from all the cases.
                const int Roll = Maker.Below(100);
                if (Roll < 8)
                    Document.Undo();
                else if (Roll < 12)
                    Document.Redo();
                else if (Cases[Maker.Below(int(Cases.size()))].Apply(Document, Maker))
                    States.resize(size_t(Document.UndoStack().index()));
                // After a refused command, an undo or a redo the index points at a stored state,
                // and the bytes must equal it.
                const size_t Index = size_t(Document.UndoStack().index());
                if (Index == States.size())
                    States.push_back(CommandCases::Saved(Document));
                QCOMPARE(CommandCases::Saved(Document), States[Index]);
            }
            const int Final = Document.UndoStack().index();
            // Over a hundred steps left on the stack means the undo walk below covers a long
            // history, not a few edits.
            QVERIFY(Final > 100);
            while (Document.UndoStack().canUndo()) {
                Document.Undo();
                const size_t Index = size_t(Document.UndoStack().index());
                QCOMPARE(CommandCases::Saved(Document), States[Index]);
            }
            // Back at the start the usage counts too must match a fresh load, and the document
            // must be clean again.
            QVERIFY(Holds(Document, States.front()));
            QVERIFY(!Document.Modified());
            // Redoing up to the final index must end on the bytes stored for it, counts included.
            while (Document.UndoStack().index() < Final)
                Document.Redo();
            QVERIFY(Holds(Document, States[size_t(Final)]));
        }
    }

    // A file may hold switch points of one time or entries of one date; an
    // entry moved away and back by undo returns to its own place among them,
    // where the model's placement would put it behind the others.
    void undoKeepsTheOrderAmongEqualKeys()
    {
        auto Project = SmallProject();
        // A second switch point at 06:00, with cycle 5, joins the first; the check below confirms
        // it sits behind the 06:00 entry of cycle 3.
        Project->GetDayPlan(0)->AddEntry(Project->GetCycle(5), TTimeOfDay::Encode(6, 0));
        // A second entry on 1 January, whose week plan is then set to a new one, so that the two
        // entries of that date differ in the saved bytes and their order shows.
        Project->YearPlan()->AddItem(Project->GetWeekPlan(0), TPlanDate::Encode(1, 1));
        Project->YearPlan()->GetItem(1)->SetWeekPlan(Project->NewWeekPlan());
        TProjectDocument Document;
        Document.Reset(std::move(Project));
        const std::string Before = CommandCases::Saved(Document);
        TDayPlan *Day = Document.Project().GetDayPlan(0);
        QCOMPARE(Day->CycleAt(0), Document.Project().GetCycle(3));
        // Moves the front entry of each equal pair away; undoing puts it back on its old key,
        // where a plain insertion would place it behind its equal.
        QVERIFY(Document.SetSwitchPointTime(Day, 0, TTimeOfDay::Encode(20, 0)));
        QVERIFY(Document.SetYearEntryDate(0, TPlanDate::Encode(5, 5)));
        // The two undos reverse the year entry first and the switch point second; the bytes must
        // then be those before both.
        Document.Undo();
        Document.Undo();
        QVERIFY(Holds(Document, Before));
    }

    // What each step says, on the first do, on undo and on redo alike.
    void signalsNameWhatChanged_data()
    {
        QTest::addColumn<QString>("Command");
        QTest::addColumn<QStringList>("Done");
        QTest::addColumn<QStringList>("Undone");
        QTest::addColumn<QStringList>("Redone");

        // Splits one text into a list at each "|", so each row's expected lines fit on one line of
        // source.
        const auto Lines = [](const char *Text) {
            return QString::fromUtf8(Text).split(QLatin1Char('|'));
        };
        // Each undo and redo starts with "stack moves" before the change itself, which the first
        // do does not send; clean follows the undo back to the start and unclean the do and the
        // redo.
        QTest::newRow("rename a cycle")
            << "RenameCycle" << Lines("changed Cycles project #3|unclean|--")
            << Lines("stack moves|changed Cycles project #3|clean|--")
            << Lines("stack moves|changed Cycles project #3|unclean|--");
        QTest::newRow("delete a cycle")
            << "DeleteCycle"
            << Lines("about to remove Cycles project #5|removed Cycles project #5|unclean|--")
            << Lines("stack moves|inserted Cycles project #5|clean|--")
            << Lines("stack moves|about to remove Cycles project #5|removed Cycles project #5|"
                     "unclean|--");
        QTest::newRow("add a phase")
            << "AddPhase" << Lines("inserted Phases cycle 3 #1|unclean|--")
            << Lines("stack moves|about to remove Phases cycle 3 #1|removed Phases cycle 3 #1|"
                     "clean|--")
            << Lines("stack moves|inserted Phases cycle 3 #1|unclean|--");
        // The moved phase is reported at its position after each step: 1 after the do and the
        // redo, 0 after the undo.
        QTest::newRow("move a phase")
            << "MovePhase" << Lines("entries Phases cycle 3|changed Phases cycle 3 #1|unclean|--")
            << Lines("stack moves|entries Phases cycle 3|changed Phases cycle 3 #0|clean|--")
            << Lines("stack moves|entries Phases cycle 3|changed Phases cycle 3 #1|unclean|--");
        QTest::newRow("delete a switch point")
            << "DeleteSwitchPoint"
            << Lines("about to remove SwitchPoints day plan 0 #0|"
                     "removed SwitchPoints day plan 0 #0|usage|unclean|--")
            << Lines("stack moves|inserted SwitchPoints day plan 0 #0|usage|clean|--")
            << Lines("stack moves|about to remove SwitchPoints day plan 0 #0|"
                     "removed SwitchPoints day plan 0 #0|usage|unclean|--");
        // Moving the 06:00 entry to 13:00 passes the 12:00 one, so the list is reordered and the
        // entry reported at its new place, #1, and back at #0 after the undo.
        QTest::newRow("switch time past the next")
            << "SetSwitchPointTime"
            << Lines("entries SwitchPoints day plan 0|changed SwitchPoints day plan 0 #1|"
                     "unclean|--")
            << Lines("stack moves|entries SwitchPoints day plan 0|"
                     "changed SwitchPoints day plan 0 #0|clean|--")
            << Lines("stack moves|entries SwitchPoints day plan 0|"
                     "changed SwitchPoints day plan 0 #1|unclean|--");
        // Pointing a week day at a day plan changes who uses what, so "usage" comes with the
        // change.
        QTest::newRow("set a week day")
            << "SetWeekDay" << Lines("changed WeekDays week plan 0 #2|usage|unclean|--")
            << Lines("stack moves|changed WeekDays week plan 0 #2|usage|clean|--")
            << Lines("stack moves|changed WeekDays week plan 0 #2|usage|unclean|--");
        QTest::newRow("add a year entry")
            << "AddYearEntry" << Lines("inserted YearPlan year plan #1|usage|unclean|--")
            << Lines("stack moves|about to remove YearPlan year plan #1|"
                     "removed YearPlan year plan #1|usage|clean|--")
            << Lines("stack moves|inserted YearPlan year plan #1|usage|unclean|--");
        QTest::newRow("set the identity")
            << "SetIdentity" << Lines("identity|unclean|--")
            << Lines("stack moves|identity|clean|--") << Lines("stack moves|identity|unclean|--");
    }

    void signalsNameWhatChanged()
    {
        QFETCH(QString, Command);
        QFETCH(QStringList, Done);
        QFETCH(QStringList, Undone);
        QFETCH(QStringList, Redone);

        TProjectDocument Document;
        Document.Reset(SmallProject());
        TSemaphoreObject &P = Document.EditableProject();
        // Cycle 3 is A of the small project; the commands below act on it, on the first day plan,
        // or on the first week plan.
        TCycle *A = P.GetCycle(3);
        TDayPlan *Day = P.GetDayPlan(0);
        // Made after the Reset, so its lines start with the command.
        TSignalLog Log(Document);
        if (Command == QLatin1String("RenameCycle"))
            Document.RenameCycle(A, "Утро");
        else if (Command == QLatin1String("DeleteCycle"))
            QVERIFY(Document.DeleteCycle(P.GetCycle(5)));
        else if (Command == QLatin1String("AddPhase"))
            QVERIFY(Document.AddPhase(A, 1, 7));
        else if (Command == QLatin1String("MovePhase"))
            Document.MovePhase(A, 0, 1);
        else if (Command == QLatin1String("DeleteSwitchPoint"))
            Document.DeleteSwitchPoint(Day, 0);
        else if (Command == QLatin1String("SetSwitchPointTime"))
            QVERIFY(Document.SetSwitchPointTime(Day, 0, TTimeOfDay::Encode(13, 0)));
        else if (Command == QLatin1String("SetWeekDay"))
            Document.SetWeekDay(P.GetWeekPlan(0), 2, Day);
        else if (Command == QLatin1String("AddYearEntry"))
            Document.AddYearEntry(0, P.GetWeekPlan(0));
        else if (Command == QLatin1String("SetIdentity")) {
            TProjectIdentity Identity;
            Identity.Author = "Иванова";
            Document.SetIdentity(Identity);
        }
        // The same log then follows the undo and the redo, each compared with its own expected
        // lines.
        QCOMPARE(Log.Take(), Done);
        Document.Undo();
        QCOMPARE(Log.Take(), Undone);
        Document.Redo();
        QCOMPARE(Log.Take(), Redone);
    }

    // New and Open: the stack empties, the state is clean, views start over;
    // a save marks the clean state, to which an undo may return.
    void resetAndSaveSetTheCleanState()
    {
        QTemporaryDir Dir;
        TProjectDocument Document;
        // The clock gives 0 on every call, so nothing the document takes from it can differ
        // between the file written and the bytes from Saved.
        Document.SetClock([] { return std::time_t(0); });
        TSignalLog Log(Document);
        Document.NewCycle();
        Document.NewCycle();
        QVERIFY(Document.Modified());
        // Inside the temporary directory, which is removed with Dir at the end of the test.
        const std::string FileName = Dir.filePath(QStringLiteral("a.ypp")).toStdString();
        Document.Save(FileName);
        QVERIFY(!Document.Modified());
        QCOMPARE(Document.Project().FileName(), FileName);
        QFile File(QString::fromStdString(FileName));
        QVERIFY(File.open(QIODevice::ReadOnly));
        // The file on disk holds exactly the bytes Saved reports for the document.
        QCOMPARE(File.readAll().toStdString(), CommandCases::Saved(Document));
        // The save marked the state after two new cycles as clean, so undoing one makes the
        // document modified again and redoing it makes it clean.
        Document.Undo();
        QVERIFY(Document.Modified());
        Document.Redo();
        QVERIFY(!Document.Modified());
        // Drops the lines of the steps so far, so the next Take sees only the Reset.
        Log.Take();

        Document.Reset(SmallProject());
        // A reset sends no clean signal here, since the document was already clean when it
        // happened.
        QCOMPARE(Log.Take(), QString("stack moves|reset|--").split('|'));
        QVERIFY(!Document.UndoStack().canUndo());
        QVERIFY(!Document.UndoStack().canRedo());
        QVERIFY(!Document.Modified());
        // The three cycles SmallProject adds, behind the three a project holds from the start.
        QCOMPARE(Document.Project().CycleCount(), 6);

        // A project read back from an image is unsaved, also after an edit undone,
        // until it is saved.
        Document.ResetUnsaved(SmallProject());
        // Without a saved state to return to, the document counts as modified at once, and an edit
        // undone leaves it so.
        QVERIFY(Document.Modified());
        Document.NewCycle();
        Document.Undo();
        QVERIFY(Document.Modified());
        Document.Save(FileName);
        QVERIFY(!Document.Modified());
    }

    // Edits that change nothing, or that the rules refuse, make no step.
    void refusedAndEmptyEditsMakeNoStep()
    {
        TProjectDocument Document;
        Document.Reset(SmallProject());
        const TSemaphoreObject &P = Document.Project();
        TCycle *A = P.GetCycle(3);
        TDayPlan *Day = P.GetDayPlan(0);
        // Each call below either sets a value the project already has or is refused; none may
        // leave a step on the stack.
        Document.RenameCycle(A, A->Name());
        Document.SetCycleOffset(A, 0);
        Document.SetPhaseDuration(A, 0, 30);
        Document.MovePhase(A, 1, 1);
        Document.RenameCycle(P.GetCycle(1), "ЖМ 2");
        QVERIFY(!Document.DeleteCycle(A));              // in use
        QVERIFY(!Document.DeleteCycle(P.GetCycle(0))); // built in
        QVERIFY(!Document.DeleteDayPlan(Day));
        QVERIFY(!Document.DeleteWeekPlan(P.GetWeekPlan(0)));
        // 12:00 is held by the entry of cycle B, so the move is refused; moving the entry to its
        // own time is accepted but changes nothing.
        QVERIFY(!Document.SetSwitchPointTime(Day, 0, TTimeOfDay::Encode(12, 0))); // taken
        QVERIFY(Document.SetSwitchPointTime(Day, 0, TTimeOfDay::Encode(6, 0)));   // its own
        // Entry 1 already uses cycle 4, B.
        Document.SetSwitchPointCycle(Day, 1, P.GetCycle(4));
        Document.SetWeekDay(P.GetWeekPlan(0), 0, Day);
        QVERIFY(Document.SetYearEntryDate(0, TPlanDate::Encode(1, 1)));
        Document.SetYearEntryWeekPlan(0, P.GetWeekPlan(0));
        Document.SetIdentity(P.Identity());
        // A direct change of the project, outside the stack, bringing A to 30 + 225 = 255 s, so
        // that any phase added overflows the length.
        Document.EditableProject().GetCycle(3)->GetPhase(1)->SetDuration(225);
        QVERIFY(!Document.AddPhase(A, 0, 1)); // 255 s long already
        QCOMPARE(Document.UndoStack().count(), 0);
    }

    // A paste or a typed row that cannot go in whole goes in not at all: the
    // reason is said, the project and the stack stay as they were.
    void refusedPastesChangeNothing_data()
    {
        // Case picks one of the pastes listed in the test; Reason is a piece of the message the
        // refusal must carry.
        QTest::addColumn<int>("Case");
        QTest::addColumn<QString>("Reason");
        QTest::newRow("typed phases too long") << 0 << "длина цикла 256 с";
        QTest::newRow("pasted phases make the cycle too long") << 1 << "длина цикла 256 с";
        QTest::newRow("phases into a built-in cycle") << 2 << "Встроенный цикл";
        QTest::newRow("second switch point's time taken") << 3 << "уже есть запись на 12:00";
        QTest::newRow("year entry's date taken") << 4 << "уже есть запись на";
        QTest::newRow("copied year entry's date taken") << 5 << "уже есть запись на";
        QTest::newRow("phases as objects") << 6 << "только в цикл или суточный план";
        QTest::newRow("a cycle into a day plan") << 7 << "только его записи";
        QTest::newRow("copied switch point's time taken") << 8 << "уже есть запись на 06:00";
    }

    void refusedPastesChangeNothing()
    {
        QFETCH(int, Case);
        QFETCH(QString, Reason);
        TProjectDocument Document;
        Document.Reset(SmallProject());
        const TSemaphoreObject &P = Document.Project();
        TCycle *A = P.GetCycle(3);
        TDayPlan *Day = P.GetDayPlan(0);
        const std::string Before = CommandCases::Saved(Document);
        // Each paste breaks a rule in one part of what it brings, so a partial insert would show
        // in the bytes. Case 0 types 200 + 56 = 256 s; case 1 adds 200 + 6 to A's 50 s; case 3 has
        // a free 07:00 before the taken 12:00; cases 5 and 8 paste copies into the list they came
        // from, onto their own keys.
        const std::vector<std::function<void()>> Pastes = {
            [&] { Document.SetPhases(A, {{1, 200}, {2, 56}}); },
            [&] { Document.PastePhases(A, 1, std::vector<TPhaseValue>{{3, 200}, {4, 6}}); },
            [&] { Document.PastePhases(P.GetCycle(1), 0, std::vector<TPhaseValue>{{3, 20}}); },
            [&] {
                Document.PasteSwitchPoints(Day, {{TTimeOfDay::Encode(7, 0), A},
                                                 {TTimeOfDay::Encode(12, 0), A}});
            },
            [&] {
                Document.PasteYearEntries({{TPlanDate::Encode(3, 1), P.GetWeekPlan(0)},
                                           {TPlanDate::Encode(1, 1), P.GetWeekPlan(0)}});
            },
            [&] { Document.PasteObjects(YearEntryFragment(*P.YearPlan(), 0, 1)); },
            [&] { Document.PasteObjects(PhaseFragment(*A, 0, 1)); },
            [&] { Document.PasteSwitchPoints(Day, CycleFragment(*A)); },
            [&] { Document.PasteSwitchPoints(Day, SwitchPointFragment(*Day, 0, 1)); },
        };
        try {
            // at throws for a case outside the list, which the catch below does not take, so a
            // wrong row fails instead of passing.
            Pastes.at(static_cast<size_t>(Case))();
            QFAIL("accepted");
        } catch (const Exception &E) {
            // The reason must be in the message; on failure the message itself is shown.
            QVERIFY2(QString::fromStdString(E.what()).contains(Reason), E.what());
        }
        // After a refusal nothing may have gone in: no step, and the very bytes from before.
        QCOMPARE(Document.UndoStack().count(), 0);
        QVERIFY(Holds(Document, Before));
    }

    // One step each: a phase with its duration, a switch point with its time,
    // a cycle's phases typed at once, a paste with all it brings.
    void wholeRowsAreOneStep()
    {
        TProjectDocument Document;
        Document.Reset(SmallProject());
        const TSemaphoreObject &P = Document.Project();
        TCycle *A = P.GetCycle(3);
        // Adds phase 4 at position 2 with 25 s in one step, bringing A to 30 + 20 + 25 = 75 s.
        QVERIFY(Document.AddPhase(A, 2, 4, 25));
        QCOMPARE(A->DurationAt(2), uint8_t(25));
        QVERIFY(!Document.AddPhase(A, 0, 1, 181)); // 75 + 181 > 255
        // 09:15 falls between 06:00 and 12:00, so the new entry takes index 1; the second try
        // finds the time taken, gives -1 and makes no step.
        QCOMPARE(Document.AddSwitchPointAt(P.GetDayPlan(0), TTimeOfDay::Encode(9, 15), A), 1);
        QCOMPARE(Document.AddSwitchPointAt(P.GetDayPlan(0), TTimeOfDay::Encode(9, 15), A), -1);
        Document.SetPhases(A, ParseTypedPhases("20 30 15"));
        // The three steps are the phase added, the switch point added and the typed phases; the
        // two refusals left none.
        QCOMPARE(Document.UndoStack().count(), 3);
        QCOMPARE(Document.UndoStack().undoText(), QStringLiteral("ввод фаз цикла «Цикл 1»"));
        QCOMPARE(A->PhaseCount(), 3);
        QCOMPARE(A->Length(), 65);

        // A second project whose cycle has A's durations after the typed phases but another name;
        // the paste reuses A for it instead of adding a second cycle, and adds only the day plan.
        auto Other = std::make_unique<TSemaphoreObject>();
        TCycle *Copy = Other->NewCycle();
        Copy->SetName("Утро");
        Copy->AddPhaseEntry(1, 20);
        Copy->AddPhaseEntry(2, 30);
        Copy->AddPhaseEntry(3, 15);
        TDayPlan *Plan = Other->NewDayPlan();
        Plan->SetName("Будни");
        Plan->AddEntry(Copy, TTimeOfDay::Encode(7, 0));
        const TMergeSummary Summary = Document.PasteObjects(DayPlanFragment(*Plan));
        QCOMPARE(Summary.Added, (std::vector<TMergedObject>{{TMergedLayer::DayPlan, "Будни"}}));
        QCOMPARE(Summary.Reused, (std::vector<TMergedObject>{{TMergedLayer::Cycle, "Цикл 1"}}));
        QCOMPARE(P.GetDayPlan(1)->CycleAt(0), A);
        QCOMPARE(Document.UndoStack().undoText(), QStringLiteral("вставка «Будни»"));
    }

    // The values the reading changed stay with their phases through the
    // document's edits and their undos; an edit of the value ends its warning,
    // its undo brings it back; what is deleted takes its values along for good;
    // a new read replaces the record.
    void readingChangesFollowTheEdits()
    {
        // Offset 256, duration 300 and phase number 257 are values the reading changes and
        // records; the cycles land at 3 and 4, behind the three a project holds from the start.
        TProjectRead Read = ReadProjectFileFromMemory(
            "<Project><CycleList><Cycle Description='a' Offset='256'><PhaseList>"
            "<Phase PhaseNo='1' Duration='10'/><Phase PhaseNo='2' Duration='300'/>"
            "<Phase PhaseNo='3' Duration='20'/></PhaseList></Cycle>"
            "<Cycle Description='b' Offset='0'><PhaseList><Phase PhaseNo='257' Duration='5'/>"
            "</PhaseList></Cycle></CycleList></Project>",
            "r.ypp");
        TProjectDocument Document;
        // Reset with the reading's record, so the document starts with the changes the file
        // caused.
        Document.Reset(std::move(Read.Project), std::move(Read.Changes));
        TCycle *A = Document.Project().GetCycle(3);
        TCycle *B = Document.Project().GetCycle(4);
        const QStringList All = {"3/-1 Offset", "3/1 Duration", "4/0 PhaseNo"};
        QCOMPARE(ReadingSeen(Document).Record, All);
        QCOMPARE(ReadingSeen(Document).Warnings, QStringList({"3/-1", "3/1", "4/0"}));

        // A phase put in front moves the changed one from position 1 to 2, and its warning moves
        // with it; the move that follows takes it on to 3.
        QVERIFY(Document.AddPhase(A, 0, 5));
        QCOMPARE(ReadingSeen(Document).Warnings, QStringList({"3/-1", "3/2", "4/0"}));
        Document.MovePhase(A, 2, 3);
        QCOMPARE(ReadingSeen(Document).Warnings, QStringList({"3/-1", "3/3", "4/0"}));
        Document.Undo();
        Document.Undo();
        QCOMPARE(ReadingSeen(Document).Record, All);

        // Setting either value by hand ends its warning; undoing the two edits brings both
        // warnings back.
        Document.SetPhaseDuration(A, 1, 45);
        Document.SetCycleOffset(A, 7);
        QCOMPARE(ReadingSeen(Document).Warnings, QStringList({"4/0"}));
        Document.Undo();
        Document.Undo();
        QCOMPARE(ReadingSeen(Document).Warnings, QStringList({"3/-1", "3/1", "4/0"}));

        // Deleting the phase drops its record entry for good: the undo restores the phase with the
        // duration the reading gave it, but not the entry.
        Document.DeletePhase(A, 1);
        QCOMPARE(ReadingSeen(Document).Record, QStringList({"3/-1 Offset", "4/0 PhaseNo"}));
        Document.Undo();
        QCOMPARE(A->DurationAt(1), 44);
        QCOMPARE(ReadingSeen(Document).Record, QStringList({"3/-1 Offset", "4/0 PhaseNo"}));
        // Deleting cycle B, which is unused, takes its phase number entry with it.
        QVERIFY(Document.DeleteCycle(B));
        QCOMPARE(ReadingSeen(Document).Record, QStringList({"3/-1 Offset"}));

        // A reset with a project alone starts an empty record, replacing the one from the earlier
        // read.
        Document.Reset(ReadProjectFromMemory("<Project/>", "n.ypp"));
        QVERIFY(Document.ReadChanges().Empty());
    }

    // Positions and objects outside the project are refused with the list's
    // error or a message, and leave no step behind.
    void badArgumentsAreRefused()
    {
        TProjectDocument Document;
        Document.Reset(SmallProject());
        TSemaphoreObject Other;
        // A cycle of another project, which the document must refuse as not its own.
        TCycle *Foreign = Other.NewCycle();
        const TSemaphoreObject &P = Document.Project();
        QVERIFY_THROWS_EXCEPTION(Exception, Document.RenameCycle(Foreign, "x"));
        // Cycle 3 has two phases and day plan 0 two switch points, so position 2 is past the end;
        // the year plan has one entry, so 1 is past it. Adding at 3 is out of range where 2 would
        // append.
        QVERIFY_THROWS_EXCEPTION(EListError, Document.DeletePhase(P.GetCycle(3), 2));
        QVERIFY_THROWS_EXCEPTION(EListError, Document.AddPhase(P.GetCycle(3), 3, 1));
        QVERIFY_THROWS_EXCEPTION(EListError, Document.DeleteSwitchPoint(P.GetDayPlan(0), 2));
        QVERIFY_THROWS_EXCEPTION(EListError, Document.DeleteYearEntry(1));
        QVERIFY_THROWS_EXCEPTION(Exception,
                                 Document.SetSwitchPointCycle(P.GetDayPlan(0), 0, Foreign));
        // None of the refused calls left a step behind.
        QCOMPARE(Document.UndoStack().count(), 0);
    }
};

// Runs the tests with a core application only, with no GUI needed.
QTEST_GUILESS_MAIN(ProjectDocumentTest)
#include "ProjectDocumentTest.moc"
