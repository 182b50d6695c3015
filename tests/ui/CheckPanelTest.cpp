// The «Проверка» panel and the capacity meter follow the project through the
// document alone; a finding leads to its row; a refused export opens the panel
// at its first error.

#include "PageDriver.h"

#include "document/ProjectDocument.h"
#include "files/ImageLimits.h"
#include "files/ProjectFile.h"
#include "ui/check/CheckPanel.h"
#include "ui/check/LiveCheck.h"

#include <QDockWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeView>

#include <functional>

namespace {

TTimeOfDay At(int Hour, int Minute) { return TTimeOfDay::Encode(Hour, Minute); }

// Nothing to say about it: cycle «Основной» (Ф1 30, Ф2 30) at position 3, day
// plan «Будни» (00:00 «Основной») on every day of «Неделя», an entry on 1 January.
struct TClean {
    std::unique_ptr<TSemaphoreObject> P = std::make_unique<TSemaphoreObject>();
    TCycle *Main = P->NewCycle();
    TDayPlan *Workday = P->NewDayPlan();
    TWeekPlan *Week = P->NewWeekPlan();

    TClean()
    {
        Main->SetName("Основной");
        Main->AddPhase(1)->SetDuration(30);
        Main->AddPhase(2)->SetDuration(30);
        Workday->SetName("Будни");
        Workday->AddItem(Main, At(0, 0));
        Week->SetName("Неделя");
        for (int Day = 0; Day < DaysInWeek; ++Day)
            Week->SetDay(Day, Workday);
        P->YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    }
};

// A double-click as a widget gets it from a window system: press, release, then
// the second press as a double-click, release (QTest::mouseDClick leaves out
// the first release).
void DoubleClick(QWidget *Widget, QPoint At)
{
    QTest::mouseClick(Widget, Qt::LeftButton, {}, At);
    QMouseEvent Second(QEvent::MouseButtonDblClick, At, Widget->mapToGlobal(At), Qt::LeftButton,
                       Qt::LeftButton, {});
    QApplication::sendEvent(Widget, &Second);
    QTest::mouseRelease(Widget, Qt::LeftButton, {}, At);
}

} // namespace

class CheckPanelTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TPageDriver D;

    TProjectDocument &Document() const { return D.Form->Document(); }
    QTreeView *List() const { return D.Form->CheckPanel().List(); }
    QAction *CheckAction() const { return D.Action("actCheck"); }

    // "place: message" of every line.
    QStringList Lines() const
    {
        QStringList Result;
        const QAbstractItemModel *Model = List()->model();
        for (int Row = 0; Row < Model->rowCount(); ++Row) {
            const QString Place = Model->index(Row, 0).data().toString();
            const QString Message = Model->index(Row, 1).data().toString();
            Result << Place + (Message.isEmpty() ? "" : ": " + Message);
        }
        return Result;
    }

    int LineOf(const QString &Text) const
    {
        const QStringList All = Lines();
        for (int Row = 0; Row < All.size(); ++Row)
            if (All[Row].contains(Text))
                return Row;
        return -1;
    }

    QLabel *Meter() const { return D.Form->findChild<QLabel *>(QStringLiteral("lblCapacity")); }

private slots:
    void initTestCase() { TPageDriver::SetUpEnvironment(FDir); }
    void init() { D.Open(0, "vtCycles"); }
    void cleanup() { D.Close(); }

    // Each edit is checked once its burst is over, one check for the burst; the
    // undo of the mend brings the line back.
    void mendingAFaultRemovesItsLine()
    {
        D.Form->CheckPanel().show();
        TClean C;
        TCycle *Empty = C.P->NewCycle();
        Empty->SetName("Пустой");
        C.Workday->AddItem(Empty, At(12, 0));
        Document().Reset(std::move(C.P));
        const QString Fault = QStringLiteral("раб. цикл 2: Раб. цикл Пустой - не определено ни "
                                             "одной фазы!");
        QTRY_VERIFY(Lines().contains(Fault));
        QCOMPARE(Meter()->text(), QStringLiteral("образ: —"));

        QSignalSpy Checked(&D.Form->LiveCheck(), &TLiveCheck::checked);
        Document().AddPhase(Empty, 0, 3);
        Document().SetPhaseDuration(Empty, 0, 40);
        Document().AddPhase(Empty, 1, 4);
        QCOMPARE(Checked.count(), 0);
        QTRY_COMPARE(Checked.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(Checked.count(), 1);
        QVERIFY(!Lines().contains(Fault));
        QCOMPARE(Lines(), QStringList{QStringLiteral("замечаний нет")});
        QVERIFY(Meter()->text().startsWith(QStringLiteral("образ: ")));
        QVERIFY(Meter()->text().endsWith(QStringLiteral(" из 65 535 байт")));

        for (int Step = 0; Step < 3; ++Step)
            Document().Undo();
        QTRY_VERIFY(Lines().contains(Fault));
        QCOMPARE(Checked.count(), 2);
    }

    // A hidden panel lists nothing while the edits go on (its hundreds of lines
    // would cost more than the check); shown, it lists the last check at once.
    // The capacity meter, always in view, follows every check.
    void hiddenPanelFillsOnceShown()
    {
        QVERIFY(!D.Form->CheckPanel().isVisible());
        TClean C;
        TCycle *Empty = C.P->NewCycle();
        Empty->SetName("Пустой");
        C.Workday->AddItem(Empty, At(12, 0));
        Document().Reset(std::move(C.P));
        QSignalSpy Checked(&D.Form->LiveCheck(), &TLiveCheck::checked);
        QTRY_COMPARE(Checked.count(), 1);
        QCOMPARE(Meter()->text(), QStringLiteral("образ: —"));
        const QString Fault = QStringLiteral("раб. цикл 2: Раб. цикл Пустой - не определено ни "
                                             "одной фазы!");
        QVERIFY(!Lines().contains(Fault));

        D.Form->CheckPanel().show();
        QVERIFY(Lines().contains(Fault));
    }

    // The line of each kind of object leads to its page and row, the item in it
    // where the finding names one; double-click and Enter alike.
    void activatingAFindingFocusesItsRow_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<bool>("Enter");
        QTest::addColumn<QString>("Tree");
        QTest::addColumn<int>("Row");
        QTest::addColumn<int>("Entry");
        // «Двойной» is the fifth cycle, the second the page shows.
        QTest::newRow("phase") << "фаза Ф1 повторяется подряд" << false << "vtCycles" << 1 << 1;
        QTest::newRow("cycle") << "Раб. цикл Пустой - не определено" << true << "vtCycles" << 2
                               << -1;
        QTest::newRow("switch point")
            << "несколько переключений в 22:00" << false << "vtDayPlans" << 0 << 1;
        QTest::newRow("week day") << "суббота: «[Нет]»" << true << "vtWeekPlans" << 0 << 5;
        QTest::newRow("year entry")
            << "несколько записей на 01 марта" << false << "vtYearPlan" << 1 << -1;
    }

    void activatingAFindingFocusesItsRow()
    {
        QFETCH(QString, Text);
        QFETCH(bool, Enter);
        QFETCH(QString, Tree);
        QFETCH(int, Row);
        QFETCH(int, Entry);
        TClean C;
        TCycle *Double = C.P->NewCycle();
        Double->SetName("Двойной");
        Double->AddPhase(2)->SetDuration(20);
        Double->AddPhase(1)->SetDuration(20);
        Double->AddPhase(1)->SetDuration(20);
        TCycle *Empty = C.P->NewCycle();
        Empty->SetName("Пустой");
        C.Workday->AddItem(Double, At(22, 0));
        C.Workday->AddItem(Empty, At(22, 0));
        C.Week->SetDay(5, nullptr);
        C.P->YearPlan()->AddItem(C.Week, TPlanDate::Encode(3, 1));
        C.P->YearPlan()->AddItem(C.Week, TPlanDate::Encode(3, 1));
        Document().Reset(std::move(C.P));
        D.Form->CheckPanel().show();
        QTRY_VERIFY(List()->isVisible());

        QTRY_VERIFY2(LineOf(Text) >= 0, qPrintable(Lines().join('\n')));
        const int Line = LineOf(Text);
        const QModelIndex Item = List()->model()->index(Line, 0);
        List()->scrollTo(Item);
        if (Enter) {
            List()->setCurrentIndex(Item);
            List()->setFocus();
            QTest::keyClick(List(), Qt::Key_Return);
        } else {
            const QPoint At = List()->visualRect(Item).center();
            DoubleClick(List()->viewport(), At);
        }

        auto *View = D.Form->findChild<TVirtualTree *>(Tree);
        QTRY_VERIFY(View->isVisible());
        TVirtualNode *Expected = View->Child(nullptr, Row);
        if (Entry >= 0)
            Expected = View->Child(Expected, Entry);
        QVERIFY(Expected);
        QCOMPARE(View->FocusedNode(), Expected);
        QTRY_VERIFY(View->hasFocus());
    }

    // A file whose numbers the reader changed opens with a warning for each;
    // the mend of the value ends its warning, and the next file read starts
    // with its own record.
    void valueChangedByReadingIsListedUntilMended()
    {
        const QString Wrapped = FDir.filePath(QStringLiteral("wrapped.ypp"));
        QFile File(Wrapped);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write("<?xml version='1.0' encoding='UTF-8'?>\n<Project><CycleList>\n"
                   "<Cycle Description='Утро' Offset='0'><PhaseList>\n"
                   "<Phase PhaseNo='1' Duration='256'/>\n"
                   "</PhaseList></Cycle></CycleList></Project>\n");
        File.close();
        D.Form->CheckPanel().show();
        D.Form->LoadProject(Wrapped);
        const QString Warning =
            QStringLiteral("раб. цикл 1, фаза 1: Раб. цикл Утро - длительность 256 прочитана как "
                           "0 (строка 4): файл хранит её в 8 битах (0…255)");
        QTRY_VERIFY2(Lines().contains(Warning), qPrintable(Lines().join('\n')));

        Document().SetPhaseDuration(Document().Project().GetCycle(3), 0, 20);
        QTRY_VERIFY(LineOf(QStringLiteral("прочитана как")) < 0);
        Document().Undo();
        QTRY_VERIFY(Lines().contains(Warning));

        TClean C;
        const QString Clean = FDir.filePath(QStringLiteral("clean.ypp"));
        SaveProject(*C.P, Clean.toStdString());
        D.Form->LoadProject(Clean);
        QTRY_COMPARE(Lines(), QStringList{QStringLiteral("замечаний нет")});
    }

    void refusedExportOpensThePanelAtTheFirstError()
    {
        TClean C;
        C.Week->SetDay(6, C.P->NewDayPlan());
        C.Workday->AddItem(C.P->NewCycle(), At(12, 0));
        Document().Reset(std::move(C.P));
        QVERIFY(!D.Form->CheckPanel().isVisible());

        D.Action("actExportFlash")->trigger();

        // Refused before a name is asked for.
        QCOMPARE(D.Prompts.Dialogs, QStringList());
        const QStringList Refusal = D.Prompts.TakeErrors();
        QCOMPARE(Refusal.size(), 1);
        QTRY_VERIFY(D.Form->CheckPanel().isVisible());
        QVERIFY(CheckAction()->isChecked());
        const QModelIndex First = List()->currentIndex();
        QCOMPARE(First.row(), 0);
        QVERIFY(List()->selectionModel()->isRowSelected(0));
        QCOMPARE(First.siblingAtColumn(1).data().toString(), Refusal[0]);
        QVERIFY(!List()->visualRect(First).isEmpty());
        // The other errors are there too.
        QVERIFY(Lines().size() >= 2);
    }

    void meterText_data()
    {
        QTest::addColumn<std::function<void(TClean &)>>("Change");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Hint");
        QTest::addColumn<bool>("Red");
        using TChange = std::function<void(TClean &)>;
        // Header 8, year plan 5, «Неделя» packed to Monday 4, «Будни» 5, «Основной» 7, sum 1.
        QTest::newRow("clean") << TChange([](TClean &) {}) << "образ: 30 из 65 535 байт"
                               << "Размер прошивки, как её запишет экспорт" << false;
        QTest::newRow("refused") << TChange([](TClean &C) { C.P->YearPlan()->DeleteItem(0); })
                                 << "образ: —" << "Не определено ни одной записи годового плана!"
                                 << false;
        // 70 day plans of 255 switch points (1 021 bytes each), which only week plans
        // that no entry uses use, so they are in the image but not the week plans.
        QTest::newRow("over the limit")
            << TChange([](TClean &C) {
                   TCycle *Other = C.P->NewCycle();
                   Other->AddPhase(3)->SetDuration(20);
                   for (int Plan = 0; Plan < 70; ++Plan) {
                       TDayPlan *Day = C.P->NewDayPlan();
                       for (int Minute = 0; Minute < MaxImageEntries; ++Minute)
                           Day->AddItem(Minute % 2 ? Other : C.Main,
                                        TTimeOfDay::FromMinutes(Plan + Minute));
                       C.P->NewWeekPlan()->SetDay(0, Day);
                   }
               })
            << "образ: 71 505 из 65 535 байт"
            << "Размер прошивки (71505 байт) больше допустимого для флэш-памяти (65535 байт)!"
            << true;
    }

    void meterText()
    {
        QFETCH(std::function<void(TClean &)>, Change);
        QFETCH(QString, Text);
        TClean C;
        Change(C);
        Document().Reset(std::move(C.P));
        QTRY_COMPARE(Meter()->text(), Text);
        QTEST(Meter()->toolTip(), "Hint");
        const QColor Ink = Meter()->palette().color(QPalette::WindowText);
        QTEST(Ink == QColor(0xD3, 0x2F, 0x2F), "Red");
        QVERIFY(D.Form->statusBar()->isAncestorOf(Meter()));
    }

    // F7 shows and hides the panel, and the next window starts as the last one ended.
    void f7TogglesThePanelAndTheWindowRemembersIt()
    {
        QVERIFY(!D.Form->CheckPanel().isVisible());
        QVERIFY(!CheckAction()->isChecked());
        QTest::keyClick(D.Form.get(), Qt::Key_F7);
        QTRY_VERIFY(D.Form->CheckPanel().isVisible());
        QVERIFY(CheckAction()->isChecked());
        QTest::keyClick(D.Form.get(), Qt::Key_F7);
        QTRY_VERIFY(!D.Form->CheckPanel().isVisible());
        QVERIFY(!CheckAction()->isChecked());

        for (bool Shown : {true, false}) {
            D.Form->CheckPanel().setVisible(Shown);
            QCOMPARE(CheckAction()->isChecked(), Shown);
            D.Form.reset();
            auto Next = std::make_unique<TMainForm>();
            Next->show();
            QVERIFY(QTest::qWaitForWindowExposed(Next.get()));
            QCOMPARE(Next->CheckPanel().isVisible(), Shown);
            QCOMPARE(Next->findChild<QAction *>(QStringLiteral("actCheck"))->isChecked(), Shown);
            D.Form = std::move(Next);
        }
    }
};

QTEST_MAIN(CheckPanelTest)
#include "CheckPanelTest.moc"
