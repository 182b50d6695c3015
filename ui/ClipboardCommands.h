#pragma once
// Copy, cut and paste on the pages: copied objects go to the system clipboard
// in a type of our own holding the project file's XML, with a tab-separated
// table beside it for other programs; a paste takes either back into the
// project at the active page's focused row.

#include "model/Fragment.h"

#include <QCoreApplication>
#include <QString>

class QMimeData;
class TPage;
class TProjectDocument;

class TClipboardCommands {
    Q_DECLARE_TR_FUNCTIONS(TClipboardCommands)

public:
    static const QString MimeType;

    // The copied objects of Page's focused row; a null project when the row
    // holds nothing to copy (none focused, a built-in cycle).
    static TFragment CopyCurrent(const TPage &Page);
    static QMimeData *ToMime(const TFragment &Fragment);
    // Whether Data holds something a paste at Page's focused row may take.
    static bool CanPaste(const TPage &Page, const QMimeData *Data);
    // Pastes Data at Page's focused row, one undo step; what the status bar
    // says of it. Throws, nothing changed, on what cannot go in.
    static QString Paste(const TPage &Page, TProjectDocument &Document, const QMimeData &Data);
};
