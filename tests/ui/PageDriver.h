#pragma once
// Drives a page of the real main window as a person would: clicks on cells,
// the editor that opens, the pick-list that pops up, drags within the tree.

#include "ScratchHome.h"
#include "TestPrompts.h"
#include "TreeDrag.h"

#include "desktop/IniFile.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"
#include "ui/edits/qsSpinEdit.h"
#include "ui/tree/VirtualTree.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <utility>

// The model tester's neighbour check takes the text of the row behind an
// inserted or removed row to stay the same; a column that numbers the rows by
// their position ("#" of the cycles page) changes it by design. Every other
// complaint of the tester fails the test.
class TModelTesterFilter {
public:
    TModelTesterFilter() { FPrevious = qInstallMessageHandler(&Handle); }
    ~TModelTesterFilter() { qInstallMessageHandler(FPrevious); }
    TModelTesterFilter(const TModelTesterFilter &) = delete;
    TModelTesterFilter &operator=(const TModelTesterFilter &) = delete;

    static QStringList TakeComplaints() { return std::exchange(Complaints(), {}); }

private:
    static QStringList &Complaints()
    {
        static QStringList List;
        return List;
    }
    static void Handle(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
    {
        if (Context.category && QLatin1String(Context.category) == QLatin1String("qt.modeltest")) {
            if (Type == QtWarningMsg && !Text.contains(QLatin1String("c.next")))
                Complaints() << Text;
            return;
        }
        FPrevious(Type, Context, Text);
    }
    static inline QtMessageHandler FPrevious = nullptr;
};

// One window per test, its start-up kept inside a temporary folder.
class TPageDriver {
public:
    TTestPrompts Prompts;
    std::unique_ptr<TMainForm> Form;
    TVirtualTree *Tree = nullptr;
    std::unique_ptr<QAbstractItemModelTester> Tester;
    std::unique_ptr<TModelTesterFilter> TesterFilter;

    static void SetUpEnvironment(const QTemporaryDir &Dir)
    {
        QVERIFY(UseScratchHome(Dir));
        QDir::setCurrent(Dir.path());
    }

    // Tab: 0 cycles, 1 day plans; TreeName the tree's object name.
    // PositionalTexts: column 0 numbers the rows by position.
    void Open(int Tab, const char *TreeName, bool PositionalTexts = false)
    {
        QFile::remove(IniFilePath());
        Form = std::make_unique<TMainForm>();
        Form->resize(600, 500);
        Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"))->setCurrentIndex(Tab);
        Form->show();
        Tree = Form->findChild<TVirtualTree *>(QString::fromLatin1(TreeName));
        if (PositionalTexts)
            TesterFilter = std::make_unique<TModelTesterFilter>();
        Tester = std::make_unique<QAbstractItemModelTester>(
            Tree->model(), PositionalTexts ? QAbstractItemModelTester::FailureReportingMode::Warning
                                           : QAbstractItemModelTester::FailureReportingMode::QtTest);
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void Close()
    {
        // A still open pop-up belongs to the test that opened it.
        if (QWidget *Popup = QApplication::activePopupWidget())
            Popup->close();
        Tester.reset();
        if (TesterFilter) {
            TesterFilter.reset();
            QCOMPARE(TModelTesterFilter::TakeComplaints(), QStringList());
        }
        if (Form)
            Form->Project().SetModified(false); // no question on close
        Form.reset();
        QFile::remove(IniFilePath());
        Prompts.Verify();
        Prompts.Reset();
    }

    TVirtualNode *Row(int Top, int Sub = -1) const
    {
        TVirtualNode *Node = Tree->Child(nullptr, Top);
        return Sub < 0 ? Node : Tree->Child(Node, Sub);
    }

    QString Text(TVirtualNode *Node, int Column) const
    {
        return Tree->VirtualModel()->IndexOf(Node, Column).data().toString();
    }

    bool HasPicture(TVirtualNode *Node, int Column) const
    {
        const QVariant Picture =
            Tree->VirtualModel()->IndexOf(Node, Column).data(Qt::DecorationRole);
        return Picture.isValid() && !Picture.value<QIcon>().isNull();
    }

    void ClickCell(TVirtualNode *Node, int Column) const
    {
        Tree->scrollTo(Tree->VirtualModel()->IndexOf(Node, Column));
        const QRect Cell = Tree->GetDisplayRect(Node, Column);
        QTest::mouseClick(Tree->viewport(), Qt::LeftButton, Qt::NoModifier, Cell.center());
    }

    template <class T>
    T *Editor() const
    {
        for (T *Control : Tree->viewport()->findChildren<T *>())
            if (Control->isVisible())
                return Control;
        return nullptr;
    }

    // QTest::keyClicks asserts on non-Latin-1 text: one key event per character.
    static void TypeText(QWidget *Widget, const QString &Text)
    {
        for (QChar Ch : Text)
            QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown, QString(Ch),
                                Qt::NoModifier);
    }

    static QMenu *Popup() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    static QStringList Captions(QMenu *Menu)
    {
        QStringList Result;
        for (QAction *Item : Menu->actions())
            Result << Item->text();
        return Result;
    }

    // Chooses the item captioned Caption of the open pick-list.
    static bool Choose(const QString &Caption)
    {
        QMenu *Menu = Popup();
        if (!Menu)
            return false;
        for (QAction *Item : Menu->actions())
            if (Item->text() == Caption) {
                Menu->setActiveAction(Item);
                QTest::keyClick(Menu, Qt::Key_Return);
                return true;
            }
        return false;
    }

    // The window's tool bar and its buttons, as a person uses them.
    QAction *Action(const char *Name) const
    {
        return Form->findChild<QAction *>(QString::fromLatin1(Name));
    }

    QToolButton *Button(const char *ActionName) const
    {
        auto *Bar = Form->findChild<QToolBar *>(QStringLiteral("tbMain"));
        return qobject_cast<QToolButton *>(Bar->widgetForAction(Action(ActionName)));
    }

    void Press(const char *ActionName) const
    {
        QToolButton *Target = Button(ActionName);
        QVERIFY2(Target->isEnabled(), ActionName);
        QTest::mouseClick(Target, Qt::LeftButton);
    }

    // Presses the add-sub-item button and chooses Caption in the list it opens.
    void AddSubItem(const QString &Caption) const
    {
        bool Chosen = false;
        QTimer::singleShot(0, Form.get(), [&] { Chosen = Choose(Caption); });
        Press("actAddSubItem");
        QTRY_VERIFY(Chosen);
        QTRY_VERIFY(!Popup());
        // The offscreen platform leaves the closed list the active window,
        // where a window manager gives the activation back.
        Form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Form.get());
        QTest::qWait(20); // the choice runs once the list has closed
    }

    // Clicks a tab as a person would; the tree of that tab becomes the driver's.
    void ShowTab(int Index, const char *TreeName)
    {
        QTabBar *Bar = Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"))->tabBar();
        QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->tabRect(Index).center());
        Tree = Form->findChild<TVirtualTree *>(QString::fromLatin1(TreeName));
        QTRY_VERIFY(Tree->isVisible());
    }

    // Types into the open name editor and ends the edit with Enter.
    void TypeName(const QString &Name) const
    {
        auto *Edit = Editor<QLineEdit>();
        QVERIFY(Edit);
        QTRY_VERIFY(Edit->hasFocus());
        Edit->selectAll();
        TypeText(Edit, Name);
        QTest::keyClick(Edit, Qt::Key_Return);
        QTRY_VERIFY(!Tree->IsEditing());
    }

    // Clears the open spin editor, types Text and ends the edit with Enter.
    void TypeNumber(const QString &Text) const
    {
        auto *Spin = Editor<TqsSpinEdit>();
        QVERIFY(Spin);
        QTRY_VERIFY(Spin->Edit()->hasFocus());
        Spin->Edit()->selectAll();
        QTest::keyClick(Spin->Edit(), Qt::Key_Backspace);
        TypeText(Spin->Edit(), Text);
        QTest::keyClick(Spin->Edit(), Qt::Key_Return);
        QTRY_VERIFY(!Tree->IsEditing());
    }
};
