#pragma once
// A sheet's PDF read back with poppler's tools, for the report's black-box tests.

#include <string>

// What a shell command prints.
std::string Output(const std::string &Command);

// The PDF's text with every run of white space made one space, so that a
// wrapped line reads as one.
std::string SheetText(const std::string &Pdf);

// The same in the order the sheet painted it, not in poppler's reading order,
// which moves the calendar's small week-plan numbers to the end of a page.
std::string SheetTextAsPainted(const std::string &Pdf);

// One page's text, white space made one space as in SheetText.
std::string PageText(const std::string &Pdf, int Page);

int PageCount(const std::string &Pdf);

// Text between two headings of the sheet.
std::string Section(const std::string &Text, const std::string &From, const std::string &To);
