/*
 * Becomes the application's help hook on construction and restores the previous hook and help file
 * on destruction. HelpHook routes context requests to ShowHelp or ShowHelpContext, which both go
 * through ViewerFor: it creates the one help window on first use and opens the application's help
 * file in it.
 */
#include "desktop/HtmlHelp.h"

#include "desktop/ChmFile.h"
#include "desktop/HelpViewer.h"
#include "desktop/IniFile.h"
#include "desktop/WindowStateKeeper.h"

TqsHtmlHelp::TqsHtmlHelp(QWidget *MainWindow)
    : FMainWindow(MainWindow)
{
    // chmlib is linked in, so the hook is always installed; whether a file
    // can be served is decided when it is named or opened.
    FHelpFile = TApplicationHelp::HelpFile();
    FOldOnHelp = TApplicationHelp::OnHelp();
    // The lambda captures this, so the destructor must put the previous hook back before the
    // object goes.
    TApplicationHelp::SetOnHelp([this](quint16 Command, qintptr Data, bool &CallHelp) {
        return HelpHook(Command, Data, CallHelp);
    });
}

TqsHtmlHelp::~TqsHtmlHelp()
{
    TApplicationHelp::SetOnHelp(FOldOnHelp);
    TApplicationHelp::SetHelpFile(FHelpFile);
    delete FViewer;
}

bool TqsHtmlHelp::IsAvailable(const QString &FileName)
{
    return TChmFile(FileName).IsOpen();
}

void TqsHtmlHelp::SetHelpFile(const QString &FileName)
{
    if (!IsAvailable(FileName))
        return;
    // The previous file is remembered first, so HelpFile() and the destructor can restore it; a
    // file that cannot be opened changes neither.
    FHelpFile = TApplicationHelp::HelpFile();
    TApplicationHelp::SetHelpFile(FileName);
}

THelpViewer *TqsHtmlHelp::ViewerFor(const QString &FileName)
{
    if (!IsAvailable(FileName))
        return nullptr;
    if (!FViewer) {
        FViewer = new THelpViewer(FMainWindow);
        // The help window opens where and as large as it was last.
        new TWindowStateKeeper(FViewer, IniFilePath(), QStringLiteral("Window_Help"));
    }
    if (!FViewer->OpenFile(FileName))
        return nullptr;
    return FViewer;
}

bool TqsHtmlHelp::ShowHelp()
{
    THelpViewer *Viewer = ViewerFor(TApplicationHelp::HelpFile());
    if (!Viewer)
        return false;
    Viewer->ShowHome();
    return true;
}

bool TqsHtmlHelp::ShowHelpContext(int Context)
{
    THelpViewer *Viewer = ViewerFor(TApplicationHelp::HelpFile());
    if (!Viewer)
        return false;
    QString Topic = Viewer->Browser()->Archive().TopicForContext(quint32(Context));
    if (Topic.isEmpty())
        Viewer->ShowMissingTopic(QString::number(Context));
    else
        Viewer->ShowTopic(Topic);
    return true;
}

bool TqsHtmlHelp::HelpHook(quint16 Command, qintptr Data, bool &CallHelp)
{
    CallHelp = false;
    switch (Command) {
    case HelpCommands::Context:
        if (!TApplicationHelp::HelpFile().isEmpty()) {
            // A negative Data asks for the default topic; with no help file set the request is
            // swallowed.
            if (Data < 0)
                ShowHelp();
            else
                ShowHelpContext(int(Data));
        }
        return true;
    case HelpCommands::Contents:
    // Contents and keyword requests are reported as handled without showing anything.
    case HelpCommands::Key:
        return true;
    case HelpCommands::ContextPopup:
        ShowHelpContext(int(Data));
        return true;
    default:
        // Only commands not listed here leave CallHelp set.
        CallHelp = true;
        return true;
    }
}
