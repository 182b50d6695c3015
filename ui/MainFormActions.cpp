// The window's action list: captions, hints, pictures, shortcuts and handlers.

#include "ui/MainForm.h"

#include "ui/ErrorReport.h"

#include <QAction>

// Creates an action owned by the window and finds it later by Name. Hint serves as both the tool
// tip and the status-bar tip. An empty QKeySequence gives no shortcut, and an ImageIndex of -1
// leaves the action without a picture.
QAction *TMainForm::NewAction(const char *Name, const QString &Caption, const QString &Hint,
                           int ImageIndex, const QKeySequence &Shortcut)
{
    auto *Action = new QAction(Caption, this);
    Action->setObjectName(QString::fromLatin1(Name));
    Action->setToolTip(Hint);
    Action->setStatusTip(Hint);
    Action->setShortcut(Shortcut);
    // Shortcuts work wherever the focus is in the window, also for actions
    // that no visible button carries.
    addAction(Action);
    SetActionImage(Action, ImageIndex);
    return Action;
}

// Works only for TMainForm members that take nothing and return void. Each trigger runs the
// command inside RunCommand, so an error the command raises reaches the application's error report
// instead of leaving the signal handler.
void TMainForm::BindCommand(QAction *Action, void (TMainForm::*Command)())
{
    connect(Action, &QAction::triggered, this,
            [this, Command] { RunCommand(this, [this, Command] { (this->*Command)(); }); });
}

// The order matters: the item actions are made before CreateClipboardActions. That is because
// UpdateClipboardActions reads actDeleteItem and actDeleteSubItem and may run as soon as the
// clipboard changes.
void TMainForm::CreateActions()
{
    // The access keys serve the context menu; none of its entries share one.
    actNew = NewAction("actNew", tr("&Новый проект"),
                       tr("Создать новый проект"), 0, QKeySequence(Qt::CTRL | Qt::Key_N));
    actOpen = NewAction("actOpen", tr("&Открыть..."),
                        tr("Открыть существующий проект"), 1,
                        QKeySequence(Qt::CTRL | Qt::Key_O));
    actSave = NewAction("actSave", tr("&Сохранить"),
                        tr("Сохранить текущий проект"), 2,
                        QKeySequence(Qt::CTRL | Qt::Key_S));
    actSaveAs = NewAction("actSaveAs", tr("Сохранить &как..."),
                          tr("Сохранить проект в новый файл"), 3, QKeySequence());
    actExit = NewAction("actExit", tr("Вы&ход"),
                        tr("Завершение работы и выход из программы"), 4,
                        QKeySequence(Qt::ALT | Qt::Key_X));
    // Actions given an image index of -1 show only their caption on menus and buttons.
    actExportFlash = NewAction("actExportFlash", tr("&Экспорт..."),
                               tr("Экспорт во флэш-память"), 5, QKeySequence());
    actCompare = NewAction("actCompare", tr("Сравнить с &файлом..."),
                           tr("Что изменится на перекрёстке, если открытый проект заменит "
                              "проект или прошивку из файла"),
                           -1, QKeySequence());
    actProjectProperties =
        NewAction("actProjectProperties", tr("Сво&йства проекта..."),
                  tr("Перекрёсток, контроллер, организация, автор и редакция проекта"), -1,
                  QKeySequence());
    actPrint = NewAction("actPrint", tr("Пе&чать..."),
                         tr("Напечатать лист режимов: циклы, планы, календарь и замечания"),
                         21, QKeySequence(Qt::CTRL | Qt::Key_P));
    actExportPdf = NewAction("actExportPdf", tr("Экспорт в &PDF..."),
                             tr("Записать лист режимов в файл PDF"), -1, QKeySequence());
    // Shows and hides the check panel (CreateCheck).
    actCheck = NewAction("actCheck", tr("Проверка"),
                         tr("Показать или скрыть ошибки и предупреждения проекта"), 20,
                         QKeySequence(Qt::Key_F7));
    // Checkable so that its checked state can mirror whether the check panel is visible;
    // CreateCheck keeps the two in step in both directions.
    actCheck->setCheckable(true);
    actAbout = NewAction("actAbout", tr("О про&грамме..."),
                         tr("Информация о программе"), -1, QKeySequence());
    actHelp = NewAction("actHelp", tr("Сп&равка..."),
                        tr("Открыть файл справки"), 14, QKeySequence(Qt::Key_F1));

    BindCommand(actNew, &TMainForm::actNewExecute);
    BindCommand(actOpen, &TMainForm::actOpenExecute);
    // Save and Save As return whether the file was written, so they do not fit BindCommand's void
    // member pointer. Lambdas run them through the error report and drop the result.
    connect(actSave, &QAction::triggered, this, [this] { RunCommand(this, [this] { actSaveExecute(); }); });
    connect(actSaveAs, &QAction::triggered, this,
            [this] { RunCommand(this, [this] { actSaveAsExecute(); }); });
    BindCommand(actExit, &TMainForm::actExitExecute);
    BindCommand(actExportFlash, &TMainForm::actExportFlashExecute);
    BindCommand(actCompare, &TMainForm::actCompareExecute);
    BindCommand(actProjectProperties, &TMainForm::actProjectPropertiesExecute);
    BindCommand(actPrint, &TMainForm::actPrintExecute);
    BindCommand(actExportPdf, &TMainForm::actExportPdfExecute);
    BindCommand(actAbout, &TMainForm::actAboutExecute);
    BindCommand(actHelp, &TMainForm::actHelpExecute);

    // The item commands take their captions, pictures and states from the
    // active page; until the pages drive them they stay disabled.
    actAddItem = NewAction("actAddItem", tr("Новый элемент"), QString(), 6, QKeySequence());
    actCloneItem = NewAction("actCloneItem", tr("Копировать элемент"), QString(), 15,
                             QKeySequence());
    actDeleteItem = NewAction("actDeleteItem", tr("Исключить элемент"), QString(), 9,
                              QKeySequence());
    actAddSubItem = NewAction("actAddSubItem", tr("Новый подэлемент"), QString(), 12,
                              QKeySequence());
    actDeleteSubItem = NewAction("actDeleteSubItem", tr("Исключить подэлемент"),
                                 QString(), 13, QKeySequence());
    // Disabled here so that they cannot run before the pages exist. UpdateItemCommands later sets
    // their state from the active page.
    for (QAction *Action : {actAddItem, actCloneItem, actDeleteItem, actAddSubItem, actDeleteSubItem})
        Action->setEnabled(false);
    // Undo and redo come before the clipboard actions. CreateClipboardActions connects to the
    // clipboard, and from then on its handler expects the other actions to exist.
    CreateUndoActions();
    CreateClipboardActions();
}
