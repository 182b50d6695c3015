/*
 * Thin wrappers the pages use: icons from image lists, model steps run under the window's error
 * report, and removing a tree's event handlers.
 */
#include "ui/pages/PageEvents.h"

#include "ui/ErrorReport.h"
#include "ui/ImageLists.h"
#include "ui/tree/VirtualTree.h"

QIcon SteadyIcon(const TImageList &List, int Index)
{
    return List.SteadyIcon(Index);
}

void RunPageEvent(TVirtualTree *Tree, const std::function<void()> &Step)
{
    // Without a tree the error report gets a null parent window.
    RunCommand(Tree ? Tree->window() : nullptr, Step);
}

void DetachTreeEvents(TVirtualTree *Tree)
{
    if (!Tree)
        return;
    Tree->OnGetText = nullptr;
    Tree->OnGetImage = nullptr;
    Tree->OnGetHint = nullptr;
    Tree->OnEditing = nullptr;
    Tree->OnCreateEditor = nullptr;
    Tree->OnNewText = nullptr;
    Tree->OnEdited = nullptr;
    Tree->OnCompareNodes = nullptr;
    Tree->OnDragAllowed = nullptr;
    Tree->OnDragOver = nullptr;
    Tree->OnDragDrop = nullptr;
}
