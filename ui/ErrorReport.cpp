/*
 * Both functions turn an exception into ErrorMessage's text and show it through TPrompts;
 * RunCommand catches everything Command throws and returns false then.
 */
#include "ui/ErrorReport.h"

#include "ui/Prompts.h"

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
