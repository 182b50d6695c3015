// The item commands in the window: states that follow the tab and the
// focused row, the add-sub-item lists behind the tool button and in the
// context menu, and the hints with their status-bar echo.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"
#include "ui/tree/VirtualTree.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <array>

namespace {

// A menu item's caption as the menu shows it: "&&" is a "&", a lone "&"
// marks the access key and is not shown.
QString Shown(const QString &Text)
{
    QString Result;
    for (qsizetype Index = 0; Index < Text.size(); ++Index) {
        if (Text[Index] == QLatin1Char('&') && Index + 1 < Text.size())
            ++Index;
        Result += Text[Index];
    }
    return Result;
}

QStringList Captions(const QMenu *Menu)
{
    QStringList Result;
    for (QAction *Item : Menu->actions())
        if (!Item->isSeparator())
            Result << Shown(Item->text());
    return Result;
}

} // namespace

class ItemCommandsWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TTestPrompts FPrompts;
    std::unique_ptr<TMainForm> FForm;

    QString Path(const QString &Name) const { return FDir.filePath(Name); }

    template <class T>
    T *Child(const char *Name) const
    {
        T *Object = FForm->findChild<T *>(QString::fromLatin1(Name));
        if (!Object)
            qFatal("no %s", Name);
        return Object;
    }
    QAction *Action(const char *Name) const { return Child<QAction>(Name); }
    QTabWidget *Tabs() const { return Child<QTabWidget>("pgcPages"); }

    // Opens Build's project in a fresh window.
    void OpenWindow(const std::function<void(TSemaphoreObject &)> &Build)
    {
        TSemaphoreObject Project;
        Build(Project);
        const QString FileName = Path(QStringLiteral("fixture.ypp"));
        SaveProject(Project, QFile::encodeName(FileName).toStdString());
        FForm = std::make_unique<TMainForm>();
        FForm->LoadProject(FileName);
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }

    // Clicks the first column of top-level row Row of the active page's tree.
    void ClickRow(TVirtualTree *Tree, int Row)
    {
        TVirtualNode *Node = Tree->Child(nullptr, Row);
        QVERIFY(Node);
        QTest::mouseClick(Tree->viewport(), Qt::LeftButton, {},
                          Tree->GetDisplayRect(Node, 0).center());
    }

    // Presses the add-sub-item button and returns the captions of the list it opened.
    QStringList OpenSubItemList()
    {
        QStringList Result;
        QTimer::singleShot(0, this, [&] {
            if (auto *Popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                Result = Captions(Popup);
                Popup->close();
            }
        });
        QTest::mouseClick(Child<QToolButton>("btnAddSubItem"), Qt::LeftButton);
        return Result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseScratchHome(FDir));
        QVERIFY(QDir::setCurrent(FDir.path()));
    }

    void cleanup()
    {
        FForm.reset();
        FPrompts.Verify();
        FPrompts.Reset();
    }

    // All five switch with the tab at once, without waiting for idle time.
    void tabChangeSwitchesAllFive()
    {
        OpenWindow([](TSemaphoreObject &) {});
        auto *Button = Child<QToolButton>("btnAddSubItem");
        QCOMPARE(Shown(Action("actAddSubItem")->text()), QStringLiteral("Новая фаза"));
        QCOMPARE(Button->menu(), Child<QMenu>("popupPhases"));
        const int SubItemLeft = Button->x();

        Tabs()->setCurrentIndex(1);
        QCOMPARE(Shown(Action("actAddItem")->text()), QStringLiteral("Новый суточный план"));
        QCOMPARE(Shown(Action("actCloneItem")->text()),
                 QStringLiteral("Копировать суточный план"));
        QCOMPARE(Shown(Action("actDeleteItem")->text()),
                 QStringLiteral("Исключить суточный план"));
        QCOMPARE(Shown(Action("actAddSubItem")->text()),
                 QStringLiteral("Новая запись суточного плана"));
        QCOMPARE(Shown(Action("actDeleteSubItem")->text()),
                 QStringLiteral("Исключить запись суточного плана"));
        QCOMPARE(Button->menu(), Child<QMenu>("popupCycles"));
        QCOMPARE(Action("actAddSubItem")->property("ImageIndex").toInt(), 6);

        // The year plan: no item commands, their context-menu entries and their
        // buttons gone without leaving a gap; with no row focused an entry can
        // be added.
        Tabs()->setCurrentIndex(3);
        for (const char *Name : {"actAddItem", "actCloneItem", "actDeleteItem"}) {
            QVERIFY2(!Action(Name)->isEnabled(), Name);
            QVERIFY2(Action(Name)->text().isEmpty(), Name);
            QVERIFY2(Action(Name)->icon().isNull(), Name);
        }
        for (const char *Name : {"btnAddItem", "btnCloneItem", "btnDeleteItem"})
            QTRY_VERIFY2(!Child<QToolButton>(Name)->isVisible(), Name);
        QTRY_VERIFY(Button->x() < SubItemLeft - 2 * Child<QToolButton>("btnAddItem")->width());
        QCOMPARE(Button->menu(), Child<QMenu>("popupWeekPlans"));
        QVERIFY(Action("actAddSubItem")->isEnabled());
        QVERIFY(!Action("actDeleteSubItem")->isEnabled());
        auto *Context = Child<QMenu>("popupContext");
        FForm->popupContextPopup();
        for (const char *Name : {"miAddItem", "miCloneItem", "miDeleteItem"}) {
            QAction *Entry = Action(Name);
            QVERIFY2(Context->actions().contains(Entry) && !Entry->isVisible(), Name);
            QVERIFY2(!Entry->isEnabled(), Name);
        }
        QCOMPARE(Shown(Child<QMenu>("miAddSubItem")->menuAction()->text()),
                 QStringLiteral("Новая запись годового плана"));

        // Back on a page with items, the buttons are back.
        Tabs()->setCurrentIndex(2);
        QTRY_VERIFY(Child<QToolButton>("btnAddItem")->isVisible());
        QTRY_COMPARE(Button->x(), SubItemLeft);
    }

    // On every page, with a row focused or none, the context menu as it opens
    // shows no empty row: no entry without a caption, no separator at either
    // end or next to another.
    void contextMenuHasNoEmptyRows()
    {
        OpenWindow([](TSemaphoreObject &Project) {
            TCycle *Cycle = Project.NewCycle();
            Cycle->AddPhase(1)->SetDuration(20);
            TDayPlan *Day = Project.NewDayPlan();
            Day->AddItem(Cycle, TTimeOfDay::Encode(6, 0));
            TWeekPlan *Week = Project.NewWeekPlan();
            Week->SetDay(0, Day);
            Project.YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
        });
        auto *Context = Child<QMenu>("popupContext");
        const QString Separator = QStringLiteral("—");
        const std::array<TVirtualTree *, 4> Trees = {
            FForm->CyclesPage().View(), FForm->DayPlansPage().View(),
            FForm->WeekPlansPage().View(), FForm->YearPlanPage().View()};
        for (int Page = 0; Page < Tabs()->count(); ++Page) {
            Tabs()->setCurrentIndex(Page);
            TVirtualTree *Tree = Trees[static_cast<size_t>(Page)];
            for (const bool Focused : {false, true}) {
                Tree->SetFocusedNode(Focused ? Tree->Child(nullptr, 0) : nullptr);
                Context->popup(FForm->mapToGlobal(QPoint(40, 40)));
                QTRY_VERIFY(Context->isVisible());
                QStringList Rows;
                for (QAction *Entry : Context->actions())
                    if (!Context->actionGeometry(Entry).isEmpty())
                        Rows << (Entry->isSeparator() ? Separator : Shown(Entry->text()));
                Context->close();
                const QByteArray Where = QStringLiteral("page %1%2: %3")
                                             .arg(Page)
                                             .arg(Focused ? ", a row focused" : "")
                                             .arg(Rows.join(QLatin1Char('|')))
                                             .toUtf8();
                QVERIFY2(Rows.size() > 10, Where);
                QVERIFY2(Rows.first() != Separator && Rows.last() != Separator, Where);
                QVERIFY2(!Rows.contains(QString()), Where);
                for (qsizetype Row = 1; Row < Rows.size(); ++Row)
                    QVERIFY2(Rows[Row] != Separator || Rows[Row - 1] != Separator, Where);
            }
        }
    }

    // Clicking rows moves the states along once the input is handled.
    void statesFollowTheFocusedRow()
    {
        OpenWindow([](TSemaphoreObject &Project) {
            TCycle *Used = Project.NewCycle();
            Used->AddPhase(1)->SetDuration(20);
            Project.NewCycle()->AddPhase(2)->SetDuration(255);
            Project.NewDayPlan()->AddItem(Used, TTimeOfDay::Encode(6, 30));
        });
        TVirtualTree *Tree = FForm->CyclesPage().View();
        QAction *Delete = Action("actDeleteItem");
        QAction *AddPhase = Action("actAddSubItem");
        ClickRow(Tree, 0);
        QTRY_COMPARE(Tree->FocusedNode(), Tree->Child(nullptr, 0));
        QTRY_VERIFY(Action("actCloneItem")->isEnabled());
        // The last row was focused after loading: wait for the used cycle's state.
        QTRY_VERIFY(!Delete->isEnabled());
        QVERIFY(AddPhase->isEnabled());
        ClickRow(Tree, 1);
        QTRY_VERIFY(Delete->isEnabled());
        QVERIFY(!AddPhase->isEnabled());
        QVERIFY(!Child<QToolButton>("btnAddSubItem")->isEnabled());
    }

    // A state left from the row focused before does not run the command on
    // the row focused now: a used cycle is never deleted.
    void staleStateRunsNothing()
    {
        OpenWindow([](TSemaphoreObject &Project) {
            TCycle *Used = Project.NewCycle();
            Project.NewCycle();
            Project.NewDayPlan()->AddItem(Used, TTimeOfDay::Encode(6, 30));
        });
        TVirtualTree *Tree = FForm->CyclesPage().View();
        ClickRow(Tree, 1);
        QTRY_VERIFY(Action("actDeleteItem")->isEnabled());
        // Focus moves without input the idle update would see.
        Tree->SetFocusedNode(Tree->Child(nullptr, 0));
        Action("actDeleteItem")->trigger();
        QCOMPARE(FForm->Project().CycleCount(), 5);
        QCOMPARE(Tree->RootNodeCount(), 2);
        QVERIFY(!Action("actDeleteItem")->isEnabled());
    }

    void subItemLists_data()
    {
        QTest::addColumn<int>("Page");
        QTest::addColumn<bool>("WithPlans");
        QTest::addColumn<QStringList>("Expected");
        QTest::newRow("phases") << 0 << true << QStringList{
            "Ф1", "Ф2", "Ф3", "Ф4", "Ф5", "Ф6", "Ф7", "Ф8", "Ф9", "Ф10", "Ф11", "Ф12"};
        QTest::newRow("cycles, built-in first")
            << 1 << true << QStringList{"ЛУ", "ЖМ", "ОС", "Цикл 1", "A&B"};
        QTest::newRow("day plans") << 2 << true << QStringList{"Дни & ночи"};
        QTest::newRow("no day plans") << 2 << false << QStringList{"[Нет]"};
        QTest::newRow("week plans") << 3 << true << QStringList{"Недельный план 1", "Лето&Зима"};
        QTest::newRow("no week plans") << 3 << false << QStringList{"[Нет]"};
    }

    // The tool button's list and the context submenu offer the same choices,
    // built from the project as they open.
    void subItemLists()
    {
        QFETCH(int, Page);
        QFETCH(bool, WithPlans);
        QFETCH(QStringList, Expected);
        OpenWindow([Page, WithPlans](TSemaphoreObject &Project) {
            Project.NewCycle()->AddPhase(1);
            // Names with "&" show it, not an access key.
            Project.NewCycle()->SetName("A&B");
            if (WithPlans) {
                Project.NewDayPlan()->SetName("Дни & ночи");
                Project.NewWeekPlan();
            }
            // A week plan for its day rows.
            if (WithPlans || Page == 2)
                Project.NewWeekPlan()->SetName("Лето&Зима");
        });
        Tabs()->setCurrentIndex(Page);
        // Something focused, so that the add-sub-item command is on.
        TVirtualTree *Tree = Page == 0   ? FForm->CyclesPage().View()
                             : Page == 1 ? FForm->DayPlansPage().View()
                                         : FForm->WeekPlansPage().View();
        if (Page == 2)
            Tree->SetFocusedNode(Tree->Child(Tree->Child(nullptr, 0), 0));
        else if (Page < 2)
            Tree->SetFocusedNode(Tree->Child(nullptr, 0));
        FForm->UpdateItemCommands();
        QVERIFY(Action("actAddSubItem")->isEnabled());

        QCOMPARE(OpenSubItemList(), Expected);
        auto *Submenu = Child<QMenu>("miAddSubItem");
        FForm->popupContextPopup();
        QCOMPARE(Captions(Submenu), Expected);
        const QList<QAction *> Items = Submenu->actions();
        // Only the inert "[Нет]" has no picture.
        QCOMPARE(Items.first()->icon().isNull(), Expected == QStringList{"[Нет]"});

        if (!WithPlans) {
            // Choosing "[Нет]" changes nothing.
            Items.first()->trigger();
            QVERIFY(!FForm->Project().Modified());
        }
    }

    // Insert adds an item and Delete removes the focused row's item or
    // sub-item, when pressed on a page's tree, not in an open editor. A used
    // item stays; the status bar says who uses it.
    void insertAndDeleteKeys()
    {
        OpenWindow([](TSemaphoreObject &Project) {
            TCycle *Used = Project.NewCycle();
            Used->SetName("Утро");
            Used->AddPhase(1);
            Used->AddPhase(2);
            Project.NewCycle()->AddPhase(3);
            TDayPlan *DayPlan = Project.NewDayPlan();
            DayPlan->SetName("Будни");
            DayPlan->AddItem(Used, TTimeOfDay::Encode(6, 0));
            Project.YearPlan()->AddItem(Project.NewWeekPlan(), TPlanDate::Encode(1, 1));
        });
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        TVirtualTree *Tree = FForm->CyclesPage().View();
        Tree->setFocus();
        TCycle *Used = FForm->Project().GetCycle(3);

        Tree->SetFocusedNode(Tree->Child(Tree->Child(nullptr, 0), 1));
        QTest::keyClick(Tree, Qt::Key_Delete);
        QCOMPARE(Used->PhaseCount(), 1);
        QCOMPARE(Tree->RootNodeCount(), 2);

        Tree->SetFocusedNode(Tree->Child(nullptr, 0));
        QTest::keyClick(Tree, Qt::Key_Delete);
        QCOMPARE(Tree->RootNodeCount(), 2);
        QCOMPARE(FPrompts.Beeps, 1);
        QCOMPARE(ShownReport(FForm.get()),
                 QStringLiteral("Цикл «Утро» нельзя исключить. "
                                "Используется в суточных планах: Будни"));

        Tree->SetFocusedNode(Tree->Child(nullptr, 1));
        QTest::keyClick(Tree, Qt::Key_Delete);
        QCOMPARE(Tree->RootNodeCount(), 1);

        QTest::keyClick(Tree, Qt::Key_Insert);
        QCOMPARE(Tree->RootNodeCount(), 2);
        QVERIFY(Tree->IsEditing());
        auto *Edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(Edit);
        const QString Name = Edit->text();
        Edit->setCursorPosition(0);
        QTest::keyClick(Edit, Qt::Key_Delete);
        QCOMPARE(Edit->text(), Name.mid(1));
        QCOMPARE(Tree->RootNodeCount(), 2);
        QTest::keyClick(Edit, Qt::Key_Escape);
        QTRY_VERIFY(!Tree->IsEditing());

        // The year plan has sub-items only: Delete takes the entry, Insert adds nothing.
        Tabs()->setCurrentIndex(3);
        TVirtualTree *Year = FForm->YearPlanPage().View();
        Year->setFocus();
        Year->SetFocusedNode(Year->Child(nullptr, 0));
        QTest::keyClick(Year, Qt::Key_Insert);
        QCOMPARE(Year->RootNodeCount(), 1);
        QTest::keyClick(Year, Qt::Key_Delete);
        QCOMPARE(Year->RootNodeCount(), 0);
        QCOMPARE(FForm->Project().YearPlan()->Count(), 0);
        QCOMPARE(FPrompts.Beeps, 1);
    }

    // Each tab and each entry of the context menu has an access key, and no
    // two share one; Alt with a tab's key switches to it.
    void accessKeys()
    {
        OpenWindow([](TSemaphoreObject &) {});
        const auto AccessKey = [](const QString &Text) {
            for (qsizetype Index = 0; Index + 1 < Text.size(); ++Index) {
                if (Text[Index] != QLatin1Char('&'))
                    continue;
                if (Text[Index + 1] != QLatin1Char('&'))
                    return Text[Index + 1].toUpper();
                ++Index;
            }
            return QChar();
        };
        QString TabKeys;
        for (int Page = 0; Page < Tabs()->count(); ++Page)
            TabKeys += AccessKey(Tabs()->tabText(Page));
        QCOMPARE(TabKeys, QStringLiteral("РСНГ"));
        for (int Page = 0; Page < Tabs()->count(); ++Page) {
            Tabs()->setCurrentIndex(Page);
            FForm->popupContextPopup();
            QString Keys;
            for (QAction *Entry : Child<QMenu>("popupContext")->actions()) {
                if (Entry->isSeparator() || Entry->text().isEmpty())
                    continue;
                const QChar Key = AccessKey(Entry->text());
                QVERIFY2(!Key.isNull(), qPrintable(Entry->text()));
                QVERIFY2(!Keys.contains(Key), qPrintable(Entry->text()));
                Keys += Key;
            }
            QVERIFY(Keys.size() >= 10);
        }

        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        Tabs()->setCurrentIndex(0);
        QTest::sendKeyEvent(QTest::Click, FForm.get(), Qt::Key(QChar(u'Н').unicode()),
                            QStringLiteral("н"), Qt::AltModifier);
        QCOMPARE(Tabs()->currentIndex(), 2);
    }

    void hintsEchoInTheStatusBar_data()
    {
        QTest::addColumn<int>("Page");
        QTest::addColumn<QString>("Button");
        QTest::addColumn<QString>("Hint");
        QTest::newRow("clone day plan") << 1 << "btnCloneItem"
                                        << "Создать копию выделенного суточного план";
        QTest::newRow("add year entry") << 3 << "btnAddSubItem"
                                        << "Включить в годовой план новую запись";
        QTest::newRow("year plan, add item") << 3 << "btnAddItem" << "";
    }

    void hintsEchoInTheStatusBar()
    {
        QFETCH(int, Page);
        QFETCH(QString, Button);
        QFETCH(QString, Hint);
        OpenWindow([](TSemaphoreObject &) {});
        Tabs()->setCurrentIndex(Page);
        FForm->statusBar()->showMessage(QStringLiteral("старое"));
        auto *Target = FForm->findChild<QToolButton *>(Button);
        QVERIFY(Target);
        const QPoint At = Target->rect().center();
        QHelpEvent Event(QEvent::ToolTip, At, Target->mapToGlobal(At));
        QApplication::sendEvent(Target, &Event);
        QCOMPARE(FForm->statusBar()->currentMessage(), Hint);
        QCOMPARE(QToolTip::isVisible(), !Hint.isEmpty());
        if (!Hint.isEmpty())
            QCOMPARE(QToolTip::text(), Hint);
        QToolTip::hideText();
    }
};

QTEST_MAIN(ItemCommandsWindowTest)
#include "ItemCommandsWindowTest.moc"
