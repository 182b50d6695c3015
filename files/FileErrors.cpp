#include "files/FileErrors.h"

std::string Quoted(const std::string &FileName)
{
    return "«" + FileName + "»";
}

std::string DescribePlace(const TFilePlace &Place)
{
    std::string Result = " (файл " + Quoted(Place.FileName);
    if (Place.Line > 0)
        Result += ", строка " + std::to_string(Place.Line);
    if (!Place.Element.empty())
        Result += ", элемент " + Place.Element;
    return Result + ")";
}
