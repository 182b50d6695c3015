// Qt's own buttons and dialogs speak the interface's Russian.

#include "ui/QtTranslation.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Builds one message box before the translation is installed and another after it, comparing their
// button texts.
class QtTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxButtonsInRussian()
    {
        QMessageBox Box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Qt's own English is expected first, so the later checks show that the install changed
        // the texts.
        QCOMPARE(Box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
        QVERIFY(InstallQtTranslation(qApp));
        QMessageBox Russian(QMessageBox::Warning, QString(), QString(),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Mnemonic ampersands are removed so the comparison does not depend on where the
        // accelerator sits.
        QCOMPARE(Russian.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Да"));
        QCOMPARE(Russian.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Отмена"));
    }
};

QTEST_MAIN(QtTranslationTest)
#include "QtTranslationTest.moc"
