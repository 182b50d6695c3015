/*
 * Keeps the application's one help file name and help hook in function-local statics and routes
 * help requests to that hook. A widget's help context number is stored as a dynamic property and
 * found through its parent chain.
 */
#include "desktop/ApplicationHelp.h"

#include <QVariant>
#include <QWidget>

namespace {

const char *const ContextProperty = "lumivarHelpContext";

QString &StoredHelpFile()
{
    static QString FileName;
    return FileName;
}

THelpEvent &StoredHook()
{
    static THelpEvent Hook;
    return Hook;
}

} // namespace

QString TApplicationHelp::HelpFile()
{
    return StoredHelpFile();
}

void TApplicationHelp::SetHelpFile(const QString &FileName)
{
    StoredHelpFile() = FileName;
}

THelpEvent TApplicationHelp::OnHelp()
{
    return StoredHook();
}

void TApplicationHelp::SetOnHelp(THelpEvent Hook)
{
    StoredHook() = std::move(Hook);
}

bool TApplicationHelp::HelpCommand(quint16 Command, qintptr Data)
{
    // Copied, so a hook may replace itself while it runs.
    THelpEvent Hook = StoredHook();
    if (!Hook)
        return false;
    // A CallHelp left set would ask for the platform's own help; there is none.
    bool CallHelp = true;
    return Hook(Command, Data, CallHelp);
}

void TApplicationHelp::SetHelpContext(QWidget *Widget, int Context)
{
    Widget->setProperty(ContextProperty, Context);
}

int TApplicationHelp::HelpContextOf(const QWidget *Widget)
{
    // Walks up from Widget through its parents. A property that is missing, not an integer, or 0
    // is skipped, so the nearest nonzero number wins.
    for (; Widget; Widget = Widget->parentWidget()) {
        bool Ok = false;
        int Context = Widget->property(ContextProperty).toInt(&Ok);
        if (Ok && Context != 0)
            return Context;
    }
    return 0;
}

bool TApplicationHelp::HelpFor(const QWidget *Widget)
{
    int Context = HelpContextOf(Widget);
    // No context on the widget or any parent becomes -1, which the Context command takes as the
    // default topic.
    return HelpCommand(HelpCommands::Context, Context != 0 ? Context : -1);
}
