/*
 * Tests TWindowStateKeeper, which is given a window and an ini path, and by default the section
 * Window_Form1. On the window's first show it applies Left, Top, Width, Height and State from the
 * file, held to the window's minimum size and kept on the screen; later shows leave the geometry
 * alone. On Store, and when the window is destroyed, it writes the geometry back: the normal
 * geometry while the window is maximised, plus the first-pane width of each splitter registered
 * with KeepSplitter. Other keys and sections are kept. Store throws on a write failure, while
 * destruction logs a warning instead.
 */
#include "desktop/IniFile.h"
#include "desktop/WindowStateKeeper.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// The main window's own defaults: 500 x 373, at least 500 x 200.
std::unique_ptr<QWidget> MakeWindow()
{
    auto Window = std::make_unique<QWidget>();
    Window->resize(500, 373);
    // The minimum size is what the "below the minimum size" row expects: a stored 20 x 10 comes
    // back as 500 x 200.
    Window->setMinimumSize(500, 200);
    return Window;
}

void WriteAll(const QString &Path, const QByteArray &Bytes)
{
    // A failure here returns from this helper only; the test goes on.
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

QRect Available()
{
    // Available geometry leaves out the parts of the screen the system reserves, and it is the
    // area a restored window's frame must fit in.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

class WindowStateKeeperTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void restoresOnFirstShow_data();
    void restoresOnFirstShow();
    void storesWhenDestroyed();
    void storesNormalGeometryWhileMaximised();
    void writesNothingBeforeShown();
    void reportsWriteFailure();
    void keepsSplitterWidths();

private:
    QTemporaryDir FDir;
};

void WindowStateKeeperTest::initTestCase()
{
    // Any Qt warning fails the test, so the one warning expected on purpose must be announced with
    // ignoreMessage beforehand.
    QTest::failOnWarning(QRegularExpression(".*"));
    QVERIFY(FDir.isValid());
    // The clamping cases below assume a screen larger than the window.
    QVERIFY(Available().width() >= 600 && Available().height() >= 400);
}

// A null Expected means the position is not checked and an invalid ExpectedSize means the size is
// not checked. ExpectedState is compared only on its maximised and minimised bits. A position like
// 5000, -3000 lies off the screen, so only the size is kept. Non-numbers, a negative width and
// State 7 fall back to the 500 x 373 default and the normal state.
void WindowStateKeeperTest::restoresOnFirstShow_data()
{
    QTest::addColumn<QByteArray>("Ini");
    QTest::addColumn<QRect>("Expected");  // null: anywhere on the screen
    QTest::addColumn<QSize>("ExpectedSize");
    QTest::addColumn<int>("ExpectedState");

    QTest::newRow("normal") << QByteArray("[Window_Form1]\nLeft=50\nTop=40\nWidth=520\n"
                                          "Height=300\nState=0\n")
                            << QRect(50, 40, 520, 300) << QSize(520, 300)
                            << int(Qt::WindowNoState);
    // For this row only the normal geometry from the file is checked, at 456.
    QTest::newRow("maximised") << QByteArray("[Window_Form1]\nLeft=60\nTop=50\nWidth=510\n"
                                             "Height=250\nState=2\n")
                               << QRect() << QSize() << int(Qt::WindowMaximized);
    QTest::newRow("minimised") << QByteArray("[Window_Form1]\nLeft=50\nTop=40\nWidth=520\n"
                                             "Height=300\nState=1\n")
                               << QRect(50, 40, 520, 300) << QSize(520, 300)
                               << int(Qt::WindowMinimized);
    QTest::newRow("screen gone") << QByteArray("[Window_Form1]\nLeft=5000\nTop=-3000\n"
                                               "Width=520\nHeight=300\nState=0\n")
                                 << QRect() << QSize(520, 300) << int(Qt::WindowNoState);
    QTest::newRow("larger than the screen")
        << QByteArray("[Window_Form1]\nLeft=0\nTop=0\nWidth=9000\nHeight=9000\n") << QRect()
        << QSize() << int(Qt::WindowNoState);
    QTest::newRow("below the minimum size")
        << QByteArray("[Window_Form1]\nLeft=10\nTop=20\nWidth=20\nHeight=10\n")
        << QRect(10, 20, 500, 200) << QSize(500, 200) << int(Qt::WindowNoState);
    QTest::newRow("damaged numbers keep the defaults")
        << QByteArray("[Window_Form1]\nLeft=x\nTop=\nWidth=-5\nHeight=abc\nState=7\n")
        << QRect() << QSize(500, 373) << int(Qt::WindowNoState);
    QTest::newRow("no section") << QByteArray("[RecentList]\nFile0=/a\n") << QRect()
                                << QSize(500, 373) << int(Qt::WindowNoState);
}

void WindowStateKeeperTest::restoresOnFirstShow()
{
    QFETCH(QByteArray, Ini);
    QFETCH(QRect, Expected);
    QFETCH(QSize, ExpectedSize);
    QFETCH(int, ExpectedState);
    // Each row gets its own ini file, named after its data tag, so rows never read one another's
    // state.
    const QString Path = FDir.filePath(QTest::currentDataTag() + QString(".ini"));
    WriteAll(Path, Ini);

    auto Window = MakeWindow();
    // The keeper must exist before the first show, since that show is when it restores.
    new TWindowStateKeeper(Window.get(), Path);
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));

    QCOMPARE(int(Window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)),
             ExpectedState);
    if (ExpectedState == Qt::WindowMaximized) {
        QCOMPARE(Window->normalGeometry(), QRect(60, 50, 510, 250));
        return;
    }
    if (!Expected.isNull())
        QCOMPARE(Window->geometry(), Expected);
    if (ExpectedSize.isValid())
        QCOMPARE(Window->size(), ExpectedSize);
    // Checked in every row that is not maximised: the frame, decorations included, must lie inside
    // the available area whatever position the file held.
    QVERIFY2(Available().contains(Window->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4 is off the screen")
                            .arg(Window->x())
                            .arg(Window->y())
                            .arg(Window->width())
                            .arg(Window->height())));
    // A later show (after hiding) keeps what the user did meanwhile.
    Window->hide();
    // Set while hidden; the next show must not restore the file's values over it.
    Window->setGeometry(15, 25, 505, 205);
    Window->show();
    QCOMPARE(Window->geometry(), QRect(15, 25, 505, 205));
}

// Leaving the block destroys the window, and that is what writes the file. The RecentList section
// and the unrelated key Other must survive, and State 0 means normal.
void WindowStateKeeperTest::storesWhenDestroyed()
{
    const QString Path = FDir.filePath("store.ini");
    WriteAll(Path, "[RecentList]\nFile0=/a.ypp\n[Window_Form1]\nLeft=1\nOther=kept\n");
    {
        auto Window = MakeWindow();
        new TWindowStateKeeper(Window.get(), Path);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        Window->setGeometry(70, 80, 530, 240);
    }
    const TIniFile Ini(Path);
    QCOMPARE(Ini.ReadString("RecentList", "File0"), QString("/a.ypp"));
    QCOMPARE(Ini.ReadString("Window_Form1", "Other"), QString("kept"));
    QCOMPARE(Ini.ReadInteger("Window_Form1", "Left", -1), 70);
    QCOMPARE(Ini.ReadInteger("Window_Form1", "Top", -1), 80);
    QCOMPARE(Ini.ReadInteger("Window_Form1", "Width", -1), 530);
    QCOMPARE(Ini.ReadInteger("Window_Form1", "Height", -1), 240);
    QCOMPARE(Ini.ReadInteger("Window_Form1", "State", -1), 0);

    // The next run comes back where this one ended.
    auto Next = MakeWindow();
    new TWindowStateKeeper(Next.get(), Path);
    Next->show();
    // Compared right after show without waiting for exposure: the stored geometry is in place once
    // show returns.
    QCOMPARE(Next->geometry(), QRect(70, 80, 530, 240));
}

// The third argument names the section. The keys come out in the order Left, Top, Width, Height,
// State, and while maximised they hold the geometry set before maximising (30, 35, 540, 260) with
// State 2.
void WindowStateKeeperTest::storesNormalGeometryWhileMaximised()
{
    const QString Path = FDir.filePath("maximised.ini");
    auto Window = MakeWindow();
    auto *Keeper = new TWindowStateKeeper(Window.get(), Path, "Other_Section");
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    Window->setGeometry(30, 35, 540, 260);
    Window->showMaximized();
    QTRY_VERIFY(Window->isMaximized());
    Keeper->Store();
    const TIniFile Ini(Path);
    QCOMPARE(Ini.Keys("Other_Section"), QStringList({"Left", "Top", "Width", "Height", "State"}));
    QCOMPARE(Ini.ReadInteger("Other_Section", "State", -1), 2);
    QCOMPARE(Ini.ReadInteger("Other_Section", "Left", -1), 30);
    QCOMPARE(Ini.ReadInteger("Other_Section", "Width", -1), 540);
}

// Neither Store nor the window's destruction writes anything for a window never shown, so the file
// is never created.
void WindowStateKeeperTest::writesNothingBeforeShown()
{
    const QString Path = FDir.filePath("never shown.ini");
    {
        auto Window = MakeWindow();
        auto *Keeper = new TWindowStateKeeper(Window.get(), Path);
        Keeper->Store();
    }
    QVERIFY(!QFileInfo::exists(Path));
}

void WindowStateKeeperTest::reportsWriteFailure()
{
    WriteAll(FDir.filePath("plain file"), "x");
    // The folder part of the path is a plain file, so every write fails.
    const QString Path = FDir.filePath("plain file/lumivar.ini");
    auto Window = MakeWindow();
    auto *Keeper = new TWindowStateKeeper(Window.get(), Path);
    Window->show();
    // Called directly, Store reports the failure by throwing EIniFileError.
    QVERIFY_THROWS_EXCEPTION(EIniFileError, Keeper->Store());
    // Destroying the window cannot report it to anyone; it is logged instead.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Unable to write to " + Path));
    // Destroying the window makes the keeper store once more; the warning it logs must match the
    // text announced above or failOnWarning fails the test.
    Window.reset();
}

QTEST_MAIN(WindowStateKeeperTest)
#include "WindowStateKeeperTest.moc"

void WindowStateKeeperTest::keepsSplitterWidths()
{
    // Two pages, one shown: the hidden one's splitter has no width of its own yet.
    struct TWindow {
        std::unique_ptr<QWidget> Window = MakeWindow();
        QSplitter *Shown = nullptr;
        QSplitter *Hidden = nullptr;
        TWindowStateKeeper *Keeper = nullptr;
        // Builds a stacked widget with two pages, each a two-pane splitter. The object names give
        // the keys Splitter_spShown and Splitter_spHidden, and the stretch factor on the second
        // pane sends any extra width there. Both splitters are registered before the window is
        // shown.
        explicit TWindow(const QString &Path)
        {
            auto *Pages = new QStackedWidget(Window.get());
            (new QVBoxLayout(Window.get()))->addWidget(Pages);
            for (QSplitter **Splitter : {&Shown, &Hidden}) {
                *Splitter = new QSplitter(Pages);
                (*Splitter)->setObjectName(Splitter == &Shown ? "spShown" : "spHidden");
                (*Splitter)->addWidget(new QWidget);
                (*Splitter)->addWidget(new QWidget);
                (*Splitter)->setStretchFactor(1, 1);
                Pages->addWidget(*Splitter);
            }
            Keeper = new TWindowStateKeeper(Window.get(), Path);
            Keeper->KeepSplitter(Shown);
            Keeper->KeepSplitter(Hidden);
        }
    };
    const QString Path = FDir.filePath("splitters.ini");
    // Each splitter value is the first pane's width in pixels.
    WriteAll(Path, "[Window_Form1]\nWidth=500\nHeight=300\nSplitter_spShown=150\n"
                   "Splitter_spHidden=90\n");
    {
        TWindow First(Path);
        First.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(First.Window.get()));
        QCOMPARE(First.Shown->sizes().constFirst(), 150);
        // Taken as the pane's width, not as a proportion of whatever width came first.
        First.Window->resize(700, 300);
        // The resize reaches the layout asynchronously, so the check retries; with the extra 200
        // pixels going to the second pane, the first stays at 150.
        QTRY_COMPARE(First.Shown->sizes().constFirst(), 150);
        First.Shown->setSizes({210, 400});
        // Store writes 210 for the shown splitter, while the hidden one, never laid out, keeps the
        // 90 read from the file.
        First.Keeper->Store();
    }
    const TIniFile Ini(Path);
    QCOMPARE(Ini.ReadInteger("Window_Form1", "Splitter_spShown", -1), 210);
    QCOMPARE(Ini.ReadInteger("Window_Form1", "Splitter_spHidden", -1), 90);

    TWindow Next(Path);
    Next.Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Next.Window.get()));
    QCOMPARE(Next.Shown->sizes().constFirst(), 210);
    // Showing the second page is what gives the hidden splitter a width, and only then can its
    // stored 90 be applied, hence the retrying compare.
    static_cast<QStackedWidget *>(Next.Hidden->parentWidget())->setCurrentWidget(Next.Hidden);
    QTRY_COMPARE(Next.Hidden->sizes().constFirst(), 90);
}
