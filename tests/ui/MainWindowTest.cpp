// The main window's project commands: caption and modified flag, the
// question about unsaved changes, opening, the recent-file menus, export, help.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "desktop/ApplicationHelp.h"
#include "desktop/IniFile.h"
#include "desktop/RecentList.h"
#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"
#include "ui/tree/VirtualTree.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <memory>

// Tests the main window's commands by driving TMainForm through its named actions and methods.
// Every dialog and question is answered from TTestPrompts: queued file names and answers are used
// up in the order the form asks, and the questions, dialog requests and errors it records are
// checked afterwards. Each test runs with the scratch temporary directory as the current
// directory, and the ini file is removed before and after, so recent lists carry over only between
// forms of the same test. The tests check the caption, the modified flag, the project's identity
// by address, page row counts and the recorded prompts. The macro lets TAnswer be a QTest data
// column.
Q_DECLARE_METATYPE(TAnswer)

namespace {

// Caption of a project that has no file name yet, shown after start-up and after New.
const QString NewProjectCaption = QStringLiteral("Новый проект");

// Builds the exact text recorded for the save question. The caption is embedded in it, so the
// tests can tell which project the question named.
QString Question(const QString &Caption)
{
    return QStringLiteral("Подтверждение|Проект был %1 изменен,\nсохранить изменения?").arg(Caption);
}

// The example of the flash-image format: one cycle (offset 10; Ф1 20 s,
// Ф2 30 s), one day plan switching to it at 06:30, one week plan using that
// day plan on Monday, one year-plan entry on 1 January.
void BuildExampleProject(TSemaphoreObject &Project)
{
    // Each call appends to the project's lists. In a fresh project this is the first user cycle,
    // which the pages show as their first row.
    TCycle *Cycle = Project.NewCycle();
    Cycle->SetOffset(10);
    Cycle->AddPhase(1)->SetDuration(20);
    Cycle->AddPhase(2)->SetDuration(30);
    TDayPlan *DayPlan = Project.NewDayPlan();
    DayPlan->AddItem(Cycle, TTimeOfDay::Encode(6, 30));
    TWeekPlan *WeekPlan = Project.NewWeekPlan();
    WeekPlan->SetDay(0, DayPlan);
    // The week plan set here is the one that the year-plan entry refers to.
    Project.YearPlan()->AddItem(WeekPlan, TPlanDate::Encode(1, 1));
}

} // namespace

// Each slot builds its own TMainForm on the stack. The form's destructor is what writes the recent
// list, which recentMenus and unwritableIniFileIsReported rely on.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // One scratch directory for the whole run. Fixture names are reused across tests, so tests
    // remove or overwrite the files they depend on.
    QTemporaryDir FDir;
    TTestPrompts FPrompts;

    // Absolute name inside the scratch directory. Because init makes that directory current, it
    // also equals the absolute form of a relative Name.
    QString Path(const QString &Name) const { return FDir.filePath(Name); }

    // Writes a project file with UserCycles cycles and returns its full name.
    QString SaveFixture(const QString &Name, int UserCycles = 1)
    {
        // Besides these, a new project holds built-in cycles. loadProjectRebuildsThePages shows
        // that the first user cycle is GetCycle(3).
        TSemaphoreObject Project;
        for (int Index = 0; Index < UserCycles; ++Index)
            Project.NewCycle()->AddPhase(1);
        const QString FileName = Path(Name);
        // SaveProject takes a std::string, so the name goes through the local 8-bit encoding, the
        // same one QFile uses for file names.
        SaveProject(Project, QFile::encodeName(FileName).toStdString());
        return FileName;
    }

    static void Trigger(TMainForm &Form, const char *ActionName)
    {
        // Actions are found by object name, so a renamed action fails here with its name in the
        // message rather than crashing on a null pointer.
        auto *Action = Form.findChild<QAction *>(QString::fromLatin1(ActionName));
        QVERIFY2(Action, ActionName);
        Action->trigger();
    }

    static QStringList MenuCaptions(QMenu *Menu)
    {
        QStringList Captions;
        // Action texts keep their mnemonic escapes, so a literal & in a file name appears doubled.
        for (QAction *Item : Menu->actions())
            Captions << Item->text();
        return Captions;
    }

private slots:
    void initTestCase()
    {
        // Runs once, before any test creates a form, so every form created afterwards sees the
        // scratch home.
        QVERIFY(UseScratchHome(FDir));
    }

    void init()
    {
        FPrompts.Reset();
        // Removing the ini file gives each test an empty recent list at its first form.
        QFile::remove(IniFilePath());
        // Relative names, such as the command-line argument and the help file lookup, resolve
        // inside the scratch directory.
        QVERIFY(QDir::setCurrent(FDir.path()));
    }

    void cleanup()
    {
        // Runs after every test, including data rows, so prompts left unused by one row are caught
        // there.
        FPrompts.Verify();
        QFile::remove(IniFilePath());
    }

    void captionAndModifiedFlagFollowTheCommands()
    {
        const QString Opened = SaveFixture(QStringLiteral("opened.ypp"));
        const QString SavedAs = Path(QStringLiteral("saved-as.ypp"));
        const QString Other = Path(QStringLiteral("other-name.ypp"));
        TMainForm Form;
        // The title carries the mark of unsaved changes; the caption, which the
        // question names the project by, never does.
        auto Check = [&](const QString &Caption, bool Modified, const QString &FileName) {
            QCOMPARE(Form.Caption(), Caption);
            // Qt shows [*] as the modified mark only while isWindowModified is true, so the title
            // follows the flag without changing the caption.
            QCOMPARE(Form.windowTitle(), Caption + QStringLiteral("[*]"));
            QCOMPARE(Form.Project().Modified(), Modified);
            QCOMPARE(Form.isWindowModified(), Modified);
            QCOMPARE(QString::fromStdString(Form.Project().FileName()), FileName);
        };
        Check(NewProjectCaption, false, QString());

        // Goes through the document, unlike Project().NewCycle, and sets the modified flag.
        Form.Document().NewCycle();
        Check(NewProjectCaption, true, QString());

        // Saved under a name, the caption names the file that Save writes, and
        // the file is in the recent list.
        FPrompts.FileNames << SavedAs;
        Trigger(Form, "actSaveAs");
        Check(SavedAs, false, SavedAs);
        QCOMPARE(Form.RecentList().Items(0), SavedAs);
        QCOMPARE(ShownReport(&Form),
                 QStringLiteral("Проект сохранён в «%1»").arg(SavedAs));
        // Recorded dialog requests have the form filter|default extension|suggested name. An
        // unnamed project has nothing to suggest, so the last field is empty.
        QCOMPARE(FPrompts.Dialogs.takeLast(), QStringLiteral("Проекты (*.ypp)|ypp|"));
        Form.Document().NewCycle();
        Check(SavedAs, true, SavedAs);
        Trigger(Form, "actSave");
        Check(SavedAs, false, SavedAs);
        Form.Document().NewCycle();
        // No discards the change, so New goes ahead without writing SavedAs again.
        FPrompts.Answers << TAnswer::No;
        Trigger(Form, "actNew");
        QCOMPARE(FPrompts.Questions, QStringList{Question(SavedAs)});
        FPrompts.Questions.clear();
        Check(NewProjectCaption, false, QString());

        FPrompts.FileNames << Opened;
        Trigger(Form, "actOpen");
        // The open dialog offers two filters and neither a default extension nor a suggested name.
        QCOMPARE(FPrompts.Dialogs.takeLast(), QStringLiteral("Проекты (*.ypp);;Прошивка контроллера (*.yp1)||"));
        Check(Opened, false, Opened);
        Form.Document().NewCycle();
        Check(Opened, true, Opened);

        // Save as offers the current name, and from then on everything names
        // the new file: the caption, the recent list, the question.
        FPrompts.FileNames << Other;
        Trigger(Form, "actSaveAs");
        // The suggested name here is the currently open file.
        QCOMPARE(FPrompts.Dialogs.takeLast(), QStringLiteral("Проекты (*.ypp)|ypp|") + Opened);
        Check(Other, false, Other);
        QCOMPARE(Form.RecentList().Items(0), Other);
        // The new name moves to the front and the opened file moves to second place.
        QCOMPARE(Form.RecentList().Items(1), Opened);
        Form.Document().NewCycle();
        FPrompts.Answers << TAnswer::Cancel;
        // close() returns false because Cancel was answered, so the window stays open with its
        // change.
        QVERIFY(!Form.close());
        QCOMPARE(FPrompts.Questions, QStringList{Question(Other)});
        // Undone back to the saved state, nothing is unsaved.
        Form.Document().Undo();
        Check(Other, false, Other);
    }

    // Cancel, or cancelling the save dialog after Yes, stops the command and
    // keeps the changes; No discards them; Yes saves first.
    void saveQuestion_data()
    {
        // For open, this queue holds the open dialog's name first, then the save dialog's name,
        // matching the order in which the form asks.
        QTest::addColumn<QString>("Command");
        QTest::addColumn<bool>("Named");
        QTest::addColumn<bool>("Modified");
        QTest::addColumn<TAnswer>("Answer");
        QTest::addColumn<QString>("SaveDialog");
        QTest::addColumn<bool>("Proceeds");
        QTest::addColumn<bool>("Saved");

        // Each of the three commands gets the same six rows, which gives row names such as "open
        // yes, saved as".
        for (const char *Command : {"new", "open", "close"}) {
            auto Row = [Command](const char *Name) -> QTestData & {
                return QTest::addRow("%s %s", Command, Name) << QString::fromLatin1(Command);
            };
            // The Cancel in this row is never queued, because only a modified project asks the
            // question.
            Row("unmodified") << false << false << TAnswer::Cancel << "" << true << false;
            Row("cancel") << false << true << TAnswer::Cancel << "" << false << false;
            Row("no") << false << true << TAnswer::No << "" << true << false;
            // The empty file name queued for this row makes the save dialog return as cancelled.
            Row("yes, dialog cancelled") << false << true << TAnswer::Yes << "cancel" << false
                                         << false;
            Row("yes, saved as") << false << true << TAnswer::Yes << "save" << true << true;
            // A named project is saved to its own file without a dialog, so SaveDialog stays
            // empty.
            Row("yes, named project") << true << true << TAnswer::Yes << "" << true << true;
        }
    }

    void saveQuestion()
    {
        QFETCH(QString, Command);
        QFETCH(bool, Named);
        QFETCH(bool, Modified);
        QFETCH(TAnswer, Answer);
        QFETCH(QString, SaveDialog);
        QFETCH(bool, Proceeds);
        QFETCH(bool, Saved);

        const QString Other = SaveFixture(QStringLiteral("other.ypp"));
        TMainForm Form;
        QString SaveTarget = Path(QStringLiteral("saved.ypp"));
        // The target is removed first, so its existence afterwards proves that this command wrote
        // it.
        QFile::remove(SaveTarget);
        if (Named) {
            SaveTarget = SaveFixture(QStringLiteral("current.ypp"));
            Form.LoadProject(SaveTarget);
            // The loaded file is deleted so that Saved can only be true if the answer Yes rewrote
            // it.
            QFile::remove(SaveTarget);
        }
        const QString Caption = Form.Caption();
        if (Modified) {
            Form.Project().NewCycle();
            FPrompts.Answers << Answer;
        }
        // New replaces the project object, so comparing addresses tells whether the command went
        // ahead.
        TSemaphoreObject *Before = &Form.Project();

        bool Closed = false;
        if (Command == QLatin1String("open"))
            FPrompts.FileNames << Other;
        if (!SaveDialog.isEmpty())
            FPrompts.FileNames << (SaveDialog == QLatin1String("save") ? SaveTarget : QString());
        if (Command == QLatin1String("new"))
            Trigger(Form, "actNew");
        else if (Command == QLatin1String("open"))
            Trigger(Form, "actOpen");
        else
            Closed = Form.close();

        // The question must name the caption as it was before the command, and it is asked only
        // when the project was modified.
        QCOMPARE(FPrompts.Questions, Modified ? QStringList{Question(Caption)} : QStringList());
        QCOMPARE(QFile::exists(SaveTarget), Saved);
        if (Command == QLatin1String("new")) {
            QCOMPARE(&Form.Project() != Before, Proceeds);
            QCOMPARE(Form.Caption(), Proceeds ? NewProjectCaption : Caption);
        } else if (Command == QLatin1String("open")) {
            // Open shows the other file only if it went ahead; otherwise the old caption stays.
            QCOMPARE(Form.Caption(), Proceeds ? Other : Caption);
        } else {
            QCOMPARE(Closed, Proceeds);
        }
        if (!Proceeds) {
            // A command that stops must leave the same object, still modified, so no change is
            // lost.
            QCOMPARE(&Form.Project(), Before);
            QVERIFY(Form.Project().Modified());
        }
    }

    // Saving the changes into the file being opened shows the saved state,
    // not what was read before the question.
    void reopeningTheModifiedFileShowsTheSavedState()
    {
        const QString FileName = SaveFixture(QStringLiteral("reopen.ypp"));
        TMainForm Form;
        Form.LoadProject(FileName);
        // Project().NewCycle changes the model without going through the pages.
        Form.Project().NewCycle();
        FPrompts.Answers << TAnswer::Yes;
        // Loading the file that is already open first asks the question and saves. Only after that
        // is the file read, so the new cycle is part of what is shown.
        Form.LoadProject(FileName);
        // Worked numbers: 3 built-in cycles plus the fixture's one, plus the one added here, gives
        // 5. That matches 2 rows on the cycles page.
        QCOMPARE(Form.Project().CycleCount(), 5);
        QCOMPARE(Form.CyclesPage().NodeCount(), 2);
        QVERIFY(!Form.Project().Modified());
    }

    // A save that fails after Yes stops the command: the error is shown and
    // the modified project stays current (and the window open).
    void failedSaveKeepsTheProject_data()
    {
        QTest::addColumn<QString>("Command");
        QTest::newRow("new") << QStringLiteral("new");
        QTest::newRow("open") << QStringLiteral("open");
        QTest::newRow("close") << QStringLiteral("close");
    }

    void failedSaveKeepsTheProject()
    {
        QFETCH(QString, Command);
        const QString Other = SaveFixture(QStringLiteral("other.ypp"));
        // The current project lives in a directory that is deleted after loading, so saving it
        // after Yes fails.
        QVERIFY(QDir(FDir.path()).mkpath(QStringLiteral("gone")));
        const QString Current = SaveFixture(QStringLiteral("gone/current.ypp"));
        TMainForm Form;
        Form.LoadProject(Current);
        QVERIFY(QDir(Path(QStringLiteral("gone"))).removeRecursively());
        Form.Project().NewCycle();
        TSemaphoreObject *Before = &Form.Project();

        FPrompts.Answers << TAnswer::Yes;
        bool Closed = false;
        if (Command == QLatin1String("new")) {
            Trigger(Form, "actNew");
        } else if (Command == QLatin1String("open")) {
            FPrompts.FileNames << Other;
            Trigger(Form, "actOpen");
        } else {
            Closed = Form.close();
        }
        // Exactly one error is expected, and no other file is opened or saved.
        QCOMPARE(FPrompts.TakeErrors().size(), 1);
        QVERIFY(!Closed);
        QCOMPARE(&Form.Project(), Before);
        QVERIFY(Form.Project().Modified());
        QCOMPARE(Form.Caption(), Current);
        // One row, as after loading: the pages were not rebuilt.
        QCOMPARE(Form.CyclesPage().NodeCount(), 1);
    }

    // The file is read before anything is asked: a file that cannot be read
    // changes nothing and asks nothing.
    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("Content"); // empty: no such file
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a project") << QByteArray("just some text\n");
        QTest::newRow("cut short") << QByteArray("<?xml version=\"1.0\"?><Project><CycleList>");
    }

    void failedOpenChangesNothing()
    {
        QFETCH(QByteArray, Content);
        const QString Good = SaveFixture(QStringLiteral("good.ypp"));
        const QString Bad = Path(QStringLiteral("bad.ypp"));
        QFile::remove(Bad);
        // For the empty row no file is written, so the open dialog returns a name that does not
        // exist.
        if (!Content.isEmpty()) {
            QFile File(Bad);
            QVERIFY(File.open(QIODevice::WriteOnly));
            File.write(Content);
        }
        TMainForm Form;
        Form.LoadProject(Good);
        Form.Project().NewCycle();
        TSemaphoreObject *Before = &Form.Project();

        FPrompts.FileNames << Bad;
        Trigger(Form, "actOpen");

        const QStringList Errors = FPrompts.TakeErrors();
        QCOMPARE(Errors.size(), 1);
        // The error must name the file that failed; the message is printed if it does not.
        QVERIFY2(Errors.first().contains(QStringLiteral("bad.ypp")), qPrintable(Errors.first()));
        // Although the project is modified, the unreadable file stops the command before the
        // question is asked.
        QCOMPARE(FPrompts.Questions, QStringList());
        QCOMPARE(&Form.Project(), Before);
        QVERIFY(Form.Project().Modified());
        QCOMPARE(Form.Caption(), Good);
        QCOMPARE(Form.CyclesPage().NodeCount(), 1);
        // A file that failed to open is not added to the recent list.
        QCOMPARE(Form.RecentList().Count(), 1);
        QCOMPARE(Form.RecentList().Items(0), Good);
    }

    void loadProjectRebuildsThePages()
    {
        TSemaphoreObject Project;
        BuildExampleProject(Project);
        // A second user cycle, so the cycles page shows GetCycle(3) and GetCycle(4).
        Project.NewCycle();
        TWeekPlan *Second = Project.NewWeekPlan();
        // A second year-plan entry, so the last entry is not the only one.
        Project.YearPlan()->AddItem(Second, TPlanDate::Encode(6, 1));
        const QString FileName = Path(QStringLiteral("full.ypp"));
        SaveProject(Project, QFile::encodeName(FileName).toStdString());

        TMainForm Form;
        Form.LoadProject(FileName);
        const TSemaphoreObject &Loaded = Form.Project();
        // The page rows skip the built-in cycles: row 0 is cycle index 3.
        QCOMPARE(Form.CyclesPage().NodeCount(), 2); // built-in cycles get no row
        QCOMPARE(Form.CyclesPage().Node(0), Loaded.GetCycle(3));
        QCOMPARE(Form.CyclesPage().Node(1), Loaded.GetCycle(4));
        QCOMPARE(Form.DayPlansPage().NodeCount(), 1);
        QCOMPARE(Form.WeekPlansPage().NodeCount(), 2);
        QCOMPARE(Form.WeekPlansPage().Node(1), Loaded.GetWeekPlan(1));
        QCOMPARE(Form.YearPlanPage().NodeCount(), 2);
        QCOMPARE(Form.YearPlanPage().Node(1), Loaded.YearPlan()->GetItem(1));
        // The last entry ends up focused and the only one selected.
        TVirtualTree *YearView = Form.YearPlanPage().View();
        // A null parent names the top level of the tree.
        TVirtualNode *Last = YearView->Child(nullptr, 1);
        QCOMPARE(YearView->FocusedNode(), Last);
        QVERIFY(YearView->Selected(Last));
        QVERIFY(!YearView->Selected(YearView->Child(nullptr, 0)));

        // New empties every page, with no question, since the loaded project was not modified.
        Trigger(Form, "actNew");
        QCOMPARE(Form.CyclesPage().NodeCount(), 0);
        QCOMPARE(Form.DayPlansPage().NodeCount(), 0);
        QCOMPARE(Form.WeekPlansPage().NodeCount(), 0);
        QCOMPARE(Form.YearPlanPage().NodeCount(), 0);
    }

    void commandLineArgument_data()
    {
        QTest::addColumn<QString>("Argument");
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<bool>("Fails");
        QTest::newRow("relative name") << "arg.ypp" << "arg.ypp" << false;
        // The dot segments are resolved, so the caption is the plain absolute name.
        QTest::newRow("with dot segments") << "./xdg/../arg.ypp" << "arg.ypp" << false;
        // The Caption column is unused for this row, whose expectations are the error and the
        // default caption.
        QTest::newRow("missing file") << "missing.ypp" << "" << true;
    }

    void commandLineArgument()
    {
        QFETCH(QString, Argument);
        QFETCH(QString, Caption);
        QFETCH(bool, Fails);
        SaveFixture(QStringLiteral("arg.ypp"));

        // The argument is loaded during construction; a failure is reported as an error and leaves
        // the new project.
        TMainForm Form(Argument);
        if (Fails) {
            QCOMPARE(FPrompts.TakeErrors().size(), 1);
            QCOMPARE(Form.Caption(), NewProjectCaption);
            QCOMPARE(Form.RecentList().Count(), 0);
        } else {
            // The caption is the absolute name, resolved against the current scratch directory.
            QCOMPARE(Form.Caption(), Path(Caption));
            QCOMPARE(Form.RecentList().Items(0), Path(Caption));
            QVERIFY(!Form.Project().Modified());
        }
    }

    void recentMenus()
    {
        const QString First = SaveFixture(QStringLiteral("first.ypp"));
        const QString Second = SaveFixture(QStringLiteral("R&D.ypp"));
        {
            TMainForm Form;
            // Two menus show the same list: the open button's drop-down and a submenu of the
            // context menu.
            auto *Recent = Form.findChild<QMenu *>(QStringLiteral("popupRecent"));
            auto *Submenu = Form.findChild<QMenu *>(QStringLiteral("miRecentFiles"));
            QVERIFY(Recent && Submenu);
            // Both menus are filled by these calls before they are shown, so reading them requires
            // calling these first.
            Form.popupRecentPopup();
            Form.popupContextPopup();
            for (QMenu *Menu : {Recent, Submenu}) {
                QCOMPARE(MenuCaptions(Menu), QStringList{QStringLiteral("[Нет]")});
                // The placeholder item is checked to open nothing; the caption stays the default.
                Menu->actions().first()->trigger(); // does nothing
            }
            QCOMPARE(Form.Caption(), NewProjectCaption);

            Form.LoadProject(First);
            // Loading adds files to the recent list, so Second ends up first.
            Form.LoadProject(Second);
        }
        // The list outlives the window; a new one shows it most recent first.
        TMainForm Form;
        auto *Recent = Form.findChild<QMenu *>(QStringLiteral("popupRecent"));
        auto *Submenu = Form.findChild<QMenu *>(QStringLiteral("miRecentFiles"));
        Form.popupRecentPopup();
        Form.popupContextPopup();
        // The & in R&D.ypp is doubled in the menu text so that Qt shows it literally instead of as
        // a mnemonic.
        const QStringList Expected{Path(QStringLiteral("R&&D.ypp")), First};
        QCOMPARE(MenuCaptions(Recent), Expected);
        QCOMPARE(MenuCaptions(Submenu), Expected);

        // Opening from the submenu moves that file to the front, as the next check shows.
        Submenu->actions().at(1)->trigger();
        QCOMPARE(Form.Caption(), First);
        Form.popupRecentPopup();
        QCOMPARE(MenuCaptions(Recent), (QStringList{First, Path(QStringLiteral("R&&D.ypp"))}));
        Recent->actions().at(1)->trigger();
        QCOMPARE(Form.Caption(), Second);
    }

    // The recent list is saved as the window goes; when that fails the error is
    // shown and the window still goes.
    void unwritableIniFileIsReported()
    {
        const QString FileName = SaveFixture(QStringLiteral("recent.ypp"));
        {
            TMainForm Form;
            Form.LoadProject(FileName);
            // A directory put in place of the ini file makes the write at destruction fail.
            QVERIFY(QDir().mkpath(IniFilePath()));
        }
        const QString IniPath = IniFilePath();
        // The directory is removed so that it does not stay in place of the ini file for later
        // tests.
        QVERIFY(QDir(IniPath).removeRecursively());
        // The error was recorded while the form was being destroyed, which shows that the failure
        // did not stop the window from going.
        QCOMPARE(FPrompts.TakeErrors(), QStringList{QStringLiteral("Unable to write to ") + IniPath});
    }

    void aboutBoxIsNotModal()
    {
        TMainForm Form;
        Form.show();
        Trigger(Form, "actAbout");
        // The about box is a child of the form, so it can be found this way.
        auto *About = Form.findChild<QDialog *>();
        QVERIFY(About);
        QVERIFY(About->isVisible());
        // Not modal, so the main window stays usable while the box is shown.
        QVERIFY(!About->isModal());
    }

    void aboutBoxStaysWhenItsMenuCloses_data()
    {
        QTest::addColumn<QString>("Menu");
        QTest::newRow("help button's arrow") << "popupAbout";
        QTest::newRow("context menu") << "popupContext";
    }

    // The menu that opened the box hands the focus back to the window as it
    // closes; that is not the user going back to the window.
    void aboutBoxStaysWhenItsMenuCloses()
    {
        QFETCH(QString, Menu);
        TMainForm Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        auto *Popup = Form.findChild<QMenu *>(Menu);
        QVERIFY(Popup);
        QAction *Item = nullptr;
        for (QAction *Entry : Popup->actions())
            if (Entry->objectName() == QStringLiteral("actAbout"))
                Item = Entry;
        QVERIFY(Item);
        // Runs once exec below has entered the menu's event loop. It picks the about item and
        // presses Return, so the box is opened through the menu.
        QTimer::singleShot(0, &Form, [Popup, Item] {
            Popup->setActiveAction(Item);
            QTest::keyClick(Popup, Qt::Key_Return);
        });
        // Blocks until the menu closes, so the box is open by the time the following checks run.
        Popup->exec(Form.mapToGlobal(QPoint(20, 20)));
        auto *About = Form.findChild<QDialog *>();
        QVERIFY(About);
        QVERIFY(About->isVisible());
        Form.activateWindow();
        // Waits for the focus to come back to the window. The box staying visible through this is
        // what this row checks.
        QTRY_COMPARE(QGuiApplication::focusWindow(), Form.windowHandle());
        QVERIFY(About->isVisible());
        // A click into the window is the user's doing.
        QTest::mouseClick(Form.centralWidget(), Qt::LeftButton);
        // A click into the window closes the box.
        QVERIFY(!About->isVisible());
    }

    // The tool bar's buttons in their order, with their drop-down menus.
    void toolBar()
    {
        TMainForm Form;
        auto *Bar = Form.findChild<QToolBar *>(QStringLiteral("tbMain"));
        QVERIFY(Bar);
        QStringList Order;
        for (QAction *Action : Bar->actions())
            Order << (Action->isSeparator() ? QStringLiteral("|") : Action->objectName());
        QCOMPARE(Order, (QStringList{"actNew", "actOpen", "actSave", "actSaveAs", "actExportFlash",
                                     "actPrint", "|", "actUndo", "actRedo", "|", "actAddItem",
                                     "actCloneItem", "actDeleteItem", "|", "actAddSubItem",
                                     "actDeleteSubItem", "|", "actCheck", "actHelp"}));
        const auto Button = [&](const char *Name) {
            // The buttons are found through the bar's own widgets, so a button in the wrong place
            // or of the wrong type gives a null here.
            return qobject_cast<QToolButton *>(
                Bar->widgetForAction(Form.findChild<QAction *>(QString::fromLatin1(Name))));
        };
        QCOMPARE(Button("actOpen")->menu(), Form.findChild<QMenu *>(QStringLiteral("popupRecent")));
        // Clicking the button opens the file, while its arrow opens the recent menu.
        QCOMPARE(Button("actOpen")->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(Button("actHelp")->menu(), Form.findChild<QMenu *>(QStringLiteral("popupAbout")));
        QCOMPARE(Button("actHelp")->popupMode(), QToolButton::MenuButtonPopup);
        // Any click opens the phases menu, since this button has no action of its own.
        QCOMPARE(Button("actAddSubItem")->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(Button("actAddSubItem")->menu(),
                 Form.findChild<QMenu *>(QStringLiteral("popupPhases")));
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("Action");
        QTest::addColumn<QKeySequence>("Shortcut");
        QTest::newRow("new") << "actNew" << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("open") << "actOpen" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("save") << "actSave" << QKeySequence(Qt::CTRL | Qt::Key_S);
        // An empty sequence means the action must have no shortcut.
        QTest::newRow("save as") << "actSaveAs" << QKeySequence();
        QTest::newRow("exit") << "actExit" << QKeySequence(Qt::ALT | Qt::Key_X);
        QTest::newRow("export") << "actExportFlash" << QKeySequence();
        QTest::newRow("print") << "actPrint" << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("export pdf") << "actExportPdf" << QKeySequence();
        QTest::newRow("about") << "actAbout" << QKeySequence();
        QTest::newRow("help") << "actHelp" << QKeySequence(Qt::Key_F1);
        QTest::newRow("check") << "actCheck" << QKeySequence(Qt::Key_F7);
        for (const char *Name :
             {"actAddItem", "actCloneItem", "actDeleteItem", "actAddSubItem", "actDeleteSubItem"})
            QTest::newRow(Name) << Name << QKeySequence();
    }

    void shortcuts()
    {
        QFETCH(QString, Action);
        TMainForm Form;
        auto *Found = Form.findChild<QAction *>(Action);
        QVERIFY(Found);
        // Compares against the Shortcut column of the current row.
        QTEST(Found->shortcut(), "Shortcut");
    }

    void exportFlash_data()
    {
        QTest::addColumn<bool>("Chosen");
        QTest::addColumn<bool>("Example");
        QTest::addColumn<QString>("Error");
        // A programme the export refuses says so before a name is asked for.
        QTest::newRow("empty year plan")
            << false << false << QStringLiteral("Не определено ни одной записи годового плана!");
        // The empty name queued below cancels the dialog, and nothing is written.
        QTest::newRow("cancelled") << false << true << "";
        QTest::newRow("example project") << true << true << "";
    }

    void exportFlash()
    {
        QFETCH(bool, Chosen);
        QFETCH(bool, Example);
        QFETCH(QString, Error);
        const QString Image = Path(QStringLiteral("image.yp1"));
        QFile::remove(Image);
        TMainForm Form;
        if (Example)
            BuildExampleProject(Form.Project());
        // The export is checked not to change the modified flag, whatever it was after the example
        // was built.
        const bool Modified = Form.Project().Modified();

        if (Example)
            FPrompts.FileNames << (Chosen ? Image : QString());
        // The mouse rests on the export button: its hint covers the status bar
        // as the report comes; once the hint goes, the report shows.
        QStatusBar *Bar = Form.statusBar();
        // Puts the button's hint in the status bar, as hovering over the button would.
        Bar->showMessage(Form.findChild<QAction *>(QStringLiteral("actExportFlash"))->statusTip());
        Trigger(Form, "actExportFlash");
        // Once the hint is cleared, the report label must be visible rather than hidden under it.
        Bar->clearMessage();

        // The dialog suggests no name, because the project is unnamed.
        QCOMPARE(FPrompts.Dialogs, Example ? QStringList{QStringLiteral("Прошивки (*.yp1)|yp1|")}
                                           : QStringList());
        QCOMPARE(FPrompts.TakeErrors(), Error.isEmpty() ? QStringList() : QStringList{Error});
        QCOMPARE(QFile::exists(Image), Chosen);
        // A written image says what it is: file, size, checksum and the first
        // digits of its SHA-256 (sha256sum of these 30 bytes).
        QCOMPARE(ShownReport(&Form),
                 Chosen ? QStringLiteral("Прошивка записана в «%1»: 30 байт, контрольная "
                                          "сумма 0xF7, SHA-256 c00b5d8d280f15f5…")
                              .arg(QFileInfo(Image).fileName())
                         : QString());
        if (Chosen) {
            const auto *Report = Bar->findChild<QLabel *>(QStringLiteral("StatusReport"));
            QVERIFY(Report && Report->isVisibleTo(&Form));
            QFile File(Image);
            QVERIFY(File.open(QIODevice::ReadOnly));
            // The image must match these 30 bytes exactly, which is the size given in the report.
            QCOMPARE(File.readAll().toHex(' '),
                     QByteArray("1e 00 01 00 08 00 16 00 01 00 00 0d 00 01 00 11 00 01 06 1e 16 "
                                "00 00 32 02 0a 01 1e 02 f7"));
        }
        QCOMPARE(Form.Project().Modified(), Modified);
        // Export does not name the project: the caption stays the default.
        QCOMPARE(Form.Caption(), NewProjectCaption);
    }

    void exportSuggestsTheProjectsName_data()
    {
        QTest::addColumn<QString>("Project");
        QTest::addColumn<QString>("Suggested");
        QTest::newRow("project") << "перекрёсток.ypp" << "перекрёсток.yp1";
        // Only the last extension is replaced.
        QTest::newRow("dots in the name") << "ул. Ленина.v2.ypp" << "ул. Ленина.v2.yp1";
        // With no extension, .yp1 is appended.
        QTest::newRow("no extension") << "перекрёсток" << "перекрёсток.yp1";
    }

    // The image's name suggested is the project's, beside it.
    void exportSuggestsTheProjectsName()
    {
        QFETCH(QString, Project);
        QFETCH(QString, Suggested);
        const QString FileName = Path(Project);
        {
            TSemaphoreObject Example;
            BuildExampleProject(Example);
            SaveProject(Example, QFile::encodeName(FileName).toStdString());
        }
        TMainForm Form;
        Form.LoadProject(FileName);
        // Cancels the dialog, so only the suggestion is recorded.
        FPrompts.FileNames << QString();
        Trigger(Form, "actExportFlash");
        QCOMPARE(FPrompts.Dialogs,
                 QStringList{QStringLiteral("Прошивки (*.yp1)|yp1|") + Path(Suggested)});
        // Cancelling must not write the suggested file.
        QVERIFY(!QFile::exists(Path(Suggested)));
    }

    // The export dialog pointed at the open project (or a link to it) is refused:
    // the project file, the project and the caption stay as they were.
    void exportRefusesTheOpenProject_data()
    {
        QTest::addColumn<QString>("Target");
        QTest::newRow("the project file") << "open.ypp";
        QTest::newRow("a link to it") << "link.yp1";
    }

    void exportRefusesTheOpenProject()
    {
        QFETCH(QString, Target);
        const QString FileName = Path(QStringLiteral("open.ypp"));
        {
            TSemaphoreObject Example;
            BuildExampleProject(Example);
            SaveProject(Example, QFile::encodeName(FileName).toStdString());
        }
        QFile::remove(Path(QStringLiteral("link.yp1")));
        // The link points at the project file, so the export must follow links to recognise it.
        QVERIFY(QFile::link(FileName, Path(QStringLiteral("link.yp1"))));
        QFile Original(FileName);
        QVERIFY(Original.open(QIODevice::ReadOnly));
        // The project file's bytes are kept to prove afterwards that it was not overwritten.
        const QByteArray Bytes = Original.readAll();
        TMainForm Form;
        Form.LoadProject(FileName);

        FPrompts.FileNames << Path(Target);
        Trigger(Form, "actExportFlash");

        // The error gives the chosen name as typed and the project file's name.
        QCOMPARE(FPrompts.TakeErrors(),
                 QStringList{QStringLiteral("Файл «%1» - это сам файл проекта «%2»: запись "
                                            "заменила бы проект. Ничего не записано; выберите "
                                            "другое имя файла")
                                 .arg(Path(Target), FileName)});
        QFile After(FileName);
        QVERIFY(After.open(QIODevice::ReadOnly));
        QCOMPARE(After.readAll(), Bytes);
        // The refused export leaves the loaded project unmodified.
        QVERIFY(!Form.Project().Modified());
        QCOMPARE(Form.Caption(), FileName);
    }

    void helpWithoutHelpFile()
    {
        // The help file is looked for in the current scratch directory, where no file of that name
        // is expected.
        QVERIFY(!QFile::exists(QStringLiteral("Lumivar.chm")));
        TMainForm Form;
        Trigger(Form, "actHelp");
        QCOMPARE(FPrompts.TakeErrors(), QStringList{QStringLiteral("Файл справки не найден")});
    }

    void helpContexts_data()
    {
        QTest::addColumn<QString>("Widget");
        QTest::addColumn<int>("Context");
        // The whole window and the tool bar share one context, and each page's tree has its own.
        QTest::newRow("window") << "MainForm" << 10000;
        QTest::newRow("tool bar") << "tbMain" << 10000;
        QTest::newRow("cycles") << "vtCycles" << 10100;
        QTest::newRow("day plans") << "vtDayPlans" << 10200;
        QTest::newRow("week plans") << "vtWeekPlans" << 10300;
        QTest::newRow("year plan") << "vtYearPlan" << 10400;
    }

    // Shift+F1 asks the help hook for the context of the focused part of the window.
    void helpContexts()
    {
        QFETCH(QString, Widget);
        QFETCH(int, Context);
        TMainForm Form;
        QWidget *Target = Widget == Form.objectName() ? &Form : Form.findChild<QWidget *>(Widget);
        QVERIFY(Target);
        QCOMPARE(TApplicationHelp::HelpContextOf(Target), Context);
        // The rows are painted in the view's viewport, a child of the view.
        if (auto *View = qobject_cast<QTreeView *>(Target))
            QCOMPARE(TApplicationHelp::HelpContextOf(View->viewport()), Context);

        QList<qintptr> Requests;
        // The current hook is kept so it can be put back afterwards.
        const THelpEvent Previous = TApplicationHelp::OnHelp();
        TApplicationHelp::SetOnHelp([&](quint16 Command, qintptr Data, bool &CallHelp) {
            // Returning true with CallHelp false keeps the real help system out; only context
            // requests are recorded.
            CallHelp = false;
            if (Command == HelpCommands::Context)
                Requests << Data;
            return true;
        });
        Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        if (auto *Pages = Form.findChild<QTabWidget *>(QStringLiteral("pgcPages"));
            Pages->isAncestorOf(Target))
            Pages->setCurrentWidget(Target->parentWidget());
        Target->setFocus();
        QTest::keyClick(&Form, Qt::Key_F1, Qt::ShiftModifier);
        // The hook is restored before the comparison, so a failed check does not leave it
        // capturing Requests, which goes out of scope.
        TApplicationHelp::SetOnHelp(Previous);
        QCOMPARE(Requests, QList<qintptr>{Context});
    }
};

// Creates the application that the forms need and runs the slots in order.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
