// Undo and redo in the window: the two actions follow the stack (greyed when
// there is nothing to do, the step's text in the hint) on Ctrl+Z, Ctrl+Shift+Z
// and Ctrl+Y; the modified flag follows the stack; an undo cancels an open
// editor first and shows the page and row it changed; and a session of edits
// undone step by step ends in the very file it began with.

#include "PageDriver.h"
#include "PagesInStep.h"

#include "document/ProjectDocument.h"
#include "ui/edits/qsSpinEdit.h"
#include "ui/pages/CyclesPage.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

class UndoRedoTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TPageDriver D;

    QString Path(const QString &Name) const { return FDir.filePath(Name); }
    TProjectDocument &Document() const { return D.Form->Document(); }
    const TSemaphoreObject &Project() const { return Document().Project(); }

    // The keys go where the keyboard focus is, as a person's would. The
    // offscreen platform may leave a closed pick-list the active window, where
    // a window manager gives the activation back.
    void Keys(const QKeySequence &Keys)
    {
        D.Form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), D.Form.get());
        QWidget *Target = QApplication::focusWidget() ? QApplication::focusWidget() : D.Form.get();
        QTest::keySequence(Target, Keys);
    }

    int ActiveTab() const
    {
        return D.Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"))->currentIndex();
    }

    // A project as an engineer builds it: cycles "Утро" (Ф1 20, Ф2 30, Ф3 10)
    // and "Вечер" (Ф1 40), day plans "Будни" (06:30 Утро, 20:00 Вечер) and
    // "Выходные" (08:00 Вечер), week plan "Обычная" (Будни Monday to Friday,
    // Выходные on the weekend), year entry 1 January; saved dated 0.
    QString SaveFixture()
    {
        TSemaphoreObject P;
        TCycle *Morning = P.NewCycle();
        Morning->SetName("Утро");
        for (auto [No, Duration] : {std::pair{1, 20}, {2, 30}, {3, 10}})
            Morning->AddPhaseEntry(uint8_t(No), uint8_t(Duration));
        TCycle *Evening = P.NewCycle();
        Evening->SetName("Вечер");
        Evening->AddPhaseEntry(1, 40);
        TDayPlan *Work = P.NewDayPlan();
        Work->SetName("Будни");
        Work->AddEntry(Morning, TTimeOfDay::Encode(6, 30));
        Work->AddEntry(Evening, TTimeOfDay::Encode(20, 0));
        TDayPlan *Rest = P.NewDayPlan();
        Rest->SetName("Выходные");
        Rest->AddEntry(Evening, TTimeOfDay::Encode(8, 0));
        TWeekPlan *Week = P.NewWeekPlan();
        Week->SetName("Обычная");
        for (int Day = 0; Day < DaysInWeek; ++Day)
            Week->SetDay(Day, Day < 5 ? Work : Rest);
        P.YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
        const QString FileName = Path(QStringLiteral("session.ypp"));
        SaveProject(P, QFile::encodeName(FileName).toStdString(), 0);
        return FileName;
    }

    void OpenFixture()
    {
        D.Form->LoadProject(SaveFixture());
        Document().SetClock([] { return std::time_t(0); });
    }

    std::string Bytes() const { return ProjectToXml(Project(), 0); }

    static QByteArray FileBytes(const QString &FileName)
    {
        QFile File(FileName);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    // The five item commands hold the states their rules give for the focused row now.
    bool ItemCommandsRight()
    {
        const char *const Names[] = {"actAddItem", "actCloneItem", "actDeleteItem",
                                     "actAddSubItem", "actDeleteSubItem"};
        const auto Expected = [&](int Command) {
            const TPage *Page = D.Form->Pages()[static_cast<std::size_t>(ActiveTab())];
            return Page->CommandState(TItemCommand(Command)).Enabled;
        };
        // The idle update comes once the event loop is free, later on a busy machine.
        QTest::qWait(20);
        (void)QTest::qWaitFor([&] {
            for (int Command = 0; Command < 5; ++Command)
                if (D.Action(Names[Command])->isEnabled() != Expected(Command))
                    return false;
            return true;
        });
        [&] {
            for (int Command = 0; Command < 5; ++Command)
                QCOMPARE(D.Action(Names[Command])->isEnabled(), Expected(Command));
        }();
        return !QTest::currentTestFailed();
    }

private slots:
    void initTestCase() { TPageDriver::SetUpEnvironment(FDir); }
    void init() { D.Open(0, "vtCycles", true); }
    void cleanup() { D.Close(); }

    // Greyed with nothing to do; the next step's text in the hint; the keys.
    void actionsFollowTheStack()
    {
        QAction *Undo = D.Action("actUndo");
        QAction *Redo = D.Action("actRedo");
        QCOMPARE(Undo->text(), QStringLiteral("От&менить"));
        QCOMPARE(Redo->text(), QStringLiteral("Пов&торить"));
        QCOMPARE(Undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Redo->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
        QVERIFY(!Undo->isEnabled());
        QVERIFY(!Redo->isEnabled());
        QCOMPARE(Undo->toolTip(), QStringLiteral("Отменить"));

        TCycle *Cycle = Document().NewCycle();
        Document().RenameCycle(Cycle, "Утро");
        QVERIFY(Undo->isEnabled());
        const QString Renamed = QStringLiteral("переименование рабочего цикла «Цикл 1» в «Утро»");
        QCOMPARE(Undo->toolTip(), QStringLiteral("Отменить: ") + Renamed);
        QCOMPARE(Undo->statusTip(), Undo->toolTip());

        D.Tree->setFocus();
        Keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Cycle->Name(), std::string("Цикл 1"));
        QCOMPARE(D.Form->statusBar()->currentMessage(), QStringLiteral("Отменено: ") + Renamed);
        QVERIFY(Redo->isEnabled());
        QCOMPARE(Redo->toolTip(), QStringLiteral("Повторить: ") + Renamed);
        Keys(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(Cycle->Name(), std::string("Утро"));
        QVERIFY(!Redo->isEnabled());
        Keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        Keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(Cycle->Name(), std::string("Утро"));
        Keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        Keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Project().CycleCount(), 3);
        QVERIFY(!Undo->isEnabled());
        QCOMPARE(Undo->toolTip(), QStringLiteral("Отменить"));
    }

    // On the tool bar after the export and print buttons; at the top of the context
    // menu's item part, after its last project command.
    void actionsStandAfterExport()
    {
        const auto After = [&](const QList<QAction *> &Actions, const char *Last) {
            QList<QAction *> Following;
            for (qsizetype I = Actions.indexOf(D.Action(Last)) + 1;
                 I < Actions.size() && Following.size() < 3; ++I)
                if (!Actions[I]->isSeparator())
                    Following << Actions[I];
            return Following;
        };
        const QList<QAction *> Expected{D.Action("actUndo"), D.Action("actRedo"),
                                        D.Action("actAddItem")};
        QCOMPARE(After(D.Form->findChild<QToolBar *>(QStringLiteral("tbMain"))->actions(),
                       "actPrint"),
                 Expected);
        // The menu's item entries mirror the commands (a command hidden from the
        // tool bar keeps its entry).
        QCOMPARE(After(D.Form->findChild<QMenu *>(QStringLiteral("popupContext"))->actions(),
                       "actProjectProperties"),
                 (QList<QAction *>{D.Action("actUndo"), D.Action("actRedo"),
                                   D.Action("miAddItem")}));
    }

    // Unsaved means away from the state saved or loaded; export changes
    // neither; New and Open start with an empty stack.
    void modifiedFlagFollowsTheStack()
    {
        OpenFixture();
        const QString FileName = D.Form->Caption();
        QVERIFY(!Document().Modified());
        Document().RenameCycle(Project().GetCycle(3), "Рассвет");
        Document().SetCycleOffset(Project().GetCycle(3), 5);
        QVERIFY(Document().Modified());
        Document().Undo();
        Document().Undo();
        QVERIFY(!Document().Modified());
        QCOMPARE(D.Form->Caption(), FileName);
        QVERIFY(D.Form->close()); // no question: nothing unsaved
        D.Form->show();

        Document().Redo();
        D.Press("actSave");
        QVERIFY(!Document().Modified());
        Document().Undo();
        QVERIFY(Document().Modified());
        Document().Redo();
        QVERIFY(!Document().Modified());
        Document().Redo();
        QVERIFY(Document().Modified());

        D.Prompts.FileNames << Path(QStringLiteral("session.yp1"));
        D.Press("actExportFlash");
        QVERIFY(Document().Modified());
        QCOMPARE(Document().UndoStack().index(), 2);

        D.Prompts.Answers << TAnswer::No;
        D.Press("actNew");
        QVERIFY(!D.Action("actUndo")->isEnabled());
        QVERIFY(!D.Action("actRedo")->isEnabled());
        Document().NewCycle();
        D.Prompts.Answers << TAnswer::No;
        D.Form->LoadProject(FileName);
        QCOMPARE(Document().UndoStack().count(), 0);
        QVERIFY(!Document().Modified());
    }

    // An open editor goes without storing when the stack moves.
    void undoCancelsAnOpenEditor()
    {
        D.Press("actAddItem");
        auto *Edit = D.Editor<QLineEdit>();
        QVERIFY(Edit);
        QTRY_VERIFY(Edit->hasFocus());
        Edit->selectAll();
        TPageDriver::TypeText(Edit, QStringLiteral("Север"));
        D.Press("actUndo");
        QVERIFY(!D.Tree->IsEditing());
        QCOMPARE(Project().CycleCount(), 3);
        QCOMPARE(D.Tree->RootNodeCount(), 0);
        QCOMPARE(D.Action("actRedo")->toolTip(),
                 QStringLiteral("Повторить: создание рабочего цикла «Цикл 1»"));
        D.Press("actRedo");
        QCOMPARE(Project().GetCycle(3)->Name(), std::string("Цикл 1"));
    }

    // The page of what an undo changed comes to the front, its row focused.
    void undoShowsWhatItChanged()
    {
        OpenFixture();
        TVirtualNode *Phase = D.Row(0, 1);
        D.ClickCell(Phase, 2);
        D.TypeNumber(QStringLiteral("25"));
        QCOMPARE(int(Project().GetCycle(3)->DurationAt(1)), 25);
        D.ShowTab(3, "vtYearPlan");
        D.Press("actUndo");
        QCOMPARE(ActiveTab(), 0);
        QCOMPARE(int(Project().GetCycle(3)->DurationAt(1)), 30);
        QCOMPARE(D.Form->CyclesPage().View()->FocusedNode(), Phase);
        QCOMPARE(D.Form->statusBar()->currentMessage(),
                 QStringLiteral("Отменено: изменение длительности фазы Ф2 цикла «Утро»"));
    }

    // The undo's message gives way at once to a newer report (a save, a
    // refusal's reason); opening another file clears the report of the last.
    void newerReportReplacesTheUndoMessage()
    {
        OpenFixture();
        const QString FileName = D.Form->Caption();
        auto *Report = D.Form->statusBar()->findChild<QLabel *>(QStringLiteral("StatusReport"));
        const auto Undone = [&] {
            Document().SetCycleOffset(Project().GetCycle(3), 5);
            D.Press("actUndo");
            QVERIFY(!D.Form->statusBar()->currentMessage().isEmpty());
        };
        Undone();
        D.Press("actSave");
        QCOMPARE(D.Form->statusBar()->currentMessage(), QString());
        Report = D.Form->statusBar()->findChild<QLabel *>(QStringLiteral("StatusReport"));
        QVERIFY(Report && Report->isVisible());
        QCOMPARE(ShownReport(D.Form.get()), QStringLiteral("Проект сохранён в «%1»").arg(FileName));

        Undone();
        RefuseInput(D.Form.get(), QStringLiteral("время 06:30 уже занято"));
        QCOMPARE(D.Form->statusBar()->currentMessage(), QString());
        QVERIFY(Report->isVisible());
        QCOMPARE(ShownReport(D.Form.get()), QStringLiteral("время 06:30 уже занято"));

        D.Form->LoadProject(FileName);
        QCOMPARE(ShownReport(D.Form.get()), QString());
        D.Prompts.Beeps = 0;
    }

    // Rename a cycle, change a duration, add and delete a switch point, set a
    // week day, drag a phase, Ctrl-drag a week plan: each undone in turn with
    // the rows, padlocks and buttons right, redone, undone again; saving then
    // writes the very file the session began with.
    void sessionUndoneEndsInTheOriginalFile()
    {
        OpenFixture();
        const QString FileName = D.Form->Caption();
        const QByteArray Original = FileBytes(FileName);
        QCOMPARE(QByteArray::fromStdString(Bytes()), Original);
        std::vector<std::string> States{Bytes()};
        const auto Done = [&] {
            QVERIFY(PagesInStep(*D.Form));
            States.push_back(Bytes());
            QCOMPARE(Document().UndoStack().index(), int(States.size()) - 1);
        };

        // Cycles: rename "Утро", Ф2 to 25 s, Ф1 dragged onto Ф3.
        D.ClickCell(D.Row(0), 1);
        auto *Edit = D.Editor<QLineEdit>();
        QVERIFY(Edit);
        QTRY_VERIFY(Edit->hasFocus());
        Edit->selectAll();
        TPageDriver::TypeText(Edit, QStringLiteral("Рассвет"));
        QTest::keyClick(Edit, Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
        Done();
        D.ClickCell(D.Row(0, 1), 2);
        D.TypeNumber(QStringLiteral("25"));
        Done();
        D.Tree->SetFocusedNode(D.Row(0, 0));
        QVERIFY(DragFocusedTo(D.Tree, D.Row(0, 2), false));
        Done();

        // Day plans: a switch point after 06:30 of "Будни", then deleted.
        D.ShowTab(1, "vtDayPlans");
        D.ClickCell(D.Row(0, 0), 0);
        QTRY_VERIFY(D.Tree->IsEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!D.Tree->IsEditing());
        D.AddSubItem(QStringLiteral("Вечер"));
        QTRY_VERIFY(D.Tree->IsEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(Project().GetDayPlan(0)->Count(), 3);
        Done();
        D.Press("actDeleteSubItem");
        QCOMPARE(Project().GetDayPlan(0)->Count(), 2);
        Done();

        // Week plans: Sunday to "Будни", then a Ctrl-dragged copy.
        D.ShowTab(2, "vtWeekPlans");
        D.ClickCell(D.Row(0, 6), 2);
        QVERIFY(TPageDriver::Choose(QStringLiteral("Будни")));
        QTRY_VERIFY(!TPageDriver::Popup());
        Done();
        D.Tree->SetFocusedNode(D.Row(0));
        QVERIFY(DragFocusedTo(D.Tree, nullptr, true));
        QTRY_VERIFY(D.Tree->IsEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(Project().WeekPlanCount(), 2);
        Done();

        const int Steps = int(States.size()) - 1;
        QCOMPARE(Steps, 7);
        for (int Step = Steps; Step > 0; --Step) {
            QVERIFY(D.Action("actUndo")->isEnabled());
            Keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
            QCOMPARE(Bytes(), States[size_t(Step - 1)]);
            QVERIFY(PagesInStep(*D.Form));
            QVERIFY(ItemCommandsRight());
            QVERIFY(D.Action("actRedo")->isEnabled());
        }
        QVERIFY(!D.Action("actUndo")->isEnabled());
        QVERIFY(!Document().Modified());
        for (int Step = 1; Step <= Steps; ++Step) {
            Keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
            QCOMPARE(Bytes(), States[size_t(Step)]);
            QVERIFY(PagesInStep(*D.Form));
            QVERIFY(ItemCommandsRight());
        }
        QVERIFY(!D.Action("actRedo")->isEnabled());
        while (D.Action("actUndo")->isEnabled())
            Keys(QKeySequence(Qt::CTRL | Qt::Key_Z));

        QVERIFY(QFile::remove(FileName));
        D.Press("actSave");
        QCOMPARE(FileBytes(FileName), Original);
    }
};

QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
