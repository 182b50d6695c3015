#pragma once
// The program's only editing window: it owns the current project, the four
// tabbed pages, the tool bar, the context menu and the project commands.

#include "document/ItemPlace.h"
#include "ui/Prompts.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QKeyEvent;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class TVirtualTree;

class TProjectDocument;
class TSemaphoreObject;
class TqsRecentList;
class TProjectLock;
class TDiskWatch;
class TqsFileAssociation;
class TqsHtmlHelp;
class TWindowStateKeeper;
class TAbout;
class TComparisonDialog;
struct TImageLists;
class TPage;
class TCyclesPage;
class TDayPlansPage;
class TWeekPlansPage;
class TYearPlanPage;
class TLiveCheck;
class TCheckPanel;
class TWhatRunsBar;
class QTimer;
class QSplitter;
class TCyclesPicture;
class TDayPlansPicture;
struct TFinding;
struct TSheetOptions;
enum class TItemCommand;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // A non-empty FileArgument (the first command-line argument) names a
    // project to open at start.
    explicit TMainForm(const QString &FileArgument = QString(), QWidget *Parent = nullptr);
    ~TMainForm() override;

    // The project and its undo stack: the window edits only through it.
    TProjectDocument &Document() const { return *FDocument; }
    // The project as the document holds it; for tests that set one up.
    TSemaphoreObject &Project() const;
    TCyclesPage &CyclesPage() const { return *FCyclesPage; }
    TDayPlansPage &DayPlansPage() const { return *FDayPlansPage; }
    TWeekPlansPage &WeekPlansPage() const { return *FWeekPlansPage; }
    TYearPlanPage &YearPlanPage() const { return *FYearPlanPage; }
    // The pages in the order of their tabs.
    std::array<TPage *, 4> Pages() const;
    TWhatRunsBar &WhatRunsBar() const { return *FWhatRunsBar; }
    TqsRecentList &RecentList() const { return *FRecentList; }
    TqsHtmlHelp &HtmlHelp() const { return *qsHtmlHelp; }
    TImageLists &Images() const { return *FImages; }
    // The comparison dialog; nullptr until the first comparison.
    TComparisonDialog *Comparison() const { return FComparison; }
    // Each page is a splitter: its tree, and a slot (a widget with a vertical
    // layout) for its pictures. Page: 0 cycles, 1 day plans, 2 week plans, 3 year plan.
    QSplitter *PageSplitter(int Page) const { return FSplitters.at(static_cast<size_t>(Page)); }
    QWidget *PictureSlot(int Page) const { return FPictureSlots.at(static_cast<size_t>(Page)); }
    TCyclesPicture &CyclesPicture() const { return *FCyclesPicture; }
    TDayPlansPicture &DayPlansPicture() const { return *FDayPlansPicture; }
    TLiveCheck &LiveCheck() const { return *FLiveCheck; }
    TCheckPanel &CheckPanel() const { return *FCheckPanel; }

    // The commands raise their errors; the actions run them through the
    // application's error report.
    void actNewExecute();
    void actOpenExecute();
    // Both return whether the project was written (false: the dialog was cancelled).
    bool actSaveExecute();
    bool actSaveAsExecute();
    void actExitExecute();
    void actExportFlashExecute();
    // The timing sheet (MainFormSheet.cpp): asks its options, then shows the
    // print preview, or asks for a file and writes the sheet there as a PDF.
    void actPrintExecute();
    void actExportPdfExecute();
    // Compares the open project with a chosen project or image file.
    void actCompareExecute();
    void actProjectPropertiesExecute();
    void actAboutExecute();
    void actHelpExecute();
    void actUndoExecute();
    void actRedoExecute();

    // What the caption names: the project's file, or «Новый проект». The
    // window's title adds the mark of unsaved changes.
    const QString &Caption() const { return FCaption; }
    // Opened while another window holds the file: Save does not write it.
    bool ReadOnly() const;
    TDiskWatch &DiskWatch() const { return *FDiskWatch; }

    TAnswer AskSaveChanges();
    // A project file, or a controller image (told by its content) read back into a
    // new project that no file holds yet.
    void LoadProject(const QString &FileName);
    void RecentFileClick(int Tag);

    // The menus are rebuilt as they open; public so that they can be driven headless.
    void popupRecentPopup();
    void popupContextPopup();

    // The click handler of the four trees: a click inside the focused cell edits it.
    void vtYearPlanClick(TVirtualTree *Sender);

    // Sets the picture of an action from TBImages (greyed when disabled); -1 clears it.
    void SetActionImage(QAction *Action, int ImageIndex);

    // Item commands (MainFormItems.cpp). The update handlers of all five run
    // together: when the application goes idle after input, before a menu
    // opens, and on a tab change.
    void UpdateItemCommands();
    void pgcPagesChange();
    // The add-sub-item lists, rebuilt as they open.
    void popupCyclesPopup();
    void popupDayPlansPopup();
    void popupWeekPlansPopup();

    // The check (MainFormCheck.cpp). Brings the page of Finding's object to the
    // front with its row focused, the item within it where the finding names one.
    void ShowFinding(const TFinding &Finding);
    // Page Tab (as the tabs stand) in front, with the row of item Index of its
    // list focused, and of its entry Entry where >= 0; the keyboard focus in it.
    void ShowItem(int Tab, int Index, int Entry = -1);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

private:
    // MainForm.cpp
    void FormCreate(const QString &FileArgument);
    void FormDestroy();
    void ApplyImages();
    void ShowContextHelp();
    // Makes the help file found first (current folder, beside the program,
    // the installed data) the application's help file.
    void LocateHelpFile();
    // MainFormActions.cpp
    void CreateActions();
    QAction *NewAction(const char *Name, const QString &Caption, const QString &Hint,
                       int ImageIndex, const QKeySequence &Shortcut);
    void BindCommand(QAction *Action, void (TMainForm::*Command)());
    // MainFormUndo.cpp: the undo and redo actions follow the stack, enabled
    // with its text in the hint; after a step the page of what changed shows it.
    void CreateUndoActions();
    // Cut, copy, paste and typed phases (MainFormClipboard.cpp).
    void CreateClipboardActions();
    void UpdateClipboardActions();
    void actCopyExecute();
    void actCutExecute();
    void actPasteExecute();
    void actTypePhasesExecute();
    void UpdateUndoActions();
    void ShowChangedPage(const QString &Done);
    // MainFormMenus.cpp
    void CreateToolBar();
    void CreatePages();
    // MainFormPictures.cpp: the pictures of the cycles and day plans pages.
    void CreatePictures();
    void CreateMenus();
    void FillRecentMenu(QMenu *Menu);
    // MainFormItems.cpp
    void CreateItemCommands();
    TPage *ActivePage() const;
    // The item commands' actions in the order of TItemCommand.
    std::array<QAction *, 5> ItemActions() const;
    void UpdateItemCommand(QAction *Action, TItemCommand Command);
    // Insert and Delete pressed on a page's tree; true when taken.
    bool TreeKeyCommand(TVirtualTree *Tree, const QKeyEvent *Key);
    void ScheduleItemUpdate();
    // Runs a command through the error report if its rule still holds.
    void RunItemCommand(QAction *Action, const std::function<void()> &Command);
    // Runs a choice of an add-sub-item list after the list has closed.
    void RunSubItemChoice(const std::function<void()> &Choose);
    // Fills Menu with the add-sub-item choices of Page.
    void FillSubItemChoices(QMenu *Menu, TPage *Page);
    // MainFormCheck.cpp: the panel, its action's work and the capacity meter.
    void CreateCheck();
    // MainFormSheet.cpp: false when the options dialog is cancelled.
    bool AskSheetOptions(TSheetOptions &Options);
    // MainFormProject.cpp
    // Saved, when given, tells whether the project was saved on the way.
    bool SaveChangesIfNeeded(bool *Saved = nullptr);
    void ClearPages();
    void SetCaption(const QString &Caption);
    // Says in the status bar where the project was saved.
    void ReportSaved();
    // MainFormDisk.cpp: the file as other windows and programs see it.
    enum class TReplace { Write, SaveAs, Cancel };
    // Whether Save may write the open file: not while another window holds
    // it, and not over another program's changes unless the user says so.
    TReplace MayReplaceOpenFile();
    // The lock of a file about to be opened; null when another window holds
    // it and the user would rather not open it read-only.
    std::unique_ptr<TProjectLock> LockToOpen(const QString &FileName);
    // Who holds the file, in a sentence's words.
    QString HolderText(const TProjectLock &Lock) const;
    // The note about the lock of the file just opened, or "" when it is held.
    QString LockNote() const;
    // Saves into FileName and takes it as the file on disk now.
    void WriteProject(const QString &FileName);
    // The open file holds something else now.
    void DiskFileChanged();

    // Opening a controller image (MainFormImport.cpp).
    static QString OpenFilter();
    static bool IsImageFile(const QString &FileName);
    void OpenImage(const QString &FileName);
    QString SuggestedProjectName() const;
    // Refuses to save the project over the image it was read from.
    void CheckNotOverImage(const QString &FileName) const;
    // The image the project was read from, until it is saved as a project.
    QString FImportedFrom;

    // Created first: the help launcher hooks in before the start-up code runs.
    std::unique_ptr<TqsHtmlHelp> qsHtmlHelp;
    std::unique_ptr<TImageLists> FImages;
    std::unique_ptr<TProjectDocument> FDocument;
    std::unique_ptr<TqsRecentList> FRecentList;
    std::unique_ptr<TqsFileAssociation> qsFileAssociation;
    // The mark that this window has its file open; null for a new project.
    std::unique_ptr<TProjectLock> FLock;
    TDiskWatch *FDiskWatch = nullptr;
    QString FCaption;

    QToolBar *tbMain = nullptr;
    QToolButton *btnExit = nullptr;
    QTabWidget *pgcPages = nullptr;
    TVirtualTree *vtCycles = nullptr;
    TVirtualTree *vtDayPlans = nullptr;
    TVirtualTree *vtWeekPlans = nullptr;
    TVirtualTree *vtYearPlan = nullptr;
    std::unique_ptr<TCyclesPage> FCyclesPage;
    std::unique_ptr<TDayPlansPage> FDayPlansPage;
    std::unique_ptr<TWeekPlansPage> FWeekPlansPage;
    std::unique_ptr<TYearPlanPage> FYearPlanPage;
    std::array<QSplitter *, 4> FSplitters{};
    std::array<QWidget *, 4> FPictureSlots{};
    TCyclesPicture *FCyclesPicture = nullptr;
    TDayPlansPicture *FDayPlansPicture = nullptr;
    TWhatRunsBar *FWhatRunsBar = nullptr;

    QAction *actNew = nullptr;
    QAction *actOpen = nullptr;
    QAction *actSave = nullptr;
    QAction *actSaveAs = nullptr;
    QAction *actExit = nullptr;
    QAction *actExportFlash = nullptr;
    QAction *actCompare = nullptr;
    QAction *actProjectProperties = nullptr;
    QAction *actPrint = nullptr;
    QAction *actExportPdf = nullptr;
    QAction *actAbout = nullptr;
    QAction *actHelp = nullptr;
    QAction *actUndo = nullptr;
    QAction *actRedo = nullptr;
    QAction *actCut = nullptr;
    QAction *actCopy = nullptr;
    QAction *actPaste = nullptr;
    QAction *actTypePhases = nullptr;
    QAction *actAddItem = nullptr;
    QAction *actCloneItem = nullptr;
    QAction *actDeleteItem = nullptr;
    QAction *actAddSubItem = nullptr;
    QAction *actDeleteSubItem = nullptr;
    QAction *actCheck = nullptr;

    QMenu *popupContext = nullptr;
    QMenu *popupRecent = nullptr;
    QMenu *popupAbout = nullptr;
    QMenu *popupPhases = nullptr;
    QMenu *popupCycles = nullptr;
    QMenu *popupDayPlans = nullptr;
    QMenu *popupWeekPlans = nullptr;
    QToolButton *btnAddSubItem = nullptr; // add sub-item, with the active page's list
    QAction *FItemSeparator = nullptr;  // before the item commands' buttons
    QTimer *FIdleUpdate = nullptr;
    QMenu *popupPickPhaseNo = nullptr;    // pick-list of a phase's number
    QMenu *popupPickCycle = nullptr;    // pick-list of a switch point's cycle
    QMenu *popupPickDayPlan = nullptr;  // pick-list of a week-plan day
    QMenu *popupPickWeekPlan = nullptr; // pick-list of a year-plan entry
    QMenu *miRecentFiles = nullptr;  // "Открыть последние" of the context menu
    QMenu *miAddSubItem = nullptr; // the add-sub-item submenu of the context menu
    // The layer of the last change the document reported, for ShowChangedPage.
    std::optional<TLayer> FChangedLayer;

    // The timing sheet's last options in this session; 0: the current year.
    int FSheetYear = 0;
    bool FSheetOnlyReached = false;
    bool FSheetSummary = false;

    TLiveCheck *FLiveCheck = nullptr;
    TCheckPanel *FCheckPanel = nullptr;

    TAbout *About = nullptr;
    // One at a time: a new comparison replaces what it shows.
    TComparisonDialog *FComparison = nullptr;
    // Destroyed first, after FormDestroy, while the window still has its placement.
    std::unique_ptr<TWindowStateKeeper> FWindowStateKeeper;
};
