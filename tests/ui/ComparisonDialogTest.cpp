// Comparing the open project with a file: the dialog lists what changes on the
// street and as written, follows the document's edits, and a file that cannot
// be read is reported without touching the project or the dialog.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "desktop/IniFile.h"
#include "document/ProjectDocument.h"
#include "files/Flash.h"
#include "files/Programme.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "pictures/BarGeometry.h"
#include "ui/MainForm.h"
#include "ui/compare/ComparisonBands.h"
#include "ui/compare/ComparisonDialog.h"
#include "ui/pictures/YearCalendarView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// "Утро" (Ф1 30 с, Ф2 35 с) from 06:30 and "День" (Ф1 25 с, Ф2 25 с) from
// 10:00 on every day of the year.
void BuildMorningAndDay(TSemaphoreObject &Project)
{
    TCycle *Morning = Project.NewCycle();
    Morning->SetName("Утро");
    Morning->AddPhase(1)->SetDuration(30);
    Morning->AddPhase(2)->SetDuration(35);
    TCycle *Day = Project.NewCycle();
    Day->SetName("День");
    Day->AddPhase(1)->SetDuration(25);
    Day->AddPhase(2)->SetDuration(25);
    TDayPlan *Plan = Project.NewDayPlan();
    Plan->SetName("Будни");
    Plan->AddItem(Morning, TTimeOfDay::Encode(6, 30));
    Plan->AddItem(Day, TTimeOfDay::Encode(10, 0));
    TWeekPlan *Week = Project.NewWeekPlan();
    Week->SetName("Неделя");
    for (int Day = 0; Day < 7; ++Day)
        Week->SetDay(Day, Plan);
    Project.YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
    Project.SetModified(false);
}

// The list as indented lines, two spaces a level.
QStringList Lines(const QTreeWidget *List)
{
    QStringList Result;
    std::function<void(const QTreeWidgetItem *, int)> Add = [&](const QTreeWidgetItem *Item,
                                                                int Depth) {
        Result << QString(2 * Depth, QLatin1Char(' ')) + Item->text(0);
        for (int Child = 0; Child < Item->childCount(); ++Child)
            Add(Item->child(Child), Depth + 1);
    };
    for (int Top = 0; Top < List->topLevelItemCount(); ++Top)
        Add(List->topLevelItem(Top), 0);
    return Result;
}

// "06:30–10:00 «Утро»" for each segment of a band, "(перенесено)" after one
// carried over from the day before.
QStringList Spans(const TBar &Bar)
{
    const auto Time = [](int Minute) {
        return QStringLiteral("%1:%2").arg(Minute / 60, 2, 10, QLatin1Char('0'))
            .arg(Minute % 60, 2, 10, QLatin1Char('0'));
    };
    QStringList Result;
    for (const TSegment &S : Bar.Segments)
        Result << QStringLiteral("%1–%2 %3%4")
                      .arg(Time(S.Start), Time(S.End), S.Label,
                           S.Carried ? QStringLiteral(" (перенесено)") : QString());
    return Result;
}

} // namespace

class ComparisonDialogTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TTestPrompts FPrompts;
    std::unique_ptr<TMainForm> FForm;
    QString FProjectFile;

    TProjectDocument &Document() const { return FForm->Document(); }
    TSemaphoreObject &Project() const { return FForm->Project(); }

    void Compare(const QString &FileName)
    {
        FPrompts.FileNames << FileName;
        FForm->findChild<QAction *>(QStringLiteral("actCompare"))->trigger();
    }

    TComparisonDialog *Dialog() const { return FForm->Comparison(); }

    QString Title() const
    {
        return Dialog()->findChild<QLabel *>(QStringLiteral("ComparisonTitle"))->text();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseScratchHome(FDir));
        QVERIFY(QDir::setCurrent(FDir.path()));
        TSemaphoreObject Saved;
        BuildMorningAndDay(Saved);
        FProjectFile = FDir.filePath(QStringLiteral("перекрёсток.ypp"));
        SaveProject(Saved, QFile::encodeName(FProjectFile).toStdString());
    }

    void init()
    {
        FPrompts.Reset();
        QFile::remove(IniFilePath());
        FForm = std::make_unique<TMainForm>();
        FForm->LoadProject(FProjectFile);
    }

    void cleanup()
    {
        if (Dialog())
            Dialog()->close();
        Project().SetModified(false);
        FForm.reset();
        QFile::remove(IniFilePath());
        FPrompts.Verify();
    }

    // The file is the programme now running, the open project what would
    // replace it; each edit of the project shows in the open dialog.
    void listsWhatChangesAndFollowsTheEdits()
    {
        TDayPlan *Plan = Project().GetDayPlan(0);
        QVERIFY(Document().SetSwitchPointTime(Plan, 1, TTimeOfDay::Encode(10, 30)));
        Compare(FProjectFile);
        QVERIFY(Dialog() && Dialog()->isVisible());
        QCOMPARE(FPrompts.Dialogs.takeFirst(),
                 QStringLiteral("Проекты и прошивки (*.ypp *.yp1);;Все файлы (*)||"));
        const QString Name = QStringLiteral("«") + FProjectFile + QStringLiteral("» (проект)");
        QCOMPARE(Title(), Name + QStringLiteral(" → ") + Name);
        QCOMPARE(Lines(Dialog()->List()),
                 (QStringList{
                     "На перекрёстке меняется:",
                     "  весь год, все дни",
                     "    10:00–10:30: «День» (50 с) → «Утро» (65 с)",
                     "Структура:",
                     "  суточный план «Будни»",
                     "    переключение 10:00 → 10:30: «День»",
                 }));
        // The copy is the companion's text.
        Dialog()->findChild<QPushButton *>(QStringLiteral("CopyButton"))->click();
        QCOMPARE(QApplication::clipboard()->text(),
                 Name + " → " + Name +
                     "\n\nНа перекрёстке меняется:\n"
                     "  весь год, все дни:\n"
                     "    10:00–10:30: «День» (50 с) → «Утро» (65 с)\n"
                     "\nСтруктура:\n"
                     "  суточный план «Будни»:\n"
                     "    переключение 10:00 → 10:30: «День»\n");

        // The first run's first day shows at once: the file above the open
        // project, one colour for one cycle, the window outlined.
        QCOMPARE(Dialog()->List()->currentItem(), Dialog()->List()->topLevelItem(0)->child(0));
        const std::vector<TBar> &Bars = Dialog()->Bands()->Bars();
        QCOMPARE(Bars.size(), size_t(2));
        QCOMPARE(Spans(Bars[0]), (QStringList{"00:00–06:30 «День» (перенесено)",
                                              "06:30–10:00 «Утро»", "10:00–24:00 «День»"}));
        QCOMPARE(Spans(Bars[1]), (QStringList{"00:00–06:30 «День» (перенесено)",
                                              "06:30–10:30 «Утро»", "10:30–24:00 «День»"}));
        QCOMPARE(Dialog()->Bands()->Differing(), (std::vector<std::pair<int, int>>{{600, 630}}));
        QVERIFY(Bars[0].Segments[1].Colour == Bars[1].Segments[1].Colour);
        QVERIFY(Bars[0].Segments[2].Colour == Bars[1].Segments[2].Colour);
        QVERIFY(!(Bars[0].Segments[1].Colour == Bars[0].Segments[2].Colour));

        // Every day of the calendar's year changes and is framed; a click on one
        // shows its bands.
        TYearCalendarView *Calendar = Dialog()->Calendar();
        const int Year = Calendar->Year();
        for (const QDate Date : {QDate(Year, 1, 1), QDate(Year, 3, 1), QDate(Year, 12, 31)})
            QVERIFY2(Calendar->Highlight(Date).isValid(), qPrintable(Date.toString()));
        const QDate Clicked(Year, 6, 15);
        emit Calendar->dayClicked(Clicked);
        QCOMPARE(Calendar->Selected(), Clicked);
        QCOMPARE(Dialog()->Bands()->Differing(), (std::vector<std::pair<int, int>>{{600, 630}}));

        Document().Undo();
        QTRY_COMPARE(Lines(Dialog()->List()),
                     (QStringList{"На перекрёстке: изменений в работе нет",
                                  "Структура: изменений нет"}));
        QVERIFY(!Calendar->Highlight(Clicked).isValid());
        // The day chosen stays, now alike in both.
        QCOMPARE(Spans(Bars[1]), Spans(Bars[0]));
        QVERIFY(Dialog()->Bands()->Differing().empty());
    }

    // The list of changes gets at least the calendar's room, as the dialog
    // opens and as it is made larger or smaller.
    void theListHasAtLeastTheCalendarsRoom()
    {
        Compare(FProjectFile);
        FPrompts.Dialogs.clear();
        QVERIFY(QTest::qWaitForWindowExposed(Dialog()));
        const QWidget *CalendarPanel = Dialog()->Calendar()->parentWidget();
        for (const QSize Size : {Dialog()->size(), QSize(900, 900), QSize(700, 620)}) {
            Dialog()->resize(Size);
            QTRY_COMPARE(Dialog()->size(), Size);
            QVERIFY2(Dialog()->List()->height() >= CalendarPanel->height(),
                     qPrintable(QStringLiteral("%1 x %2: list %3, calendar %4, bands %5")
                                    .arg(Size.width())
                                    .arg(Size.height())
                                    .arg(Dialog()->List()->height())
                                    .arg(CalendarPanel->height())
                                    .arg(Dialog()->Bands()->parentWidget()->height())));
        }
    }

    // A renamed cycle changes nothing on the street; against the project's own
    // image nothing changes at all and the structure is not compared.
    void structureOnlyAndOwnImage()
    {
        QVERIFY(Project().GetCycle(4)->Name() == "День");
        Document().RenameCycle(Project().GetCycle(4), "Полдень");
        Compare(FProjectFile);
        QCOMPARE(Lines(Dialog()->List()),
                 (QStringList{
                     "На перекрёстке: изменений в работе нет",
                     "Структура:",
                     "  цикл «День»",
                     "    название: «День» → «Полдень»",
                 }));

        const QString Image = FDir.filePath(QStringLiteral("export.yp1"));
        WriteFlashImage(QFile::encodeName(Image).toStdString(), Project());
        TComparisonDialog *First = Dialog();
        Compare(Image);
        QCOMPARE(Dialog(), First);
        QVERIFY(Title().startsWith(QStringLiteral("«") + Image + QStringLiteral("» (прошивка) → ")));
        QCOMPARE(Lines(Dialog()->List()),
                 (QStringList{"На перекрёстке: изменений в работе нет",
                              "Структура: не сравнивается (в прошивке нет имён)"}));
    }

    // Before any file is chosen there is nothing to compare: every control the
    // dialog offers then shows nothing, an edit compares nothing, and the year
    // chosen stays for the comparison that follows.
    void controlsBeforeAComparison()
    {
        TComparisonDialog Early(Document(), FForm.get());
        Early.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Early));
        auto *Year = Early.findChild<QSpinBox *>(QStringLiteral("seComparisonYear"));
        auto *Copy = Early.findChild<QPushButton *>(QStringLiteral("CopyButton"));
        QVERIFY(Year && Copy);

        const int Chosen = Year->value() + 3;
        Year->setValue(Chosen);
        QCOMPARE(Early.Calendar()->Year(), Chosen);
        const QDate Day(Chosen, 6, 15);
        QVERIFY(!Early.Calendar()->Highlight(Day).isValid());
        QVERIFY(!Copy->isEnabled());
        QVERIFY(Early.Text().isEmpty());
        emit Early.Calendar()->dayClicked(Day);
        QVERIFY(Early.Bands()->Bars().empty());
        QVERIFY(Document().SetSwitchPointTime(Project().GetDayPlan(0), 1,
                                              TTimeOfDay::Encode(10, 30)));
        QTest::qWait(10);
        QCOMPARE(Early.List()->topLevelItemCount(), 0);
        QVERIFY(Early.Bands()->Bars().empty());
        QVERIFY(!Copy->isEnabled());

        Early.SetFile(ReadProgramme(QFile::encodeName(FProjectFile).toStdString()));
        QCOMPARE(Early.Calendar()->Year(), Chosen);
        QVERIFY(Early.Calendar()->Highlight(Day).isValid());
        QCOMPARE(Early.Bands()->Bars().size(), size_t(2));
        QVERIFY(Copy->isEnabled());
    }

    // As with Open: one clear error naming the file, and nothing else changes.
    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("Content"); // empty: no such file
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("neither kind") << QByteArray("just some text\n");
        QTest::newRow("cut-short project") << QByteArray("<?xml version=\"1.0\"?><Project>");
        QTest::newRow("damaged image") << QByteArray("\x10\x00\x01\x00\x05", 5);
    }

    void unreadableFileChangesNothing()
    {
        QFETCH(QByteArray, Content);
        const QString Bad = FDir.filePath(QStringLiteral("bad.yp1"));
        QFile::remove(Bad);
        if (!Content.isEmpty()) {
            QFile File(Bad);
            QVERIFY(File.open(QIODevice::WriteOnly));
            File.write(Content);
        }
        Document().RenameCycle(Project().GetCycle(4), "Полдень");
        const TSemaphoreObject *Before = &Project();

        Compare(Bad);
        QCOMPARE(FPrompts.TakeErrors().size(), 1);
        QVERIFY(!Dialog());

        Compare(FProjectFile);
        const QString Title = this->Title();
        const QStringList Shown = Lines(Dialog()->List());
        Compare(Bad);
        const QStringList Errors = FPrompts.TakeErrors();
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors.first().contains(QStringLiteral("bad.yp1")), qPrintable(Errors.first()));
        QCOMPARE(this->Title(), Title);
        QCOMPARE(Lines(Dialog()->List()), Shown);
        QCOMPARE(&Project(), Before);
        QVERIFY(Document().Modified());
        QCOMPARE(Project().GetCycle(4)->Name(), std::string("Полдень"));
        QCOMPARE(FForm->Caption(), FProjectFile);
    }
};

QTEST_MAIN(ComparisonDialogTest)
#include "ComparisonDialogTest.moc"
