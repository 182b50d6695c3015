#pragma once
// What a timing sheet's PDF says about itself, for an archive: PDF/A-1b, with
// the title, the program that made it, and the project's author and
// intersection where its identity gives them.

#include <QString>

class QPdfWriter;
class TSemaphoreObject;

// Set on Writer before anything is painted.
void DescribeSheetPdf(QPdfWriter &Writer, const TSemaphoreObject &Project, const QString &Title);
