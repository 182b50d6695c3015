// lumivar_screenshot PROJECT.ypp IMAGE.png EPOCH: the editor's window as the
// AppStream metadata shows it, made by the build on the offscreen platform: the
// project open on its cycles page, the what-runs bar at the moment EPOCH (the
// changelog's date, as wall-clock time), so the same sources give the same picture.

#include "desktop/IniFile.h"
#include "translations/Language.h"
#include "translations/QtLanguage.h"
#include "ui/Application.h"
#include "ui/ImageLists.h"
#include "ui/MainForm.h"
#include "ui/WhatRunsBar.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QStatusBar>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lumivar_screenshot PROJECT.ypp IMAGE.png EPOCH\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    const QString Project = QString::fromLocal8Bit(argv[1]);
    const QString Image = QString::fromLocal8Bit(argv[2]);
    bool Ok = false;
    const qint64 Epoch = QByteArray(argv[3]).toLongLong(&Ok);
    if (!Ok) {
        std::fprintf(stderr, "lumivar_screenshot: not a time in seconds: %s\n", argv[3]);
        return 2;
    }
    // The window in its source language, as a Russian desktop shows it.
    LoadTranslation(TLanguage::Russian);
    InstallTranslations(&Application, TLanguage::Russian);
    try {
        QApplication::setWindowIcon(LoadProgramIcon(QStringLiteral("MAINICON")));
        // The window keeps its settings beside this tool; none from an earlier run.
        QFile::remove(IniFilePath());
        int Result = EXIT_SUCCESS;
        {
            TMainForm Window(Project);
            Window.resize(1000, 640);
            const QDateTime Utc = QDateTime::fromSecsSinceEpoch(Epoch, QTimeZone::utc());
            const QDateTime Moment(Utc.date(), Utc.time());
            Window.WhatRunsBar().SetClock([Moment] { return Moment; });
            Window.WhatRunsBar().SetNow();
            Window.show();
            QApplication::processEvents();
            // No tool tip of whatever button the offscreen pointer happens to be on.
            Window.statusBar()->clearMessage();
            if (!Window.grab().toImage().save(Image, "PNG")) {
                std::fprintf(stderr, "lumivar_screenshot: %s cannot be written\n",
                             qPrintable(Image));
                Result = EXIT_FAILURE;
            }
        }
        QFile::remove(IniFilePath());
        return Result;
    } catch (const std::exception &Error) {
        std::fprintf(stderr, "lumivar_screenshot: %s\n", Error.what());
        return EXIT_FAILURE;
    }
}
