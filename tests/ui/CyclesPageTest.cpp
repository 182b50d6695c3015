// The cycles page in the real window: rows and texts from the model, the
// name, offset and duration editors, the phase-number pick-list, the page
// operations and dragging phases and cycles.

#include "PageDriver.h"

#include "model/SemObjs.h"
#include "ui/edits/qsSpinEdit.h"
#include "ui/pages/CyclesPage.h"

#include <QLineEdit>

class CyclesPageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TPageDriver D;

    TCyclesPage &Page() { return D.Form->CyclesPage(); }
    TSemaphoreObject &Project() { return D.Form->Project(); }

    // A cycle shown on the page, its phases numbered 1, 2, ... with these durations.
    TCycle *AddCycle(const QList<int> &Durations, int Offset = 0)
    {
        // Phase numbers run 1, 2, 3… in list order. Durations and the offset are cast to uint8_t,
        // so callers keep them within 0–255; every call here does. Cycles are appended after
        // whatever the project already holds.
        TCycle *Cycle = Project().NewCycle();
        Cycle->SetOffset(static_cast<uint8_t>(Offset));
        for (int Index = 0; Index < Durations.size(); ++Index)
            Cycle->AddPhase(static_cast<uint8_t>(Index + 1))
                ->SetDuration(static_cast<uint8_t>(Durations[Index]));
        // Passing false adds the row without opening the name editor. newCycleOpensItsNameEditor
        // passes true to get the editor.
        Page().AddCycleNode(Cycle, false);
        return Cycle;
    }

    // Gives a cycle's phases as their names in cycle order, for example "Ф1 Ф2 Ф3". Tests compare
    // this string after inserting, deleting or dragging phases.
    static QString PhaseOrder(const TCycle &Cycle)
    {
        QStringList Names;
        for (int Index = 0; Index < Cycle.PhaseCount(); ++Index)
            Names << QString::fromStdString(PhaseName(Cycle.GetPhase(Index)->PhaseNo()));
        return Names.join(' ');
    }

    // Every phase row stands where its phase stands in its cycle and shows
    // its position; the rows of the cycles are those of the page.
    void CheckRowsMatchModel()
    {
        // QVERIFY and QCOMPARE in this helper leave only the helper on failure. The failure is
        // still recorded for the calling test.
        for (int Top = 0; Top < D.Tree->RootNodeCount(); ++Top) {
            TVirtualNode *CycleRow = D.Row(Top);
            auto *Cycle = CycleRow->DataAs<TCycle>();
            QVERIFY(Cycle);
            QCOMPARE(D.Tree->ChildCount(CycleRow), Cycle->PhaseCount());
            for (int Sub = 0; Sub < Cycle->PhaseCount(); ++Sub) {
                QCOMPARE(D.Row(Top, Sub)->DataAs<TPhase>(), Cycle->GetPhase(Sub));
                // Column 0 holds the 1-based position, so every insertion or deletion must
                // renumber the rows after it.
                QCOMPARE(D.Text(D.Row(Top, Sub), 0), QString::number(Sub + 1));
            }
        }
    }

private slots:
    // Runs once for the whole test run, with a temporary directory that lives as long as the test
    // object.
    void initTestCase() { TPageDriver::SetUpEnvironment(FDir); }
    // Each test starts with a freshly opened cycles page. cleanup closes it again, so no cycle
    // carries over between tests.
    void init() { D.Open(0, "vtCycles", true); }
    void cleanup() { D.Close(); }

    void columns()
    {
        auto *Model = D.Tree->VirtualModel();
        QCOMPARE(Model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("#"));
        QCOMPARE(Model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Цикл/фаза"));
        QCOMPARE(Model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Смещ./Длит."));
        // The offset/duration column shows its whole header, whatever the font.
        QVERIFY(D.Tree->header()->sectionSize(0) >= 25);
        QVERIFY(D.Tree->header()->sectionSize(2) >= 80);
        for (int Column : {0, 2})
            QVERIFY2(D.Tree->header()->sectionSize(Column)
                         >= D.Tree->header()->sectionSizeHint(Column),
                     qPrintable(QString::number(Column)));
        QCOMPARE(D.Tree->MainColumn(), 1);
        AddCycle({5});
        // A phase row's duration cell is right-aligned, so the numbers line up.
        const QVariant Right = Model->IndexOf(D.Row(0, 0), 2).data(Qt::TextAlignmentRole);
        QVERIFY(Right.value<Qt::Alignment>() & Qt::AlignRight);
    }

    void newCycleOpensItsNameEditor_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<bool>("Escape");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<bool>("Modified");

        // Leading and trailing blanks are trimmed. A name of only blanks, like Escape, keeps the
        // default name and leaves the project unmodified.
        QTest::newRow("trimmed name") << "  Север  " << false << "Север" << true;
        QTest::newRow("blanks keep the name") << "   " << false << "Цикл 2" << false;
        QTest::newRow("Escape keeps the name") << "Юг" << true << "Цикл 2" << false;
    }

    void newCycleOpensItsNameEditor()
    {
        QFETCH(QString, Typed);
        QFETCH(bool, Escape);
        QFETCH(QString, Name);
        QFETCH(bool, Modified);

        // A first cycle makes the new one "Цикл 2". With no phases, its length and offset both
        // show as 0.
        AddCycle({4, 6});
        TCycle *Cycle = Project().NewCycle();
        Page().AddCycleNode(Cycle, true);
        TVirtualNode *Row = D.Row(1);
        QCOMPARE(D.Tree->RootNodeCount(), 2);
        QCOMPARE(D.Text(Row, 1), QStringLiteral("Цикл 2 (0 с)"));
        QCOMPARE(D.Text(Row, 2), QStringLiteral("[0 с]"));
        QCOMPARE(D.Tree->ChildCount(Row), 0);
        QCOMPARE(D.Tree->FocusedNode(), Row);
        auto *Edit = D.Editor<QLineEdit>();
        QVERIFY(Edit);
        QCOMPARE(Edit->text(), QStringLiteral("Цикл 2"));

        // Cleared after the editor opens, so Modified reflects only whether committing the name
        // changed anything.
        Project().SetModified(false);
        // Waits for focus because the typed text would otherwise not reach the editor.
        QTRY_VERIFY(Edit->hasFocus());
        Edit->selectAll();
        D.TypeText(Edit, Typed);
        QTest::keyClick(Edit, Escape ? Qt::Key_Escape : Qt::Key_Return);
        QTRY_VERIFY(!D.Tree->IsEditing());
        QCOMPARE(QString::fromStdString(Cycle->Name()), Name);
        QCOMPARE(Project().Modified(), Modified);
        QCOMPARE(D.Text(Row, 1), Name + QStringLiteral(" (0 с)"));
    }

    void addPhaseNode()
    {
        TCycle *Cycle = AddCycle({5, 6, 7});
        D.Tree->SetFocusedNode(D.Row(0));
        // With the cycle row focused, the new phase is appended as row 4. It gets duration 1 s and
        // its duration editor opens at once; cancelling the edit keeps the phase.
        Page().AddPhaseNode(3);
        TVirtualNode *Added = D.Row(0, 3);
        QVERIFY(Added);
        QCOMPARE(D.Tree->FocusedNode(), Added);
        QCOMPARE(D.Text(Added, 0), QStringLiteral("4"));
        QCOMPARE(D.Text(Added, 1), QStringLiteral("Ф3"));
        QCOMPARE(D.Text(Added, 2), QStringLiteral("1 с"));
        QCOMPARE(D.Tree->EditedNode(), Added);
        QCOMPARE(D.Tree->EditedColumn(), 2);
        QVERIFY(D.Editor<TqsSpinEdit>());
        QCOMPARE(D.Editor<TqsSpinEdit>()->Position(), 1);
        QVERIFY(D.Tree->CancelEditNode());

        // Behind the second of the first three phases: the old third moves to 4.
        D.Tree->SetFocusedNode(D.Row(0, 1));
        // With phase 2 focused, Ф5 is inserted right after it. The old Ф3 (7 s) moves to position
        // 4 and the earlier Ф3 stays last. The length becomes 5+6+5's 1 s+7+1 = 20 s.
        Page().AddPhaseNode(5);
        QVERIFY(D.Tree->CancelEditNode());
        QCOMPARE(PhaseOrder(*Cycle), QStringLiteral("Ф1 Ф2 Ф5 Ф3 Ф3"));
        QCOMPARE(D.Text(D.Row(0, 2), 1), QStringLiteral("Ф5"));
        QCOMPARE(D.Text(D.Row(0, 2), 0), QStringLiteral("3"));
        QCOMPARE(D.Text(D.Row(0, 3), 0), QStringLiteral("4"));
        QCOMPARE(D.Text(D.Row(0, 3), 2), QStringLiteral("7 с"));
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Цикл 1 (20 с)"));
        CheckRowsMatchModel();

        // A full cycle takes no further phase.
        Cycle->GetPhase(0)->SetDuration(static_cast<uint8_t>(5 + 255 - Cycle->Length()));
        QCOMPARE(Cycle->Length(), 255);
        Page().AddPhaseNode(1);
        QCOMPARE(Cycle->PhaseCount(), 5);
        QVERIFY(!D.Tree->IsEditing());
        CheckRowsMatchModel();
    }

    void spinEditors_data()
    {
        QTest::addColumn<QList<int>>("Durations");
        QTest::addColumn<int>("Sub"); // -1: the cycle row (offset)
        QTest::addColumn<int>("Max");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<int>("Stored");
        QTest::addColumn<QString>("Refused"); // the reason shown for a refused character

        // The phases {240, 10} leave 255−240 = 15 s for phase 2. Typing 20 is therefore clamped to
        // 15.
        QTest::newRow("duration up to what the cycle leaves")
            << QList<int>{240, 10} << 1 << 15 << "20" << 15 << "";
        QTest::newRow("duration at least 1") << QList<int>{5} << 0 << 255 << "0" << 1 << "";
        QTest::newRow("empty text keeps the duration")
            << QList<int>{5} << 0 << 255 << "" << 5 << "";
        // The cycle {200, 100} is already 300 s. Each phase's maximum is its current duration, so
        // phase 2 cannot grow past 100, while phase 1 may shrink from 200 to 150.
        QTest::newRow("too long a cycle: no phase grows")
            << QList<int>{200, 100} << 1 << 100 << "150" << 100 << "";
        QTest::newRow("too long a cycle: a phase may shrink")
            << QList<int>{200, 100} << 0 << 200 << "150" << 150 << "";
        // Even when the cycle is far too long, the minimum stays 1, so typing 0 stores 1.
        QTest::newRow("too long a cycle: never below 1")
            << QList<int>{255, 255} << 1 << 255 << "0" << 1 << "";
        // Sub −1 edits the cycle row's offset, with range 0–255. 300 is clamped to 255.
        QTest::newRow("offset") << QList<int>{5} << -1 << 255 << "42" << 42 << "";
        QTest::newRow("offset at most 255") << QList<int>{5} << -1 << 255 << "300" << 255 << "";
        // The letter is rejected with a shown report, and the digits around it still form 12.
        QTest::newRow("a letter is refused, with the reason")
            << QList<int>{5} << 0 << 255 << "1ж2" << 12
            << "Символ «ж» не может входить в число";
    }

    void spinEditors()
    {
        QFETCH(QList<int>, Durations);
        QFETCH(int, Sub);
        QFETCH(int, Max);
        QFETCH(QString, Typed);
        QFETCH(int, Stored);
        QFETCH(QString, Refused);

        // An offset of 7 gives the offset editor a known starting position.
        TCycle *Cycle = AddCycle(Durations, 7);
        TVirtualNode *Row = D.Row(0, Sub);
        D.ClickCell(Row, 2);
        auto *Spin = D.Editor<TqsSpinEdit>();
        QVERIFY(Spin);
        // An offset may be 0; a phase duration must be at least 1.
        QCOMPARE(Spin->Min(), Sub < 0 ? 0 : 1);
        QCOMPARE(Spin->Max(), Max);
        QCOMPARE(Spin->Suffix(), QStringLiteral(" с"));
        QCOMPARE(Spin->Position(), Sub < 0 ? 7 : Durations[Sub]);
        D.TypeNumber(Typed);
        if (!Refused.isEmpty())
            QCOMPARE(ShownReport(D.Form.get()), Refused);
        if (Sub < 0) {
            QCOMPARE(int(Cycle->Offset()), Stored);
            // The offset shows in brackets and a duration without them. This is how the two kinds
            // of row differ in column 2.
            QCOMPARE(D.Text(Row, 2), QStringLiteral("[%1 с]").arg(Stored));
        } else {
            QCOMPARE(int(Cycle->GetPhase(Sub)->Duration()), Stored);
            QCOMPARE(D.Text(Row, 2), QStringLiteral("%1 с").arg(Stored));
            // The cycle's row follows the new length.
            QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Цикл 1 (%1 с)").arg(Cycle->Length()));
        }
    }

    void phaseNumberPickList()
    {
        TCycle *Cycle = AddCycle({5, 6});
        // Cleared so the Modified check after the choice shows that picking a phase number marks
        // the project changed.
        Project().SetModified(false);
        TVirtualNode *Row = D.Row(0, 1);
        D.ClickCell(Row, 1);
        // Column 1 of a phase row opens the pick-list instead of an inline editor.
        QVERIFY(!D.Tree->IsEditing());
        QMenu *Menu = D.Popup();
        QVERIFY(Menu);
        QCOMPARE(Menu->objectName(), QStringLiteral("popupPickPhaseNo"));
        QStringList Expected;
        for (int PhaseNo = 1; PhaseNo <= 12; ++PhaseNo)
            Expected << QStringLiteral("Ф%1").arg(PhaseNo);
        QCOMPARE(D.Captions(Menu), Expected);
        // The menu must open at the cell's bottom-left corner, within 1 px across and 2 px down.
        const QRect Cell = D.Tree->GetDisplayRect(Row, 1);
        const QPoint Corner = D.Tree->viewport()->mapToGlobal(Cell.bottomLeft());
        QVERIFY(qAbs(Menu->x() - Corner.x()) <= 1);
        QVERIFY(qAbs(Menu->y() - Corner.y()) <= 2);

        QVERIFY(D.Choose(QStringLiteral("Ф7")));
        QTRY_VERIFY(!D.Popup());
        QCOMPARE(int(Cycle->GetPhase(1)->PhaseNo()), 7);
        QCOMPARE(D.Text(Row, 1), QStringLiteral("Ф7"));
        // The length stays 5+6 = 11 because only the phase number changed.
        QCOMPARE(Cycle->Length(), 11);
        QVERIFY(Project().Modified());

        // Closing without a choice changes nothing.
        D.ClickCell(Row, 1);
        QVERIFY(D.Popup());
        QTest::keyClick(D.Popup(), Qt::Key_Escape);
        QTRY_VERIFY(!D.Popup());
        QCOMPARE(int(Cycle->GetPhase(1)->PhaseNo()), 7);

        // Column 0 opens nothing, on a phase row or a cycle row.
        for (TVirtualNode *Clicked : {Row, D.Row(0)}) {
            D.ClickCell(Clicked, 0);
            QCOMPARE(D.Tree->FocusedColumn(), 0);
            QVERIFY(!D.Popup());
            QVERIFY(!D.Tree->IsEditing());
        }
    }

    // F2 and Enter on a cell ask what a click asks.
    void editKeysTakeTheSameDecision_data()
    {
        QTest::addColumn<int>("Key");
        QTest::newRow("F2") << int(Qt::Key_F2);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void editKeysTakeTheSameDecision()
    {
        QFETCH(int, Key);
        const auto Press = [&] {
            // Keypad Enter is sent with KeypadModifier so it arrives as the keypad key and not as
            // Return.
            QTest::keyClick(D.Tree, Qt::Key(Key),
                            Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
        AddCycle({5, 6});
        D.Tree->setFocus();
        D.Tree->SetFocusedNode(D.Row(0, 0));
        D.Tree->SetFocusedColumn(1);
        Press();
        QVERIFY(D.Popup());
        D.Popup()->close();
        // On a phase row, column 1 opens the pick-list and column 2 the duration spin editor. On
        // the cycle row, column 2 edits the offset and column 1 the name.
        D.Tree->SetFocusedColumn(2);
        Press();
        QVERIFY(D.Editor<TqsSpinEdit>());
        QVERIFY(D.Tree->CancelEditNode());
        D.Tree->SetFocusedNode(D.Row(0));
        Press();
        QVERIFY(D.Editor<TqsSpinEdit>());
        D.Tree->SetFocusedColumn(1);
        Press();
        QCOMPARE(D.Editor<QLineEdit>()->text(), QStringLiteral("Цикл 1"));
    }

    void dragPhases_data()
    {
        QTest::addColumn<int>("Dragged");   // phase row of the first cycle
        QTest::addColumn<int>("TargetTop"); // -1: empty space
        QTest::addColumn<int>("TargetSub"); // -1: the cycle row
        QTest::addColumn<bool>("Ctrl");
        QTest::addColumn<bool>("Accepted");
        QTest::addColumn<QString>("Order");

        // A dropped phase takes the target phase's position. Dropped on its own cycle row, it goes
        // first. Ctrl does not copy a phase. Any drop outside its own cycle is refused and the
        // order stays.
        QTest::newRow("1 onto 3") << 0 << 0 << 2 << false << true << "Ф2 Ф3 Ф1";
        QTest::newRow("3 onto 1") << 2 << 0 << 0 << false << true << "Ф3 Ф1 Ф2";
        QTest::newRow("2 onto 3") << 1 << 0 << 2 << false << true << "Ф1 Ф3 Ф2";
        QTest::newRow("onto itself") << 1 << 0 << 1 << false << true << "Ф1 Ф2 Ф3";
        QTest::newRow("onto its cycle: first") << 2 << 0 << -1 << false << true << "Ф3 Ф1 Ф2";
        QTest::newRow("with Ctrl still moves") << 0 << 0 << 2 << true << true << "Ф2 Ф3 Ф1";
        QTest::newRow("onto another cycle's phase") << 0 << 1 << 0 << false << false
                                                    << "Ф1 Ф2 Ф3";
        QTest::newRow("onto another cycle") << 0 << 1 << -1 << true << false << "Ф1 Ф2 Ф3";
        QTest::newRow("onto empty space") << 0 << -1 << -1 << false << false << "Ф1 Ф2 Ф3";
    }

    void dragPhases()
    {
        QFETCH(int, Dragged);
        QFETCH(int, TargetTop);
        QFETCH(int, TargetSub);
        QFETCH(bool, Ctrl);
        QFETCH(bool, Accepted);
        QFETCH(QString, Order);

        // A second cycle gives drops onto another cycle or its phase something to land on.
        TCycle *Cycle = AddCycle({1, 2, 3});
        AddCycle({4});
        TVirtualNode *Row = D.Row(0, Dragged);
        TPhase *Phase = Row->DataAs<TPhase>();
        D.Tree->SetFocusedNode(Row);
        TVirtualNode *Target = TargetTop < 0 ? nullptr : D.Row(TargetTop, TargetSub);
        // DragFocusedTo reports whether the drop was accepted, which the data row predicts.
        QCOMPARE(DragFocusedTo(D.Tree, Target, Ctrl), Accepted);
        QCOMPARE(PhaseOrder(*Cycle), Order);
        CheckRowsMatchModel();
        // The dragged node keeps focus and still carries the same phase, so rows move together
        // with their phases.
        QCOMPARE(D.Tree->FocusedNode(), Row);
        QCOMPARE(Row->DataAs<TPhase>(), Phase);
        QCOMPARE(D.Tree->RootNodeCount(), 2);
    }

    void dragCycles_data()
    {
        QTest::addColumn<int>("TargetTop"); // -1: empty space
        QTest::addColumn<int>("TargetSub");
        QTest::addColumn<bool>("Ctrl");
        QTest::addColumn<bool>("Cloned");

        // A cycle is only copied with Ctrl. Without it, a drop onto another cycle is refused and
        // nothing changes.
        QTest::newRow("without Ctrl") << 1 << -1 << false << false;
        QTest::newRow("Ctrl onto a phase of another cycle") << 1 << 0 << true << true;
        QTest::newRow("Ctrl onto empty space") << -1 << -1 << true << true;
    }

    void dragCycles()
    {
        QFETCH(int, TargetTop);
        QFETCH(int, TargetSub);
        QFETCH(bool, Ctrl);
        QFETCH(bool, Cloned);

        // The offset 12 and the name "Пик" let the test check that a copy keeps the offset but not
        // the name.
        TCycle *Source = AddCycle({3, 9}, 12);
        Source->SetName("Пик");
        AddCycle({4});
        D.Tree->SetFocusedNode(D.Row(0));
        TVirtualNode *Target = TargetTop < 0 ? nullptr : D.Row(TargetTop, TargetSub);
        QCOMPARE(DragFocusedTo(D.Tree, Target, Ctrl), Cloned);
        QCOMPARE(D.Tree->RootNodeCount(), Cloned ? 3 : 2);
        CheckRowsMatchModel();
        if (!Cloned)
            return;
        // The copy becomes both the last row and the project's last cycle. It takes the default
        // name for the third cycle, and IsEqual still holds even though the names differ.
        TCycle *Copy = D.Row(2)->DataAs<TCycle>();
        QCOMPARE(Copy, Project().GetCycle(Project().CycleCount() - 1));
        QCOMPARE(QString::fromStdString(Copy->Name()), QStringLiteral("Цикл 3"));
        QCOMPARE(int(Copy->Offset()), 12);
        QVERIFY(Copy->IsEqual(*Source));
        QCOMPARE(D.Tree->FocusedNode(), D.Row(2));
        // As with a new cycle, the copy is focused and expanded, and its name editor is open.
        QVERIFY(D.Tree->Expanded(D.Row(2)));
        QCOMPARE(D.Editor<QLineEdit>()->text(), QStringLiteral("Цикл 3"));
    }

    void deleteAndPadlock()
    {
        TCycle *First = AddCycle({5, 6, 7});
        TCycle *Used = AddCycle({3});
        TDayPlan *DayPlan = Project().NewDayPlan();
        // A switch point in a day plan puts Used in use. Its row then shows the padlock picture in
        // columns 0 and 1, while First shows none.
        DayPlan->AddItem(Used, TTimeOfDay::Encode(8, 0));
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        QVERIFY(D.HasPicture(D.Row(1), 0));
        QVERIFY(D.HasPicture(D.Row(1), 1));

        // A cycle in use stays.
        D.Tree->SetFocusedNode(D.Row(1));
        // A cycle in use is not deleted. It stays at project index 4, after First at 3.
        Page().DeleteFocusedCycle();
        QCOMPARE(D.Tree->RootNodeCount(), 2);
        QCOMPARE(Project().IndexOfCycle(Used), 4);

        D.Tree->SetFocusedNode(D.Row(0, 1));
        // Deleting Ф2 (6 s) leaves 5+7 = 12 s and renumbers Ф3 to position 2.
        Page().DeleteFocusedPhase();
        QCOMPARE(PhaseOrder(*First), QStringLiteral("Ф1 Ф3"));
        QCOMPARE(D.Text(D.Row(0, 1), 0), QStringLiteral("2"));
        QCOMPARE(D.Text(D.Row(0), 1), QStringLiteral("Цикл 1 (12 с)"));
        CheckRowsMatchModel();

        // From a phase row the whole cycle goes.
        D.Tree->SetFocusedNode(D.Row(0, 0));
        Page().DeleteFocusedCycle();
        QCOMPARE(D.Tree->RootNodeCount(), 1);
        // Removing First shifts Used down to index 3. The project count of 4 shows three cycles
        // not on the page come before those added here.
        QCOMPARE(Project().IndexOfCycle(Used), 3);
        QCOMPARE(Project().CycleCount(), 4);

        // The padlock follows the usage when the row is painted again.
        DayPlan->DeleteItem(0);
        QVERIFY(!D.HasPicture(D.Row(0), 0));
        D.Tree->SetFocusedNode(D.Row(0));
        Page().DeleteFocusedCycle();
        QCOMPARE(D.Tree->RootNodeCount(), 0);
        QCOMPARE(Project().CycleCount(), 3);
    }

    void cloneFromAPhaseRow()
    {
        TCycle *Source = AddCycle({8, 9}, 3);
        D.Tree->SetFocusedNode(D.Row(0, 1));
        // Focus on a phase row still copies the whole cycle, including offset 3. The copy is named
        // "Цикл 2", gets focus and opens its name editor.
        Page().CloneFocusedCycle();
        QCOMPARE(D.Tree->RootNodeCount(), 2);
        TCycle *Copy = Page().Node(1);
        QVERIFY(Copy->IsEqual(*Source));
        QCOMPARE(QString::fromStdString(Copy->Name()), QStringLiteral("Цикл 2"));
        QCOMPARE(Page().FocusedCycle(), Copy);
        QVERIFY(D.Editor<QLineEdit>());
        CheckRowsMatchModel();
    }
};

QTEST_MAIN(CyclesPageTest)
#include "CyclesPageTest.moc"
