#include "desktop/ApplicationHelp.h"

namespace {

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
