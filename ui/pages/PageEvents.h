#pragma once
// Plumbing the pages share between their tree events and the model.

#include <QIcon>

#include <functional>

class TImageList;
class TVirtualTree;

// Picture Index of List, the same whether its row is selected or not.
QIcon SteadyIcon(const TImageList &List, int Index);

// Runs a step of a tree event or a pick-list choice; an exception from the
// model goes to the application's error report and never crosses Qt.
void RunPageEvent(TVirtualTree *Tree, const std::function<void()> &Step);

// Empties every event of Tree, for a page that goes before its tree.
void DetachTreeEvents(TVirtualTree *Tree);
