#pragma once
// What the main window needs of every page: its tree, a batch update that
// holds repaints while rows come and go, and emptying the page.

class TObject;
class TVirtualTree;

class TPage {
public:
    explicit TPage(TVirtualTree *AView) : FView(AView) {}
    virtual ~TPage() = default;
    TPage(const TPage &) = delete;
    TPage &operator=(const TPage &) = delete;

    TVirtualTree *View() const { return FView; }

    // Nested calls are counted; repainting resumes with the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // Removes every row; the model objects stay untouched.
    virtual void Clear();

    int NodeCount() const;

protected:
    // The model object of top-level row Index.
    TObject *NodeData(int Index) const;

private:
    TVirtualTree *FView;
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
