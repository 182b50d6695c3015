// Every date and time editor of the window keeps what is typed whole, or
// refuses it with the beep and the reason and goes back to the value it had:
// the what-runs bar's date and time, the switch times and the year-plan dates
// edited in place, and the year of the timing sheet and of the comparison.

#include "PageWindowFixture.h"

#include "document/ProjectDocument.h"
#include "model/PlanTime.h"
#include "ui/Prompts.h"
#include "ui/SheetOptionsDialog.h"
#include "ui/WhatRunsBar.h"
#include "ui/compare/ComparisonDialog.h"
#include "ui/edits/qsYearSpin.h"

#include <QDateTimeEdit>
#include <QSpinBox>
#include <QToolTip>

class TypedDateTimeTest : public QObject {
    Q_OBJECT

private:
    // Shared window fixture: started once in initTestCase, stopped in cleanupTestCase, and renewed
    // on the cycles tree before each test, so every data row begins with the same window.
    TPageWindowFixture F;
    // Owns the timing sheet dialog that Open creates for the sheet year rows; cleanup resets it,
    // so each row's dialog is destroyed before the next row opens its own.
    std::unique_ptr<QDialog> FDialog;

    QTabWidget *Tabs() const { return F.Form->findChild<QTabWidget *>(QStringLiteral("pgcPages")); }
    // Looks the tree up by object name on each call, so a page's tree is found afresh for every
    // row.
    TVirtualTree *Tree(const char *Name) const
    {
        return F.Form->findChild<TVirtualTree *>(QLatin1String(Name));
    }

    // One switch point at Time in one day plan; one year-plan entry on Day.Month.
    void LoadProject(const QTime &Time, const QDate &Day)
    {
        // Each row gets a fresh project; Reset below moves it into the document and replaces
        // whatever the previous row left there.
        auto P = std::make_unique<TSemaphoreObject>();
        TCycle *Cycle = P->NewCycle();
        Cycle->AddPhase(1)->SetDuration(30);
        TDayPlan *Plan = P->NewDayPlan();
        Plan->AddItem(Cycle, TTimeOfDay::Encode(Time.hour(), Time.minute()));
        TWeekPlan *Week = P->NewWeekPlan();
        // Only day 0 of the week uses the plan, which is enough for the year plan to have an entry
        // to edit.
        Week->SetDay(0, Plan);
        // The year-plan date is encoded from month and day only, so the year of Day never reaches
        // the project.
        P->YearPlan()->AddItem(Week, TPlanDate::Encode(Day.month(), Day.day()));
        F.Form->Document().Reset(std::move(P));
    }

    // Switches to the page Tab, clicks the first column of Node and returns the first visible
    // date-time editor in the viewport; only a visible one counts as the open editor, and null is
    // returned when none is found.
    QDateTimeEdit *InPlaceEditor(int Tab, TVirtualTree *View, TVirtualNode *Node)
    {
        Tabs()->setCurrentIndex(Tab);
        F.ClickCell(View, Node, 0);
        for (auto *Picker : View->viewport()->findChildren<QDateTimeEdit *>())
            if (Picker->isVisible())
                return Picker;
        return nullptr;
    }

    // The editor Which, showing Start, ready for typing in its first part.
    QWidget *Open(const QString &Which, const QString &Start)
    {
        // Start is tried both as a date and as a time, and at most one of them parses:
        // "12.05.2026" gives a date and an invalid time, so the project gets 06:00 and 12 May;
        // "06:00" gives the time and 1 January 2000; the sheet year "2026" parses as neither, so
        // both defaults are used.
        const QDate Date = QDate::fromString(Start, QStringLiteral("dd.MM.yyyy"));
        const QTime Time = QTime::fromString(Start, QStringLiteral("HH:mm"));
        LoadProject(Time.isValid() ? Time : QTime(6, 0), Date.isValid() ? Date : QDate(2000, 1, 1));
        QWidget *Editor = nullptr;
        if (Which == QLatin1String("what-runs date") || Which == QLatin1String("what-runs time")) {
            // Date rows keep their own date and get 12:00; time rows such as "12:34" get 12 May
            // 2026 as their date.
            F.Form->WhatRunsBar().SetMoment(QDateTime(Date.isValid() ? Date : QDate(2026, 5, 12),
                                                      Time.isValid() ? Time : QTime(12, 0)));
            // Which editor is fetched depends only on whether Start parsed as a date: the date
            // editor for a date, otherwise the time editor.
            Editor = F.Form->findChild<QDateTimeEdit *>(Date.isValid() ? "WhatRunsDate"
                                                                       : "WhatRunsTime");
        } else if (Which == QLatin1String("switch time")) {
            TVirtualTree *View = Tree("vtDayPlans");
            // The first day plan is expanded so that its switch point exists as a child row that
            // can be clicked.
            View->Expand(View->Child(nullptr, 0));
            Editor = InPlaceEditor(1, View, View->Child(View->Child(nullptr, 0), 0));
        } else if (Which == QLatin1String("entry date")) {
            TVirtualTree *View = Tree("vtYearPlan");
            Editor = InPlaceEditor(3, View, View->Child(nullptr, 0));
        } else {
            // Every other Which, that is the sheet year, opens the options dialog with Start as
            // its year and the window as its parent.
            FDialog = std::make_unique<TSheetOptionsDialog>(Start.toInt(), false, F.Form.get());
            QDialog *Dialog = FDialog.get();
            if (!Dialog)
                return nullptr;
            Dialog->show();
            auto *Year = Dialog->findChild<QSpinBox *>(QStringLiteral("seSheetYear"));
            if (!Year)
                return nullptr;
            // The whole year is selected so the typed digits replace it: typing "2028" over 2026
            // leaves 2028, not a number appended to 2026.
            Year->setValue(Start.toInt());
            Year->setFocus();
            Year->selectAll();
            return Year;
        }
        // The cast is null when no editor was found or it is not a date-time editor; the caller's
        // QVERIFY then fails the row.
        auto *Picker = qobject_cast<QDateTimeEdit *>(Editor);
        if (!Picker)
            return nullptr;
        Picker->setFocus();
        // Focus can arrive late, so the wait lasts up to 2000 ms and gives up with null rather
        // than typing into an unfocused editor.
        if (!QTest::qWaitFor([Picker] { return Picker->hasFocus(); }, 2000))
            return nullptr;
        // As a click into the first part leaves it: the cursor in it, nothing selected.
        Picker->setCurrentSectionIndex(0);
        // The click goes to the inner widget near the left edge, inside the first section, so
        // typing starts at that section with nothing selected.
        QTest::mouseClick(Picker->childAt(4, Picker->height() / 2), Qt::LeftButton, {},
                          QPoint(3, Picker->height() / 2 - 2));
        return Picker;
    }

    // What the window now holds of the value Which edits, as the editor writes it.
    QString HeldValue(const QString &Which, QWidget *Editor) const
    {
        const QDateTime Moment = F.Form->WhatRunsBar().Moment();
        if (Which == QLatin1String("what-runs date"))
            return Moment.date().toString(QStringLiteral("dd.MM.yyyy"));
        if (Which == QLatin1String("what-runs time"))
            return Moment.time().toString(QStringLiteral("HH:mm"));
        const TSemaphoreObject &P = F.Project();
        if (Which == QLatin1String("switch time"))
            return QString::fromStdString(P.GetDayPlan(0)->GetItem(0)->Time().ToString());
        if (Which == QLatin1String("entry date")) {
            const TPlanDate Date = P.YearPlan()->GetItem(0)->Date();
            // Day and month are joined without padding, so 29 February reads "29.2" and 12 May
            // reads "12.5", as the Held column expects.
            return QStringLiteral("%1.%2").arg(Date.Day()).arg(Date.Month());
        }
        // For the sheet year, the value is read from the spin box itself; the cast relies on Open
        // having returned that spin box.
        return QString::number(static_cast<QSpinBox *>(Editor)->value());
    }

    QString ShownReason(const QString &Which) const
    {
        // A year editor gives its reason in a tool tip; every other editor gives it in the
        // window's report. "sheet year" is the only Which ending in "year".
        return Which.endsWith(QLatin1String("year")) ? QToolTip::text() : ShownReport(F.Form.get());
    }

private slots:
    void initTestCase() { F.Start(0); }
    void cleanupTestCase() { F.Stop(); }
    void init()
    {
        // The report is cleared and the tool tip hidden so that a reason left by an earlier row
        // cannot match this row's expected reason.
        F.Renew(Tree("vtCycles"));
        ShowReport(F.Form.get(), QString());
        QToolTip::hideText();
    }
    void cleanup()
    {
        FDialog.reset();
        for (const char *Name : {"vtDayPlans", "vtYearPlan"})
            F.Tidy(Tree(Name));
    }

    // The comparison's year is the same year editor as the sheet's.
    void comparisonYearIsTheYearEditor()
    {
        // Passes when a year spin box named seComparisonYear is found inside the comparison
        // dialog.
        TComparisonDialog Dialog(F.Form->Document(), F.Form.get());
        QVERIFY(Dialog.findChild<TqsYearSpin *>(QStringLiteral("seComparisonYear")));
    }

    void typedWholeIsKeptOrRefused_data()
    {
        QTest::addColumn<QString>("Which");
        QTest::addColumn<QString>("Start");
        // "⏎" is the character U+23CE, which the typing loop turns into a Return key press.
        QTest::addColumn<QString>("Typed");  // "⏎" presses Enter
        QTest::addColumn<QString>("Held");   // the value afterwards
        // An empty reason means the row expects no beep at all.
        QTest::addColumn<QString>("Reason"); // of the refusal, with its beep

        const QString Date = QStringLiteral("what-runs date");
        QTest::newRow("leap day in a leap year") << Date << "12.05.2026" << "29022028"
                                                 << "29.02.2028" << "";
        QTest::newRow("leap day in a common year")
            << Date << "12.05.2026" << "29022027" << "12.05.2026"
            << "Даты «29.02.2027» не существует: 2027 год не високосный, в феврале 28 дней";
        QTest::newRow("31 April") << Date << "12.05.2026" << "31042026" << "12.05.2026"
                                  << "Даты «31.04.2026» не существует: в этом месяце 30 дней";
        QTest::newRow("30 February") << Date << "12.05.2026" << "30022028" << "12.05.2026"
                                     << "Даты «30.02.2028» не существует: в феврале не больше "
                                        "29 дней";
        QTest::newRow("a plain date") << Date << "12.05.2026" << "01012026" << "01.01.2026" << "";
        QTest::newRow("31 typed before May") << Date << "12.04.2026" << "31052026"
                                             << "31.05.2026" << "";
        // After month 13 is refused, the digits that follow change nothing, and the date stays at
        // its old value.
        QTest::newRow("month 13, the rest dropped")
            << Date << "12.05.2026" << "12132026" << "12.05.2026"
            << "«13» не подходит: месяц — от 01 до 12";
        QTest::newRow("day 00") << Date << "12.05.2026" << "00052026" << "12.05.2026"
                                << "«00» не подходит: день месяца — от 01 до 31";
        QTest::newRow("leap day, Enter before the year")
            << Date << "12.05.2026" << "2902⏎" << "12.05.2026"
            << "Даты «29.02.2026» не существует: 2026 год не високосный, в феврале 28 дней";

        const QString Time = QStringLiteral("what-runs time");
        QTest::newRow("a time") << Time << "12:34" << "0730" << "07:30" << "";
        QTest::newRow("hour 24") << Time << "12:34" << "2400" << "12:34"
                                 << "«24» не подходит: часы — от 00 до 23";
        QTest::newRow("minute 60") << Time << "12:34" << "0760" << "12:34"
                                   << "«60» не подходит: минуты — от 00 до 59";
        QTest::newRow("a letter") << Time << "12:34" << "1x" << "12:34"
                                  << "«1x» не подходит: часы — от 00 до 23";

        const QString Switch = QStringLiteral("switch time");
        QTest::newRow("switch point time") << Switch << "06:00" << "1815⏎" << "18:15" << "";
        QTest::newRow("switch point minute 60")
            << Switch << "06:00" << "0760⏎" << "06:00" << "«60» не подходит: минуты — от 00 до 59";

        const QString Entry = QStringLiteral("entry date");
        QTest::newRow("entry on 29 February") << Entry << "12.05.2000" << "29фев⏎" << "29.2" << "";
        QTest::newRow("entry on 31 April")
            << Entry << "12.05.2000" << "31апр⏎" << "12.5"
            << "Даты «31 апреля» не существует: в этом месяце 30 дней";
        QTest::newRow("entry on 30 February, month by number")
            << Entry << "12.05.2000" << "302⏎" << "12.5"
            << "Даты «30 февраля» не существует: в феврале не больше 29 дней";

        const QString Year = QStringLiteral("sheet year");
        QTest::newRow("sheet year typed") << Year << "2026" << "2028⏎" << "2028" << "";
        // "1000" is accepted; the fifth digit would make 10000, which is refused with a beep, so
        // the spin box keeps 1000.
        QTest::newRow("sheet year of five digits")
            << Year << "2026" << "10000" << "1000" << "«10000» не подходит: год — от 1 до 9999";
        QTest::newRow("sheet year zero") << Year << "2026" << "0⏎" << "2026"
                                         << "«0» не подходит: год — от 1 до 9999";
    }

    void typedWholeIsKeptOrRefused()
    {
        QFETCH(QString, Which);
        QFETCH(QString, Start);
        QFETCH(QString, Typed);
        QFETCH(QString, Held);
        QFETCH(QString, Reason);
        QWidget *Editor = Open(Which, Start);
        QVERIFY(Editor);
        // Digits are sent as single key clicks. Every other character goes through TypeText:
        // toLatin1 returns 0 for Cyrillic letters such as those in "фев", and "x" is not a digit
        // either.
        for (const QChar Ch : Typed) {
            if (Ch == QChar(0x23CE))
                QTest::keyClick(Editor, Qt::Key_Return);
            else if (Ch.isDigit())
                QTest::keyClick(Editor, Ch.toLatin1());
            else
                TypeText(Editor, QString(Ch));
        }
        // An in-place editor closes after Return without waiting, so the test waits for the tree
        // to stop editing before reading the stored value.
        if (Which == QLatin1String("switch time"))
            QTRY_VERIFY(!Tree("vtDayPlans")->IsEditing());
        if (Which == QLatin1String("entry date"))
            QTRY_VERIFY(!Tree("vtYearPlan")->IsEditing());
        QCOMPARE(HeldValue(Which, Editor), Held);
        // A refused entry must beep exactly once; an accepted one must not beep.
        QCOMPARE(F.Prompts.Beeps, Reason.isEmpty() ? 0 : 1);
        if (!Reason.isEmpty())
            QCOMPARE(ShownReason(Which), Reason);
    }
};

QTEST_MAIN(TypedDateTimeTest)
#include "TypedDateTimeTest.moc"
