#pragma once
// A web-address label: navy and underlined, blue under the pointer, purple
// once visited; a left click hands Command to the desktop to open.

#include <QColor>
#include <QLabel>

class TqsURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TqsURLLabel(QWidget *Parent = nullptr);

    QString Command() const { return FCommand; }
    void SetCommand(const QString &Command);
    QColor VisitedColor() const { return FVisitedColor; }
    void SetVisitedColor(const QColor &Color) { FVisitedColor = Color; }
    QColor HoverColor() const { return FHoverColor; }
    void SetHoverColor(const QColor &Color) { FHoverColor = Color; }

    QColor FontColor() const;

protected:
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;

private:
    void SetFontColor(const QColor &Color);

    QString FCommand;
    QColor FVisitedColor{128, 0, 128};
    QColor FHoverColor{0, 0, 255};
    QColor FRememberedColor;
};
