#include "ui/about/AboutUnit.h"

#include "files/ProgramInfo.h"
#include "ui/about/URLLabel.h"
#include "ui/about/VersionInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <QWindow>

namespace {

QLabel *MakeLabel(QWidget *Parent, int Left, int Top)
{
    auto *Label = new QLabel(Parent);
    // Version texts are data, never markup.
    Label->setTextFormat(Qt::PlainText);
    Label->move(Left, Top);
    return Label;
}

// The version lines take the size of their text; the title keeps its box.
void SetLine(QLabel *Label, const QString &Text)
{
    Label->setText(Text);
    if (Label->wordWrap())
        return;
    Label->adjustSize();
}

QPixmap Logo(const QSize &Size, qreal Ratio)
{
    QSvgRenderer Renderer(QStringLiteral(":/about/logo.svg"));
    QPixmap Picture(Size * Ratio);
    Picture.setDevicePixelRatio(Ratio);
    Picture.fill(Qt::transparent);
    if (Renderer.isValid()) {
        QPainter Painter(&Picture);
        Renderer.render(&Painter, QRectF(QPointF(0, 0), QSizeF(Size)));
    }
    return Picture;
}

} // namespace

TAbout::TAbout(QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    // A window names itself without the dots of the menu entry that opens it.
    setWindowTitle(tr("О программе"));
    setFixedSize(321, 216);

    imgIcon = new QLabel(this);
    imgIcon->setGeometry(8, 8, 48, 48);

    imgLogo = new QLabel(this);
    imgLogo->move(64, 5);
    imgLogo->setPixmap(Logo(QSize(190, 50), devicePixelRatioF()));
    imgLogo->adjustSize();

    lblFileDescription = MakeLabel(this, 8, 52);
    lblFileDescription->setFixedSize(305, 50);
    lblFileDescription->setAlignment(Qt::AlignCenter);
    lblFileDescription->setWordWrap(true);
    QFont Title = font();
    Title.setBold(true);
    if (Title.pointSizeF() > 0)
        Title.setPointSizeF(Title.pointSizeF() * 1.1);
    lblFileDescription->setFont(Title);
    QPalette Red = lblFileDescription->palette();
    Red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblFileDescription->setPalette(Red);

    lblProductName = MakeLabel(this, 14, 106);
    lblProductVersion = MakeLabel(this, 14, 124);
    lblRelease = MakeLabel(this, 14, 142);
    lblFileVersion = MakeLabel(this, 14, 159);
    lblCopyright = MakeLabel(this, 14, 177);

    lblWebAddress = new TqsURLLabel(this);
    lblWebAddress->SetCommand(QString::fromUtf8(ProgramInfo::WebAddress));
    lblWebAddress->setText(QUrl(lblWebAddress->Command()).host());
    lblWebAddress->adjustSize();
    // Right edge where the address always ended, whatever the desktop font.
    lblWebAddress->move(219 + 90 - lblWebAddress->width(), 195);

    FormCreate();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TAbout::FormDeactivate);
    qApp->installEventFilter(this);
}

void TAbout::FormCreate()
{
    ShowApplicationIcon();
    ReadVersionInfo();
}

void TAbout::ShowApplicationIcon()
{
    QIcon Icon = QApplication::windowIcon();
    if (!Icon.isNull())
        imgIcon->setPixmap(Icon.pixmap(QSize(48, 48), devicePixelRatioF()));
}

bool TAbout::eventFilter(QObject *Watched, QEvent *Event)
{
    if (isVisible() && (Event->type() == QEvent::MouseButtonPress
                        || Event->type() == QEvent::KeyPress)) {
        FUserActed = true;
        // A click into another window hides the box even where the window
        // system left that window active all along.
        auto *Widget = qobject_cast<QWidget *>(Watched);
        if (Event->type() == QEvent::MouseButtonPress && Widget && Widget->window() != this
            && Widget->window()->windowType() != Qt::Popup)
            hide();
    }
    return QDialog::eventFilter(Watched, Event);
}

void TAbout::showEvent(QShowEvent *Event)
{
    FUserActed = false;
    FFocusHandedBack = false;
    // The main window may set the program's icon after this box was made.
    if (imgIcon->pixmap().isNull())
        ShowApplicationIcon();
    QDialog::showEvent(Event);
}

void TAbout::FormDeactivate(QWindow *Active)
{
    // No active window means another program has the focus: stay open then.
    // A menu is no window the user goes back to.
    if (!isVisible() || !Active || Active == windowHandle() || Active->type() == Qt::Popup)
        return;
    // The window system may switch windows (a click on a title bar, Alt+Tab)
    // with no click or key reaching the program: only the first return to the
    // window whose menu opened the box is taken for that menu's doing.
    const QWidget *Opener = parentWidget() ? parentWidget()->window() : nullptr;
    if (!FUserActed && !FFocusHandedBack && Opener && Active == Opener->windowHandle()) {
        FFocusHandedBack = true;
        return;
    }
    hide();
}

void TAbout::ReadVersionInfo()
{
    ReadVersionInfo(TVersionInfo::Program());
}

// The version data holds the program's Russian identity texts, a line each.
QString TAbout::TranslatedInfo(const QString &Value)
{
    QStringList Lines = Value.split(QStringLiteral("\r\n"));
    for (QString &Line : Lines) {
        const QString Text = Line.trimmed();
        if (!Text.isEmpty())
            Line.replace(Text, QCoreApplication::translate("ProgramInfo", Text.toUtf8()));
    }
    return Lines.join(QStringLiteral("\r\n"));
}

void TAbout::ReadVersionInfo(const TVersionInfo &Info)
{
    for (QLabel *Label : {lblFileDescription, lblProductName, lblProductVersion, lblRelease,
                          lblFileVersion, lblCopyright})
        SetLine(Label, QString());
    if (Info.IsEmpty())
        return;

    QString Table = QStringLiteral("\\StringFileInfo\\040904E4\\");
    auto Translations = Info.QueryTranslations(QStringLiteral("\\VarFileInfo\\Translation"));
    if (Translations && !Translations->isEmpty()) {
        const TTranslation &First = Translations->first();
        QString Hex = QStringLiteral("%1%2")
                          .arg(First.Language, 4, 16, QLatin1Char('0'))
                          .arg(First.CodePage, 4, 16, QLatin1Char('0'))
                          .toUpper();
        Table = QStringLiteral("\\StringFileInfo\\") + Hex + QLatin1Char('\\');
    }

    struct Line {
        const char *Key;
        QLabel *Label;
        QString Format;
    };
    const Line Lines[] = {
        {"ProductName", lblProductName, tr("Продукт: %1")},
        {"FileDescription", lblFileDescription, QStringLiteral("%1")},
        {"ProductVersion", lblProductVersion, tr("Версия пакета: %1")},
        {"FileVersion", lblRelease, tr("Релиз: %1")},
        {"LegalCopyright", lblCopyright, QStringLiteral("%1")},
    };
    for (const Line &L : Lines) {
        auto Value = Info.QueryString(Table + QLatin1String(L.Key));
        if (!Value || Value->isEmpty())
            continue;
        // A CR LF in the data is one line break on screen.
        QString Text = L.Format.arg(TranslatedInfo(*Value));
        Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        SetLine(L.Label, Text);
    }

    if (auto Fixed = Info.QueryFixed(QStringLiteral("\\")))
        SetLine(lblFileVersion, tr("Сборка: %1.%2.%3.%4")
                                    .arg(Fixed->FileVersionMS >> 16)
                                    .arg(Fixed->FileVersionMS & 0xFFFF)
                                    .arg(Fixed->FileVersionLS >> 16)
                                    .arg(Fixed->FileVersionLS & 0xFFFF));
}
