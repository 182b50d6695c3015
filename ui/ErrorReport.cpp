#include "ui/ErrorReport.h"

#include "model/Errors.h"
#include "translations/QtLanguage.h"
#include "ui/Prompts.h"

#include <QCoreApplication>

#include <new>

QString ErrorMessage(std::exception_ptr Error)
{
    try {
        std::rethrow_exception(Error);
    } catch (const Exception &E) {
        return CoreText(E.Message());
    } catch (const std::bad_alloc &) {
        return QCoreApplication::translate("ErrorReport", "Недостаточно памяти");
    } catch (const std::exception &E) {
        return QString::fromStdString(E.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorReport", "Неизвестная ошибка");
    }
}

void ReportError(QWidget *Parent, std::exception_ptr Error)
{
    TPrompts::Instance().ShowError(Parent, ErrorMessage(Error));
}

bool RunCommand(QWidget *Parent, const std::function<void()> &Command)
{
    try {
        Command();
        return true;
    } catch (...) {
        ReportError(Parent, std::current_exception());
        return false;
    }
}
