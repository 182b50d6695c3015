// The timing sheet from the window: the print and PDF commands, their options,
// the print preview, and the PDF written through the file dialog.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"
#include "ui/SheetOptionsDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// One cycle named so that it can be found in the sheet's text, used through
// a day plan, a week plan and a year-plan entry.
void BuildProject(TSemaphoreObject &Project)
{
    TCycle *Cycle = Project.NewCycle();
    Cycle->SetName("Утренний пик");
    Cycle->AddPhase(1)->SetDuration(20);
    Cycle->AddPhase(2)->SetDuration(30);
    TDayPlan *DayPlan = Project.NewDayPlan();
    DayPlan->AddItem(Cycle, TTimeOfDay::Encode(6, 30));
    TWeekPlan *WeekPlan = Project.NewWeekPlan();
    WeekPlan->SetDay(0, DayPlan);
    Project.YearPlan()->AddItem(WeekPlan, TPlanDate::Encode(1, 1));
}

QString PdfText(const QString &FileName)
{
    QProcess Process;
    Process.start(QStringLiteral("pdftotext"), {FileName, QStringLiteral("-")});
    if (!Process.waitForFinished(30000) || Process.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") +
               QString::fromLocal8Bit(Process.readAllStandardError());
    return QString::fromUtf8(Process.readAllStandardOutput());
}

} // namespace

class TimingSheetCommandsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TTestPrompts FPrompts;
    // Every modal window that opens is answered here, a person's stand-in: the
    // options dialog as FAccept, FYear (0 keeps what it offers), FOnlyReached
    // and FSummary say, the earlier version chosen with its button when
    // FChooseAgainst; a print preview once it has its pages, closed; any
    // other window closed. FSeen records each: "options YEAR ONLY SUMMARY",
    // "preview PAGES TITLE", or the class of any other.
    QTimer FModalWatch;
    bool FAccept = true;
    int FYear = 0;
    int FEmptyLooks = 0;
    bool FOnlyReached = false;
    bool FChooseAgainst = false;
    bool FSummary = false;
    QStringList FSeen;

    QString Path(const QString &Name) const { return FDir.filePath(Name); }

    // BuildProject's project saved as Name in the test's folder; its path.
    QString SavedProject(const QString &Name) const
    {
        TSemaphoreObject Project;
        BuildProject(Project);
        SaveProject(Project, QFile::encodeName(Path(Name)).toStdString());
        return Path(Name);
    }

    // The options dialog as it first comes: this year, everything, in full.
    static QString ThisYearOffered()
    {
        return QStringLiteral("options %1 0 0").arg(QDate::currentDate().year());
    }

    void AnswerModal()
    {
        QWidget *Modal = QApplication::activeModalWidget();
        if (!Modal || !Modal->isVisible())
            return;
        if (auto *Dialog = qobject_cast<TSheetOptionsDialog *>(Modal)) {
            auto *YearBox = Dialog->findChild<QSpinBox *>(QStringLiteral("seSheetYear"));
            auto *OnlyBox = Dialog->findChild<QCheckBox *>(QStringLiteral("cbOnlyReached"));
            auto *SummaryBox = Dialog->findChild<QCheckBox *>(QStringLiteral("cbSummary"));
            FSeen << QStringLiteral("options %1 %2 %3")
                         .arg(YearBox->value())
                         .arg(OnlyBox->isChecked())
                         .arg(SummaryBox->isChecked());
            if (FYear)
                YearBox->setValue(FYear);
            OnlyBox->setChecked(FOnlyReached);
            if (FChooseAgainst)
                Dialog->findChild<QPushButton *>(QStringLiteral("btAgainst"))->click();
            SummaryBox->setChecked(FSummary);
            FAccept ? Dialog->accept() : Dialog->reject();
        } else if (auto *Preview = qobject_cast<QPrintPreviewDialog *>(Modal)) {
            const int Pages = Preview->findChild<QPrintPreviewWidget *>()->pageCount();
            // Not painted yet: look again, for a while; a preview that never
            // gets its pages is closed all the same.
            if (Pages == 0 && ++FEmptyLooks < 250)
                return;
            FSeen << QStringLiteral("preview %1 %2").arg(Pages).arg(Preview->windowTitle());
            Preview->reject();
        } else {
            FSeen << QString::fromLatin1(Modal->metaObject()->className());
            Modal->close();
        }
    }

    static QAction *Action(TMainForm &Form, const char *Name)
    {
        return Form.findChild<QAction *>(QString::fromLatin1(Name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseScratchHome(FDir));
        QVERIFY(QDir::setCurrent(FDir.path()));
    }

    void init()
    {
        FPrompts.Reset();
        FSeen.clear();
        FAccept = true;
        FYear = 0;
        FEmptyLooks = 0;
        FOnlyReached = false;
        FChooseAgainst = false;
        FSummary = false;
        connect(&FModalWatch, &QTimer::timeout, this, &TimingSheetCommandsTest::AnswerModal,
                Qt::UniqueConnection);
        FModalWatch.start(20);
    }

    void cleanup()
    {
        FModalWatch.stop();
        FPrompts.Verify();
    }

    // Both commands stand in the project part of the context menu, the print
    // command also on the tool bar, and work from the start (the window
    // always holds a project).
    void commandsAreInTheirPlaces()
    {
        TMainForm Form;
        QAction *Print = Action(Form, "actPrint");
        QAction *Pdf = Action(Form, "actExportPdf");
        QVERIFY(Print && Pdf);
        QCOMPARE(Print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(Print->isEnabled() && Pdf->isEnabled());
        const QList<QAction *> Context =
            Form.findChild<QMenu *>(QStringLiteral("popupContext"))->actions();
        const qsizetype Export = Context.indexOf(Action(Form, "actExportFlash"));
        QCOMPARE(Context.indexOf(Pdf), Export + 1);
        QCOMPARE(Context.indexOf(Print), Export + 2);
        QVERIFY(Form.findChild<QToolBar *>(QStringLiteral("tbMain"))->actions().contains(Print));
    }

    // The PDF holds the project as edited, unsaved changes included; the file
    // dialog offers the project's name with .pdf beside it; the options reach
    // the sheet and are offered again next time; the status bar says what was
    // written.
    void exportPdfWritesTheEditedProject()
    {
        const QString ProjectFile = SavedProject(QStringLiteral("crossing.ypp"));
        TMainForm Form;
        Form.LoadProject(ProjectFile);
        Form.Document().RenameCycle(Form.Project().GetCycle(Form.Project().CycleCount() - 1),
                                    "Вечерний пик");
        const QString Sheet = Path(QStringLiteral("sheet.pdf"));
        QFile::remove(Sheet);

        FPrompts.FileNames << Sheet;
        FYear = 2031;
        FSummary = true;
        Action(Form, "actExportPdf")->trigger();

        QCOMPARE(FSeen, QStringList{ThisYearOffered()});
        QCOMPARE(FPrompts.Dialogs, QStringList{QStringLiteral("Документы PDF (*.pdf)|pdf|%1")
                                                   .arg(Path(QStringLiteral("crossing.pdf")))});
        const QString Text = PdfText(Sheet);
        QVERIFY2(Text.contains(QStringLiteral("Вечерний пик")), qPrintable(Text));
        QVERIFY2(Text.contains(QStringLiteral("crossing.ypp")), qPrintable(Text));
        QVERIFY2(Text.contains(QStringLiteral("2031")), qPrintable(Text));
        // The summary: the cycles' table without their bars' titles.
        QVERIFY2(!Text.contains(QStringLiteral("«Вечерний пик»: ")), qPrintable(Text));
        QVERIFY(ShownReport(&Form).startsWith(
            QStringLiteral("Лист режимов записан в «sheet.pdf»: ")));
        QVERIFY(Form.Project().Modified());

        // The next sheet starts from the last choice; cancelling it asks nothing more.
        FSeen.clear();
        FAccept = false;
        FOnlyReached = true;
        Action(Form, "actExportPdf")->trigger();
        QCOMPARE(FSeen, QStringList{QStringLiteral("options 2031 0 1")});
    }

    // The earlier version chosen in the options gives the section of changes:
    // the window's unsaved edit against the saved file, under the days it runs on.
    void exportPdfListsChangesSinceTheEarlierVersion()
    {
        const QString ProjectFile = SavedProject(QStringLiteral("changed.ypp"));
        TMainForm Form;
        Form.LoadProject(ProjectFile);
        Form.Document().SetPhaseDuration(Form.Project().GetCycle(Form.Project().CycleCount() - 1),
                                         1, 35);
        const QString Sheet = Path(QStringLiteral("changes.pdf"));
        QFile::remove(Sheet);

        FPrompts.FileNames << ProjectFile << Sheet;
        FChooseAgainst = true;
        Action(Form, "actExportPdf")->trigger();

        QCOMPARE(FPrompts.Dialogs.first(),
                 QStringLiteral("Проекты и прошивки (*.ypp *.yp1);;Все файлы (*)||"));
        const QString Text = PdfText(Sheet).simplified();
        const QString Changes = Text.mid(Text.indexOf(QStringLiteral("6. Изменения")));
        for (const QString &Part :
             {QStringLiteral("Прежняя версия %1 (проект)").arg(ProjectFile),
              QStringLiteral("весь год, все дни 00:00–24:00: «Утренний пик» (50 с) → «Утренний "
                             "пик» (55 с)"),
              QStringLiteral("фаза 2 (Ф2): 30 с → 35 с")})
            QVERIFY2(Changes.contains(Part), qPrintable(Part + QLatin1Char('\n') + Changes));
    }

    // An earlier version that cannot be read stops the command, naming the
    // file, before the PDF's name is asked.
    void unreadableEarlierVersionWritesNothing()
    {
        TMainForm Form;
        BuildProject(Form.Project());
        const QString Missing = Path(QStringLiteral("missing.ypp"));
        FPrompts.FileNames << Missing;
        FChooseAgainst = true;
        Action(Form, "actExportPdf")->trigger();
        const QStringList Errors = FPrompts.TakeErrors();
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors.first().contains(QStringLiteral("missing.ypp")),
                 qPrintable(Errors.first()));
        QCOMPARE(FPrompts.Dialogs.size(), 1);
        QCOMPARE(ShownReport(&Form), QString());
    }

    // A file that cannot be written is reported naming it, and nothing is
    // left behind; a cancelled file dialog writes nothing.
    void exportPdfFailures_data()
    {
        QTest::addColumn<QString>("Target");
        QTest::addColumn<bool>("Error");
        QTest::newRow("folder missing") << "missing/sheet.pdf" << true;
        QTest::newRow("a folder") << "folder" << true;
        QTest::newRow("dialog cancelled") << "" << false;
    }

    void exportPdfFailures()
    {
        QFETCH(QString, Target);
        QFETCH(bool, Error);
        QTemporaryDir Folder;
        QVERIFY(QDir(Folder.path()).mkdir(QStringLiteral("folder")));
        TMainForm Form;
        BuildProject(Form.Project());

        FPrompts.FileNames << (Target.isEmpty() ? QString() : Folder.filePath(Target));
        Action(Form, "actExportPdf")->trigger();

        const QStringList Errors = FPrompts.TakeErrors();
        QCOMPARE(Errors.size(), Error ? 1 : 0);
        if (Error)
            QVERIFY2(Errors.first().contains(Folder.filePath(Target)), qPrintable(Errors.first()));
        const auto Entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;
        QCOMPARE(QDir(Folder.path()).entryList(Entries), QStringList{QStringLiteral("folder")});
        QVERIFY(QDir(Folder.filePath(QStringLiteral("folder"))).isEmpty(Entries));
        QCOMPARE(ShownReport(&Form), QString());
    }

    // The print command shows the sheet's pages in the preview, from which
    // the person prints; cancelling the options shows no preview.
    void printShowsThePreview()
    {
        TMainForm Form;
        BuildProject(Form.Project());
        Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        QTest::keySequence(&Form, QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(FSeen.size(), 2);
        QCOMPARE(FSeen[0], ThisYearOffered());
        QVERIFY2(FSeen[1].startsWith(QStringLiteral("preview ")), qPrintable(FSeen[1]));
        QVERIFY(FSeen[1].endsWith(QStringLiteral(" Печать листа режимов")));
        QVERIFY(FSeen[1].section(QLatin1Char(' '), 1, 1).toInt() > 0);

        FSeen.clear();
        FAccept = false;
        Action(Form, "actPrint")->trigger();
        QCOMPARE(FSeen, QStringList{ThisYearOffered()});
    }
};

QTEST_MAIN(TimingSheetCommandsTest)
#include "TimingSheetCommandsTest.moc"
