#pragma once
// The timing sheet: the whole programme on A4 pages, to be signed and archived.
// One painting function serves the PDF and the printer alike, both being paged
// paint devices.

#include "files/Programme.h"
#include "files/ReadChanges.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class TAtomicFile;
class TSemaphoreObject;

struct TSheetOptions {
    // The year whose calendar the year plan's section shows.
    int Year = QDate::currentDate().year();
    // Only what the year plan reaches; otherwise everything, with what it does
    // not reach marked as unused.
    bool OnlyReached = false;
    // The summary of a large programme: the cover with its key, the tables
    // without the bars, the calendar, and the findings counted by kind.
    bool Summary = false;
    // The project's file as shown on the cover and in the header; empty for a
    // project never saved.
    std::string FileName;
    QDateTime Printed = QDateTime::currentDateTime();
    // What reading the project's file changed, for the check's findings.
    std::vector<TChangedValue> ReadChanges;
    // The earlier version (a project or an image) the sheet lists the changes
    // since; none: no such section.
    std::optional<TProgramme> Against;
};

// Paints the whole sheet onto Device, A4 portrait, and returns the number of
// pages. A project the export refuses still gets its sheet, with the reason on
// the cover.
int PaintTimingSheet(const TSemaphoreObject &Project, const TSheetOptions &Options,
                     QPagedPaintDevice &Device);

// Writes the sheet as a PDF, replacing Path as a whole or not at all. The target
// is checked before anything is built, as the export checks its own: not the
// project's own file, a regular file or none, in a folder that allows a new
// file. Throws EFileError naming the file and the reason. Returns the number of
// pages.
int WriteTimingSheetPdf(const TSemaphoreObject &Project, const TSheetOptions &Options,
                        const std::string &Path);
// The same into File, opened for the project's file (and so checked) by the
// caller; committed when the sheet is complete.
int WriteTimingSheetPdf(const TSemaphoreObject &Project, const TSheetOptions &Options,
                        TAtomicFile &File);
