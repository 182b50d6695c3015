#pragma once
// The application's help settings: its one help file and its one help hook.
// Views and windows send their help requests (a command and its data) here; the
// hook installed by the help launcher decides how to serve them.

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

// Help commands a hook receives, with the numbers of the classic help protocol.
namespace HelpCommands {
inline constexpr quint16 Context = 1;       // data: a context number, below 0 the default topic
inline constexpr quint16 Contents = 3;
inline constexpr quint16 ContextPopup = 8;  // data: a context number
inline constexpr quint16 Key = 257;
} // namespace HelpCommands

// Returns whether the request was handled; CallHelp asks for the application's
// own help handling afterwards.
using THelpEvent = std::function<bool(quint16 Command, qintptr Data, bool &CallHelp)>;

class TApplicationHelp {
public:
    static QString HelpFile();
    static void SetHelpFile(const QString &FileName);
    static THelpEvent OnHelp();
    static void SetOnHelp(THelpEvent Hook);

    // Passes the request to the hook; false when nobody handled it (this
    // platform has no help handling of its own behind the hook).
    static bool HelpCommand(quint16 Command, qintptr Data);
    static bool HelpContext(int Context) { return HelpCommand(HelpCommands::Context, Context); }

    // A widget's help context number is its own or its nearest parent's; 0 when
    // neither has one (the window's help then opens the default topic).
    static void SetHelpContext(QWidget *Widget, int Context);
    static int HelpContextOf(const QWidget *Widget);
    // Help for what Widget shows (for Shift+F1 over a view).
    static bool HelpFor(const QWidget *Widget);
};
