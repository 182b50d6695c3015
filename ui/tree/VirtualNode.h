#pragma once
// One row of a TVirtualTree: its place in the tree and one reference to the
// model object it shows. The node never owns that object.

#include "model/Notify.h"

#include <memory>
#include <vector>

class TVirtualNode {
public:
    TVirtualNode() = default;
    TVirtualNode(const TVirtualNode &) = delete;
    TVirtualNode &operator=(const TVirtualNode &) = delete;

    // The model object shown by the row; may be none (an empty week day).
    TObject *Data = nullptr;

    template <class T>
    T *DataAs() const { return dynamic_cast<T *>(Data); }

    // The parent node; the invisible root for top-level rows, none for the root.
    TVirtualNode *Parent() const { return FParent; }
    // Position among the siblings.
    int Index() const { return FIndex; }
    int ChildCount() const { return static_cast<int>(FChildren.size()); }
    TVirtualNode *Child(int Index) const { return FChildren[Index].get(); }

private:
    friend class TVirtualTreeModel;

    TVirtualNode *FParent = nullptr;
    int FIndex = 0;
    std::vector<std::unique_ptr<TVirtualNode>> FChildren;
};
