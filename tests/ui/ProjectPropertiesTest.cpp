// «Свойства проекта...» from the window: the dialog shows the project's identity,
// its OK is one undoable step, Cancel none, and a save keeps what it set.

#include "ScratchHome.h"
#include "TestPrompts.h"

#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/SemObjs.h"
#include "ui/MainForm.h"
#include "ui/ProjectPropertiesDialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives the main window as a person would; FDir holds both the scratch home and the saved project
// file, so neither touches the user's folders.
class ProjectPropertiesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    // Constructed with the test object, it installs itself as the prompt instance; a question
    // nobody queued an answer for lands in Unexpected, which the test checks at its end.
    TTestPrompts FPrompts;

    // Opens the dialog through the context menu's entry and, once it shows,
    // records what its fields hold, lets Fill change them and answers it.
    static QStringList Edit(TMainForm &Form, const std::function<void(QDialog &)> &Fill,
                            bool Accept)
    {
        QStringList Shown;
        // Queued before the trigger, so it runs once events are processed while the dialog is
        // open; if the active modal widget is not the properties dialog it does nothing and Shown
        // stays empty.
        QTimer::singleShot(0, [&] {
            auto *Dialog = qobject_cast<TProjectPropertiesDialog *>(
                QApplication::activeModalWidget());
            if (!Dialog)
                return;
            // One entry per identity field, in IdentityFields order, so the returned list lines up
            // with those fields; a field with no line or text editor gives a marker, so the count
            // still matches.
            for (const TIdentityField &Field : IdentityFields) {
                QWidget *Editor = Dialog->findChild<QWidget *>(
                    QStringLiteral("ed") + QString::fromLatin1(Field.Attribute));
                if (auto *Line = qobject_cast<QLineEdit *>(Editor))
                    Shown << Line->text();
                else if (auto *Notes = qobject_cast<QPlainTextEdit *>(Editor))
                    Shown << Notes->toPlainText();
                else
                    Shown << QStringLiteral("(no editor)");
            }
            Fill(*Dialog);
            Accept ? Dialog->accept() : Dialog->reject();
        });
        QAction *Entry = nullptr;
        for (QAction *Action : Form.findChild<QMenu *>(QStringLiteral("popupContext"))->actions())
            if (Action->objectName() == QLatin1String("actProjectProperties"))
                Entry = Action;
        // A missing entry gives a one-item list, which fails any comparison against the seven-item
        // lists the test expects.
        if (!Entry)
            return {QStringLiteral("no entry in the context menu")};
        Entry->trigger();
        // Shown was filled by the timer callback during the trigger; it is returned empty if the
        // dialog never appeared.
        return Shown;
    }

    // Looks the editor up by object name; a name that matches no line or plain-text editor changes
    // nothing.
    static void Set(QDialog &Dialog, const char *Name, const QString &Text)
    {
        QWidget *Editor = Dialog.findChild<QWidget *>(QString::fromLatin1(Name));
        if (auto *Line = qobject_cast<QLineEdit *>(Editor))
            Line->setText(Text);
        else if (auto *Notes = qobject_cast<QPlainTextEdit *>(Editor))
            Notes->setPlainText(Text);
    }

private slots:
    // Settings and file registration are pointed into FDir before any window is made.
    void initTestCase() { QVERIFY(UseScratchHome(FDir)); }

    void editUndoRedoSaveAndReopen()
    {
        TMainForm Form;
        Form.show();
        // What the dialog shows for a fresh project: the test expects seven fields, all empty.
        const QStringList Empty(7, QString());
        // Accepting with nothing changed must not push an undo step.
        QCOMPARE(Edit(Form, [](QDialog &) {}, true), Empty);
        QCOMPARE(Form.Document().UndoStack().count(), 0); // nothing changed: no step

        // Two fields at once are one step, named in the undo entry.
        QCOMPARE(Edit(Form,
                      [](QDialog &D) {
                          Set(D, "edIntersection", QStringLiteral("ул. Ленина — пр. Мира"));
                          Set(D, "edNotes", QStringLiteral("строка 1\nстрока 2"));
                      },
                      true),
                 Empty);
        QCOMPARE(Form.Document().UndoStack().count(), 1);
        QCOMPARE(Form.Document().UndoStack().undoText(), QStringLiteral("изменение свойств проекта"));
        QCOMPARE(Form.Project().Identity().Intersection, std::string("ул. Ленина — пр. Мира"));
        QCOMPARE(Form.Project().Identity().Notes, std::string("строка 1\nстрока 2"));
        QVERIFY(Form.Document().Modified());

        // The dialog shows what the project holds; Cancel changes nothing.
        QStringList Held = Empty;
        // Index 0 is where the intersection shows and index 6 the notes, following IdentityFields'
        // order.
        Held[0] = QStringLiteral("ул. Ленина — пр. Мира");
        Held[6] = QStringLiteral("строка 1\nстрока 2");
        // The author typed here is dropped by Cancel, so the stack still holds only the earlier
        // step.
        QCOMPARE(Edit(Form, [](QDialog &D) { Set(D, "edAuthor", QStringLiteral("X")); }, false),
                 Held);
        QCOMPARE(Form.Document().UndoStack().count(), 1);

        // Undoing the only step returns the identity to empty and the document to unmodified.
        Form.findChild<QAction *>(QStringLiteral("actUndo"))->trigger();
        QVERIFY(Form.Project().Identity().Empty());
        QVERIFY(!Form.Document().Modified());
        Form.findChild<QAction *>(QStringLiteral("actRedo"))->trigger();
        QCOMPARE(Form.Project().Identity().Intersection, std::string("ул. Ленина — пр. Мира"));

        // Saving and reading the file back checks that every identity field survives the round
        // trip.
        const std::string File = FDir.filePath(QStringLiteral("p.ypp")).toStdString();
        Form.Document().Save(File);
        QCOMPARE(ReadProject(File)->Identity(), Form.Project().Identity());
        QVERIFY(FPrompts.Unexpected.isEmpty());
    }
};

QTEST_MAIN(ProjectPropertiesTest)
#include "ProjectPropertiesTest.moc"
