// One project file and more than one window or program: a second window
// opens it only to read, naming who has it open; Save never writes silently
// over what another program wrote; an unchanged project offers to reload.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "desktop/DiskWatch.h"
#include "desktop/IniFile.h"
#include "desktop/ProjectLock.h"
#include "desktop/RecentList.h"
#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"
#include "ui/pages/CyclesPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

QByteArray FileBytes(const QString &FileName)
{
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QByteArray ProjectBytes(int UserCycles)
{
    TSemaphoreObject Project;
    for (int Index = 0; Index < UserCycles; ++Index)
        Project.NewCycle()->AddPhase(1);
    return QByteArray::fromStdString(ProjectToXml(Project, 0));
}

// Another program writes the file: in place, or as editors do, a new file
// renamed over it.
void WriteAsAnotherProgram(const QString &FileName, const QByteArray &Bytes, bool ByRename)
{
    const QString Target = ByRename ? FileName + QStringLiteral(".new") : FileName;
    QFile File(Target);
    QVERIFY(File.open(QIODevice::WriteOnly));
    QCOMPARE(File.write(Bytes), Bytes.size());
    File.close();
    if (ByRename)
        QCOMPARE(std::rename(QFile::encodeName(Target).constData(),
                             QFile::encodeName(FileName).constData()),
                 0);
}

void Trigger(TMainForm &Form, const char *ActionName)
{
    auto *Action = Form.findChild<QAction *>(QString::fromLatin1(ActionName));
    QVERIFY2(Action, ActionName);
    Action->trigger();
}

const QString ReadOnlyChoices = QStringLiteral("Открыть только для чтения/Не открывать");
const QString ReplaceChoices = QStringLiteral("Заменить/Сохранить как.../Отмена");
const QString ReloadChoices = QStringLiteral("Перечитать/Оставить как есть");

} // namespace

class TwoWindowsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    TTestPrompts FPrompts;

    QString Path(const QString &Name) const { return FDir.filePath(Name); }

    QString SaveFixture(const QString &Name, int UserCycles = 1)
    {
        const QString FileName = Path(Name);
        QFile File(FileName);
        if (File.open(QIODevice::WriteOnly))
            File.write(ProjectBytes(UserCycles));
        return FileName;
    }

    QString TakeQuestion()
    {
        return FPrompts.Questions.isEmpty() ? QString() : FPrompts.Questions.takeFirst();
    }

private slots:
    void initTestCase() { QVERIFY(UseScratchHome(FDir)); }

    void init()
    {
        FPrompts.Reset();
        QFile::remove(IniFilePath());
    }

    void cleanup()
    {
        FPrompts.Verify();
        FPrompts.Reset();
    }

    // The first window holds the file; the second is told by whom, and opens
    // it read-only or not at all. Read-only, Save offers Save As and never
    // writes the file; once the first window is gone the file is free.
    void secondWindowOpensReadOnly()
    {
        const QString FileName = SaveFixture(QStringLiteral("crossing.ypp"));
        const QByteArray Original = FileBytes(FileName);
        auto First = std::make_unique<TMainForm>();
        First->LoadProject(FileName);
        QVERIFY(!First->ReadOnly());

        // Not opened: the second window keeps what it had.
        TMainForm Declined;
        FPrompts.Choices << 1;
        Declined.LoadProject(FileName);
        const QString Asked = TakeQuestion();
        QVERIFY2(Asked.startsWith(QStringLiteral("Файл уже открыт|Файл «%1» уже открыт в Lumivar (")
                                      .arg(FileName)),
                 qPrintable(Asked));
        QVERIFY2(Asked.contains(QStringLiteral("процесс %1").arg(QCoreApplication::applicationPid())),
                 qPrintable(Asked));
        QVERIFY(Asked.endsWith(QStringLiteral("Открыть его только для чтения?|") + ReadOnlyChoices));
        QCOMPARE(Declined.Caption(), QStringLiteral("Новый проект"));
        QCOMPARE(Declined.RecentList().Count(), 0);

        TMainForm Second;
        FPrompts.Choices << 0;
        Second.LoadProject(FileName);
        QVERIFY(TakeQuestion().endsWith(ReadOnlyChoices));
        QVERIFY(Second.ReadOnly());
        QCOMPARE(Second.Caption(), FileName);
        QCOMPARE(Second.windowTitle(), FileName + QStringLiteral("[*] (только для чтения)"));
        QCOMPARE(Second.CyclesPage().NodeCount(), 1);

        // Both edit; the read-only one may not save over the file.
        First->Document().NewCycle();
        Second.Document().NewCycle();
        Second.Document().NewCycle();
        FPrompts.Choices << 1;
        Trigger(Second, "actSave");
        QVERIFY(TakeQuestion().startsWith(
            QStringLiteral("Только для чтения|Файл «%1» открыт только для чтения").arg(FileName)));
        QCOMPARE(FileBytes(FileName), Original);
        QVERIFY(Second.Project().Modified());

        // Saved elsewhere instead, it is that file's window, free to save.
        const QString Copy = Path(QStringLiteral("crossing-copy.ypp"));
        FPrompts.Choices << 0;
        FPrompts.FileNames << Copy;
        Trigger(Second, "actSave");
        QVERIFY(TakeQuestion().endsWith(QStringLiteral("|Сохранить как.../Отмена")));
        QCOMPARE(FileBytes(FileName), Original);
        QVERIFY(!Second.ReadOnly());
        QCOMPARE(Second.Caption(), Copy);
        QCOMPARE(ReadProject(QFile::encodeName(Copy).toStdString())->CycleCount(), 6);

        // The holder saves as before.
        Trigger(*First, "actSave");
        QCOMPARE(ReadProject(QFile::encodeName(FileName).toStdString())->CycleCount(), 5);
        // Nor may a window save as into a file another holds.
        FPrompts.FileNames << FileName;
        Trigger(Second, "actSaveAs");
        FPrompts.Dialogs.clear();
        const QStringList Errors = FPrompts.TakeErrors();
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors.first().startsWith(
                     QStringLiteral("Файл «%1» открыт в другом окне Lumivar (").arg(FileName)),
                 qPrintable(Errors.first()));
        QCOMPARE(Second.Caption(), Copy);

        First.reset();
        QVERIFY(!QFile::exists(TProjectLock::LockFileName(FileName)));
        TMainForm Next;
        Next.LoadProject(FileName);
        QVERIFY(!Next.ReadOnly());
    }

    // Save compares the file with what this window read or wrote, by content:
    // another program's bytes are replaced only when the user says so.
    void saveAsksBeforeReplacingAnotherProgramsChanges_data()
    {
        QTest::addColumn<QByteArray>("Written"); // what the other program writes
        QTest::addColumn<int>("Choice");         // -1: no question
        QTest::addColumn<QString>("Outcome");    // what the file holds then

        QTest::newRow("the same bytes again") << QByteArray() << -1 << "window";
        QTest::newRow("replace") << ProjectBytes(3) << 0 << "window";
        QTest::newRow("save as") << ProjectBytes(3) << 1 << "other";
        QTest::newRow("cancel") << ProjectBytes(3) << 2 << "other";
        QTest::newRow("not a project any more") << QByteArray("garbage") << 2 << "other";
    }

    void saveAsksBeforeReplacingAnotherProgramsChanges()
    {
        QFETCH(QByteArray, Written);
        QFETCH(int, Choice);
        QFETCH(QString, Outcome);
        const QString FileName = SaveFixture(QStringLiteral("changed.ypp"));
        const QString Elsewhere = Path(QStringLiteral("elsewhere.ypp"));
        QFile::remove(Elsewhere);
        TMainForm Form;
        Form.LoadProject(FileName);
        Form.Document().NewCycle();
        // Modified: the window only reports the change, it asks nothing yet.
        WriteAsAnotherProgram(FileName, Written.isEmpty() ? FileBytes(FileName) : Written, false);
        const QByteArray OnDisk = FileBytes(FileName);
        if (!Written.isEmpty())
            QTRY_VERIFY(ShownReport(&Form).contains(QStringLiteral("изменён на диске")));

        if (Choice >= 0)
            FPrompts.Choices << Choice;
        if (Choice == 1)
            FPrompts.FileNames << Elsewhere;
        Trigger(Form, "actSave");
        if (Choice >= 0)
            QCOMPARE(TakeQuestion(),
                     QStringLiteral("Файл изменён|Файл «%1» изменён на диске после того, как был "
                                    "прочитан или сохранён здесь.\nЗаменить его проектом из этого "
                                    "окна?|")
                             .arg(FileName)
                         + ReplaceChoices);
        FPrompts.Dialogs.clear();
        if (Outcome == QLatin1String("window"))
            QCOMPARE(ReadProject(QFile::encodeName(FileName).toStdString())->CycleCount(), 5);
        else
            QCOMPARE(FileBytes(FileName), OnDisk);
        QCOMPARE(QFile::exists(Elsewhere), Choice == 1);
        QCOMPARE(Form.Project().Modified(), Choice == 2);
        // Once written, the window knows the file again: no question next time.
        if (Choice != 2) {
            Form.Document().NewCycle();
            Trigger(Form, "actSave");
        }
    }

    // An unmodified project whose file another program changed is offered
    // again from the file, also after a replacement by rename; declined, the
    // same content is not asked about twice.
    void unmodifiedProjectOffersToReload()
    {
        const QString FileName = SaveFixture(QStringLiteral("reload.ypp"));
        TMainForm Form;
        Form.LoadProject(FileName);
        const QString Question =
            QStringLiteral("Файл изменён|Файл «%1» изменён на диске другой программой.\n"
                           "Перечитать его?|")
                .arg(FileName)
            + ReloadChoices;

        FPrompts.Choices << 0;
        WriteAsAnotherProgram(FileName, ProjectBytes(2), true);
        QTRY_COMPARE_WITH_TIMEOUT(FPrompts.Questions, QStringList{Question}, 5000);
        FPrompts.Questions.clear();
        QCOMPARE(Form.CyclesPage().NodeCount(), 2);
        QVERIFY(!Form.Project().Modified());
        QCOMPARE(Form.Caption(), FileName);

        FPrompts.Choices << 1;
        WriteAsAnotherProgram(FileName, ProjectBytes(3), true);
        QTRY_COMPARE_WITH_TIMEOUT(FPrompts.Questions, QStringList{Question}, 5000);
        FPrompts.Questions.clear();
        QCOMPARE(Form.CyclesPage().NodeCount(), 2);
        QTest::qWait(800);
        QCOMPARE(FPrompts.Questions, QStringList());
        // Kept as it was, the window's project does not silently replace it.
        FPrompts.Choices << 2;
        Trigger(Form, "actSave");
        QVERIFY(TakeQuestion().endsWith(ReplaceChoices));
        QCOMPARE(ReadProject(QFile::encodeName(FileName).toStdString())->CycleCount(), 6);

        // The window's own save is no news to it.
        Form.Document().NewCycle();
        FPrompts.Choices << 0;
        Trigger(Form, "actSave");
        TakeQuestion();
        QTest::qWait(800);
        QCOMPARE(FPrompts.Questions, QStringList());
    }

    // A file in a place where no lock can be made opens all the same, and the
    // window says that other windows are not told.
    void fileWithoutALockStillOpens()
    {
        const QString FileName = SaveFixture(QString(248, QLatin1Char('n')) + QStringLiteral(".ypp"));
        TMainForm Form;
        Form.LoadProject(FileName);
        QCOMPARE(Form.Caption(), FileName);
        QVERIFY(!Form.ReadOnly());
        QVERIFY(ShownReport(&Form).contains(QStringLiteral("нельзя создать файл блокировки")));
        Form.Document().NewCycle();
        Trigger(Form, "actSave");
        QVERIFY(!Form.Project().Modified());
    }
};

QTEST_MAIN(TwoWindowsTest)
#include "TwoWindowsTest.moc"
