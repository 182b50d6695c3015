#pragma once
// The application's one error report: every command runs through RunCommand,
// so an exception that ends a command becomes a critical message box and the
// program goes on.

#include <exception>
#include <functional>

#include <QString>

class QWidget;

// The text shown for an exception: an Exception's message in the window's
// language, a std::exception's unchanged, a fixed text for anything else.
QString ErrorMessage(std::exception_ptr Error);

// Shows the error through TPrompts.
void ReportError(QWidget *Parent, std::exception_ptr Error);

// Runs Command; an exception is reported and swallowed. Returns whether the
// command ran to its end.
bool RunCommand(QWidget *Parent, const std::function<void()> &Command);
