#include "translations/QtLanguage.h"
#include "ui/compare/ComparisonDialog.h"

#include "document/ProjectDocument.h"
#include "files/Programme.h"
#include "model/ComparisonText.h"
#include "model/PlanText.h"
#include "model/SemObjs.h"
#include "ui/compare/ComparisonBands.h"
#include "ui/pictures/YearCalendarView.h"
#include "ui/pictures/YearSelector.h"

#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

struct TComparisonDialog::TCompared {
    // A file is set: until then the dialog has nothing to compare.
    bool Loaded = false;
    TProgramme File, Open;
    TProgrammeDiff Diff;
    TText Title;
    // The day whose bands are shown.
    std::optional<TCalendarDay> Day;
};

namespace {

QString Q(const std::string &Text)
{
    return QString::fromStdString(Text);
}

QString Q(const TText &Text)
{
    return CoreText(Text);
}

QTreeWidgetItem *AddItem(QTreeWidgetItem *Parent, const QString &Text)
{
    auto *Item = new QTreeWidgetItem(Parent, QStringList{Text});
    Item->setToolTip(0, Text);
    return Item;
}

QTreeWidgetItem *AddSection(QTreeWidget *List, const TText &Text)
{
    auto *Item = new QTreeWidgetItem(List, QStringList{Q(Text)});
    QFont Bold = Item->font(0);
    Bold.setBold(true);
    Item->setFont(0, Bold);
    return Item;
}

// A day as a list item keeps it: weekday, day of the (leap) year, kind of year.
QVariant DayData(const TCalendarDay &Day)
{
    return (Day.Leap ? 1 << 16 : 0) | Day.DayOfYear() << 3 | Day.WeekDay;
}

std::optional<TCalendarDay> DayOf(const QTreeWidgetItem *Item)
{
    const QVariant Data = Item ? Item->data(0, Qt::UserRole) : QVariant();
    if (!Data.isValid())
        return std::nullopt;
    const int Value = Data.toInt();
    const TPlanDate Date = TPlanDate::FromDayOfYear(Value >> 3 & 0x1FFF);
    return TCalendarDay{Date.Month(), Date.Day(), Value & 7, (Value >> 16) != 0};
}

// The first day of a run: its first date on the first of its weekdays.
TCalendarDay FirstDay(const TEffectRun &Run, bool Leap)
{
    int WeekDay = 0;
    while (WeekDay + 1 < DaysInWeek && !(Run.WeekDays & (1u << WeekDay)))
        ++WeekDay;
    return {Run.First.Month(), Run.First.Day(), WeekDay, Leap};
}

} // namespace

TComparisonDialog::TComparisonDialog(TProjectDocument &Document, QWidget *Parent)
    : QDialog(Parent), FDocument(Document), F(std::make_unique<TCompared>())
{
    setObjectName(QStringLiteral("ComparisonDialog"));
    setWindowTitle(tr("Сравнение с файлом"));
    setModal(false);
    // Room for the list, the calendar and two bands, within the screen the
    // window opens on.
    QSize Wanted(900, 820);
    if (const QScreen *Screen = Parent ? Parent->screen() : QGuiApplication::primaryScreen())
        Wanted = Wanted.boundedTo(Screen->availableSize() * 0.9);
    resize(Wanted);

    FHeading = new QLabel(
        tr("Что изменится на перекрёстке, если открытый проект заменит выбранный файл:"), this);
    FHeading->setWordWrap(true);
    FTitleLabel = new QLabel(this);
    FTitleLabel->setObjectName(QStringLiteral("ComparisonTitle"));
    FTitleLabel->setWordWrap(true);
    FTitleLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont Bold = FTitleLabel->font();
    Bold.setBold(true);
    FTitleLabel->setFont(Bold);
    FUnsaved = new QLabel(
        tr("Открытый проект взят таким, как он сейчас в редакторе, с несохранёнными изменениями."),
        this);
    FUnsaved->setWordWrap(true);

    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("ComparisonList"));
    FList->setHeaderHidden(true);
    FList->setColumnCount(1);
    FList->header()->setStretchLastSection(true);

    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    FCopy = Buttons->addButton(tr("&Копировать"), QDialogButtonBox::ActionRole);
    FCopy->setObjectName(QStringLiteral("CopyButton"));
    FCopy->setToolTip(tr("Скопировать всё сравнение текстом в буфер обмена"));
    FCopy->setEnabled(false);
    connect(FCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Text()); });
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *DayPanel = new QWidget(this);
    FDayLabel = new QLabel(DayPanel);
    FDayLabel->setWordWrap(true);
    FBands = new TComparisonBands(DayPanel);
    auto *DayLayout = new QVBoxLayout(DayPanel);
    DayLayout->setContentsMargins(0, 0, 0, 0);
    DayLayout->addWidget(FDayLabel);
    DayLayout->addWidget(FBands);
    DayLayout->addStretch(1);
    connect(FList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *Item) {
        if (const std::optional<TCalendarDay> Day = DayOf(Item))
            ShowDay(*Day);
    });

    // The year as a calendar: the days whose running differs framed, a click
    // shows that day's bands.
    auto *CalendarPanel = new QWidget(this);
    auto *Selector = new TYearSelector(QStringLiteral("seComparisonYear"),
                                       tr("Рамкой отмечены дни, в которые работа меняется."),
                                       CalendarPanel);
    FYear = &Selector->Year();
    FCalendar = new TYearCalendarView(Document, CalendarPanel);
    FCalendar->setObjectName(QStringLiteral("pbComparisonCalendar"));
    // Smaller than on the page: it yields room to the list before the list does.
    FCalendar->setMinimumSize(240, 120);
    FYear->setValue(FCalendar->Year());
    auto *CalendarLayout = new QVBoxLayout(CalendarPanel);
    CalendarLayout->setContentsMargins(0, 0, 0, 0);
    CalendarLayout->addWidget(Selector);
    CalendarLayout->addWidget(FCalendar, 1);
    connect(FYear, &QSpinBox::valueChanged, this, [this](int Year) {
        FCalendar->SetYear(Year);
        MarkDays();
    });
    connect(FCalendar, &TYearCalendarView::dayClicked, this, [this](const QDate &Date) {
        FCalendar->SetSelected(Date);
        ShowDay(TCalendarDay::FromDate(Date.year(), Date.month(), Date.day()));
    });

    // The list of changes is what the dialog is for: it gets at least the
    // room of the calendar that helps to read it.
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->setObjectName(QStringLiteral("spComparison"));
    FSplitter->setChildrenCollapsible(false);
    FSplitter->addWidget(FList);
    FSplitter->addWidget(CalendarPanel);
    FSplitter->addWidget(DayPanel);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setStretchFactor(2, 0);

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(FHeading);
    Layout->addWidget(FTitleLabel);
    Layout->addWidget(FUnsaved);
    Layout->addWidget(FSplitter, 1);
    Layout->addWidget(Buttons);

    // Edits come in steps; one comparison after a burst of them is enough.
    FCompareSoon = new QTimer(this);
    FCompareSoon->setSingleShot(true);
    FCompareSoon->setInterval(0);
    connect(FCompareSoon, &QTimer::timeout, this, &TComparisonDialog::Compare);
    connect(&Document, &TProjectDocument::changed, this, &TComparisonDialog::DocumentChanged);
    connect(&Document, &TProjectDocument::projectReset, this,
            &TComparisonDialog::DocumentChanged);
}

TComparisonDialog::~TComparisonDialog() = default;

void TComparisonDialog::SetFile(TProgramme File)
{
    F->File = std::move(File);
    F->Loaded = true;
    FCopy->setEnabled(true);
    // Another file: its own first changing day.
    F->Day.reset();
    Compare();
}

QString TComparisonDialog::Text() const
{
    if (!F->Loaded)
        return QString();
    return Q(ProgrammeDiffText(F->Title, F->Diff, TranslateTemplate));
}

void TComparisonDialog::showEvent(QShowEvent *Event)
{
    if (FStale)
        Compare();
    QDialog::showEvent(Event);
    if (FSplit)
        return;
    // Once laid out: the list and the calendar halve what the day's bands leave.
    FSplit = true;
    const QList<int> Sizes = FSplitter->sizes();
    const int Shared = Sizes[0] + Sizes[1];
    FSplitter->setSizes({Shared - Shared / 2, Shared / 2, Sizes[2]});
}

void TComparisonDialog::DocumentChanged()
{
    if (isVisible())
        FCompareSoon->start();
    else
        FStale = true;
}

void TComparisonDialog::Compare()
{
    FStale = false;
    FCompareSoon->stop();
    if (!F->Loaded)
        return;
    const TSemaphoreObject &Project = FDocument.Project();
    TProgramme &Open = F->Open;
    Open = ProgrammeOf(Project);
    Open.FileName = Project.FileName().empty()
                        ? tr("Новый проект").toStdString()
                        : QFile::decodeName(QByteArray::fromStdString(Project.FileName()))
                              .toStdString();
    F->Diff = CompareProgrammes(F->File, Open);
    F->Title = ComparisonTitle(F->File.FileName, F->File.Image, Open.FileName, false);
    Fill();
    // The first day that changes shows at once; later it stays the day chosen.
    if (!F->Day && !F->Diff.Effect.Runs().empty())
        FList->setCurrentItem(FList->topLevelItem(0)->child(0));
    ShowBands();
    MarkDays();
}

void TComparisonDialog::MarkDays()
{
    const int Year = FCalendar->Year();
    QHash<QDate, QColor> Differing;
    for (QDate Date(Year, 1, 1); Date.isValid() && Date.year() == Year; Date = Date.addDays(1)) {
        const TCalendarDay Day = TCalendarDay::FromDate(Year, Date.month(), Date.day());
        if (!F->Diff.Effect.WindowsOn(Day).empty())
            Differing.insert(Date, QColor(Qt::red));
    }
    FCalendar->SetHighlights(Differing);
}

void TComparisonDialog::Fill()
{
    FTitleLabel->setText(Q(F->Title));
    FUnsaved->setVisible(FDocument.Modified());

    FList->clear();
    const TEffect &Effect = F->Diff.Effect;
    QTreeWidgetItem *EffectItem = AddSection(FList, EffectTitle(Effect));
    AddRuns(EffectItem, Effect.Runs(), true);
    if (!Effect.CommonRuns().empty())
        AddRuns(AddItem(EffectItem, Q(CommonYearTitle())), Effect.CommonRuns(), false);

    const auto &Structure = F->Diff.Structure;
    QTreeWidgetItem *StructureItem =
        AddSection(FList, StructureTitle(Structure.has_value(), Structure && Structure->empty()));
    if (Structure) {
        for (const TStructureChange &Change : *Structure) {
            QTreeWidgetItem *ChangeItem = AddItem(StructureItem, Q(ChangeTitle(Change)));
            for (const TFieldChange &Field : Change.Fields)
                AddItem(ChangeItem, Q(FieldText(Field)));
        }
    }
    FList->expandAll();
}

// Each set of windows once, under the runs of days that share it.
void TComparisonDialog::AddRuns(QTreeWidgetItem *Parent, const std::vector<TEffectRun> &Runs,
                                bool Leap)
{
    for (const std::vector<size_t> &Group : RunsByWindows(Runs)) {
        QStringList Days;
        for (size_t Run : Group)
            Days << Q(RunDaysText(Runs[Run]));
        const std::vector<TEffectWindow> &Windows = Runs[Group.front()].Windows;
        QString Text = Days.join(QStringLiteral("; "));
        if (Windows.empty())
            Text += QStringLiteral(": ") + Q(NoEffectText());
        QTreeWidgetItem *GroupItem = AddItem(Parent, Text);
        const QVariant Day = DayData(FirstDay(Runs[Group.front()], Leap));
        GroupItem->setData(0, Qt::UserRole, Day);
        for (const TEffectWindow &Window : Windows)
            AddItem(GroupItem, Q(EffectWindowText(Window)))->setData(0, Qt::UserRole, Day);
    }
}

void TComparisonDialog::ShowDay(const TCalendarDay &Day)
{
    // Without a file there are no bands; the file's own first day comes with it.
    if (!F->Loaded)
        return;
    F->Day = Day;
    ShowBands();
}

void TComparisonDialog::ShowBands()
{
    if (!F->Day) {
        // With nothing that changes there is no day to choose.
        FDayLabel->setText(F->Diff.Effect.Empty()
                               ? QString()
                               : tr("Выберите период в списке, чтобы увидеть его первые сутки."));
        FBands->Clear();
        return;
    }
    const TCalendarDay &Day = *F->Day;
    // The comparison runs over a leap year; a common year's own days say so.
    FDayLabel->setText(tr("%1%2: вверху — выбранный файл, внизу — открытый проект")
                           .arg(Q(DayWords(Day)), Day.Leap ? QString() : tr(" (обычный год)")));
    FBands->ShowDay(F->File.Schedule, F->Open.Schedule, Day, F->Diff.Effect.WindowsOn(Day),
                    tr("Файл «%1»").arg(QFileInfo(Q(F->File.FileName)).fileName()),
                    tr("Открытый проект"));
}
