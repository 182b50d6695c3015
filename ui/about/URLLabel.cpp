/*
 * Shows the label as a link by swapping its text colour through the palette. Entering saves the
 * current colour and shows the hover colour, and leaving puts the saved colour back. A left click
 * opens Command and makes the visited colour the one that leaving restores.
 */
#include "ui/about/URLLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

TqsURLLabel::TqsURLLabel(QWidget *Parent)
    : QLabel(Parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont Underlined = font();
    Underlined.setUnderline(true);
    setFont(Underlined);
    SetFontColor(QColor(0, 0, 128));
    FRememberedColor = FontColor();
}

void TqsURLLabel::SetCommand(const QString &Command)
{
    FCommand = Command;
    setToolTip(Command);
}

QColor TqsURLLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TqsURLLabel::SetFontColor(const QColor &Color)
{
    QPalette Colors = palette();
    Colors.setColor(QPalette::WindowText, Color);
    setPalette(Colors);
}

void TqsURLLabel::enterEvent(QEnterEvent *Event)
{
    FRememberedColor = FontColor();
    SetFontColor(FHoverColor);
    QLabel::enterEvent(Event);
}

void TqsURLLabel::leaveEvent(QEvent *Event)
{
    SetFontColor(FRememberedColor);
    QLabel::leaveEvent(Event);
}

void TqsURLLabel::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton) {
        // Whether a browser came up is the desktop's business.
        if (!FCommand.isEmpty())
            QDesktopServices::openUrl(QUrl::fromUserInput(FCommand));
        // Stored as well as set: the pointer is still over the label, so its leave would otherwise
        // bring back the colour from before the hover.
        FRememberedColor = FVisitedColor;
        SetFontColor(FVisitedColor);
    }
    QLabel::mousePressEvent(Event);
}
