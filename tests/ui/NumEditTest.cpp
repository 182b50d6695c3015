// The rules of the integer spin edit: committing typed text, clamping,
// stepping, refused characters and pastes.

#include "TestSupport.h"

#include "ui/edits/qsSpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

// Tests the integer spin edit and its inner integer edit through real input in a shown window.
// init builds a fresh window holding the spin edit and a second line edit that takes the focus
// away, counts each OnChange call, and waits until the window is active. spinRules runs each table
// row as a script through Run: typed keys, button clicks, wheel events, pastes and focus moves. It
// then compares the position, the shown text, the beeps TTestPrompts counted and whether any
// change was announced. The other slots call the setters directly to pin down validation, clamping
// order, padding, suffix layout, height and the forwarding of keys and wheel.
class NumEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void spinRules_data();
    void spinRules();
    void validateMayReplaceValue();
    void setterTestsMaxFirst();
    void digitsPadBehindTheSign();
    void suffixStaysRightOfTheText();
    void spinKeepsTheEditHeight();
    void spinForwardsKeysChangesAndWheel();

private:
    // Runs one step of a script such as "type 40", "enter", "btnup", "wheel 240".
    void Run(const QString &Step);

    std::unique_ptr<TTestPrompts> FPrompts;
    std::unique_ptr<QWidget> FWindow;
    TqsSpinEdit *FSpin = nullptr;
    QLineEdit *FOther = nullptr;
    int FChanges = 0;
};

// Every test gets a new window, so no focus, range or handler from an earlier test carries over;
// FPrompts is made first here and released last in cleanup.
void NumEditTest::init()
{
    FPrompts = std::make_unique<TTestPrompts>();
    FWindow = std::make_unique<QWidget>();
    auto *Layout = new QVBoxLayout(FWindow.get());
    FSpin = new TqsSpinEdit;
    FOther = new QLineEdit;
    Layout->addWidget(FSpin);
    Layout->addWidget(FOther);
    FChanges = 0;
    // The handler checks that the sender is the spin edit itself, not its inner edit, and counts
    // calls so spinRules can tell whether any change was announced.
    FSpin->OnChange = [this](QWidget *Sender) {
        QCOMPARE(Sender, FSpin);
        ++FChanges;
    };
    FWindow->show();
    FWindow->activateWindow();
    // Keyboard focus and the focus-out steps depend on an active window, so the test stops here if
    // it never becomes active.
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

void NumEditTest::cleanup()
{
    // The window owns both edits through its layout, so resetting it deletes them; FSpin and
    // FOther point at freed widgets until the next init.
    FWindow.reset();
    FPrompts.reset();
}

void NumEditTest::Run(const QString &Step)
{
    // The verb is the text up to the first space and Arg is all the rest, spaces included: "paste
    // 4\r\n" gives the verb "paste" and the Arg "4\r\n".
    const QString Verb = Step.section(QLatin1Char(' '), 0, 0);
    const QString Arg = Step.section(QLatin1Char(' '), 1);
    QWidget *Edit = FSpin->Edit();
    if (Verb == "type") {
        TypeText(Edit, Arg);
    } else if (Verb == "clear") {
        // Select all and then Backspace empties the text without committing it; a later focusout
        // shows what an empty text commits.
        FSpin->Edit()->selectAll();
        QTest::keyClick(Edit, Qt::Key_Backspace);
    } else if (Verb == "enter") {
        QTest::keyClick(Edit, Qt::Key_Return);
    } else if (Verb == "escape") {
        QTest::keyClick(Edit, Qt::Key_Escape);
    } else if (Verb == "up") {
        QTest::keyClick(Edit, Qt::Key_Up);
    } else if (Verb == "down") {
        QTest::keyClick(Edit, Qt::Key_Down);
    } else if (Verb == "btnup") {
        QTest::mouseClick(FSpin->UpButton(), Qt::LeftButton);
    } else if (Verb == "btndown") {
        QTest::mouseClick(FSpin->DownButton(), Qt::LeftButton);
    } else if (Verb == "wheel") {
        const QPointF Pos(5, 5);
        // The angle delta is in eighths of a degree, so 120 is one notch; QPoint() leaves the
        // pixel delta empty.
        QWheelEvent Wheel(Pos, Edit->mapToGlobal(Pos), QPoint(), QPoint(0, Arg.toInt()),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Edit, &Wheel);
    } else if (Verb == "paste") {
        QApplication::clipboard()->setText(Arg);
        // Ctrl+V makes the edit read the clipboard text set just above, so refused characters are
        // tested on the paste path as well as on typed keys.
        QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    } else if (Verb == "focusout") {
        FOther->setFocus();
        // Focus moves through the event loop, so QTRY_VERIFY waits for it; the spin edit's commit
        // on losing focus happens on the way.
        QTRY_VERIFY(FOther->hasFocus());
    } else {
        // QFAIL returns from Run only, so spinRules checks currentTestFailed after each step to
        // stop the script.
        QFAIL(qPrintable("unknown step " + Step));
    }
}

void NumEditTest::spinRules_data()
{
    QTest::addColumn<int>("Min");
    QTest::addColumn<int>("Max");
    QTest::addColumn<int>("Increment");
    QTest::addColumn<int>("Start");
    QTest::addColumn<QStringList>("Steps");
    QTest::addColumn<int>("Value");
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("Beeps");

    // Typing replaces the selection the focus made.
    QTest::newRow("typed above Max clamps") << 1 << 15 << 1 << 7
        << QStringList{"type 40", "focusout"} << 15 << "15" << 0;
    QTest::newRow("typed below Min clamps") << 1 << 15 << 1 << 7
        << QStringList{"type 0", "focusout"} << 1 << "1" << 0;
    QTest::newRow("empty text keeps the value") << 1 << 15 << 1 << 7
        << QStringList{"clear", "focusout"} << 7 << "7" << 0;
    QTest::newRow("lone sign keeps the value") << 0 << 100 << 1 << 7
        << QStringList{"type -", "focusout"} << 7 << "7" << 0;
    QTest::newRow("misplaced sign keeps the value") << 0 << 100 << 1 << 7
        << QStringList{"type 1-2", "focusout"} << 7 << "7" << 0;
    // 99999999999 does not fit in 32 bits, so the text is refused as a whole instead of being
    // clamped to Max 100.
    QTest::newRow("beyond 32 bits keeps the value") << 0 << 100 << 1 << 7
        << QStringList{"type 99999999999", "focusout"} << 7 << "7" << 0;
    // Enter beeps once even on a valid commit: 12 lies inside 1..15, is stored, and the count is
    // 1.
    QTest::newRow("Enter commits and beeps once") << 1 << 15 << 1 << 7
        << QStringList{"type 12", "enter"} << 12 << "12" << 1;
    QTest::newRow("Escape restores the text") << 1 << 15 << 1 << 7
        << QStringList{"type 12", "escape"} << 7 << "7" << 0;
    QTest::newRow("Escape then focus out stores nothing") << 1 << 15 << 1 << 7
        << QStringList{"type 12", "escape", "focusout"} << 7 << "7" << 0;
    QTest::newRow("up button at Max stays") << 1 << 15 << 1 << 15
        << QStringList{"btnup"} << 15 << "15" << 0;
    // The buttons use Increment: 50 + 5 + 5 - 5 = 55.
    QTest::newRow("buttons step by Increment") << 0 << 100 << 5 << 50
        << QStringList{"btnup", "btnup", "btndown"} << 55 << "55" << 0;
    // The arrow keys ignore Increment: 50 + 1 + 1 - 1 = 51.
    QTest::newRow("keys step by one") << 0 << 100 << 5 << 50
        << QStringList{"up", "up", "down"} << 51 << "51" << 0;
    QTest::newRow("one wheel notch steps by one") << 0 << 100 << 5 << 50
        << QStringList{"wheel 120"} << 51 << "51" << 0;
    // -359 is just under three notches and steps down only 2, from 50 to 48; 60 is half a notch
    // and adds no step, so the result is 48.
    QTest::newRow("wheel distance truncates") << 0 << 100 << 5 << 50
        << QStringList{"wheel -359", "wheel 60"} << 48 << "48" << 0;
    // Up steps from the stored 50, not from the typed 20, and its result replaces the typed text.
    QTest::newRow("arrows step from the committed value") << 0 << 100 << 1 << 50
        << QStringList{"type 20", "up"} << 51 << "51" << 0;
    QTest::newRow("down at Min stays") << 1 << 15 << 1 << 1
        << QStringList{"down"} << 1 << "1" << 0;
    // The x beeps and is dropped, which leaves 12; Enter adds the second beep.
    QTest::newRow("letter beeps and is dropped") << 0 << 100 << 1 << 7
        << QStringList{"type 1x2", "enter"} << 12 << "12" << 2;
    // A non-Latin letter is refused like a Latin one: one beep and the value stays 7.
    QTest::newRow("Cyrillic letter beeps") << 0 << 100 << 1 << 7
        << QStringList{"type с"} << 7 << "7" << 1;
    // A paste is taken or refused whole: "12a" inserts nothing, so focusing out keeps 7.
    QTest::newRow("paste with a letter beeps, pastes nothing") << 0 << 100 << 1 << 7
        << QStringList{"paste 12a", "focusout"} << 7 << "7" << 1;
    QTest::newRow("paste of digits inserts them") << 0 << 100 << 1 << 7
        << QStringList{"paste 42", "focusout"} << 42 << "42" << 0;
    // A line break in the clipboard text counts as a refused character, so nothing is pasted.
    QTest::newRow("paste with a carriage return beeps") << 0 << 100 << 1 << 7
        << QStringList{"paste 4\r\n", "focusout"} << 7 << "7" << 1;
}

void NumEditTest::spinRules()
{
    QFETCH(int, Min);
    QFETCH(int, Max);
    QFETCH(int, Increment);
    QFETCH(int, Start);
    QFETCH(QStringList, Steps);
    QFETCH(int, Value);
    QFETCH(QString, Text);
    QFETCH(int, Beeps);

    // Range before value: a fresh spin edit allows only 0 to 100.
    FSpin->SetMin(Min);
    FSpin->SetMax(Max);
    FSpin->SetIncrement(Increment);
    FSpin->SetPosition(Start);
    QCOMPARE(FSpin->Position(), Start);
    // SetPosition may already have announced a change; the count restarts so that only the
    // script's changes are compared.
    FChanges = 0;
    // Focus goes away and comes back so the spin edit gains focus anew and selects its whole text,
    // which the check on selectedText confirms before the first typed step replaces it.
    FOther->setFocus();
    QTRY_VERIFY(FOther->hasFocus());
    FSpin->setFocus();
    QTRY_VERIFY(FSpin->Edit()->hasFocus());
    QCOMPARE(FSpin->Edit()->selectedText(), QString::number(Start));

    for (const QString &Step : Steps) {
        Run(Step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(FSpin->Position(), Value);
    QCOMPARE(FSpin->Edit()->TextValue(), Text);
    QCOMPARE(FPrompts->Beeps, Beeps);
    // A change is announced exactly when the final value differs from Start, so a run that ends on
    // the start value, as after Escape, must announce none.
    QCOMPARE(FChanges > 0, Value != Start);
}

void NumEditTest::validateMayReplaceValue()
{
    TqsIntEdit Edit;
    Edit.SetMax(50);
    QList<std::pair<int, int>> Calls;
    // The handler sees the old value and the already clamped new one and may overwrite New; the
    // result is stored without clamping, as 14 and 77 show.
    Edit.OnValidate = [&](QWidget *, int Old, int &New) {
        Calls.append({Old, New});
        if (New == 13)
            New = 14; // stored as given, even beyond Max
        if (New == 40)
            New = 77;
    };
    Edit.SetValue(13);
    QCOMPARE(Edit.Value(), 14);
    Edit.SetValue(14); // the same value: no call
    Edit.SetValue(99); // clamped to 50 before the handler sees it
    QCOMPARE(Edit.Value(), 50);
    Edit.SetValue(40);
    QCOMPARE(Edit.Value(), 77);
    QCOMPARE(Edit.TextValue(), "77");
    // Three calls: 13 from 0, 50 from 14 (99 clamped), 40 from 50; SetValue(14) on the stored 14
    // made none.
    const QList<std::pair<int, int>> Expected{{0, 13}, {14, 50}, {50, 40}};
    QCOMPARE(Calls, Expected);
}

void NumEditTest::setterTestsMaxFirst()
{
    // With Min 10 above Max 5 the order of the checks shows: 7 is above Max and becomes 5 before
    // Min is looked at.
    TqsIntEdit Edit;
    Edit.SetMin(10);
    Edit.SetMax(5);
    Edit.SetValue(7);
    QCOMPARE(Edit.Value(), 5);
    Edit.SetValue(1); // not above Max, below Min
    QCOMPARE(Edit.Value(), 10);
    // Writing the bounds does not re-clamp the value.
    Edit.SetMax(3);
    QCOMPARE(Edit.Value(), 10);
}

void NumEditTest::digitsPadBehindTheSign()
{
    // Padding counts the sign in the width of three: 0 shows as 000, 7 as 007, -5 as -05.
    TqsIntEdit Edit;
    Edit.SetMin(-100);
    Edit.SetDigits(3);
    QCOMPARE(Edit.TextValue(), "000");
    Edit.SetValue(7);
    QCOMPARE(Edit.TextValue(), "007");
    Edit.SetValue(-5);
    QCOMPARE(Edit.TextValue(), "-05");
    Edit.CommitText(); // the shown text parses back to the value
    QCOMPARE(Edit.Value(), -5);
}

void NumEditTest::suffixStaysRightOfTheText()
{
    // Max is raised first, so 123456 is not clamped to the default 100.
    FSpin->SetMax(1000000);
    FSpin->SetSuffix(QStringLiteral(" с"));
    FSpin->setFixedWidth(90);
    FSpin->SetPosition(123456);
    // The pending events run so the suffix label is placed before its geometry is read.
    QApplication::processEvents();
    QLineEdit *Edit = FSpin->Edit();
    QLabel *Label = FSpin->Edit()->SuffixLabel();
    QVERIFY(Label->isVisible());
    QCOMPARE(Label->text(), QStringLiteral(" с"));
    QVERIFY(Label->geometry().right() < Edit->width());
    QVERIFY(Label->x() > Edit->width() / 2);
    // The text ends before the label starts.
    QCOMPARE(Edit->textMargins().right(), Label->width());
    Edit->setCursorPosition(Edit->text().size());
    // With the cursor at the end of the text, its centre must lie left of the label; the right
    // text margin equal to the label's width keeps it there.
    QVERIFY(Edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() < Label->x());
}

void NumEditTest::spinKeepsTheEditHeight()
{
    // Given 30 pixels more than the edit asks for, the spin edit keeps the edit's own height, and
    // the up button still reaches the right edge.
    const int Natural = FSpin->Edit()->sizeHint().height();
    FSpin->setGeometry(0, 0, 80, Natural + 30);
    QCOMPARE(FSpin->height(), Natural);
    QCOMPARE(FSpin->Edit()->height(), Natural);
    QCOMPARE(FSpin->UpButton()->geometry().right(), FSpin->width() - 1);
}

void NumEditTest::spinForwardsKeysChangesAndWheel()
{
    QList<int> Keys;
    // Sender is the spin edit even though the key event goes to its inner edit.
    FSpin->OnKeyDown = [&](TqsBaseSpinEdit *Sender, QKeyEvent *Event) {
        QCOMPARE(Sender, FSpin);
        Keys.append(Event->key());
    };
    FSpin->SetPosition(10);
    // A position set from code announces a change too, so the count is 1 before any key.
    QCOMPARE(FChanges, 1);
    QTest::keyClick(FSpin->Edit(), Qt::Key_Up);
    QCOMPARE(Keys, QList<int>{Qt::Key_Up});
    QCOMPARE(FSpin->Position(), 11);
    QCOMPARE(FChanges, 2);
    // A wheel notch over the buttons (which pass it on to the spin edit) steps too.
    const QPointF Pos = FSpin->UpButton()->geometry().center();
    QWheelEvent Wheel(Pos, FSpin->mapToGlobal(Pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The wheel event is sent at a point over the up button: one notch down takes 11 back to 10,
    // and the event counts as accepted.
    QApplication::sendEvent(FSpin, &Wheel);
    QCOMPARE(FSpin->Position(), 10);
    QVERIFY(Wheel.isAccepted());
}

QTEST_MAIN(NumEditTest)
#include "NumEditTest.moc"
