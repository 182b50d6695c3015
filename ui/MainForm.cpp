// The window's life: start-up, the close question, destruction, and the
// commands that do not touch the project (exit, about, help).

#include "ui/MainForm.h"

#include "desktop/ApplicationHelp.h"
#include "desktop/DiskWatch.h"
#include "desktop/FileAssociation.h"
#include "desktop/HelpLocation.h"
#include "desktop/HelpViewer.h"
#include "desktop/HtmlHelp.h"
#include "desktop/IniFile.h"
#include "desktop/ProjectLock.h"
#include "desktop/RecentList.h"
#include "desktop/WindowStateKeeper.h"
#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/ErrorReport.h"
#include "ui/ImageLists.h"
#include "ui/about/AboutUnit.h"
#include "ui/check/CheckPanel.h"
#include "ui/compare/ComparisonDialog.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

TMainForm::TMainForm(const QString &FileArgument, QWidget *Parent)
    : QMainWindow(Parent),
      qsHtmlHelp(std::make_unique<TqsHtmlHelp>(this)),
      FImages(std::make_unique<TImageLists>()),
      // Made here rather than in the start-up steps, so that the window has a
      // project even when an earlier step fails.
      FDocument(std::make_unique<TProjectDocument>()),
      FRecentList(std::make_unique<TqsRecentList>()),
      qsFileAssociation(std::make_unique<TqsFileAssociation>())
{
    setObjectName(QStringLiteral("MainForm"));
    TApplicationHelp::SetHelpContext(this, 10000);
    // Room for a tree and its picture side by side.
    resize(960, 600);
    setMinimumSize(500, 200);
    SetCaption(tr("Новый проект"));

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreatePages();
    CreateCheck();
    CreateItemCommands();

    // The title's mark of unsaved changes follows the document.
    const auto ShowModified = [this] { setWindowModified(FDocument->Modified()); };
    connect(FDocument.get(), &TProjectDocument::changed, this, ShowModified);
    connect(FDocument.get(), &TProjectDocument::cleanChanged, this, ShowModified);
    FDiskWatch = new TDiskWatch(this);
    connect(FDiskWatch, &TDiskWatch::changedOnDisk, this, &TMainForm::DiskFileChanged);

    auto *ContextHelp = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(ContextHelp, &QShortcut::activated, this,
            [this] { RunCommand(this, [this] { ShowContextHelp(); }); });

    qsFileAssociation->FileExt = QStringLiteral(".ypp");
    qsFileAssociation->Description = QStringLiteral("YPPfile");
    qsFileAssociation->ContentType = QStringLiteral("text/xml");
    qsFileAssociation->IconIdx = 19;

    // The section keeps the window's old name: placements saved by earlier
    // versions still load.
    FWindowStateKeeper =
        std::make_unique<TWindowStateKeeper>(this, IniFilePath(), QStringLiteral("Window_Form1"));
    for (QSplitter *Splitter : FSplitters)
        FWindowStateKeeper->KeepSplitter(Splitter);

    FormCreate(FileArgument);
    // With the desktop's font (and language) the four tab captions or the tool
    // bar may need more than the usual 500 pixels; start wide enough for both.
    const int Needed = std::max(pgcPages->tabBar()->sizeHint().width() + 4,
                                tbMain->parentWidget()->sizeHint().width());
    if (Needed > width())
        resize(Needed, height());

    About = new TAbout(this);
}

TMainForm::~TMainForm()
{
    FormDestroy();
    // It follows the document, which goes before the window's children do.
    delete FComparison;
    // Rows refer into the project, so they go first.
    ClearPages();
}

TSemaphoreObject &TMainForm::Project() const
{
    return FDocument->EditableProject();
}

void TMainForm::FormCreate(const QString &FileArgument)
{
    // A failing step is reported and ends the start-up steps; the window
    // starts with what was set up.
    RunCommand(this, [&] {
        LocateHelpFile();
        FImages->Load();
        ApplyImages();
        SetCaption(tr("Новый проект"));
        qsFileAssociation->IconSource = QApplication::applicationFilePath();
        qsFileAssociation->RegisterFileType();
        FRecentList->LoadFromIniFile(IniFilePath(), QStringLiteral("RecentList"));
        if (!FileArgument.isEmpty())
            LoadProject(QDir::cleanPath(QFileInfo(FileArgument).absoluteFilePath()));
    });
}

void TMainForm::FormDestroy()
{
    RunCommand(this, [this] {
        FRecentList->SaveToIniFile(IniFilePath(), QStringLiteral("RecentList"));
    });
}

void TMainForm::SetActionImage(QAction *Action, int ImageIndex)
{
    Action->setProperty("ImageIndex", ImageIndex);
    Action->setIcon(FImages->ActionIcon(ImageIndex));
}

void TMainForm::ApplyImages()
{
    for (QAction *Action : actions())
        SetActionImage(Action, Action->property("ImageIndex").toInt());
    for (int Index = 0; Index < pgcPages->count(); ++Index)
        pgcPages->setTabIcon(Index, FImages->TabImages.Icon(Index));
    FCheckPanel->Fill();
}

void TMainForm::closeEvent(QCloseEvent *Event)
{
    bool CanClose = false;
    RunCommand(this, [&] { CanClose = SaveChangesIfNeeded(); });
    Event->setAccepted(CanClose);
}

void TMainForm::actExitExecute()
{
    close();
}

void TMainForm::actAboutExecute()
{
    About->show();
    About->raise();
    About->activateWindow();
}

void TMainForm::LocateHelpFile()
{
    const QString Name = QStringLiteral("Lumivar.chm");
    const QString Found = FindHelpFile(Name, HelpFolders());
    const QString HelpFile = Found.isEmpty() ? Name : Found;
    TApplicationHelp::SetHelpFile(HelpFile);
    qsHtmlHelp->SetHelpFile(HelpFile);
}

void TMainForm::actHelpExecute()
{
    // The file may have come or gone since the start.
    if (!QFileInfo(qsHtmlHelp->HelpFile()).isFile())
        LocateHelpFile();
    const QString HelpFile = qsHtmlHelp->HelpFile();
    if (HelpFile.isEmpty() || !QFileInfo(HelpFile).isFile())
        throw Exception(tr("Файл справки не найден").toStdString());
    if (!qsHtmlHelp->ShowHelp())
        throw Exception(tr("Не удалось открыть файл справки \"%1\"")
                            .arg(QFileInfo(HelpFile).absoluteFilePath())
                            .toStdString());
}

void TMainForm::ShowContextHelp()
{
    // Like F1 help in the classic toolkits, the topic follows the keyboard
    // focus: the view being worked in, else the window.
    QWidget *Target = focusWidget();
    TApplicationHelp::HelpFor(Target ? Target : this);
}
