#pragma once
// What the main window needs of every page: its tree, a batch update that
// holds repaints while rows come and go, the item commands, and rows that
// follow the project document.
//
// The rows follow the document's signals alone, whoever made the change: a
// page has top-level rows for one list of the project (cycles, day plans, week
// plans, year-plan entries) and, below each, rows for its entries (phases,
// switch points, week days). Rows stand in the order of the lists; an inserted
// or changed row becomes the focused one, so an undo shows what it undid.

#include "document/ItemPlace.h"
#include "model/Fragment.h"
#include "ui/ItemCommands.h"
#include "ui/MenuCaption.h"

#include <QCoreApplication>
#include <QIcon>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QObject;
class TObject;
class TProjectDocument;
class TSemaphoreObject;
class TVirtualNode;
class TVirtualTree;

// One choice of an add-sub-item list; without Choose it is the inert "[Нет]".
struct TSubItemChoice {
    QIcon Icon;
    QString Caption;
    std::function<void()> Choose;
};

class TPage {
    Q_DECLARE_TR_FUNCTIONS(TPage)

public:
    // SubItemList: the window's add-sub-item list of this page (popupPhases, ...).
    TPage(TVirtualTree *AView, TProjectDocument &ADocument, QMenu *ASubItemList);
    virtual ~TPage();
    TPage(const TPage &) = delete;
    TPage &operator=(const TPage &) = delete;

    TVirtualTree *View() const { return FView; }

    // The caption of "no object" in cells and pick-lists.
    static QString NoneCaption() { return tr("[Нет]"); }

    // Nested calls are counted; repainting resumes with the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // Removes every row; the model objects stay untouched.
    virtual void Clear();

    int NodeCount() const;

    // What an item command shows on this page and whether it may run on the
    // focused row, as the project is now.
    TItemCommandState CommandState(TItemCommand Command) const;

    // The item commands of this page; each runs only while CommandState lets
    // it. A page without items ignores the first three.
    virtual void AddItem() {}
    virtual void CloneFocusedItem() {}
    virtual void DeleteFocusedItem() {}
    virtual void DeleteFocusedSubItem() = 0;
    // The add-sub-item list of the tool button, and what it and the context
    // menu offer, as the project is now.
    QMenu *SubItemList() const { return FSubItemList; }
    virtual std::vector<TSubItemChoice> SubItemChoices() = 0;
    // Why the focused item may not be deleted, naming who uses it; empty when
    // nothing stops it or the page has no items.
    virtual QString FocusedItemInUseReason() const { return QString(); }
    // Whether Node is a sub-item's row (a phase, switch point, day, year-plan
    // entry), the one the Delete key removes rather than its item.
    bool IsSubItemRow(TVirtualNode *Node) const;

    // Whether the page has rows for items of Layer.
    bool Shows(TLayer Layer) const { return Layer == TopLayer() || Layer == SubLayer(); }
    // Brings the focused row into view, as the page is shown.
    void ShowFocused();
    // Focuses the row of the item at Index of the page's list (as the document
    // counts it) and, for Entry >= 0, the row of that entry below it, and brings
    // it into view. False when the page has no row for it (a built-in cycle).
    bool FocusItem(int Index, int Entry = -1);

    // For the clipboard: the focused row as the document names it. An item's
    // own row gives {TopLayer(), the item, -1}; an entry's row {SubLayer(), the
    // object whose list holds it, its position}; no focused row a null owner.
    virtual TItemPlace CurrentItem() const;
    // Whether copied objects of Kind, or with no Kind a tab-separated table,
    // go in where the focus is.
    virtual bool CanPaste(std::optional<TFragmentKind> Kind) const;

protected:
    // Picture (into the tool bar's pictures; -1: the command means nothing on
    // the page), caption and hint, untranslated, in the context "TItemCommands".
    struct TCommandLook {
        int Image = -1;
        const char *Caption = "";
        const char *Hint = "";
    };
    // In the order of TItemCommand.
    using TCommandLooks = std::array<TCommandLook, 5>;
    virtual const TCommandLooks &CommandLooks() const = 0;
    // Whether Command may run on the focused row; asked only of commands with
    // a picture.
    virtual bool CommandEnabled(TItemCommand Command) const = 0;
    // The rules of the first three commands where the page's items are added
    // freely, copied from any of their rows and removed while nothing uses
    // them; Item is the focused row's item (its own or its parent's).
    template <class T>
    bool ItemCommandEnabled(TItemCommand Command, const T *Item) const
    {
        switch (Command) {
        case TItemCommand::AddItem:
            return true;
        case TItemCommand::CloneItem:
            return HasFocusedRow();
        case TItemCommand::DeleteItem:
            return Item && Item->UsageCount() < 1;
        default:
            return false;
        }
    }
    // Whether a row is focused, whatever its level.
    bool HasFocusedRow() const;

    TProjectDocument &Document() const { return FDocument; }
    const TSemaphoreObject &Project() const;
    // The model object of top-level row Index.
    TObject *NodeData(int Index) const;
    // The row showing Data among the top-level rows, or none.
    TVirtualNode *TopRowOf(const TObject *Data) const;
    // The top-level row of the item at Index of the page's list, made with its
    // entry rows when missing (the document told nothing of it); focused.
    TVirtualNode *ShowTopRow(int Index);
    // "<Format with the item's %1 name>. <who uses it>" for FocusedItemInUseReason.
    static QString InUseReason(const QString &Format, const std::string &Name,
                               const QString &Users);

    // The page's lists, as the document names them.
    virtual TLayer TopLayer() const = 0;
    // No entries: the top layer again.
    virtual TLayer SubLayer() const { return TopLayer(); }
    // Position in the document's list of the first item with a row.
    virtual int FirstShown() const { return 0; }
    virtual int TopCount() const = 0;
    virtual TObject *TopData(int Index) const = 0;
    virtual int SubCount(const TObject *) const { return 0; }
    virtual TObject *SubData(const TObject *, int) const { return nullptr; }
    // The pick-list the page opens under a cell, if any.
    virtual QMenu *PickList() const { return nullptr; }

    // One choice per object At(0) .. At(Count - 1), captioned with its name, or
    // the inert "[Нет]" alone when there is none.
    template <class T>
    static std::vector<TSubItemChoice> NamedChoices(int Count, const std::function<T *(int)> &At,
                                                    const std::function<QIcon(T *)> &Icon,
                                                    const std::function<void(T *)> &Choose)
    {
        std::vector<TSubItemChoice> Choices;
        if (Count == 0)
            Choices.push_back({QIcon(), NoneCaption(), nullptr});
        for (int Index = 0; Index < Count; ++Index) {
            T *Object = At(Index);
            Choices.push_back(
                {Icon(Object), MenuCaption(Object->Name()), [Choose, Object] { Choose(Object); }});
        }
        return Choices;
    }

private:
    // Before a stack step: an open editor or pick-list goes without storing.
    void CancelEditing();
    void ItemInserted(const TItemPlace &Place);
    void ItemAboutToBeRemoved(const TItemPlace &Place);
    void ItemChanged(const TItemPlace &Place);
    void EntriesChanged(TLayer Layer, TObject *Owner);
    void ProjectReset();
    // The row of the item at Place on this page, or none.
    TVirtualNode *RowAt(const TItemPlace &Place) const;
    TVirtualNode *InsertTopRow(int Row, TObject *Data);
    // The rows below Parent (none: the top level) show Order, one row each.
    void ReorderRows(TVirtualNode *Parent, const std::vector<TObject *> &Order);
    void Focus(TVirtualNode *Node);

    TVirtualTree *FView;
    TProjectDocument &FDocument;
    QMenu *FSubItemList;
    // Connections to the document end with the page.
    std::unique_ptr<QObject> FReceiver;
};

// Holds a page's batch update for a scope, so that it ends on every path.
class TPageUpdate {
public:
    explicit TPageUpdate(TPage &APage) : FPage(APage) { FPage.BeginUpdate(); }
    ~TPageUpdate() { FPage.EndUpdate(); }
    TPageUpdate(const TPageUpdate &) = delete;
    TPageUpdate &operator=(const TPageUpdate &) = delete;

private:
    TPage &FPage;
};
