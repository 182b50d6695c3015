// The English window leaves nothing in Russian: every widget, action, menu,
// pick-list, cell, hint, question, file filter, status text, the About box and
// the help viewer are walked in Russian and then in English, and what is still
// Cyrillic in English fails. The project's names are Latin here, so only the
// controller's phase designations (Ф1, ЛУ, ЖМ, ОС) may stay.

#include "LatinExample.h"
#include "ScratchHome.h"
#include "TestPrompts.h"

#include "desktop/HelpViewer.h"
#include "desktop/IniFile.h"
#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/Cycles.h"
#include "model/SemObjs.h"
#include "translations/QtLanguage.h"
#include "ui/MainForm.h"
#include "ui/Prompts.h"
#include "ui/about/AboutUnit.h"
#include "ui/compare/ComparisonDialog.h"
#include "ui/tree/VirtualTree.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

// Every text a user can see, keyed by where it was found.
using TTexts = QMap<QString, QString>;

// Empty texts are skipped, so a key exists only where something is shown. QMap::insert replaces
// any earlier value under the same key, so the last text found at a place wins.
void Add(TTexts &Texts, const QString &Where, const QString &Text)
{
    if (!Text.isEmpty())
        Texts.insert(Where, Text);
}

// Builds a slash-separated path from the topmost ancestor down, using the class name where the
// object has no name. For example, a nameless QLabel under a form named MainForm gives
// "MainForm/QLabel". Nameless siblings of one class share a path, so only the last one's text
// survives in the map.
QString NameOf(const QObject *Object)
{
    QStringList Path;
    for (; Object; Object = Object->parent())
        Path.prepend(Object->objectName().isEmpty() ? QString::fromLatin1(
                                                          Object->metaObject()->className())
                                                    : Object->objectName());
    return Path.join(QLatin1Char('/'));
}

void AddAction(TTexts &Texts, const QString &Where, const QAction *Action)
{
    Add(Texts, Where + QStringLiteral(":text"), Action->text());
    Add(Texts, Where + QStringLiteral(":toolTip"), Action->toolTip());
    Add(Texts, Where + QStringLiteral(":statusTip"), Action->statusTip());
}

// A menu as it opens: the pages fill their pick-lists then.
void AddMenu(TTexts &Texts, QMenu *Menu)
{
    // Emitting aboutToShow lets the slots connected to it fill the menu before it is read. Items
    // are keyed by position ("#0", "#1", …), and submenus are read recursively under their own
    // path.
    emit Menu->aboutToShow();
    const QString Where = NameOf(Menu);
    Add(Texts, Where + QStringLiteral(":title"), Menu->title());
    int Index = 0;
    for (QAction *Action : Menu->actions()) {
        const QString Item = Where + QStringLiteral("#") + QString::number(Index++);
        AddAction(Texts, Item, Action);
        if (Action->menu())
            AddMenu(Texts, Action->menu());
    }
}

// findChildren does not include Top itself, hence the prepend. Actions attached to a widget are
// keyed "@index". The final loop also reads every QAction owned by Top under its own path, which
// reaches actions not attached to any widget.
void AddWidgets(TTexts &Texts, QWidget *Top)
{
    QList<QWidget *> Widgets = Top->findChildren<QWidget *>();
    Widgets.prepend(Top);
    for (QWidget *Widget : Widgets) {
        const QString Where = NameOf(Widget);
        Add(Texts, Where + QStringLiteral(":windowTitle"), Widget->windowTitle());
        Add(Texts, Where + QStringLiteral(":toolTip"), Widget->toolTip());
        Add(Texts, Where + QStringLiteral(":statusTip"), Widget->statusTip());
        if (auto *Label = qobject_cast<QLabel *>(Widget))
            Add(Texts, Where + QStringLiteral(":label"), Label->text());
        if (auto *Button = qobject_cast<QAbstractButton *>(Widget))
            Add(Texts, Where + QStringLiteral(":button"), Button->text());
        if (auto *Tabs = qobject_cast<QTabWidget *>(Widget))
            for (int Tab = 0; Tab < Tabs->count(); ++Tab)
                Add(Texts, Where + QStringLiteral(":tab%1").arg(Tab), Tabs->tabText(Tab));
        if (auto *Menu = qobject_cast<QMenu *>(Widget))
            AddMenu(Texts, Menu);
        const auto Actions = Widget->actions();
        for (int Index = 0; Index < Actions.size(); ++Index)
            AddAction(Texts, Where + QStringLiteral("@%1").arg(Index), Actions[Index]);
    }
    for (QAction *Action : Top->findChildren<QAction *>())
        AddAction(Texts, NameOf(Action), Action);
}

// Reads the display and tooltip texts of every cell, descending only through column 0. Child keys
// nest inside the parent's key, e.g. "vtCycles[0,0][1,2]" for row 1, column 2 under the first root
// row.
void AddModelRows(TTexts &Texts, const QString &Where, const QAbstractItemModel *Model,
                  const QModelIndex &Parent)
{
    for (int Row = 0; Row < Model->rowCount(Parent); ++Row)
        for (int Column = 0; Column < Model->columnCount(Parent); ++Column) {
            const QModelIndex Index = Model->index(Row, Column, Parent);
            const QString Cell = Where + QStringLiteral("[%1,%2]").arg(Row).arg(Column);
            Add(Texts, Cell, Index.data(Qt::DisplayRole).toString());
            Add(Texts, Cell + QStringLiteral(":hint"), Index.data(Qt::ToolTipRole).toString());
            if (Column == 0)
                AddModelRows(Texts, Cell, Model, Index);
        }
}

// Header texts are read per column, then all rows. These keys carry no page prefix, so the trees
// are read once, in the state the last page left them.
void AddTrees(TTexts &Texts, QWidget *Top)
{
    for (TVirtualTree *Tree : Top->findChildren<TVirtualTree *>()) {
        const QString Where = NameOf(Tree);
        const QAbstractItemModel *Model = Tree->model();
        for (int Column = 0; Column < Model->columnCount(); ++Column)
            Add(Texts, Where + QStringLiteral(":header%1").arg(Column),
                Model->headerData(Column, Qt::Horizontal).toString());
        AddModelRows(Texts, Where, Model, QModelIndex());
    }
    // The check panel's findings.
    for (QTreeView *List : Top->findChildren<QTreeView *>(QStringLiteral("lvFindings")))
        AddModelRows(Texts, NameOf(List), List->model(), QModelIndex());
}

void WriteProject(const QString &FileName)
{
    // encodeName gives the local 8-bit form of the path, which SaveProject takes as a std::string.
    SaveProject(*LatinExample(), QFile::encodeName(FileName).toStdString());
}

TTexts Walk(TLanguage Language, const QString &ProjectFile)
{
    TTexts Texts;
    // Translations are installed before the form is built, so the form and everything it creates
    // start in this language.
    InstallTranslations(qApp, Language);
    TTestPrompts Prompts;
    auto Form = std::make_unique<TMainForm>(ProjectFile);
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()))
        return Texts;
    auto *Pages = Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"));
    // Widget texts are read once per page and prefixed "page%1/". That way each page's enabled
    // commands and pick-lists are kept separately instead of overwriting one another.
    for (int Page = 0; Page < Pages->count(); ++Page) {
        Pages->setCurrentIndex(Page);
        Form->UpdateItemCommands();
        auto *Tree = qobject_cast<TVirtualTree *>(Pages->widget(Page)->findChild<TVirtualTree *>());
        if (Tree) {
            Tree->expandAll();
            // The pick-lists fill for the focused row: the first entry.
            Tree->setCurrentIndex(Tree->model()->index(0, 1, Tree->model()->index(0, 0)));
            Form->UpdateItemCommands();
        }
        TTexts PageTexts;
        AddWidgets(PageTexts, Form.get());
        for (auto It = PageTexts.cbegin(); It != PageTexts.cend(); ++It)
            Texts.insert(QStringLiteral("page%1/").arg(Page) + It.key(), It.value());
    }
    AddTrees(Texts, Form.get());

    // A change undone and redone, then the question before a new project.
    TCycle *Main = Form->Project().GetCycle(Form->Project().CycleCount() - 2);
    Form->Document().RenameCycle(Main, "Main 2");
    Form->actUndoExecute();
    Add(Texts, QStringLiteral("status:undo"), Form->statusBar()->currentMessage());
    Form->actRedoExecute();
    Add(Texts, QStringLiteral("status:redo"), Form->statusBar()->currentMessage());
    Add(Texts, QStringLiteral("undo:text"), Form->Document().UndoStack().undoText());
    // Compared with the file as saved, the rename is a change of structure.
    Prompts.FileNames << ProjectFile;
    Form->findChild<QAction *>(QStringLiteral("actCompare"))->trigger();
    if (QWidget *Comparison = Form->findChild<TComparisonDialog *>()) {
        AddWidgets(Texts, Comparison);
        AddTrees(Texts, Comparison);
        Comparison->close();
    }
    // The second rename makes the project modified, and the queued Cancel answers the question
    // asked before starting a new project. Clearing the modified flag before opening means the
    // open command asks no such question; the queued empty name answers its file dialog.
    Form->Document().RenameCycle(Main, "Main 3");
    Prompts.Answers << TAnswer::Cancel;
    Form->actNewExecute();
    Prompts.FileNames << QString();
    Form->Project().SetModified(false);
    Form->actOpenExecute();
    for (int Index = 0; Index < Prompts.Questions.size(); ++Index)
        Add(Texts, QStringLiteral("question%1").arg(Index), Prompts.Questions[Index]);
    for (int Index = 0; Index < Prompts.Dialogs.size(); ++Index)
        Add(Texts, QStringLiteral("dialog%1").arg(Index), Prompts.Dialogs[Index]);

    TAbout About;
    About.ReadVersionInfo();
    AddWidgets(Texts, &About);
    THelpViewer Help;
    AddWidgets(Texts, &Help);

    // Cleared so that destroying the form asks nothing.
    Form->Project().SetModified(false);
    return Texts;
}

// Cyrillic that is not one of the controller's phase designations.
bool StillRussian(QString Text)
{
    // The parameter is taken by value, so remove() does not touch the caller's string.
    // Designations are stripped first, then any character in U+0400–U+04FF counts. For example,
    // "Ф1 Main" becomes " Main" and yields false; "Фаза" has no digit after Ф, keeps its Cyrillic
    // and yields true.
    static const QRegularExpression Designation(QStringLiteral("Ф\\d+|ЛУ|ЖМ|ОС"));
    static const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return Text.remove(Designation).contains(Cyrillic);
}

} // namespace

class EnglishWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    void initTestCase()
    {
        // Removing the settings file keeps a language or other setting from an earlier run out of
        // this one.
        QVERIFY(UseScratchHome(FDir));
        QFile::remove(IniFilePath());
    }

    void cleanupTestCase()
    {
        // Puts the application back in Russian for whatever runs after this test case.
        InstallTranslations(qApp, TLanguage::Russian);
        QFile::remove(IniFilePath());
    }

    void nothingLeftInRussian()
    {
        const QString File = FDir.filePath(QStringLiteral("latin.ypp"));
        WriteProject(File);
        // The Russian walk runs first, over the same file, so both maps are keyed by the same
        // places.
        const TTexts Russian = Walk(TLanguage::Russian, File);
        const TTexts English = Walk(TLanguage::English, File);

        // The walk reached what it should: the Russian run speaks Russian.
        int RussianTexts = 0;
        for (const QString &Text : Russian)
            RussianTexts += StillRussian(Text);
        // Without this floor, a walk that reached nothing would pass the English check trivially.
        QVERIFY2(RussianTexts > 100, qPrintable(QString::number(RussianTexts)));

        QStringList Left;
        for (auto It = English.cbegin(); It != English.cend(); ++It)
            if (StillRussian(It.value()))
                Left << It.key() + QStringLiteral(" = ") + It.value();
        QVERIFY2(Left.isEmpty(), qPrintable(Left.join(QLatin1Char('\n'))));

        // Every Russian text found its English counterpart in the same place.
        QStringList Missing;
        // A key that shows Cyrillic in Russian but is absent in English means the English walk
        // never reached that place.
        for (auto It = Russian.cbegin(); It != Russian.cend(); ++It)
            if (StillRussian(It.value()) && !English.contains(It.key()))
                Missing << It.key() + QStringLiteral(" = ") + It.value();
        QVERIFY2(Missing.isEmpty(), qPrintable(Missing.join(QLatin1Char('\n'))));
        for (const char *Key : {"status:undo", "status:redo", "undo:text", "question0", "dialog0"})
            QVERIFY2(English.contains(QString::fromLatin1(Key)), Key);
        // The check panel and the what-runs bar were read too.
        for (const char *Part : {"lvFindings[0,1]", "/WhatRunsAnswer:label", "ComparisonTitle"})
            QVERIFY2(std::any_of(English.keyBegin(), English.keyEnd(),
                                 [&](const QString &Key) {
                                     return Key.contains(QString::fromLatin1(Part));
                                 }),
                     Part);
    }

    // New objects are named in the window's language and numbered on past the
    // default names of a project made in the other one; the file keeps them.
    void newObjectsNamedInEnglish()
    {
        const QString File = FDir.filePath(QStringLiteral("russian.ypp"));
        {
            // Three cycles, two day plans and one week plan carry the core's default names. The
            // week plan is renamed to an English-style name, so the next number must continue past
            // it.
            TSemaphoreObject Russian;
            for (int Index = 0; Index < 3; ++Index)
                Russian.NewCycle();
            Russian.NewDayPlan();
            Russian.NewDayPlan();
            Russian.NewWeekPlan()->SetName("Week plan 2");
            SaveProject(Russian, QFile::encodeName(File).toStdString());
        }
        InstallTranslations(qApp, TLanguage::English);
        TTestPrompts Prompts;
        {
            TMainForm Form(File);
            TProjectDocument &Document = Form.Document();
            QCOMPARE(Document.NewCycle()->Name(), std::string("Cycle 4"));
            QCOMPARE(Document.NewDayPlan()->Name(), std::string("Day plan 3"));
            QCOMPARE(Document.NewWeekPlan()->Name(), std::string("Week plan 3"));
            // Cleared so the form closes without a question; the new objects are not saved.
            Form.Project().SetModified(false);
        }
        InstallTranslations(qApp, TLanguage::Russian);
        TMainForm Form(File);
        QCOMPARE(Form.Document().NewWeekPlan()->Name(), std::string("Недельный план 3"));
        Form.Project().SetModified(false);
    }

    // A file the core refuses is reported in the window's language, naming the
    // file and what is wrong with it.
    void damagedFileInEnglish()
    {
        const QString File = FDir.filePath(QStringLiteral("cut.ypp"));
        QFile Cut(File);
        QVERIFY(Cut.open(QIODevice::WriteOnly));
        Cut.write("<Project><CycleList><Cycle Description='x' Offset='abc'/>");
        Cut.close();
        InstallTranslations(qApp, TLanguage::English);
        TTestPrompts Prompts;
        {
            TMainForm Form(File);
            const QStringList Errors = Prompts.TakeErrors();
            QCOMPARE(Errors.size(), 1);
            QVERIFY2(Errors[0].startsWith(QStringLiteral("The file “%1” is not a well-formed XML "
                                                         "document (line 1): ")
                                              .arg(File)),
                     qPrintable(Errors[0]));
            QVERIFY2(!StillRussian(Errors[0]), qPrintable(Errors[0]));
        }
        InstallTranslations(qApp, TLanguage::Russian);
        TMainForm Form(File);
        // value(0) yields an empty string if no error was reported, so the check fails instead of
        // indexing out of range.
        QVERIFY(Prompts.TakeErrors().value(0).startsWith(
            QStringLiteral("Файл «%1» не является правильным XML-документом (строка 1): ").arg(File)));
    }
};

QTEST_MAIN(EnglishWindowTest)
#include "EnglishWindowTest.moc"
