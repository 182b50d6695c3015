#pragma once
// Shared by the page tests: one shown main window for a whole test case, a
// fresh project for every test, and the moves of a person at the trees:
// clicking a cell, choosing from the pick-list that opened, dragging a row.

#include "ScratchHome.h"
#include "TestSupport.h"
#include "TreeDrag.h"

#include "desktop/IniFile.h"
#include "model/SemObjs.h"
#include "ui/ImageLists.h"
#include "ui/MainForm.h"
#include "ui/tree/VirtualTree.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>

#include <memory>

class TPageWindowFixture {
public:
    QTemporaryDir Dir;
    TTestPrompts Prompts;
    std::unique_ptr<TMainForm> Form;
    std::unique_ptr<QAbstractItemModelTester> Tester;

    // Call from initTestCase(); TabIndex is the page under test.
    void Start(int TabIndex)
    {
        QVERIFY(UseScratchHome(Dir));
        QFile::remove(IniFilePath());
        Form = std::make_unique<TMainForm>();
        Form->resize(640, 540); // the offscreen screen is 800 x 600
        Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"))->setCurrentIndex(TabIndex);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    // Call from cleanupTestCase().
    void Stop()
    {
        Tester.reset();
        Form->Project().SetModified(false);
        Form.reset();
        QFile::remove(IniFilePath());
    }

    // Call from init(): a new, unmodified project and empty pages.
    void Renew(TVirtualTree *Tree)
    {
        Tester.reset();
        Form->Project().SetModified(false);
        Form->actNewExecute();
        Tester = std::make_unique<QAbstractItemModelTester>(
            Tree->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Prompts.Beeps = 0;
    }

    // Call from cleanup(): no pick-list or editor is left open.
    void Tidy(TVirtualTree *Tree)
    {
        if (QWidget *Popup = QApplication::activePopupWidget())
            Popup->close();
        Tree->CancelEditNode();
    }

    TSemaphoreObject &Project() const { return Form->Project(); }
    TImageLists &Images() const { return Form->Images(); }

    static void ClickCell(TVirtualTree *Tree, TVirtualNode *Node, int Column,
                          Qt::MouseButton Button = Qt::LeftButton)
    {
        const QRect Cell = Tree->GetDisplayRect(Node, Column);
        QVERIFY(!Cell.isEmpty());
        QTest::mouseClick(Tree->viewport(), Button, Qt::NoModifier, Cell.center());
    }

    // The pick-list that is open now, or none.
    static QMenu *OpenPickList()
    {
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    static QStringList Captions(QMenu *Menu)
    {
        QStringList Result;
        for (QAction *Item : Menu->actions())
            Result << Item->text();
        return Result;
    }

    // Chooses the item with Caption from the open pick-list as a person
    // would: highlight it and press Enter.
    static void Choose(const QString &Caption)
    {
        QMenu *Menu = OpenPickList();
        QVERIFY(Menu);
        QAction *Chosen = nullptr;
        for (QAction *Item : Menu->actions())
            if (Item->text() == Caption)
                Chosen = Item;
        QVERIFY2(Chosen, qPrintable(Caption));
        Menu->setActiveAction(Chosen);
        QTest::keyClick(Menu, Qt::Key_Return);
        QTRY_VERIFY(!Menu->isVisible());
    }

    // The picture a cell shows in a selected row, comparable with an image
    // list's picture: selected rows show the very same picture.
    static QImage CellImage(TVirtualTree *Tree, TVirtualNode *Node, int Column)
    {
        const QVariant Picture =
            Tree->model()->data(Tree->VirtualModel()->IndexOf(Node, Column), Qt::DecorationRole);
        const QIcon Icon = Picture.value<QIcon>();
        return Icon.isNull() ? QImage()
                             : Icon.pixmap(QSize(16, 16), QIcon::Selected)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
    }
    static QImage ListImage(const TImageList &List, int Index)
    {
        return List.Pixmap(Index).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // The tooltip a cell shows as the pointer rests on it, or empty; hidden
    // again after.
    static QString HoverTip(TVirtualTree *Tree, TVirtualNode *Node, int Column)
    {
        const QRect Cell = Tree->GetDisplayRect(Node, Column);
        QHelpEvent Event(QEvent::ToolTip, Cell.center(),
                         Tree->viewport()->mapToGlobal(Cell.center()));
        QApplication::sendEvent(Tree->viewport(), &Event);
        const QString Tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return Tip;
    }
    static QString CellText(TVirtualTree *Tree, TVirtualNode *Node, int Column)
    {
        return Tree->model()->data(Tree->VirtualModel()->IndexOf(Node, Column)).toString();
    }
};
