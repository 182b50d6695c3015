#pragma once
// The «Проверка» panel: every finding of the live check, one line each (its
// severity's picture, where it is, what is wrong), kept current as the project
// changes; hidden, it fills its list only once it shows. Activating a line
// (double-click, Enter) asks the window to show its object.

#include "files/ProjectCheck.h"

#include <QDockWidget>

class QTreeView;
class TFindingModel;
class TImageList;
class TLazyRefresh;
class TLiveCheck;

class TCheckPanel : public QDockWidget {
    Q_OBJECT

public:
    // Images: the findings' pictures, by severity.
    TCheckPanel(TLiveCheck &Check, const TImageList &Images, QWidget *Parent = nullptr);

    QTreeView *List() const { return FList; }
    // Shows the panel with the line of the first error selected and in view,
    // after the check of the project as it is now; false when there is none.
    bool ShowFirstError();

    // Shows the findings of the last check again (the pictures may have come since).
    void Fill();

signals:
    void findingActivated(const TFinding &Finding);

private:
    TLiveCheck &FCheck;
    TFindingModel *FModel;
    QTreeView *FList;
    TLazyRefresh *FLazy;
};
