#pragma once
// The date and time editor of the window (editor links, the what-runs bar): a
// QDateTimeEdit on which the month of a date can also be typed as its number
// (1 to 12) or as the first letters of its name ("ян", "мар"); the calendar
// pop-up, where one is shown, hides the weekdays, which mean nothing for dates
// that recur every year.
//
// What is typed is kept or refused, never altered: a day typed whole stays that
// day (29 typed before 02.2028 is 29 February, not 28 as QDateTimeEdit makes it
// on the way), and a date that does not exist, or a number out of its range,
// is refused with the beep and the reason, the editor going back to the value
// it had before the typing began.

#include <QDateTimeEdit>

// The reason a typed text is refused: "«25» не подходит: часы — от 00 до 23".
QString MisfitReason(const QString &Typed, const QString &Rule);

class TqsDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TqsDateTimeEdit(QWidget *Parent = nullptr);

    // The month typed so far picks: 1..12, 0 none, -1 several (wait for more).
    static int MonthFor(const QString &Typed);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;

private:
    void TypeIntoMonth(QChar Ch);
    // Day, month and year as Text shows them; false while a part is not typed whole.
    bool ReadDate(const QString &Text, int &Day, int &Month, int &Year) const;
    // Why Text names no date; empty when it names one.
    QString MissingDate(const QString &Text) const;
    // The rule of a number part, for a refusal: "часы — от 00 до 23".
    QString SectionRule(Section Part) const;
    // Refuses the entry: the beep, the reason, the value from before the typing.
    void Refuse(const QString &Reason);
    // The text with the day as typed.
    QString TypedText() const;
    // Whether the entry so far is kept; refuses it when it is not.
    bool CheckEntry(bool Finished);
    void EndEntry();

    QString FTyped;        // what was typed into the month so far
    bool FHandlingKey = false;
    bool FEntry = false;   // typing has begun and not ended yet
    int FEntryKeys = 0;    // characters typed in it
    int FDropKeys = 0;     // characters of a refused whole still to drop; -1 up to a key
                           // that types nothing
    QDateTime FBefore;     // the value when the typing began
    int FTypedDay = 0;     // the day typed whole in this entry, 0 none
    Section FKeysPart = NoSection;   // the part FSectionKeys were typed into
    QString FSectionKeys;            // the characters typed into that part so far
};
