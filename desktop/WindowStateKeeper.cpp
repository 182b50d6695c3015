/*
 * Watches a window and its kept splitters through one event filter. The first Show restores the
 * stored placement and splitter widths. Later Show, Move, Resize and state changes refresh a
 * cached normal geometry and state, which Store or the destructor writes to the INI section. A
 * stored splitter width is marked Pending and applied only once the splitter is visible and has a
 * width; until then RememberWidth records nothing for it.
 */
#include "desktop/WindowStateKeeper.h"

#include "desktop/IniFile.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QWidget>
#include <QtDebug>

#include <algorithm>

namespace {

enum { StateNormal = 0, StateMinimised = 1, StateMaximised = 2 };

// Picks the screen whose available area overlaps Rect the most; when nothing overlaps, as with a
// rect saved on a screen since removed, it falls back to the primary screen, which may itself be
// null.
QScreen *BestScreen(const QRect &Rect)
{
    QScreen *Best = nullptr;
    long long BestArea = 0;
    for (QScreen *Screen : QGuiApplication::screens()) {
        const QRect Common = Screen->availableGeometry().intersected(Rect);
        const long long Area = Common.isEmpty() ? 0 : 1LL * Common.width() * Common.height();
        if (Area > BestArea) {
            Best = Screen;
            BestArea = Area;
        }
    }
    return Best ? Best : QGuiApplication::primaryScreen();
}

// Moves and shrinks Rect (client area) so that it and the frame around it lie
// on the screen that shows most of it: a placement saved on a screen that is
// gone, or with a resolution that has shrunk, would otherwise be unreachable.
QRect OnVisibleScreen(QRect Rect, const QWidget &Window)
{
    QScreen *Screen = BestScreen(Rect);
    if (!Screen)
        return Rect;
    const QRect Frame = Window.frameGeometry();
    const QRect Client = Window.geometry();
    // The frame margins are the client rect's offsets inside the frame rect, and shrinking the
    // available area by them leaves where the client area may lie with its whole frame on screen.
    // Example: a title bar of 30 and borders of 8 on a 1920×1040 area give client area from (8,
    // 30), 1904 wide and 1002 high.
    const int FrameLeft = Client.left() - Frame.left();
    const int FrameTop = Client.top() - Frame.top();
    const int FrameWidth = Frame.width() - Client.width();
    const int FrameHeight = Frame.height() - Client.height();
    const QRect Area = Screen->availableGeometry().adjusted(FrameLeft, FrameTop,
                                                            FrameLeft - FrameWidth,
                                                            FrameTop - FrameHeight);
    // The size is capped to the area but never below the window's minimum size, which wins on a
    // screen too small for it.
    Rect.setSize(Rect.size().boundedTo(Area.size()).expandedTo(Window.minimumSize()));
    // The upper bound is the last left edge that keeps the right edge inside; std::max stops it
    // from falling below the lower bound when the rect is still wider than the area, because
    // std::clamp needs low <= high.
    Rect.moveLeft(std::clamp(Rect.left(), Area.left(),
                             std::max(Area.left(), Area.right() - Rect.width() + 1)));
    Rect.moveTop(std::clamp(Rect.top(), Area.top(),
                            std::max(Area.top(), Area.bottom() - Rect.height() + 1)));
    return Rect;
}

}  // namespace

TWindowStateKeeper::TWindowStateKeeper(QWidget *Window, QString IniPath, QString Section)
    : QObject(Window), FWindow(Window), FIniPath(std::move(IniPath)),
      FSection(std::move(Section))
{
    if (Window)
        Window->installEventFilter(this);
}

TWindowStateKeeper::~TWindowStateKeeper()
{
    // The window may be half destroyed here: write what was seen last.
    if (!FShown)
        return;
    try {
        Write();
    } catch (const Exception &Error) {
        qWarning("%s", Error.what());
    }
}

void TWindowStateKeeper::KeepSplitter(QSplitter *Splitter)
{
    // The key is built from the object name at this call, so two splitters with the same name
    // share one key.
    FSplitters.push_back({Splitter, QStringLiteral("Splitter_") + Splitter->objectName()});
    Splitter->installEventFilter(this);
    connect(Splitter, &QSplitter::splitterMoved, this, [this, Splitter] {
        for (TKeptSplitter &Kept : FSplitters)
            if (Kept.Splitter == Splitter) {
                // A drag by the user overrides a stored width not yet applied: clearing Pending
                // lets RememberWidth take the dragged size and keeps a later ApplyWidth from
                // undoing it.
                Kept.Pending = false;
                RememberWidth(Kept);
            }
    });
}

void TWindowStateKeeper::RememberWidth(TKeptSplitter &Kept)
{
    // Only a positive first-pane size of a visible splitter with nothing pending is recorded, so a
    // collapsed pane or a hidden splitter never replaces the width to store.
    if (!Kept.Pending && Kept.Splitter && Kept.Splitter->isVisible() &&
        !Kept.Splitter->sizes().isEmpty() && Kept.Splitter->sizes().constFirst() > 0)
        Kept.Width = Kept.Splitter->sizes().constFirst();
}

void TWindowStateKeeper::RestoreSplitters(const TIniFile &Ini)
{
    for (TKeptSplitter &Kept : FSplitters) {
        const int Width = Ini.ReadInteger(FSection, Kept.Key, 0);
        if (Width <= 0)
            continue;
        Kept.Width = Width;
        Kept.Pending = true;
        // Applied at once if the splitter already has a width; otherwise it stays Pending until
        // eventFilter sees a Resize or Show.
        ApplyWidth(Kept);
    }
}

void TWindowStateKeeper::ApplyWidth(TKeptSplitter &Kept)
{
    // Before the splitter has its width, sizes would be taken as proportions.
    QSplitter *Splitter = Kept.Splitter;
    if (!Kept.Pending || !Splitter || Splitter->count() < 2 || Splitter->width() <= 0 ||
        !Splitter->isVisible())
        return;
    // Total leaves out the one handle of a two-pane split. Example: a width of 600, a handle of 5
    // and a stored 800 give Total 595, First 594 and 1 for the second pane.
    const int Total = Splitter->width() - Splitter->handleWidth();
    const int First = std::clamp(Kept.Width, 1, std::max(1, Total - 1));
    Splitter->setSizes({First, std::max(1, Total - First)});
    Kept.Pending = false;
}

bool TWindowStateKeeper::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Resize || Event->type() == QEvent::Show)
        for (TKeptSplitter &Kept : FSplitters)
            if (Kept.Splitter == Watched) {
                ApplyWidth(Kept);
                RememberWidth(Kept);
            }
    if (Watched == FWindow) {
        switch (Event->type()) {
        case QEvent::Show:
            // Until FShown is set, Move, Resize and state changes are not remembered; the Remember
            // below then takes the placement that Restore has just applied.
            if (!FShown) {
                Restore();
                FShown = true;
            }
            Remember();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (FShown)
                Remember();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

void TWindowStateKeeper::Restore()
{
    if (!FWindow)
        return;
    const TIniFile Ini(FIniPath);
    if (!Ini.SectionExists(FSection))
        return;
    RestoreSplitters(Ini);
    QRect Rect = FWindow->normalGeometry();
    if (Rect.isEmpty())
        Rect = FWindow->geometry();
    const int Left = Ini.ReadInteger(FSection, QStringLiteral("Left"), Rect.left());
    const int Top = Ini.ReadInteger(FSection, QStringLiteral("Top"), Rect.top());
    const int Width = Ini.ReadInteger(FSection, QStringLiteral("Width"), Rect.width());
    const int Height = Ini.ReadInteger(FSection, QStringLiteral("Height"), Rect.height());
    Rect.moveTo(Left, Top);
    // The position is always taken, but the size only when both stored values are positive;
    // otherwise the current size stays.
    if (Width > 0 && Height > 0)
        Rect.setSize(QSize(Width, Height));
    FWindow->setGeometry(OnVisibleScreen(Rect, *FWindow));

    Qt::WindowStates States = FWindow->windowState();
    // Only the minimised and maximised bits are replaced, and any other stored State number
    // restores as normal.
    States &= ~(Qt::WindowMinimized | Qt::WindowMaximized);
    switch (Ini.ReadInteger(FSection, QStringLiteral("State"), StateNormal)) {
    case StateMinimised:
        States |= Qt::WindowMinimized;
        break;
    case StateMaximised:
        States |= Qt::WindowMaximized;
        break;
    default:
        break;
    }
    FWindow->setWindowState(States);

    if (auto *Main = qobject_cast<QMainWindow *>(FWindow.data())) {
        const QString Docks = Ini.ReadString(FSection, QStringLiteral("Docks"));
        if (!Docks.isEmpty())
            Main->restoreState(QByteArray::fromBase64(Docks.toLatin1()));
    }
}

void TWindowStateKeeper::Remember()
{
    if (!FWindow)
        return;
    const Qt::WindowStates States = FWindow->windowState();
    // Full screen is stored as maximised, so a full-screen window comes back maximised.
    if (States & Qt::WindowMinimized)
        FState = StateMinimised;
    else if (States & (Qt::WindowMaximized | Qt::WindowFullScreen))
        FState = StateMaximised;
    else
        FState = StateNormal;
    for (TKeptSplitter &Kept : FSplitters)
        RememberWidth(Kept);
    // A minimised window may report the geometry it had maximised; keep the last normal one.
    if (!(States & Qt::WindowMinimized) || FNormalGeometry.isNull()) {
        const QRect Normal = FWindow->normalGeometry();
        FNormalGeometry = Normal.isEmpty() ? FWindow->geometry() : Normal;
    }
}

void TWindowStateKeeper::Store()
{
    if (!FShown)
        return;
    Remember();
    Write();
}

void TWindowStateKeeper::Write() const
{
    TIniFile Ini(FIniPath);
    Ini.WriteInteger(FSection, QStringLiteral("Left"), FNormalGeometry.left());
    Ini.WriteInteger(FSection, QStringLiteral("Top"), FNormalGeometry.top());
    Ini.WriteInteger(FSection, QStringLiteral("Width"), FNormalGeometry.width());
    Ini.WriteInteger(FSection, QStringLiteral("Height"), FNormalGeometry.height());
    Ini.WriteInteger(FSection, QStringLiteral("State"), FState);
    // A splitter never shown keeps the width stored before.
    for (const TKeptSplitter &Kept : FSplitters)
        if (Kept.Width > 0)
            Ini.WriteInteger(FSection, Kept.Key, Kept.Width);
    // Only while the window is still a main window: once its own destructor has
    // run, its panels are on their way out.
    if (const auto *Main = qobject_cast<const QMainWindow *>(FWindow.data()))
        Ini.WriteString(FSection, QStringLiteral("Docks"),
                        QString::fromLatin1(Main->saveState().toBase64()));
    // Store's caller gets the EIniFileError raised here, while the destructor only logs it.
    Ini.UpdateFile();
}
