/*
 * THelpBrowser holds one archive and serves every "chm:" URL from it through loadResource,
 * following clicked links itself; THelpViewer puts it in a window with back, forward, contents and
 * close actions. OpenFile opens the archive, and ShowTopic or ShowMissingTopic fill the browser
 * and raise the window. FShowingNote marks a generated note in place of an archive page, so
 * CurrentTopic reports nothing then; each navigation clears it.
 */
#include "desktop/HelpViewer.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString ChmScheme = QStringLiteral("chm");

} // namespace

THelpBrowser::THelpBrowser(QWidget *Parent)
    : QTextBrowser(Parent)
{
    // Links are followed here, so that nothing outside the archive is read
    // from disk and web addresses go to the desktop's browser.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpBrowser::FollowLink);
}

// The fragment is split off before the path is set, so '#' is not encoded into the path:
// "page.htm#top" gives path "/page.htm" and fragment "top".
QUrl THelpBrowser::TopicUrl(const QString &Path)
{
    QUrl Url;
    Url.setScheme(ChmScheme);
    QString Page = Path;
    if (qsizetype Hash = Page.indexOf(QLatin1Char('#')); Hash >= 0) {
        Url.setFragment(Page.mid(Hash + 1));
        Page.truncate(Hash);
    }
    Url.setPath(Page.startsWith(QLatin1Char('/')) ? Page : QLatin1Char('/') + Page);
    return Url;
}

QVariant THelpBrowser::loadResource(int Type, const QUrl &Name)
{
    Q_UNUSED(Type);
    // Any other scheme, file or http included, yields an empty variant, so nothing outside the
    // archive is loaded.
    if (Name.scheme() != ChmScheme)
        return {};
    auto Data = FArchive.Object(Name.path());
    return Data ? QVariant(*Data) : QVariant();
}

void THelpBrowser::FollowLink(const QUrl &Link)
{
    // Relative links resolve against the current page, so "b.htm" on chm:/dir/a.htm becomes
    // chm:/dir/b.htm; a link still without a scheme is ignored.
    QUrl Target = source().resolved(Link);
    if (Target.scheme() == ChmScheme)
        setSource(Target);
    else if (!Target.scheme().isEmpty())
        QDesktopServices::openUrl(Target);
}

THelpViewer::THelpViewer(QWidget *Parent)
    : QWidget(Parent, Qt::Window)
    , FBrowser(new THelpBrowser(this))
{
    auto *Tools = new QToolBar(this);
    Tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FBack = Tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Назад"),
                             FBrowser, &QTextBrowser::backward);
    FForward = Tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Вперёд"),
                                FBrowser, &QTextBrowser::forward);
    FHome = Tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Содержание"),
                             this, &THelpViewer::ShowHome);
    Tools->addSeparator();
    FClose = Tools->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("Закрыть"),
                              this, &QWidget::close);
    FClose->setShortcut(Qt::Key_Escape);
    FBack->setShortcut(QKeySequence::Back);
    FForward->setShortcut(QKeySequence::Forward);
    FBack->setEnabled(false);
    FForward->setEnabled(false);
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::sourceChanged, this, [this] {
        FShowingNote = false;
        UpdateCaption();
    });

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Tools);
    Layout->addWidget(FBrowser);
    resize(760, 560);
    UpdateCaption();
}

bool THelpViewer::OpenFile(const QString &FileName)
{
    TChmFile &Archive = FBrowser->Archive();
    QString Full = QFileInfo(FileName).absoluteFilePath();
    // Reopening the archive already open returns at once, keeping history and the current page.
    if (Archive.IsOpen() && Archive.FileName() == Full)
        return true;
    // Cleared before opening, so back and forward never lead into a previous archive, even when
    // the open fails.
    FBrowser->clearHistory();
    if (Archive.Open(Full))
        return true;
    FBrowser->setHtml(tr("<p>Не удалось открыть файл справки «%1».</p>")
                          .arg(FileName.toHtmlEscaped()));
    FShowingNote = true;
    UpdateCaption();
    Present();
    return false;
}

void THelpViewer::ShowTopic(const QString &Path)
{
    // The archive holds pages, not anchors, so only the part before '#' is checked; an empty Path,
    // such as an empty default topic, counts as missing.
    QString Page = Path.section(QLatin1Char('#'), 0, 0);
    if (Path.isEmpty() || !FBrowser->Archive().Object(Page)) {
        ShowMissingTopic(Path);
    } else {
        QUrl Url = THelpBrowser::TopicUrl(Path);
        if (Url == FBrowser->source())
            FBrowser->reload();
        else
            FBrowser->setSource(Url);
        FShowingNote = false;
        UpdateCaption();
    }
    Present();
}

void THelpViewer::ShowMissingTopic(const QString &What)
{
    FBrowser->setHtml(tr("<p>Раздел справки «%1» не найден в файле «%2».</p>")
                          .arg(What.toHtmlEscaped(),
                               QFileInfo(FBrowser->Archive().FileName()).fileName()
                                   .toHtmlEscaped()));
    FShowingNote = true;
    UpdateCaption();
    Present();
}

void THelpViewer::ShowHome()
{
    ShowTopic(FBrowser->Archive().DefaultTopic());
}

QString THelpViewer::CurrentTopic() const
{
    QUrl Source = FBrowser->source();
    // Empty while a note is shown or before any archive page; otherwise "/page.htm#top", the form
    // ShowTopic accepts.
    if (FShowingNote || Source.scheme() != ChmScheme)
        return {};
    return Source.hasFragment() ? Source.path() + QLatin1Char('#') + Source.fragment()
                                : Source.path();
}

void THelpViewer::UpdateCaption()
{
    QString Book = FBrowser->Archive().Title();
    if (Book.isEmpty())
        Book = tr("Справка");
    QString Page = FBrowser->documentTitle();
    // Page "Intro" in book "Manual" gives "Intro — Manual"; an empty or equal page title leaves
    // the book title alone.
    setWindowTitle(Page.isEmpty() || Page == Book ? Book : Page + QStringLiteral(" — ") + Book);
}

void THelpViewer::Present()
{
    show();
    // show() leaves a minimized window minimized, so it is restored before being raised and
    // activated.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}
