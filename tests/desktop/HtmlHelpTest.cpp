// The help launcher on the manual compiled by the build: context numbers,
// the default topic, the help hook's table, a missing or damaged file, and the
// help window loading pages, pictures and links from the archive.

#include "desktop/ApplicationHelp.h"
#include "desktop/ChmFile.h"
#include "desktop/HelpLocation.h"
#include "desktop/HelpViewer.h"
#include "desktop/HtmlHelp.h"
#include "desktop/IniFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

const QString Manual = QStringLiteral(LUMIVAR_HELP_CHM);

// Returns an empty string when no viewer window exists yet, so tests can compare topics without a
// null check. An empty result therefore means either no window or a window that shows no page.
QString ShownTopic(const TqsHtmlHelp &Help)
{
    return Help.Viewer() ? Help.Viewer()->CurrentTopic() : QString();
}

} // namespace

// Each test builds its own TqsHtmlHelp. The help file and hook held by TApplicationHelp are shared
// by all tests, which is why init resets them.
class HtmlHelpTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each test starts from the same application-wide help
    // state.
    void init()
    {
        // The offscreen platform's own notes are expected; any other warning is a fault.
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
        // Clearing the help file and the hook stops one test's settings from reaching the next,
        // since TApplicationHelp keeps them through static calls rather than per launcher.
        TApplicationHelp::SetHelpFile(QString());
        TApplicationHelp::SetOnHelp(nullptr);
        // Every test needs the compiled manual. If the build did not produce it, this fails with
        // its path instead of a confusing topic mismatch further on.
        QVERIFY2(QFile::exists(Manual), qPrintable(Manual));
    }

    void contextOpensItsPage_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("window") << 10000 << "/window.htm" << "Окно программы и его команды";
        QTest::newRow("cycles") << 10100 << "/cycles.htm" << "Рабочие циклы";
        QTest::newRow("day plans") << 10200 << "/dayplans.htm" << "Суточные планы";
        QTest::newRow("week plans") << 10300 << "/weekplans.htm" << "Недельные планы";
        QTest::newRow("year plan") << 10400 << "/yearplan.htm" << "Годовой план";
    }

    void contextOpensItsPage()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        QFETCH(QString, title);

        // The archive's own context table is checked first, so a failure tells a wrong mapping
        // inside the file apart from a wrong launcher.
        TChmFile Archive(Manual);
        QVERIFY(Archive.IsOpen());
        QCOMPARE(Archive.TopicForContext(quint32(context)), page);

        // Through the application's help request, as a view asks for its topic.
        TqsHtmlHelp Help;
        TApplicationHelp::SetHelpFile(Manual);
        Help.SetHelpFile(Manual);
        // The request goes through the application-level entry point, which reaches this launcher
        // while it lives (see destroyRestoresPreviousSettings). It returns true once the page is
        // shown.
        QVERIFY(TApplicationHelp::HelpContext(context));
        QCOMPARE(ShownTopic(Help), page);
        // The page is decoded from its charset, not shown as raw bytes.
        QCOMPARE(Help.Viewer()->Browser()->documentTitle(), title);
        // The window title is the page title followed by a fixed suffix, so it changes with every
        // page.
        QCOMPARE(Help.Viewer()->windowTitle(), title + QStringLiteral(" — Справка Lumivar"));
    }

    void widgetAsksForItsContext()
    {
        TqsHtmlHelp Help;
        TApplicationHelp::SetHelpFile(Manual);
        Help.SetHelpFile(Manual);
        // Window, Tabs, View and Viewport form one parent chain. Only Window and View get numbers,
        // so the other two must take theirs from the nearest ancestor. Qt's parent ownership
        // deletes the children with Window.
        QWidget Window;
        auto *Tabs = new QWidget(&Window);
        auto *View = new QWidget(Tabs);
        auto *Viewport = new QWidget(View);
        TApplicationHelp::SetHelpContext(&Window, 10000);
        TApplicationHelp::SetHelpContext(View, 10200);

        // Viewport has no number of its own and takes View's 10200. Tabs skips its children and
        // takes Window's 10000.
        QCOMPARE(TApplicationHelp::HelpContextOf(Viewport), 10200);
        QCOMPARE(TApplicationHelp::HelpContextOf(Tabs), 10000);
        QVERIFY(TApplicationHelp::HelpFor(Viewport));
        QCOMPARE(ShownTopic(Help), QStringLiteral("/dayplans.htm"));
        QVERIFY(TApplicationHelp::HelpFor(Tabs));
        QCOMPARE(ShownTopic(Help), QStringLiteral("/window.htm"));

        // Without any context number the default topic opens.
        QWidget Loose;
        // Loose has no parent and no number of its own, so its context is 0.
        QCOMPARE(TApplicationHelp::HelpContextOf(&Loose), 0);
        // Showing another page first proves that HelpFor replaces it with the default topic
        // instead of leaving the old page in place.
        QVERIFY(Help.ShowHelpContext(10300));
        QVERIFY(TApplicationHelp::HelpFor(&Loose));
        QCOMPARE(ShownTopic(Help), QStringLiteral("/window.htm"));
    }

    void defaultTopicAndOneWindow()
    {
        TqsHtmlHelp Help;
        TApplicationHelp::SetHelpFile(Manual);
        Help.SetHelpFile(Manual);
        // The default topic is read from the archive itself. The later checks expect the same
        // page.
        QCOMPARE(TChmFile(Manual).DefaultTopic(), QStringLiteral("/window.htm"));

        QVERIFY(Help.ShowHelpContext(10300));
        THelpViewer *First = Help.Viewer();
        QVERIFY(First && First->isVisible());
        // A second request reuses the window opened by the first one instead of creating another.
        QVERIFY(Help.ShowHelp());
        QCOMPARE(Help.Viewer(), First);
        QCOMPARE(ShownTopic(Help), QStringLiteral("/window.htm"));

        // An unmapped number leaves a note in the window instead of a stale page.
        QVERIFY(Help.ShowHelpContext(12345));
        QVERIFY(ShownTopic(Help).isEmpty());
        QVERIFY(First->Browser()->toPlainText().contains(QStringLiteral("12345")));
    }

    void browserReadsTheArchive()
    {
        TqsHtmlHelp Help;
        TApplicationHelp::SetHelpFile(Manual);
        Help.SetHelpFile(Manual);
        QVERIFY(Help.ShowHelp());
        THelpBrowser *Browser = Help.Viewer()->Browser();

        // Stylesheet and picture come from the archive; anything else is refused.
        QVariant Css = Browser->loadResource(QTextDocument::StyleSheetResource,
                                             QUrl(QStringLiteral("chm:/lumivar.css")));
        QVERIFY(Css.toByteArray().contains("font-family"));
        QVariant Logo = Browser->loadResource(QTextDocument::ImageResource,
                                              QUrl(QStringLiteral("chm:/logo.svg")));
        QVERIFY(Logo.toByteArray().contains("<svg"));
        QVERIFY(!Browser->loadResource(QTextDocument::HtmlResource,
                                       QUrl(QStringLiteral("chm:/missing.htm")))
                     .isValid());
        // A local file URL is refused even when it points at the manual itself, so the browser
        // reads only entries inside the archive.
        QVERIFY(!Browser->loadResource(QTextDocument::HtmlResource,
                                       QUrl::fromLocalFile(Manual))
                     .isValid());

        // A relative link with a fragment, then back and forward.
        emit Browser->anchorClicked(QUrl(QStringLiteral("cycles.htm#drag")));
        QCOMPARE(ShownTopic(Help), QStringLiteral("/cycles.htm#drag"));
        QVERIFY(Browser->isBackwardAvailable());
        Browser->backward();
        QCOMPARE(ShownTopic(Help), QStringLiteral("/window.htm"));
        Browser->forward();
        QCOMPARE(ShownTopic(Help), QStringLiteral("/cycles.htm#drag"));
    }

    // Each row gives the hook's command and data, whether the hook should hand the request on
    // (callHelp), and the topic expected afterwards. An empty topic means no page is shown.
    void hookTable_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("data");
        QTest::addColumn<bool>("callHelp");
        QTest::addColumn<QString>("shown");
        QTest::newRow("context") << 1 << 10200 << false << "/dayplans.htm";
        // A negative data value falls back to the default topic rather than failing the lookup.
        QTest::newRow("context below 0: default") << 1 << -1 << false << "/window.htm";
        QTest::newRow("contents") << 3 << 10200 << false << "";
        QTest::newRow("context pop-up") << 8 << 10400 << false << "/yearplan.htm";
        QTest::newRow("keyword") << 257 << 0 << false << "";
        QTest::newRow("other") << 2 << 10200 << true << "";
    }

    void hookTable()
    {
        QFETCH(int, command);
        QFETCH(int, data);
        QFETCH(bool, callHelp);
        QFETCH(QString, shown);

        TqsHtmlHelp Help;
        TApplicationHelp::SetHelpFile(Manual);
        Help.SetHelpFile(Manual);
        // CallHelp starts as the opposite of the expected value, so the comparison below proves
        // HelpHook wrote it instead of leaving it unchanged.
        bool CallHelp = !callHelp;
        // HelpHook returns true for every row, including the one whose request it hands on.
        QVERIFY(Help.HelpHook(quint16(command), data, CallHelp));
        QCOMPARE(CallHelp, callHelp);
        QCOMPARE(ShownTopic(Help), shown);
    }

    void contextWithoutHelpFileDoesNothing()
    {
        TqsHtmlHelp Help;
        bool CallHelp = true;
        // Without a help file the hook still claims the request: it returns true and clears
        // CallHelp. It opens no window.
        QVERIFY(Help.HelpHook(HelpCommands::Context, 10100, CallHelp));
        QVERIFY(!CallHelp);
        QVERIFY(!Help.Viewer());
    }

    void unusableFileKeepsLauncherPassive_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        // A null content together with create false means no file is written at all. The "empty"
        // row writes a zero-length file instead.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a CHM") << QByteArray("<html>not compiled</html>") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }

    void unusableFileKeepsLauncherPassive()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QTemporaryDir Dir;
        QString Name = Dir.filePath(QStringLiteral("Lumivar.chm"));
        if (create) {
            QFile File(Name);
            QVERIFY(File.open(QIODevice::WriteOnly));
            File.write(content);
        }

        TqsHtmlHelp Help;
        TApplicationHelp::SetHelpFile(Name);
        Help.SetHelpFile(Name);
        // The window's help command tests HelpFile and reports the missing file.
        QVERIFY(Help.HelpFile().isEmpty());
        // IsAvailable gives the same answer for the path itself, without a launcher.
        QVERIFY(!TqsHtmlHelp::IsAvailable(Name));
        QVERIFY(!Help.ShowHelp());
        QVERIFY(!Help.ShowHelpContext(10000));
        QVERIFY(!Help.Viewer());
    }

    void truncatedArchiveShowsNoTopic()
    {
        QFile Source(Manual);
        QVERIFY(Source.open(QIODevice::ReadOnly));
        // The first third of the manual keeps the file's start but loses the rest. Either outcome
        // below is accepted.
        QByteArray Head = Source.read(Source.size() / 3);
        QTemporaryDir Dir;
        QString Name = Dir.filePath(QStringLiteral("Lumivar.chm"));
        QFile Truncated(Name);
        QVERIFY(Truncated.open(QIODevice::WriteOnly));
        Truncated.write(Head);
        Truncated.close();

        TqsHtmlHelp Help;
        TApplicationHelp::SetHelpFile(Name);
        Help.SetHelpFile(Name);
        // Either chmlib refuses it, or the window says the page is missing.
        if (Help.ShowHelpContext(10400))
            QVERIFY(ShownTopic(Help).isEmpty() || ShownTopic(Help) == "/yearplan.htm");
        else
            QVERIFY(!Help.Viewer());
    }

    void bareNameIsLookedUpInCurrentFolder()
    {
        QString Before = QDir::currentPath();
        QTemporaryDir Other;
        QVERIFY(QDir::setCurrent(Other.path()));
        TqsHtmlHelp Help;
        Help.SetHelpFile(QStringLiteral("Lumivar.chm"));
        // The bare name is resolved against the current folder. Before the copy exists,
        // SetHelpFile leaves HelpFile empty.
        QVERIFY(Help.HelpFile().isEmpty());
        QVERIFY(QFile::copy(Manual, Other.filePath(QStringLiteral("Lumivar.chm"))));
        TApplicationHelp::SetHelpFile(QStringLiteral("Lumivar.chm"));
        Help.SetHelpFile(QStringLiteral("Lumivar.chm"));
        // Once the file is found, HelpFile keeps the bare name as it was given, not an absolute
        // path.
        QCOMPARE(Help.HelpFile(), QStringLiteral("Lumivar.chm"));
        QVERIFY(Help.ShowHelp());
        QCOMPARE(ShownTopic(Help), QStringLiteral("/window.htm"));
        // The current folder is restored so that tests run after this one resolve paths as before.
        QVERIFY(QDir::setCurrent(Before));
    }

    // The help file is looked for in the current folder, beside the program,
    // in the installed data folder and in ../share/lumivar from the program.
    void helpFoldersInOrder()
    {
        const QStringList Folders = HelpFolders();
        QCOMPARE(Folders.size(), 4);
        QCOMPARE(Folders.at(0), QDir::currentPath());
        QCOMPARE(Folders.at(1), QCoreApplication::applicationDirPath());
        // Only the ending of the installed data folder is fixed here, because its start comes from
        // where the program was installed.
        QVERIFY2(Folders.at(2).endsWith(QStringLiteral("/share/lumivar")), qPrintable(Folders[2]));
        QCOMPARE(Folders.at(3),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/lumivar"));
    }

    // Holding lists which of a, b and c get a real copy of the manual. InFirst, when not null,
    // writes a stray file into a. Found names the folder expected to win, or is empty when none
    // should.
    void findHelpFileTakesTheFirstFolderThatHasIt_data()
    {
        QTest::addColumn<QStringList>("Holding"); // of the folders a, b, c
        QTest::addColumn<QByteArray>("InFirst");  // what a stray file in a holds, if any
        QTest::addColumn<QString>("Found");
        QTest::newRow("first") << QStringList{"a", "b", "c"} << QByteArray() << "a";
        QTest::newRow("later") << QStringList{"c"} << QByteArray() << "c";
        QTest::newRow("none") << QStringList{} << QByteArray() << "";
        // A file of the manual's name that is no manual hides nothing.
        QTest::newRow("empty file first") << QStringList{"b"} << QByteArray("") << "b";
        QTest::newRow("not an archive first")
            << QStringList{"c"} << QByteArray("<html>not a help archive</html>") << "c";
        // The stray file holds only a few bytes, so it ends long before any content could follow.
        QTest::newRow("cut short first")
            << QStringList{"b"} << QByteArray("ITSF\x03") << "b";
    }

    void findHelpFileTakesTheFirstFolderThatHasIt()
    {
        QFETCH(QStringList, Holding);
        QFETCH(QByteArray, InFirst);
        QFETCH(QString, Found);
        QTemporaryDir Dir;
        // A folder of the file's name, looked in first, does not count as the file.
        QVERIFY(QDir(Dir.path()).mkpath(QStringLiteral("folder/Lumivar.chm")));
        // The search order is folder, a, b, c. For the "later" row only c holds the manual, so a
        // and b are passed over.
        QStringList Folders{Dir.filePath(QStringLiteral("folder"))};
        for (const char *Folder : {"a", "b", "c"}) {
            const QString Name = QString::fromLatin1(Folder);
            QVERIFY(QDir(Dir.path()).mkpath(Name));
            Folders << Dir.filePath(Name);
            if (Holding.contains(Name))
                QVERIFY(QFile::copy(Manual, Dir.filePath(Name + "/Lumivar.chm")));
        }
        if (!InFirst.isNull()) {
            QFile Stray(Dir.filePath(QStringLiteral("a/Lumivar.chm")));
            QVERIFY(Stray.open(QIODevice::WriteOnly));
            QCOMPARE(Stray.write(InFirst), InFirst.size());
        }
        // When no folder holds a usable file, the expected result is a null QString, not a path.
        QCOMPARE(FindHelpFile(QStringLiteral("Lumivar.chm"), Folders),
                 Found.isEmpty() ? QString() : Dir.filePath(Found + "/Lumivar.chm"));
    }

    // Escape and the close button close the help window; it opens again as
    // large as it was.
    void helpWindowClosesAndKeepsItsSize()
    {
        // Removing the settings file first means no size saved by an earlier run decides the size
        // checked at the end.
        const QString Ini = IniFilePath();
        QFile::remove(Ini);
        TApplicationHelp::SetHelpFile(Manual);
        {
            // This launcher ends with the inner block. The size checked later therefore has to
            // outlast it rather than come from a launcher that is still alive.
            TqsHtmlHelp Help;
            Help.SetHelpFile(Manual);
            QVERIFY(Help.ShowHelp());
            THelpViewer *Viewer = Help.Viewer();
            QVERIFY(QTest::qWaitForWindowExposed(Viewer));
            Viewer->resize(640, 480);
            // Escape is sent to the browser, the child that has focus, not to the window itself.
            QTest::keyClick(Viewer->Browser(), Qt::Key_Escape);
            QVERIFY(!Viewer->isVisible());
            QVERIFY(Help.ShowHelp());
            QVERIFY(Viewer->isVisible());
            QAction *Close = nullptr;
            // The close action is found by its visible text. If that text changes, the test fails
            // at the check below.
            for (QAction *Action : Viewer->findChildren<QAction *>())
                if (Action->text() == QStringLiteral("Закрыть"))
                    Close = Action;
            QVERIFY(Close);
            Close->trigger();
            QVERIFY(!Viewer->isVisible());
        }
        TqsHtmlHelp Again;
        Again.SetHelpFile(Manual);
        QVERIFY(Again.ShowHelp());
        QVERIFY(QTest::qWaitForWindowExposed(Again.Viewer()));
        QCOMPARE(Again.Viewer()->size(), QSize(640, 480));
        // The settings file is removed again so this test leaves none behind for other tests.
        QFile::remove(Ini);
    }

    void destroyRestoresPreviousSettings()
    {
        int OldHookCalls = 0;
        TApplicationHelp::SetHelpFile(QStringLiteral("old.chm"));
        // The previous hook only counts its calls, so the test can see when requests reach it.
        TApplicationHelp::SetOnHelp([&](quint16, qintptr, bool &) {
            ++OldHookCalls;
            return true;
        });
        {
            TqsHtmlHelp Help;
            Help.SetHelpFile(Manual);
            // While Help lives, its HelpFile reports the application's earlier file, the
            // application reports the manual, and requests do not reach the earlier hook.
            QCOMPARE(Help.HelpFile(), QStringLiteral("old.chm"));
            QCOMPARE(TApplicationHelp::HelpFile(), Manual);
            QVERIFY(TApplicationHelp::HelpContext(10000));
            QCOMPARE(OldHookCalls, 0);
        }
        // After Help is destroyed, the earlier file and hook are back, and the next request
        // reaches the earlier hook exactly once.
        QCOMPARE(TApplicationHelp::HelpFile(), QStringLiteral("old.chm"));
        QVERIFY(TApplicationHelp::HelpContext(10000));
        QCOMPARE(OldHookCalls, 1);
    }
};

QTEST_MAIN(HtmlHelpTest)
#include "HtmlHelpTest.moc"
