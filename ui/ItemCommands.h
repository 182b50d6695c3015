#pragma once
// The rules of the five item commands (add, clone and delete an item, add and
// delete a sub-item): what each shows and whether it may run, derived from the
// active page and the focused row of that page's tree; and their hints. The
// commands keep no state: everything is read again on every update.

#include <QString>

class TSemaphoreObject;
class TVirtualTree;

enum class TItemCommand { AddItem, CloneItem, DeleteItem, AddSubItem, DeleteSubItem };

// The tab pages in their order on the window.
enum class TPageKind { Cycles, DayPlans, WeekPlans, YearPlan };

// Tab index to page; any index past the third counts as the year plan.
TPageKind PageKindOf(int TabIndex);

struct TItemCommandState {
    int ImageIndex = -1; // into the tool bar's pictures; -1: none, and the command is off
    QString Caption;
    bool Enabled = false;
};

// Tree is the active page's tree; its focused row and the model decide.
TItemCommandState ItemCommandState(TItemCommand Command, TPageKind Page,
                                   const TVirtualTree &Tree, const TSemaphoreObject &Project);

// The tooltip and status-bar text; empty where the command means nothing.
QString ItemCommandHint(TItemCommand Command, TPageKind Page);
