#include "ui/compare/ComparisonDialog.h"

#include "document/ProjectDocument.h"
#include "files/Programme.h"
#include "model/ComparisonText.h"
#include "model/SemObjs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

struct TComparisonDialog::TCompared {
    TProgramme File;
    TProgrammeDiff Diff;
    std::string Title;
};

namespace {

QString Q(const std::string &Text)
{
    return QString::fromStdString(Text);
}

QTreeWidgetItem *AddItem(QTreeWidgetItem *Parent, const QString &Text)
{
    auto *Item = new QTreeWidgetItem(Parent, QStringList{Text});
    Item->setToolTip(0, Text);
    return Item;
}

QTreeWidgetItem *AddSection(QTreeWidget *List, const std::string &Text)
{
    auto *Item = new QTreeWidgetItem(List, QStringList{Q(Text)});
    QFont Bold = Item->font(0);
    Bold.setBold(true);
    Item->setFont(0, Bold);
    return Item;
}

} // namespace

TComparisonDialog::TComparisonDialog(const TProjectDocument &Document, QWidget *Parent)
    : QDialog(Parent), FDocument(Document), F(std::make_unique<TCompared>())
{
    setObjectName(QStringLiteral("ComparisonDialog"));
    setWindowTitle(tr("Сравнение с файлом"));
    setModal(false);
    resize(640, 480);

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
    QPushButton *Copy = Buttons->addButton(tr("&Копировать"), QDialogButtonBox::ActionRole);
    Copy->setObjectName(QStringLiteral("CopyButton"));
    Copy->setToolTip(tr("Скопировать всё сравнение текстом в буфер обмена"));
    connect(Copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Text()); });
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(FHeading);
    Layout->addWidget(FTitleLabel);
    Layout->addWidget(FUnsaved);
    Layout->addWidget(FList, 1);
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
    Compare();
}

QString TComparisonDialog::Text() const
{
    return Q(ProgrammeDiffText(F->Title, F->Diff));
}

void TComparisonDialog::showEvent(QShowEvent *Event)
{
    if (FStale)
        Compare();
    QDialog::showEvent(Event);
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
    const TSemaphoreObject &Project = FDocument.Project();
    TProgramme Open = ProgrammeOf(Project);
    Open.FileName = Project.FileName().empty()
                        ? tr("Новый проект").toStdString()
                        : QFile::decodeName(QByteArray::fromStdString(Project.FileName()))
                              .toStdString();
    F->Diff = CompareProgrammes(F->File, Open);
    F->Title = ComparisonTitle(F->File.FileName, F->File.Image, Open.FileName, false);
    Fill();
}

void TComparisonDialog::Fill()
{
    FTitleLabel->setText(Q(F->Title));
    FUnsaved->setVisible(FDocument.Modified());

    FList->clear();
    const TEffect &Effect = F->Diff.Effect;
    QTreeWidgetItem *EffectItem = AddSection(FList, EffectTitle(Effect));
    AddRuns(EffectItem, Effect.Runs());
    if (!Effect.CommonRuns().empty())
        AddRuns(AddItem(EffectItem, Q(CommonYearTitle())), Effect.CommonRuns());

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
void TComparisonDialog::AddRuns(QTreeWidgetItem *Parent, const std::vector<TEffectRun> &Runs)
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
        for (const TEffectWindow &Window : Windows)
            AddItem(GroupItem, Q(EffectWindowText(Window)));
    }
}
