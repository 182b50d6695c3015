#pragma once
// The application's one error report: every command runs through RunCommand,
// so an exception that ends a command becomes a critical message box and the
// program goes on.

#include "translations/QtLanguage.h" // ErrorMessage

#include <exception>
#include <functional>

#include <QString>

class QWidget;

// Shows the error through TPrompts.
void ReportError(QWidget *Parent, std::exception_ptr Error);

// Runs Command; an exception is reported and swallowed. Returns whether the
// command ran to its end.
bool RunCommand(QWidget *Parent, const std::function<void()> &Command);
