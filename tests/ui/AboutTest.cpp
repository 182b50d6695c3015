// The About box: the lines it builds from the program's version data and from
// damaged or foreign data, the web-address label's colours, and hiding when
// another window of the program becomes active.

#include "files/ProgramInfo.h"
#include "ui/about/AboutUnit.h"
#include "ui/about/URLLabel.h"
#include "ui/about/VersionInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

QColor TextColor(const QLabel *Label)
{
    return Label->palette().color(QPalette::WindowText);
}

QString U(const char *Text)
{
    return QString::fromUtf8(Text);
}

// The stand-in for the main window, shown at its size and active.
bool ShowActive(QWidget &Main)
{
    Main.resize(500, 373);
    Main.show();
    return QTest::qWaitForWindowActive(&Main);
}

} // namespace

// Receives the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl &Url) { Opened.append(Url); }
};

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The offscreen platform's own notes are expected; any other warning is a fault.
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    }

    void programVersionData()
    {
        TAbout About;
        QCOMPARE(About.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(About.size(), QSize(321, 216));
        QCOMPARE(About.minimumSize(), About.maximumSize());

        QCOMPARE(About.lblFileDescription->text(),
                 U(ProgramInfo::TitleRu1) + QStringLiteral(" \n") + U(ProgramInfo::TitleRu2));
        QCOMPARE(TextColor(About.lblFileDescription), QColor(255, 0, 0));
        QVERIFY(About.lblFileDescription->font().bold());
        QCOMPARE(About.lblProductName->text(), QString());
        QCOMPARE(About.lblProductVersion->text(),
                 QStringLiteral("Версия пакета: ") + U(ProgramInfo::ProductVersion));
        QCOMPARE(About.lblRelease->text(),
                 QStringLiteral("Релиз: ") + U(ProgramInfo::FileVersion));
        QCOMPARE(About.lblFileVersion->text(), QStringLiteral("Сборка: 1.0.0.0"));
        QCOMPARE(About.lblCopyright->text(), U(ProgramInfo::LegalCopyright));
        QCOMPARE(About.lblWebAddress->Command(), U(ProgramInfo::WebAddress));
        QVERIFY(!About.imgLogo->pixmap().isNull());
    }

    void versionQueries()
    {
        TVersionInfo Info = TVersionInfo::Program();
        QVERIFY(!Info.IsEmpty());
        auto Translations = Info.QueryTranslations(QStringLiteral("\\VarFileInfo\\Translation"));
        QVERIFY(Translations && Translations->size() == 1);
        QCOMPARE(Translations->first().Language, quint16(0x0419));
        QCOMPARE(Translations->first().CodePage, quint16(0x04E3));
        QCOMPARE(Info.QueryString(QStringLiteral("\\StringFileInfo\\041904E3\\CompanyName")),
                 U(ProgramInfo::CompanyName));
        QCOMPARE(Info.QueryString(QStringLiteral("\\StringFileInfo\\041904E3\\ProductName")),
                 QString());
        auto Fixed = Info.QueryFixed(QStringLiteral("\\"));
        QVERIFY(Fixed);
        QCOMPARE(Fixed->FileVersionMS, 0x00010000u);
        QCOMPARE(Fixed->FileVersionLS, 0u);

        QVERIFY(!Info.QueryString(QStringLiteral("\\StringFileInfo\\040904E4\\CompanyName")));
        QVERIFY(!Info.QueryString(QStringLiteral("\\StringFileInfo\\041904E3\\Comments")));
        QVERIFY(!Info.QueryString(QStringLiteral("CompanyName")));
        QVERIFY(!Info.QueryFixed(QStringLiteral("\\VarFileInfo")));
    }

    void foreignVersionData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("build");

        // Version 2.3.4.5.
        const QByteArray Fixed =
            R"("FixedFileInfo": {"FileVersionMS": 131075, "FileVersionLS": 262149})";
        QTest::newRow("no translation table: 040904E4")
            << (R"({)" + Fixed + R"(, "StringFileInfo": {"040904E4":
                   {"ProductName": "Lumivar", "FileVersion": "2.3"}}})")
            << "Продукт: Lumivar" << "Релиз: 2.3" << "Сборка: 2.3.4.5";
        QTest::newRow("empty translation table: 040904E4")
            << (R"({)" + Fixed + R"(, "VarFileInfo": {"Translation": []},
                   "StringFileInfo": {"040904E4": {"FileVersion": "2.3"}}})")
            << "" << "Релиз: 2.3" << "Сборка: 2.3.4.5";
        QTest::newRow("translation without its table")
            << (R"({)" + Fixed + R"(, "VarFileInfo": {"Translation": [[1049, 1251]]},
                   "StringFileInfo": {"040904E4": {"FileVersion": "2.3"}}})")
            << "" << "" << "Сборка: 2.3.4.5";
        QTest::newRow("other translation, upper-case hex path")
            << QByteArray(R"({"VarFileInfo": {"Translation": [[1033, 1200]]},
                   "StringFileInfo": {"040904B0": {"ProductName": "<b>x</b>"}}})")
            << "Продукт: <b>x</b>" << "" << "";
        QTest::newRow("empty value") << QByteArray(R"({"StringFileInfo": {"040904E4":
                   {"ProductName": "", "FileVersion": "1"}}})")
                                     << "" << "Релиз: 1" << "";
        QTest::newRow("no version data") << QByteArray() << "" << "" << "";
        QTest::newRow("damaged version data") << QByteArray("{\"StringFileInfo\": ")
                                              << "" << "" << "";
    }

    void foreignVersionData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, product);
        QFETCH(QString, release);
        QFETCH(QString, build);

        TAbout About;
        About.ReadVersionInfo(TVersionInfo(data));
        QCOMPARE(About.lblProductName->text(), product);
        QCOMPARE(About.lblRelease->text(), release);
        QCOMPARE(About.lblFileVersion->text(), build);
        // Nothing of the program's own data stays behind.
        QCOMPARE(About.lblFileDescription->text(), QString());
        QCOMPARE(About.lblCopyright->text(), QString());
        QCOMPARE(About.lblProductName->textFormat(), Qt::PlainText);
    }

    void addressLabelColours()
    {
        UrlCatcher Catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &Catcher, "Open");
        const QColor Navy(0, 0, 128), Blue(0, 0, 255), Purple(128, 0, 128);

        TAbout About;
        TqsURLLabel *Label = About.lblWebAddress;
        QVERIFY(Label->font().underline());
        QCOMPARE(Label->FontColor(), Navy);
        QCOMPARE(Label->HoverColor(), Blue);
        QCOMPARE(Label->VisitedColor(), Purple);

        auto Enter = [&] {
            QEnterEvent Event(QPointF(2, 2), QPointF(2, 2), Label->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(Label, &Event);
        };
        auto Leave = [&] {
            QEvent Event(QEvent::Leave);
            QApplication::sendEvent(Label, &Event);
        };
        Enter();
        QCOMPARE(Label->FontColor(), Blue);
        Leave();
        QCOMPARE(Label->FontColor(), Navy);
        QVERIFY(Catcher.Opened.isEmpty());

        Enter();
        QTest::mousePress(Label, Qt::RightButton);
        QVERIFY(Catcher.Opened.isEmpty());
        QTest::mousePress(Label, Qt::LeftButton);
        QCOMPARE(Catcher.Opened, QList<QUrl>{QUrl(U(ProgramInfo::WebAddress))});
        QCOMPARE(Label->FontColor(), Purple);
        Leave();
        QCOMPARE(Label->FontColor(), Purple);
        Enter();
        QCOMPARE(Label->FontColor(), Blue);
        Leave();
        QCOMPARE(Label->FontColor(), Purple);

        // Shown again later, the box keeps the visited colour.
        About.show();
        About.hide();
        About.show();
        QCOMPARE(Label->FontColor(), Purple);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // Hidden when the user makes another window of the program active, not
    // when a closing menu hands the focus back to its window.
    void hidesWhenTheUserActivatesAnotherWindow()
    {
        QWidget Main;
        QVERIFY(ShowActive(Main));
        TAbout About(&Main);
        About.show();
        About.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), About.windowHandle());

        // The menu that opened the box gives the focus back to the main window.
        // (A window counts as active while its box is: the focus itself tells.)
        Main.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), Main.windowHandle());
        QVERIFY(About.isVisible());
        About.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), About.windowHandle());

        // Another application taking the focus leaves no active window here.
        QTest::keyClick(&About, Qt::Key_Alt);
        emit qApp->focusWindowChanged(nullptr);
        QVERIFY(About.isVisible());

        // The user switches to the main window by keyboard...
        Main.activateWindow();
        QTRY_VERIFY(!About.isVisible());

        // ...or clicks it, also where it stayed active.
        About.show();
        QVERIFY(About.isVisible());
        QTest::mouseClick(&Main, Qt::LeftButton);
        QVERIFY(!About.isVisible());

        // Shown again, it stays.
        About.show();
        About.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), About.windowHandle());
        QVERIFY(About.isVisible());
    }

    // On X the closing menu hands the focus back before the window system makes
    // the box active; after that, the window system activating the main window
    // (a click on its title bar, Alt+Tab) brings no click or key to the program
    // and is still the user's doing.
    void hidesWhenTheWindowSystemActivatesTheMainWindow()
    {
        QWidget Main;
        QVERIFY(ShowActive(Main));
        TAbout About(&Main);
        About.show();
        Main.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), Main.windowHandle());
        QVERIFY(About.isVisible());
        About.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), About.windowHandle());

        Main.activateWindow();
        QTRY_VERIFY(!About.isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
