#pragma once
// Editor link with a date-time picker (QDateTimeEdit). The page sets the
// display format, the earliest and latest value and the value. Month names
// are Russian ("16 декабря"); dates are built in the year 2000 so that
// 29 February exists.

#include "ui/edits/VirtualEditLink.h"

class TVirtualDTPicker : public TVirtualEditLink {
protected:
    QWidget *EditControlClass(QWidget *Parent) const override;
    void PrepareControl(TVirtualTree *Tree, TVirtualNode *Node, int Column) override;
};
