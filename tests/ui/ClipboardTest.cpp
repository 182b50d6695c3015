// Copy and paste through the system clipboard between two windows with two
// projects: copied objects bring what they refer to, which the other project
// reuses where it has an equal; a table of text goes into a day plan; what
// cannot go in is refused with its reason and changes nothing.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/ClipboardCommands.h"
#include "ui/MainForm.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/tree/VirtualTree.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// «Утро» (Ф1 20, Ф2 30) used by «Будни» at 06:30, «Будни» on Monday of «Неделя».
std::unique_ptr<TSemaphoreObject> Source()
{
    // SetModified(false) makes the project start out unmodified after it is built.
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Morning = P->NewCycle();
    Morning->SetName("Утро");
    Morning->AddPhaseEntry(1, 20);
    Morning->AddPhaseEntry(2, 30);
    TDayPlan *Plan = P->NewDayPlan();
    Plan->SetName("Будни");
    Plan->AddEntry(Morning, TTimeOfDay::Encode(6, 30));
    TWeekPlan *Week = P->NewWeekPlan();
    Week->SetName("Неделя");
    Week->SetDay(0, Plan);
    P->SetModified(false);
    return P;
}

// «Пик», equal to «Утро», and an empty day plan «Ночь».
std::unique_ptr<TSemaphoreObject> Target()
{
    // «Пик» has the same phases as «Утро» under another name, yet the week-plan test expects the
    // paste to take «Пик», so the name does not decide equality.
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Peak = P->NewCycle();
    Peak->SetName("Пик");
    Peak->AddPhaseEntry(1, 20);
    Peak->AddPhaseEntry(2, 30);
    P->NewDayPlan()->SetName("Ночь");
    P->SetModified(false);
    return P;
}

// Finds the action by object name. A missing action records a failure, but QVERIFY2 returns only
// from this helper, so the calling test goes on.
void Trigger(TMainForm &Form, const char *Name)
{
    auto *Action = Form.findChild<QAction *>(QString::fromLatin1(Name));
    QVERIFY2(Action, Name);
    Action->trigger();
}

// The tests use tab 1 with the day plans page and tab 2 with the week plans page.
void ShowTab(TMainForm &Form, int Tab)
{
    Form.findChild<QTabWidget *>(QStringLiteral("pgcPages"))->setCurrentIndex(Tab);
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private:
    // FDir serves as the scratch home for the whole run. The tests read refusals from
    // FPrompts.Errors, and FFrom and FTo are the two windows being copied between.
    QTemporaryDir FDir;
    TTestPrompts FPrompts;
    std::unique_ptr<TMainForm> FFrom, FTo;

private slots:
    void initTestCase() { QVERIFY(UseScratchHome(FDir)); }

    // Every test gets two fresh windows with fresh projects. Only FTo, shown last, is waited for.
    void init()
    {
        FFrom = std::make_unique<TMainForm>();
        FTo = std::make_unique<TMainForm>();
        FFrom->Document().Reset(Source());
        FTo->Document().Reset(Target());
        FFrom->show();
        FTo->show();
        QVERIFY(QTest::qWaitForWindowExposed(FTo.get()));
        // Cleared so that each test counts only its own errors.
        FPrompts.Errors.clear();
    }

    // Destroying both windows keeps state from passing between tests.
    void cleanup()
    {
        FFrom.reset();
        FTo.reset();
    }

    void weekPlanGoesToTheOtherWindowWithAllBelow()
    {
        ShowTab(*FFrom, 2);
        QVERIFY(FFrom->WeekPlansPage().FocusItem(0));
        FFrom->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FFrom.get()));
        // Ctrl+C on the tree copies the row's objects, not the cell's text.
        QTest::keyClick(FFrom->WeekPlansPage().View(), Qt::Key_C, Qt::ControlModifier);
        // The clipboard carries both the program's own format and a text table with one line per
        // day: Monday names «Будни», while Tuesday's plan cell is empty.
        const QMimeData *Data = QApplication::clipboard()->mimeData();
        QVERIFY(Data->hasFormat(TClipboardCommands::MimeType));
        QVERIFY2(Data->text().startsWith(QStringLiteral("Пн\tБудни\nВт\t\n")), qPrintable(Data->text()));

        // This XML snapshot must come back exactly after the single undo.
        const std::string Before = ProjectToXml(FTo->Project(), 0);
        ShowTab(*FTo, 2);
        Trigger(*FTo, "actPaste");
        QVERIFY2(FPrompts.Errors.isEmpty(), qPrintable(FPrompts.Errors.join('\n')));
        const TSemaphoreObject &P = FTo->Project();
        QCOMPARE(P.CycleCount(), 4); // «Пик» serves for «Утро»
        QCOMPARE(P.DayPlanCount(), 2);
        QCOMPARE(P.GetWeekPlan(0)->Name(), std::string("Неделя"));
        // Monday's plan now starts with «Пик», which is cycle 3, rather than a copy of «Утро».
        QCOMPARE(P.GetWeekPlan(0)->GetDay(0)->CycleAt(0), P.GetCycle(3));
        QCOMPARE(FTo->statusBar()->currentMessage(),
                 QStringLiteral("Вставлено: «Будни», «Неделя»; взяты имеющиеся: «Пик»"));
        // One paste is one undo step, even though it adds a day plan and a week plan.
        QCOMPARE(FTo->Document().UndoStack().count(), 1);
        FTo->Document().Undo();
        QCOMPARE(ProjectToXml(P, 0), Before);
    }

    void tableOfTextGoesIntoTheFocusedDayPlan()
    {
        // The text uses CRLF line ends, with rows of "time\tcycle". Two lines pasted into the
        // empty «Ночь» give two entries, the second at 18:00.
        ShowTab(*FTo, 1);
        QVERIFY(FTo->DayPlansPage().FocusItem(0));
        QApplication::clipboard()->setText(QStringLiteral("06:30\tПик\r\n18:00\tЖМ\r\n"));
        Trigger(*FTo, "actPaste");
        QVERIFY2(FPrompts.Errors.isEmpty(), qPrintable(FPrompts.Errors.join('\n')));
        const TDayPlan &Plan = *FTo->Project().GetDayPlan(0);
        QCOMPARE(Plan.Count(), 2);
        QCOMPARE(Plan.TimeAt(1), TTimeOfDay::Encode(18, 0));
        QCOMPARE(FTo->Document().UndoStack().count(), 1);
    }

    void badContentIsRefusedWithItsReason_data()
    {
        // An empty Xml means the clipboard carries text only. Reason is a part of the single error
        // message that is expected.
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QByteArray>("Xml");
        QTest::addColumn<QString>("Reason");
        QTest::newRow("bad line") << QStringLiteral("06:30\tПик\n25:00\tПик") << QByteArray()
                                  << QStringLiteral("Строка 2: время «25:00»");
        QTest::newRow("foreign xml")
            << QString() << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
            << QStringLiteral("корневой элемент svg");
        QTest::newRow("damaged") << QString() << QByteArray("<Project Fragment=\"Cycles\"><Cyc")
                                 << QStringLiteral("не является правильным XML-документом");
        QTest::newRow("reference that does not resolve")
            << QString()
            << QByteArray("<Project Fragment=\"DayPlans\"><DayPlanList><DayPlan Description=\"D\">"
                          "<ItemList><Item Hour=\"1\" Minute=\"0\" Cycle=\"9\"/></ItemList>"
                          "</DayPlan></DayPlanList></Project>")
            << QStringLiteral("цикла с таким номером нет");
    }

    void badContentIsRefusedWithItsReason()
    {
        QFETCH(QString, Text);
        QFETCH(QByteArray, Xml);
        QFETCH(QString, Reason);
        ShowTab(*FTo, 1);
        QVERIFY(FTo->DayPlansPage().FocusItem(0));
        // setMimeData hands Data to the clipboard. A valid text line is always present, so in the
        // XML cases the refusal can only come from the XML, which the paste reads in preference to
        // the text.
        auto *Data = new QMimeData;
        if (!Xml.isEmpty())
            Data->setData(TClipboardCommands::MimeType, Xml);
        Data->setText(Text.isEmpty() ? QStringLiteral("06:30\tПик") : Text);
        QApplication::clipboard()->setMimeData(Data);
        const std::string Before = ProjectToXml(FTo->Project(), 0);
        Trigger(*FTo, "actPaste");
        // Exactly one error is expected, and with an unchanged project and an empty undo stack a
        // refused paste leaves no trace.
        QCOMPARE(FPrompts.Errors.size(), 1);
        QVERIFY2(FPrompts.Errors.front().contains(Reason), qPrintable(FPrompts.Errors.front()));
        FPrompts.Errors.clear();
        QCOMPARE(ProjectToXml(FTo->Project(), 0), Before);
        QCOMPARE(FTo->Document().UndoStack().count(), 0);
    }
};

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
