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
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Entry shows Source as it is (caption, picture, state, hint) whenever Source
// changes, but not its visibility: a command hidden from the tool bar keeps
// its place in the menu.
void Mirror(QAction *Entry, QAction *Source)
{
    auto Copy = [Entry, Source] {
        Entry->setText(Source->text());
        Entry->setIcon(Source->icon());
        Entry->setEnabled(Source->isEnabled());
        Entry->setStatusTip(Source->statusTip());
    };
    QObject::connect(Source, &QAction::changed, Entry, Copy);
    Copy();
}

QMenu *NewMenu(const char *Name, QWidget *Parent)
{
    auto *Menu = new QMenu(Parent);
    Menu->setObjectName(QString::fromLatin1(Name));
    Menu->setToolTipsVisible(false);
    return Menu;
}

} // namespace

void TForm1::CreateMenus()
{
    popupRecent = NewMenu("popupRecent", this);
    connect(popupRecent, &QMenu::aboutToShow, this, &TForm1::popupRecentPopup);

    popupAbout = NewMenu("popupAbout", this);
    popupAbout->addAction(actAbout);

    // The add-sub-item lists: their pages' choices, as they open.
    popupPhases = NewMenu("popupPhases", this);
    popupCycles = NewMenu("popupCycles", this);
    popupDayPlans = NewMenu("popupDayPlans", this);
    popupWeekPlans = NewMenu("popupWeekPlans", this);

    // Pick-lists: their pages fill them as they open.
    popupPhases1 = NewMenu("popupPhases1", this);
    popupCycles1 = NewMenu("popupCycles1", this);
    popupDayPlans1 = NewMenu("popupDayPlans1", this);
    popupDayPlans1->addAction(QStringLiteral("[Нет]"));
    popupWeekPlans1 = NewMenu("popupWeekPlans1", this);
    popupWeekPlans1->addAction(QStringLiteral("[Нет]"));

    popupContext = NewMenu("popupContext", this);
    connect(popupContext, &QMenu::aboutToShow, this, &TForm1::popupContextPopup);
    popupContext->addAction(actNew);
    popupContext->addAction(actOpen);
    miRecentFiles = NewMenu("miRecentFiles", popupContext);
    miRecentFiles->setTitle(tr("Открыть посл&едние"));
    popupContext->addMenu(miRecentFiles);
    popupContext->addAction(actSave);
    popupContext->addAction(actSaveAs);
    popupContext->addAction(actExportFlash);
    popupContext->addSeparator();
    popupContext->addAction(actUndo);
    popupContext->addAction(actRedo);
    // Named as the window always named them, though the last does not match its command.
    const std::pair<const char *, QAction *> ItemEntries[] = {{"actAddItem1", actAddItem},
                                                              {"actCloneItem1", actCloneItem},
                                                              {"actAddSubItem1", actDeleteItem}};
    for (const auto &[Name, Source] : ItemEntries) {
        QAction *Entry = popupContext->addAction(QString());
        Entry->setObjectName(QString::fromLatin1(Name));
        Mirror(Entry, Source);
        connect(Entry, &QAction::triggered, Source, &QAction::trigger);
    }
    popupContext->addSeparator();
    // The context menu shows the add-sub-item choices as a submenu.
    actAddSubItem2 = NewMenu("actAddSubItem2", popupContext);
    popupContext->addMenu(actAddSubItem2);
    Mirror(actAddSubItem2->menuAction(), actAddSubItem);
    popupContext->addAction(actDeleteSubItem);
    popupContext->addSeparator();
    popupContext->addAction(actHelp);
    popupContext->addAction(actAbout);
    popupContext->addSeparator();
    popupContext->addAction(actExit);
}

void TForm1::CreateToolBar()
{
    auto *TopStrip = new QWidget(this);
    TopStrip->setObjectName(QStringLiteral("TopStrip"));
    TopStrip->setFixedHeight(41);
    auto *StripLayout = new QHBoxLayout(TopStrip);
    StripLayout->setContentsMargins(0, 0, 0, 0);
    StripLayout->setSpacing(0);

    ToolBar1 = new QToolBar(TopStrip);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setToolTip(QStringLiteral("Инструментальная панель"));
    ToolBar1->setStatusTip(QStringLiteral("Инструментальная панель"));

    auto AddButton = [this](QAction *Action, QMenu *Menu, QToolButton::ToolButtonPopupMode Mode) {
        ToolBar1->addAction(Action);
        auto *Button = qobject_cast<QToolButton *>(ToolBar1->widgetForAction(Action));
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
    ToolBar1->addSeparator();
    AddButton(actUndo, nullptr, QToolButton::DelayedPopup);
    AddButton(actRedo, nullptr, QToolButton::DelayedPopup);
    FItemSeparator = ToolBar1->addSeparator();
    AddButton(actAddItem, nullptr, QToolButton::DelayedPopup)->setObjectName("ToolButton6");
    AddButton(actCloneItem, nullptr, QToolButton::DelayedPopup)->setObjectName("ToolButton13");
    AddButton(actDeleteItem, nullptr, QToolButton::DelayedPopup)->setObjectName("ToolButton8");
    ToolBar1->addSeparator();
    // Pressing the add-sub-item button opens the current page's choices at once.
    AddButton(actAddSubItem, popupPhases, QToolButton::InstantPopup)->setObjectName("ToolButton7");
    AddButton(actDeleteSubItem, nullptr, QToolButton::DelayedPopup)->setObjectName("ToolButton9");
    ToolBar1->addSeparator();
    AddButton(actHelp, popupAbout, QToolButton::MenuButtonPopup);
    StripLayout->addWidget(ToolBar1, 1);

    auto *ExitPanel = new QWidget(TopStrip);
    ExitPanel->setFixedWidth(100);
    auto *ExitLayout = new QVBoxLayout(ExitPanel);
    ExitLayout->setContentsMargins(0, 2, 4, 2);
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

void TForm1::CreatePages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setIconSize(QSize(16, 16));
    PageControl1->setDocumentMode(true);

    auto AddPage = [this](const char *SheetName, const char *ViewName, const QString &Caption,
                          int HelpContext) {
        auto *Sheet = new QWidget(PageControl1);
        Sheet->setObjectName(QString::fromLatin1(SheetName));
        auto *Layout = new QVBoxLayout(Sheet);
        Layout->setContentsMargins(0, 0, 0, 0);
        TVirtualTree *View = CreatePageView(Sheet);
        View->setObjectName(QString::fromLatin1(ViewName));
        TApplicationHelp::SetHelpContext(View, HelpContext);
        Layout->addWidget(View);
        PageControl1->addTab(Sheet, Caption);
        return View;
    };
    // Alt and the marked letter switch the tab.
    vtCycles = AddPage("tsCycles", "vtCycles", tr("&Рабочие циклы"), 10100);
    vtDayPlans = AddPage("tsDayPlans", "vtDayPlans", tr("&Суточные планы"), 10200);
    vtWeekPlans = AddPage("tsWeekPlans", "vtWeekPlans", tr("&Недельные планы"), 10300);
    vtYearPlan = AddPage("tsYearPlan", "vtYearPlan", tr("&Годовой план"), 10400);
    PageControl1->setCurrentIndex(0);
    setCentralWidget(PageControl1);

    TProjectDocument &Document = *FDocument;
    FCyclesPage = std::make_unique<TCyclesPage>(vtCycles, Document, *FImages, popupPhases1,
                                                popupPhases);
    FDayPlansPage = std::make_unique<TDayPlansPage>(vtDayPlans, Document, *FImages, popupCycles1,
                                                    popupCycles);
    FWeekPlansPage = std::make_unique<TWeekPlansPage>(vtWeekPlans, Document, *FImages,
                                                      popupDayPlans1, popupDayPlans);
    FYearPlanPage = std::make_unique<TYearPlanPage>(vtYearPlan, Document, *FImages,
                                                    popupWeekPlans1, popupWeekPlans);
    for (TVirtualTree *Tree : {vtCycles, vtDayPlans, vtWeekPlans, vtYearPlan})
        Tree->OnClick = [this](TVirtualTree *Sender) { vtYearPlanClick(Sender); };

    auto *StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
}

void TForm1::vtYearPlanClick(TVirtualTree *Sender)
{
    EditFocusedCellAt(Sender, Sender->ClickPos());
}

void TForm1::FillRecentMenu(QMenu *Menu)
{
    Menu->clear();
    if (FRecentList->Count() == 0) {
        Menu->addAction(QStringLiteral("[Нет]"))->setEnabled(false);
        return;
    }
    for (int Tag = 0; Tag < FRecentList->Count(); ++Tag) {
        const QString FileName = FRecentList->Items(Tag);
        QAction *Item = Menu->addAction(FImages->ProjectImages.Icon(0), MenuCaption(FileName));
        Item->setData(Tag);
        Item->setStatusTip(FileName);
        connect(Item, &QAction::triggered, this,
                [this, Tag] { RunCommand(this, [this, Tag] { RecentFileClick(Tag); }); });
    }
}

void TForm1::popupRecentPopup()
{
    FillRecentMenu(popupRecent);
}

void TForm1::popupContextPopup()
{
    FillRecentMenu(miRecentFiles);
    UpdateItemCommands();
    FillSubItemChoices(actAddSubItem2, ActivePage());
}

void TForm1::contextMenuEvent(QContextMenuEvent *Event)
{
    popupContext->exec(Event->globalPos());
    Event->accept();
}
