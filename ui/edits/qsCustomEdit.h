#pragma once
// A one-line edit box with a suffix (a unit such as " с") shown inside the box
// at its right end; the text margin keeps typed text from running under it.

#include <QLineEdit>

class QLabel;

class TqsCustomEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TqsCustomEdit(QWidget *Parent = nullptr);

    QString Suffix() const;
    void SetSuffix(const QString &Value);
    // Selects the whole text whenever the box receives the focus.
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool AutoSelect() const { return FAutoSelect; }
    // The label showing the suffix (for layout checks).
    QLabel *SuffixLabel() const { return FSuffixLabel; }

protected:
    void SetAlignment(Qt::Alignment Value);
    void resizeEvent(QResizeEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void PlaceSuffix();

    QLabel *FSuffixLabel;
    bool FAutoSelect = false;
};
