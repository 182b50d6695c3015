/*
 * Builds the texts that reader messages append: a file name in «», and a place in parentheses
 * whose line and element appear only when known.
 */
#include "files/FileErrors.h"

std::string Quoted(const std::string &FileName)
{
    return "«" + FileName + "»";
}

TText DescribePlace(const TFilePlace &Place)
{
    TText Line, Element;
    if (Place.Line > 0)
        Line = TText(LUMIVAR_TEXT("FileErrors", ", строка %1"), {std::to_string(Place.Line)});
    if (!Place.Element.empty())
        Element = TText(LUMIVAR_TEXT("FileErrors", ", элемент %1"), {Place.Element});
    return TText(LUMIVAR_TEXT("FileErrors", " (файл «%1»%2%3)"), {Place.FileName, Line, Element});
}
