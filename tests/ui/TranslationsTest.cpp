// Qt's own buttons and dialogs, and the names of months, speak the window's
// language: Qt's Russian translation for Russian, Qt's own English for English.

#include "translations/QtLanguage.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TranslationsTest : public QObject {
    Q_OBJECT

    static QString CancelText()
    {
        QMessageBox Box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return Box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
    }

private slots:
    void qtTextsFollowTheLanguage()
    {
        QCOMPARE(CancelText(), QStringLiteral("Cancel"));
        QVERIFY(InstallTranslations(qApp, TLanguage::Russian));
        QCOMPARE(CancelText(), QStringLiteral("Отмена"));
        QCOMPARE(QLocale().monthName(12), QStringLiteral("декабря"));
        QCOMPARE(CurrentLanguage(), TLanguage::Russian);

        QVERIFY(InstallTranslations(qApp, TLanguage::English));
        QCOMPARE(CancelText(), QStringLiteral("Cancel"));
        QCOMPARE(QLocale().monthName(12), QStringLiteral("December"));
        QCOMPARE(CurrentLanguage(), TLanguage::English);
        // Our own English is embedded in the program.
        QCOMPARE(QCoreApplication::translate("TPage", "[Нет]"), QStringLiteral("[None]"));

        QVERIFY(InstallTranslations(qApp, TLanguage::Russian));
        QCOMPARE(CancelText(), QStringLiteral("Отмена"));
        QCOMPARE(QCoreApplication::translate("TPage", "[Нет]"), QStringLiteral("[Нет]"));
    }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
