// F1 in the window finds the help file by its bare name in the current folder
// first, then beside the program, wherever the program was started from. This
// test runs from a folder of its own with the manual beside it.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "desktop/HelpViewer.h"
#include "desktop/HtmlHelp.h"
#include "desktop/IniFile.h"
#include "ui/MainForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class HelpLookupTest : public QObject {
    Q_OBJECT

private:
    TTestPrompts FPrompts;
    QTemporaryDir FDir;

private slots:
    void initTestCase()
    {
        QVERIFY(UseScratchHome(FDir));
        QVERIFY(QFile::exists(QCoreApplication::applicationDirPath()
                              + QStringLiteral("/Lumivar.chm")));
    }

    void cleanup()
    {
        QFile::remove(IniFilePath());
        FPrompts.Verify();
    }

    void f1OpensTheDefaultTopic_data()
    {
        QTest::addColumn<bool>("InCurrentFolder");
        QTest::addColumn<bool>("StrayInCurrentFolder"); // a file of its name that is no manual
        QTest::newRow("beside the program") << false << false;
        QTest::newRow("the current folder first") << true << false;
        QTest::newRow("past a stray file in the current folder") << false << true;
    }

    void f1OpensTheDefaultTopic()
    {
        QFETCH(bool, InCurrentFolder);
        QFETCH(bool, StrayInCurrentFolder);
        // Started elsewhere, as from a file manager.
        QTemporaryDir Elsewhere;
        QVERIFY(QDir::setCurrent(Elsewhere.path()));
        const QString Beside = QCoreApplication::applicationDirPath() + "/Lumivar.chm";
        const QString Current = Elsewhere.filePath(QStringLiteral("Lumivar.chm"));
        if (InCurrentFolder)
            QVERIFY(QFile::copy(Beside, Current));
        if (StrayInCurrentFolder) {
            QFile Stray(Current);
            QVERIFY(Stray.open(QIODevice::WriteOnly));
            QVERIFY(Stray.write("not a help archive") > 0);
        }

        TMainForm Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        QTest::keyClick(&Form, Qt::Key_F1);
        THelpViewer *Viewer = Form.HtmlHelp().Viewer();
        QVERIFY(Viewer);
        QVERIFY(Viewer->isVisible());
        QCOMPARE(Viewer->CurrentTopic(), QStringLiteral("/window.htm"));
        QCOMPARE(Viewer->Browser()->Archive().FileName(), InCurrentFolder ? Current : Beside);
        QVERIFY(QDir::setCurrent(FDir.path()));
    }
};

QTEST_MAIN(HelpLookupTest)
#include "HelpLookupTest.moc"
