// The one error-report path: what a command throws becomes one error box
// with its message, also when it escapes an event handler.

#include "TestPrompts.h"

#include "model/Cycles.h"
#include "ui/Application.h"
#include "ui/ErrorReport.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>

using TThrower = std::function<void()>;
// QTest data columns need a registered metatype, and this makes std::function usable as one.
Q_DECLARE_METATYPE(TThrower)

class ErrorReportTest : public QObject {
    Q_OBJECT

private:
    TTestPrompts FPrompts;

private slots:
    // Each test function starts with no recorded prompts, and each ends with Verify on what it
    // left.
    void init() { FPrompts.Reset(); }
    void cleanup() { FPrompts.Verify(); }

    void reportsTheMessage_data()
    {
        QTest::addColumn<TThrower>("Throw");
        QTest::addColumn<QString>("Message");
        QTest::newRow("model error")
            << TThrower([] { throw ECycleError("Цикл \"Цикл 1\" не содержит ни одной фазы!"); })
            << QStringLiteral("Цикл \"Цикл 1\" не содержит ни одной фазы!");
        // Expected to throw because index 7 is out of range for a count of 3; the message names
        // the position.
        QTest::newRow("list index") << TThrower([] { CheckListIndex(7, 3); })
                                    << QStringLiteral("Позиция 7 вне списка");
        QTest::newRow("standard exception")
            << TThrower([] { throw std::runtime_error("disk full"); }) << QStringLiteral("disk full");
        // A thrown value that is no exception class still yields one error box, with the generic
        // message.
        QTest::newRow("anything else") << TThrower([] { throw 42; })
                                       << QStringLiteral("Неизвестная ошибка");
    }

    void reportsTheMessage()
    {
        QFETCH(TThrower, Throw);
        QFETCH(QString, Message);
        QWidget Parent;
        // RunCommand returns false when the callable throws and true when it returns normally.
        // Exactly one error is recorded per throw.
        QVERIFY(!RunCommand(&Parent, Throw));
        QCOMPARE(FPrompts.TakeErrors(), QStringList{Message});
        QVERIFY(RunCommand(&Parent, [] {}));
    }

    // An exception thrown by an event handler is stopped by the application
    // object and reported; the event loop goes on.
    void exceptionsDoNotCrossTheEventLoop()
    {
        // The zero-delay timer throws from inside the event loop. The later timer can only fire if
        // that loop survived, and QTRY_VERIFY keeps the loop spinning until it does.
        QTimer::singleShot(0, this, [] { throw EConvertError("'x' is not a valid integer value"); });
        bool LoopGoesOn = false;
        QTimer::singleShot(10, this, [&] { LoopGoesOn = true; });
        QTRY_VERIFY(LoopGoesOn);
        QCOMPARE(FPrompts.TakeErrors(), QStringList{QStringLiteral("'x' is not a valid integer value")});
    }
};

int main(int argc, char **argv)
{
    // A custom main builds TApplication, whose event handling stops the exception, instead of the
    // plain application object QTEST_MAIN would create.
    TApplication Application(argc, argv);
    ErrorReportTest Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "ErrorReportTest.moc"
