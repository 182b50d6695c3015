#pragma once
// The five item commands of the window (add, clone and delete an item, add and
// delete a sub-item) and what one of them shows at a moment. Each page answers
// for itself what the commands mean on it (TPage::CommandState); the commands
// keep no state: the window asks again whenever the page or its focus changes.

#include <QString>

enum class TItemCommand { AddItem, CloneItem, DeleteItem, AddSubItem, DeleteSubItem };

struct TItemCommandState {
    int ImageIndex = -1; // into the tool bar's pictures; -1: none, and the command is off
    QString Caption;
    bool Enabled = false;
    // The tooltip and status-bar text; empty where the command means nothing.
    QString Hint;
};
