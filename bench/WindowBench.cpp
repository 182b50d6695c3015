// Opening a project into the editor window's four pages (offscreen), against
// ReadProject alone in the same process; each command done and undone in it.
#include "bench/BenchFiles.h"
#include "bench/BenchProjects.h"
#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "pictures/BarPainter.h"
#include "pictures/CycleBar.h"
#include "pictures/DayBand.h"
#include "model/Resolver.h"
#include "pictures/YearCalendar.h"
#include "tests/document/CommandCases.h"
#include "ui/MainForm.h"
#include "ui/Prompts.h"
#include "ui/check/CheckPanel.h"
#include "ui/check/LiveCheck.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A benchmark has no one to answer: any question or error box fails the run.
class TNoPrompts : public TPrompts {
public:
    TAnswer AskYesNoCancel(QWidget *, const QString &, const QString &Text) override
    {
        qFatal("unexpected question: %s", qPrintable(Text));
    }
    int AskChoice(QWidget *, const QString &, const QString &Text, const QStringList &) override
    {
        qFatal("unexpected question: %s", qPrintable(Text));
    }
    void ShowError(QWidget *, const QString &Text) override
    {
        qFatal("unexpected error: %s", qPrintable(Text));
    }
    void Beep() override {}
};

// Made on first use and destroyed by main while the application still exists.
std::unique_ptr<TMainForm> Form;

TMainForm &Window()
{
    if (!Form) {
        Form = std::make_unique<TMainForm>();
        Form->resize(1024, 768);
        Form->show();
        QCoreApplication::processEvents();
    }
    return *Form;
}

void BM_OpenWindow(benchmark::State &State, int Factor)
{
    TMainForm &Form = Window();
    const QString Path = QString::fromStdString(BenchFile(Factor));
    for (auto _ : State) {
        Form.LoadProject(Path);
        // Layout and the first paint of the visible page belong to opening.
        QCoreApplication::processEvents();
    }
}

void BM_ReadProjectAlone(benchmark::State &State, int Factor)
{
    const std::string &Path = BenchFile(Factor);
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadProject(Path));
}

// Each command of the document done and undone in the window on the limit
// project, the pages' update and repaint included: what a user waits for one
// edit and one Ctrl+Z. The target is drawn as the command tests draw it, from
// the first seed that offers one, so every iteration does and undoes the same edit.
void BM_CommandUndo(benchmark::State &State, const TCommandCase &Case)
{
    TMainForm &Form = Window();
    Form.LoadProject(QString::fromStdString(BenchFile(1)));
    QCoreApplication::processEvents();
    TProjectDocument &Document = Form.Document();
    uint64_t Seed = 1;
    for (;; ++Seed) {
        if (Seed > 1000) {
            State.SkipWithError("the limit project offers no target");
            return;
        }
        RandomProjectMaker Maker(Seed);
        if (Case.Apply(Document, Maker))
            break;
    }
    Form.actUndoExecute();
    QCoreApplication::processEvents();
    for (auto _ : State) {
        RandomProjectMaker Maker(Seed);
        Case.Apply(Document, Maker);
        QCoreApplication::processEvents();
        Form.actUndoExecute();
        QCoreApplication::processEvents();
    }
}

// The long lists (10^5 year-plan entries over one day plan of 10^5 switch
// points) in the window with the check panel shown.
void OpenLongLists(TMainForm &Form)
{
    Form.LoadProject(QString::fromStdString(OrderedFile(true)));
    Form.CheckPanel().show();
    QCoreApplication::processEvents();
}

// The first seed up to a few that offers Case a target on the long lists
// opened in Form, 0 for none: an edit the lists do not allow (a phase to move
// in a cycle of one, an unused plan to delete) is not one the user waits for.
uint64_t LongListsSeed(TMainForm &Form, const TCommandCase &Case)
{
    for (uint64_t Seed = 1; Seed <= 20; ++Seed) {
        RandomProjectMaker Maker(Seed);
        if (Case.Apply(Form.Document(), Maker)) {
            Form.actUndoExecute();
            QCoreApplication::processEvents();
            return Seed;
        }
    }
    return 0;
}

// Each command of the document on the long lists, in the window with the
// check panel shown: one iteration is one edit or, the next time, its undo,
// with the check that follows the edit's pause. What the user waits for the
// window to answer after any edit on such a file.
void BM_EditLongLists(benchmark::State &State, const TCommandCase &Case, uint64_t Seed)
{
    TMainForm &Form = Window();
    OpenLongLists(Form);
    TProjectDocument &Document = Form.Document();
    bool Done = false;
    for (auto _ : State) {
        if (Done) {
            Form.actUndoExecute();
        } else {
            RandomProjectMaker Maker(Seed);
            Case.Apply(Document, Maker);
        }
        Done = !Done;
        QCoreApplication::processEvents();
        Form.LiveCheck().CheckNow();
        QCoreApplication::processEvents();
    }
    if (Done)
        Form.actUndoExecute();
    Form.CheckPanel().hide();
    QCoreApplication::processEvents();
}

// What waits for a pause in the edits, once per burst: the check of the limit
// project, its panel (shown) filled and the window repainted. The edits' own
// frames above leave it out; it comes after them.
void BM_CheckAfterBurst(benchmark::State &State)
{
    TMainForm &Form = Window();
    Form.LoadProject(QString::fromStdString(BenchFile(1)));
    Form.CheckPanel().show();
    QCoreApplication::processEvents();
    for (auto _ : State) {
        Form.LiveCheck().CheckNow();
        QCoreApplication::processEvents();
    }
    Form.CheckPanel().hide();
    QCoreApplication::processEvents();
}

// The pictures of the limit project with every item stacked, as a change
// redraws them: every bar read from the model, and the part of the stacked
// picture in a full-HD window's view painted (the view scrolls the rest).
void PaintStacked(benchmark::State &State, bool Cycles)
{
    const std::unique_ptr<TSemaphoreObject> Project = ReadProject(BenchFile(1));
    const QFont Font = QApplication::font();
    QImage Image(1200, 950, QImage::Format_RGB32);
    for (auto _ : State) {
        const TCycleKeys Keys(*Project);
        std::vector<TBar> Bars;
        int Longest = 0;
        if (Cycles) {
            for (int Index = 0; Index < Project->CycleCount(); ++Index)
                if (const TCycle *Cycle = Project->GetCycle(Index); !IsEmbeddedCycle(Cycle)) {
                    Bars.push_back(TCycleBar::Of(Keys, *Cycle));
                    Longest = std::max(Longest, Bars.back().Length);
                }
        } else {
            for (int Index = 0; Index < Project->DayPlanCount(); ++Index)
                Bars.push_back(TDayBand::Of(Keys, *Project->GetDayPlan(Index)));
        }
        const TBarLayout Layout(QRectF(0, 0, Image.width(), 1), Font, Longest);
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        Painter.setFont(Font);
        PaintBars(Painter, Layout, Bars, Image.rect());
    }
}

void BM_PaintCyclesStacked(benchmark::State &State)
{
    PaintStacked(State, true);
}

void BM_PaintDayPlansStacked(benchmark::State &State)
{
    PaintStacked(State, false);
}

// The year page's calendar of the limit project: the year's days read from
// the project, as after a change, and every month block painted.
void BM_PaintYearCalendar(benchmark::State &State)
{
    const std::unique_ptr<TSemaphoreObject> Project = ReadProject(BenchFile(1));
    const QFont Font = QApplication::font();
    QImage Image(1000, 560, QImage::Format_RGB32);
    for (auto _ : State) {
        const TSchedule Schedule = ScheduleOf(*Project);
        const TResolver Resolver(Schedule);
        const TYearCalendar Calendar = TYearCalendarMaker::Of(Resolver, 2028);
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        PaintYearCalendar(Painter, TCalendarLayout(QRectF(Image.rect()), Font), Calendar, 59);
    }
}

} // namespace

BENCHMARK(BM_PaintCyclesStacked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintDayPlansStacked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintYearCalendar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAfterBurst)->Unit(benchmark::kMillisecond);
LUMIVAR_ALL_SIZES(BM_OpenWindow);
LUMIVAR_ALL_SIZES(BM_ReadProjectAlone);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window registers the file type and keeps settings: keep them out of the
    // user's own folders.
    QTemporaryDir Home;
    qputenv("XDG_DATA_HOME", QDir(Home.path()).filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(Home.path()).filePath("config").toUtf8());
    QApplication App(argc, argv);
    TNoPrompts Prompts;
    TPrompts::SetInstance(&Prompts);
    for (const TCommandCase &Case : CommandCases::All())
        benchmark::RegisterBenchmark(
            (std::string("BM_CommandUndo/") + Case.Name).c_str(),
            [&Case](benchmark::State &State) { BM_CommandUndo(State, Case); })
            ->Unit(benchmark::kMillisecond);
    OpenLongLists(Window());
    for (const TCommandCase &Case : CommandCases::All())
        if (const uint64_t Seed = LongListsSeed(Window(), Case))
            benchmark::RegisterBenchmark(
                (std::string("BM_EditLongLists/") + Case.Name).c_str(),
                [&Case, Seed](benchmark::State &State) { BM_EditLongLists(State, Case, Seed); })
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Form.reset();
    TPrompts::SetInstance(nullptr);
    return 0;
}
