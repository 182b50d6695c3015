/*
 * Builds a small two-level tree for the tree tests and records what the tree asks of it. The tree
 * pulls every text and icon through callbacks that read the TItem objects owned by Items, and asks
 * OnEditing per cell, each ask being logged. CreateEditor gives a link per column: the links copy
 * the item's value into the editor when editing starts and, for duration and date, back into the
 * item when it ends, while OnNewText stores a trimmed name. Every node is made through Add so that
 * its item lives in Items; Fill gives the layout that Node and Dump address by position.
 */
#pragma once
// A tiny page for the tree tests: groups with items beneath them, a name
// column (the main column), a duration column with a spin editor and a date
// column with a date picker. It follows the pages' habits: texts fetched on
// every paint, editing decided per cell, values stored when an edit ends.

#include "ui/edits/CustomStringEditLink.h"
#include "ui/edits/VirtualDTPicker.h"
#include "ui/edits/VirtualIntSpin.h"
#include "ui/edits/qsSpinEdit.h"
#include "ui/tree/TreeClick.h"
#include "ui/tree/VirtualTree.h"

#include <QDateTimeEdit>
#include <QPixmap>
#include <QLineEdit>

#include <memory>
#include <vector>

struct TItem : TObject {
    QString Name;
    // Starts at 1, the spin editor's minimum.
    int Value = 1;
    // Inside the picker's range, which is the year 2000.
    QDate Date{2000, 1, 1};
};

class TTestPage {
public:
    TVirtualTree Tree;
    // Owns every item; nodes only point at them, so items must stay here while the tree holds the
    // nodes.
    std::vector<std::unique_ptr<TItem>> Items;
    int Edited = 0;
    QStringList NewTexts;
    // Each node and column the tree asked about before editing, in order.
    QList<std::pair<TVirtualNode *, int>> EditingAsked;
    // Blank 16×16 icon, shown only for level-0 rows in the name column.
    QIcon GroupIcon{QPixmap(16, 16)};

    TTestPage()
    {
        Tree.SetColumns({{"Имя", 200, Qt::AlignLeft},
                         {"Длит.", 80, Qt::AlignRight},
                         {"Дата", 120, Qt::AlignLeft}},
                        0);
        Tree.resize(500, 300);
        Tree.OnGetText = [this](TVirtualNode *Node, int Column) { return Text(Node, Column); };
        Tree.OnGetImage = [this](TVirtualNode *Node, int Column) {
            return Column == 0 && Tree.GetNodeLevel(Node) == 0 ? GroupIcon : QIcon();
        };
        Tree.OnEditing = [this](TVirtualNode *Node, int Column) {
            EditingAsked.append({Node, Column});
            // Group names and every cell of an item are editable; a group's duration and date
            // cells are not.
            return Column == 0 || Tree.GetNodeLevel(Node) == 1;
        };
        Tree.OnCreateEditor = [this](TVirtualNode *Node, int Column) {
            return CreateEditor(Node, Column);
        };
        // A blank or all-space text is recorded but leaves the name as it was; otherwise the
        // trimmed text becomes the name.
        Tree.OnNewText = [this](TVirtualNode *Node, int, const QString &Text) {
            NewTexts.append(Text);
            if (!Text.trimmed().isEmpty())
                Item(Node)->Name = Text.trimmed();
        };
        Tree.OnEdited = [this](TVirtualNode *, int) { ++Edited; };
        Tree.OnClick = [](TVirtualTree *Sender) { EditFocusedCellAt(Sender, Sender->ClickPos()); };
    }

    // A null node gives a null item.
    static TItem *Item(TVirtualNode *Node) { return Node ? Node->DataAs<TItem>() : nullptr; }

    TVirtualNode *Add(TVirtualNode *Parent, const QString &Name, int Value = 1)
    {
        Items.push_back(std::make_unique<TItem>());
        Items.back()->Name = Name;
        Items.back()->Value = Value;
        TVirtualNode *Node = Tree.AddChild(Parent, Items.back().get());
        // Expanding the parent makes the new child a visible row.
        if (Parent)
            Tree.Expand(Parent);
        return Node;
    }

    // Two groups: "A" with a1..a3 and "B" with b1, b2.
    void Fill()
    {
        TVirtualNode *A = Add(nullptr, "A");
        Add(A, "a1", 3);
        Add(A, "a2", 5);
        Add(A, "a3", 7);
        TVirtualNode *B = Add(nullptr, "B");
        Add(B, "b1", 2);
        Add(B, "b2", 4);
    }

    TVirtualNode *Node(int Top, int Sub = -1)
    {
        // Top indexes the top-level rows, Sub that row's children; a negative Sub returns the
        // group itself.
        TVirtualNode *N = Tree.Child(nullptr, Top);
        return Sub < 0 ? N : Tree.Child(N, Sub);
    }

    // Rows in order, "A(a1,a2) B(b1)".
    QString Dump(TVirtualNode *Parent = nullptr)
    {
        QStringList Parts;
        for (int i = 0; i < Tree.ChildCount(Parent); ++i) {
            TVirtualNode *N = Tree.Child(Parent, i);
            QString Part = Item(N)->Name;
            // Children are dumped recursively with their spaces turned into commas, so Fill's tree
            // gives "A(a1,a2,a3) B(b1,b2)".
            if (Tree.ChildCount(N) > 0)
                Part += "(" + Dump(N).replace(' ', ',') + ")";
            Parts.append(Part);
        }
        return Parts.join(' ');
    }

    QString Text(TVirtualNode *Node, int Column)
    {
        TItem *I = Item(Node);
        switch (Column) {
        case 0:
            // A group shows its child count: after Fill, group A reads "A (3)".
            return Tree.GetNodeLevel(Node) == 0
                       ? QStringLiteral("%1 (%2)").arg(I->Name).arg(Tree.ChildCount(Node))
                       : I->Name;
        case 1:
            // Item a2 reads "5 с"; groups leave the column blank.
            return Tree.GetNodeLevel(Node) == 0 ? QString() : QStringLiteral("%1 с").arg(I->Value);
        default:
            if (Tree.GetNodeLevel(Node) == 0)
                return QString();
            // Formatted with the Russian locale whatever the application's locale is, as day and
            // month name.
            return QLocale(QLocale::Russian).toString(I->Date, "dd MMMM");
        }
    }

    // A fresh link is made for each edit; the name link has no end-edit hook, since the name is
    // stored through OnNewText.
    std::unique_ptr<IVTEditLink> CreateEditor(TVirtualNode *, int Column)
    {
        if (Column == 0) {
            auto Link = std::make_unique<TCustomStringEditLink>();
            Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
                static_cast<QLineEdit *>(Control)->setText(Item(N)->Name);
            };
            return Link;
        }
        if (Column == 1) {
            auto Link = std::make_unique<TVirtualIntSpin>();
            Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
                auto *Spin = static_cast<TqsSpinEdit *>(Control);
                Spin->SetMin(1);
                Spin->SetMax(15);
                Spin->SetSuffix(QStringLiteral(" с"));
                Spin->SetPosition(Item(N)->Value);
            };
            Link->OnEndEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
                // The spin's position becomes the item's duration when the edit ends.
                Item(N)->Value = static_cast<TqsSpinEdit *>(Control)->Position();
            };
            return Link;
        }
        // Any column other than 0 and 1 gets the date picker.
        auto Link = std::make_unique<TVirtualDTPicker>();
        Link->OnPrepareEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
            auto *Picker = static_cast<QDateTimeEdit *>(Control);
            Picker->setDisplayFormat("dd MMMM");
            // Dates are kept within 2000, and only day and month are shown, matching the column's
            // text.
            Picker->setDateRange(QDate(2000, 1, 1), QDate(2000, 12, 31));
            Picker->setDate(Item(N)->Date);
        };
        Link->OnEndEdit = [](QWidget *Control, TVirtualTree *, TVirtualNode *N, int) {
            Item(N)->Date = static_cast<QDateTimeEdit *>(Control)->date();
        };
        return Link;
    }
};
