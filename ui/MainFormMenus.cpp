// The window's layout outside the pages' rows: top strip with the tool bar
// and the exit button, the tabbed pages, the status bar and the menus.

#include "ui/MainForm.h"

#include "desktop/ApplicationHelp.h"
#include "desktop/RecentList.h"
#include "document/ProjectDocument.h"
#include "model/SemObjs.h"
#include "ui/ErrorReport.h"
#include "ui/ImageLists.h"
#include "ui/MenuCaption.h"
#include "ui/PageView.h"
#include "ui/WhatRunsBar.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"
#include "ui/pages/WeekPlansPage.h"
#include "ui/pages/YearPlanPage.h"
#include "ui/tree/TreeClick.h"
#include "ui/tree/VirtualTree.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Entry shows Source as it is (caption, picture, state, hint, visibility)
// whenever Source changes: a command that means nothing on the page leaves
// neither a gap in the tool bar nor an empty row in the menu.
void Mirror(QAction *Entry, QAction *Source)
{
    // The copy runs once at once, so the entry matches Source from the start, and again on every
    // change of Source. The tool tip is not copied: menus made by NewMenu show none.
    auto Copy = [Entry, Source] {
        Entry->setText(Source->text());
        Entry->setIcon(Source->icon());
        Entry->setEnabled(Source->isEnabled());
        Entry->setStatusTip(Source->statusTip());
        Entry->setVisible(Source->isVisible());
    };
    // Entry is the connection's context object, so the copying stops when Entry is destroyed.
    QObject::connect(Source, &QAction::changed, Entry, Copy);
    Copy();
}

// Each menu is owned by Parent through Qt's parent-child ownership. Tool tips are off, so only the
// status tips echo a hint.
QMenu *NewMenu(const char *Name, QWidget *Parent)
{
    auto *Menu = new QMenu(Parent);
    Menu->setObjectName(QString::fromLatin1(Name));
    Menu->setToolTipsVisible(false);
    return Menu;
}

} // namespace

void TMainForm::CreateMenus()
{
    // Starts empty: FillRecentMenu rebuilds it from the recent list at each opening.
    popupRecent = NewMenu("popupRecent", this);
    connect(popupRecent, &QMenu::aboutToShow, this, &TMainForm::popupRecentPopup);

    popupAbout = NewMenu("popupAbout", this);
    popupAbout->addAction(actAbout);

    // The add-sub-item lists: their pages' choices, as they open.
    popupPhases = NewMenu("popupPhases", this);
    popupCycles = NewMenu("popupCycles", this);
    popupDayPlans = NewMenu("popupDayPlans", this);
    popupWeekPlans = NewMenu("popupWeekPlans", this);

    // Pick-lists: their pages fill them as they open.
    popupPickPhaseNo = NewMenu("popupPickPhaseNo", this);
    popupPickCycle = NewMenu("popupPickCycle", this);
    popupPickDayPlan = NewMenu("popupPickDayPlan", this);
    // Only the day-plan and week-plan pick-lists start with a "none" entry. The phase-number and
    // cycle lists start empty.
    popupPickDayPlan->addAction(tr("[Нет]"));
    popupPickWeekPlan = NewMenu("popupPickWeekPlan", this);
    popupPickWeekPlan->addAction(tr("[Нет]"));

    popupContext = NewMenu("popupContext", this);
    connect(popupContext, &QMenu::aboutToShow, this, &TMainForm::popupContextPopup);
    popupContext->addAction(actNew);
    popupContext->addAction(actOpen);
    // Parented to the context menu and refilled by popupContextPopup each time that menu opens.
    miRecentFiles = NewMenu("miRecentFiles", popupContext);
    miRecentFiles->setTitle(tr("Открыть посл&едние"));
    popupContext->addMenu(miRecentFiles);
    popupContext->addAction(actSave);
    popupContext->addAction(actSaveAs);
    popupContext->addAction(actExportFlash);
    popupContext->addAction(actExportPdf);
    popupContext->addAction(actPrint);
    popupContext->addAction(actCompare);
    popupContext->addAction(actProjectProperties);
    popupContext->addSeparator();
    popupContext->addAction(actUndo);
    popupContext->addAction(actRedo);
    // These entries are separate actions that mirror the item actions rather than the actions
    // themselves. Choosing one triggers its source, so the command still goes through
    // RunItemCommand and its enabling check.
    const std::pair<const char *, QAction *> ItemEntries[] = {
        {"miAddItem", actAddItem}, {"miCloneItem", actCloneItem}, {"miDeleteItem", actDeleteItem}};
    for (const auto &[Name, Source] : ItemEntries) {
        QAction *Entry = popupContext->addAction(QString());
        Entry->setObjectName(QString::fromLatin1(Name));
        Mirror(Entry, Source);
        connect(Entry, &QAction::triggered, Source, &QAction::trigger);
    }
    popupContext->addAction(actCut);
    popupContext->addAction(actCopy);
    popupContext->addAction(actPaste);
    popupContext->addSeparator();
    // The context menu shows the add-sub-item choices as a submenu.
    miAddSubItem = NewMenu("miAddSubItem", popupContext);
    popupContext->addMenu(miAddSubItem);
    Mirror(miAddSubItem->menuAction(), actAddSubItem);
    popupContext->addAction(actDeleteSubItem);
    popupContext->addAction(actTypePhases);
    popupContext->addSeparator();
    popupContext->addAction(actHelp);
    popupContext->addAction(actAbout);
    popupContext->addSeparator();
    popupContext->addAction(actExit);
}

void TMainForm::CreateToolBar()
{
    // The strip is 41 px high. The tool bar takes all spare width (stretch 1), and a 100 px exit
    // panel sits at the right. setMenuWidget puts the strip where a menu bar would stand.
    auto *TopStrip = new QWidget(this);
    TopStrip->setObjectName(QStringLiteral("TopStrip"));
    TopStrip->setFixedHeight(41);
    auto *StripLayout = new QHBoxLayout(TopStrip);
    StripLayout->setContentsMargins(0, 0, 0, 0);
    StripLayout->setSpacing(0);

    tbMain = new QToolBar(TopStrip);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    tbMain->setFloatable(false);
    tbMain->setIconSize(QSize(24, 24));
    tbMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbMain->setToolTip(tr("Инструментальная панель"));
    tbMain->setStatusTip(tr("Инструментальная панель"));

    // Adds Action to the tool bar and returns the button Qt made for it. The popup mode matters
    // only when a menu is given, so buttons without a menu pass DelayedPopup to no effect.
    auto AddButton = [this](QAction *Action, QMenu *Menu, QToolButton::ToolButtonPopupMode Mode) {
        tbMain->addAction(Action);
        auto *Button = qobject_cast<QToolButton *>(tbMain->widgetForAction(Action));
        Button->setMinimumSize(31, 30);
        if (Menu) {
            Button->setMenu(Menu);
            Button->setPopupMode(Mode);
        }
        return Button;
    };
    AddButton(actNew, nullptr, QToolButton::DelayedPopup);
    AddButton(actOpen, popupRecent, QToolButton::MenuButtonPopup);
    AddButton(actSave, nullptr, QToolButton::DelayedPopup);
    AddButton(actSaveAs, nullptr, QToolButton::DelayedPopup);
    AddButton(actExportFlash, nullptr, QToolButton::DelayedPopup);
    AddButton(actPrint, nullptr, QToolButton::DelayedPopup);
    tbMain->addSeparator();
    AddButton(actUndo, nullptr, QToolButton::DelayedPopup);
    AddButton(actRedo, nullptr, QToolButton::DelayedPopup);
    // Kept so UpdateItemCommands can hide it when none of the add, clone and delete commands is
    // visible.
    FItemSeparator = tbMain->addSeparator();
    AddButton(actAddItem, nullptr, QToolButton::DelayedPopup)->setObjectName("btnAddItem");
    AddButton(actCloneItem, nullptr, QToolButton::DelayedPopup)->setObjectName("btnCloneItem");
    AddButton(actDeleteItem, nullptr, QToolButton::DelayedPopup)->setObjectName("btnDeleteItem");
    tbMain->addSeparator();
    // Pressing the add-sub-item button opens the current page's choices at once.
    AddButton(actAddSubItem, popupPhases, QToolButton::InstantPopup)
        ->setObjectName("btnAddSubItem");
    AddButton(actDeleteSubItem, nullptr, QToolButton::DelayedPopup)
        ->setObjectName("btnDeleteSubItem");
    tbMain->addSeparator();
    AddButton(actCheck, nullptr, QToolButton::DelayedPopup);
    // MenuButtonPopup: the button's body runs help, and its arrow opens the about menu.
    AddButton(actHelp, popupAbout, QToolButton::MenuButtonPopup);
    StripLayout->addWidget(tbMain, 1);

    auto *ExitPanel = new QWidget(TopStrip);
    ExitPanel->setFixedWidth(100);
    auto *ExitLayout = new QVBoxLayout(ExitPanel);
    ExitLayout->setContentsMargins(0, 2, 4, 2);
    // The exit button is not in the tool bar, so it stays at the right edge. Its 37 px height plus
    // the 2 px top and bottom margins gives 41, the strip's height. Its 94 px width plus the 4 px
    // right margin fits the 100 px panel.
    btnExit = new QToolButton(ExitPanel);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setDefaultAction(actExit);
    btnExit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnExit->setIconSize(QSize(24, 24));
    btnExit->setFixedSize(94, 37);
    ExitLayout->addWidget(btnExit, 0, Qt::AlignRight | Qt::AlignTop);
    StripLayout->addWidget(ExitPanel);

    setMenuWidget(TopStrip);
}

void TMainForm::CreatePages()
{
    pgcPages = new QTabWidget(this);
    pgcPages->setObjectName(QStringLiteral("pgcPages"));
    pgcPages->setIconSize(QSize(16, 16));
    pgcPages->setDocumentMode(true);

    // Counts the pages as they are added, in tab order. That order indexes FSplitters and
    // FPictureSlots and matches the order of Pages().
    int PageIndex = 0;
    auto AddPage = [this, &PageIndex](const char *SheetName, const char *ViewName,
                                      const QString &Caption, int HelpContext) {
        auto *Sheet = new QWidget(pgcPages);
        Sheet->setObjectName(QString::fromLatin1(SheetName));
        auto *Layout = new QVBoxLayout(Sheet);
        Layout->setContentsMargins(0, 0, 0, 0);
        // The tree on the left, the page's picture on the right.
        auto *Splitter = new QSplitter(Qt::Horizontal, Sheet);
        // SheetName + 2 drops the first two letters: "tsCycles" gives "spCycles" here and
        // "pnCycles" for the slot. Sheet names therefore need at least two characters.
        Splitter->setObjectName(QStringLiteral("sp") + QString::fromLatin1(SheetName + 2));
        Splitter->setChildrenCollapsible(false);
        TVirtualTree *View = CreatePageView(Splitter);
        View->setObjectName(QString::fromLatin1(ViewName));
        TApplicationHelp::SetHelpContext(View, HelpContext);
        auto *Slot = new QWidget(Splitter);
        Slot->setObjectName(QStringLiteral("pn") + QString::fromLatin1(SheetName + 2));
        auto *SlotLayout = new QVBoxLayout(Slot);
        SlotLayout->setContentsMargins(0, 0, 0, 0);
        Splitter->addWidget(View);
        Splitter->addWidget(Slot);
        // A wider window widens the picture; the tree keeps its width.
        Splitter->setStretchFactor(0, 0);
        Splitter->setStretchFactor(1, 1);
        // The tree starts at 420 px and the picture at 580 px. Later width changes go to the
        // picture only.
        Splitter->setSizes({420, 580});
        Layout->addWidget(Splitter);
        pgcPages->addTab(Sheet, Caption);
        FSplitters[static_cast<size_t>(PageIndex)] = Splitter;
        FPictureSlots[static_cast<size_t>(PageIndex)] = Slot;
        ++PageIndex;
        return View;
    };
    // Alt and the marked letter switch the tab.
    vtCycles = AddPage("tsCycles", "vtCycles", tr("&Рабочие циклы"), 10100);
    vtDayPlans = AddPage("tsDayPlans", "vtDayPlans", tr("&Суточные планы"), 10200);
    vtWeekPlans = AddPage("tsWeekPlans", "vtWeekPlans", tr("&Недельные планы"), 10300);
    vtYearPlan = AddPage("tsYearPlan", "vtYearPlan", tr("&Годовой план"), 10400);
    pgcPages->setCurrentIndex(0);
    // The what-runs bar stands under the pages, whichever is shown.
    auto *Central = new QWidget(this);
    auto *CentralLayout = new QVBoxLayout(Central);
    CentralLayout->setContentsMargins(0, 0, 0, 0);
    CentralLayout->setSpacing(0);
    CentralLayout->addWidget(pgcPages, 1);
    FWhatRunsBar = new TWhatRunsBar(*FDocument, Central);
    CentralLayout->addWidget(FWhatRunsBar);
    setCentralWidget(Central);
    // Every page whose Shows accepts the layer is asked to show the item. The loop does not stop
    // at the first match.
    connect(FWhatRunsBar, &TWhatRunsBar::focusRequested, this,
            [this](TLayer Layer, int Index, int Entry) {
                const std::array<TPage *, 4> All = Pages();
                for (std::size_t Tab = 0; Tab < All.size(); ++Tab)
                    if (All[Tab]->Shows(Layer))
                        ShowItem(static_cast<int>(Tab), Index, Entry);
            });

    // The pages need the views and the pick and add-sub-item lists created above. CreatePictures
    // dereferences these pages and connects to FWhatRunsBar, so it must run after both exist.
    TProjectDocument &Document = *FDocument;
    FCyclesPage = std::make_unique<TCyclesPage>(vtCycles, Document, *FImages, popupPickPhaseNo,
                                                popupPhases);
    FDayPlansPage = std::make_unique<TDayPlansPage>(vtDayPlans, Document, *FImages, popupPickCycle,
                                                    popupCycles);
    FWeekPlansPage = std::make_unique<TWeekPlansPage>(vtWeekPlans, Document, *FImages,
                                                      popupPickDayPlan, popupDayPlans);
    FYearPlanPage = std::make_unique<TYearPlanPage>(vtYearPlan, Document, *FImages,
                                                    popupPickWeekPlan, popupWeekPlans);
    // Clicks on all four trees go to the same handler, which edits the cell under the click.
    for (TVirtualTree *Tree : {vtCycles, vtDayPlans, vtWeekPlans, vtYearPlan})
        Tree->OnClick = [this](TVirtualTree *Sender) { vtYearPlanClick(Sender); };
    CreatePictures();

    // eventFilter writes tool hints into this bar through statusBar().
    auto *sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    setStatusBar(sbStatus);
}

void TMainForm::vtYearPlanClick(TVirtualTree *Sender)
{
    EditFocusedCellAt(Sender, Sender->ClickPos());
}

void TMainForm::FillRecentMenu(QMenu *Menu)
{
    // The menu is rebuilt from the current list at each call. With an empty list it holds a single
    // disabled "[Нет]" entry.
    Menu->clear();
    if (FRecentList->Count() == 0) {
        Menu->addAction(tr("[Нет]"))->setEnabled(false);
        return;
    }
    // Tag is the entry's index when the menu is built. RecentFileClick looks the name up again by
    // that index, which still matches because the menu is rebuilt before each opening. Three
    // recent files give tags 0, 1 and 2.
    for (int Tag = 0; Tag < FRecentList->Count(); ++Tag) {
        const QString FileName = FRecentList->Items(Tag);
        QAction *Item = Menu->addAction(FImages->ProjectImages.Icon(0), MenuCaption(FileName));
        Item->setData(Tag);
        Item->setStatusTip(FileName);
        // Loading goes through RunCommand, as the item commands do, rather than being called
        // directly.
        connect(Item, &QAction::triggered, this,
                [this, Tag] { RunCommand(this, [this, Tag] { RecentFileClick(Tag); }); });
    }
}

void TMainForm::popupRecentPopup()
{
    FillRecentMenu(popupRecent);
}

// The commands are updated before the choices are filled and before the menu shows, so the
// mirrored entries and the submenu reflect the active page and its focused row.
void TMainForm::popupContextPopup()
{
    FillRecentMenu(miRecentFiles);
    UpdateItemCommands();
    FillSubItemChoices(miAddSubItem, ActivePage());
    UpdateClipboardActions();
}

void TMainForm::contextMenuEvent(QContextMenuEvent *Event)
{
    // exec blocks until the menu closes. Accepting the event keeps it from reaching the parent
    // widget.
    popupContext->exec(Event->globalPos());
    Event->accept();
}
