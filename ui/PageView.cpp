#include "ui/PageView.h"

#include <QTreeView>

QTreeView *CreatePageView(QWidget *Parent)
{
    auto *View = new QTreeView(Parent);
    View->setUniformRowHeights(true);
    View->setAllColumnsShowFocus(true);
    return View;
}
