#pragma once
// Watches an in-place editor control for the user's end of the edit: Enter
// ends it, Escape cancels it, and the focus leaving the control ends it. The
// edit links use it so that every editor ends the same way.

#include <QObject>
#include <QPointer>
#include <QWidget>

class TVirtualTree;

class TEditEndWatcher : public QObject {
    Q_OBJECT
public:
    TEditEndWatcher(TVirtualTree *Tree, QWidget *Control);

    // True when Widget is the control or lies inside it, pop-ups included.
    bool Contains(const QWidget *Widget) const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FocusChanged(QWidget *Old, QWidget *Now);

    QPointer<TVirtualTree> FTree;
    QPointer<QWidget> FControl;
};

// Before an editor hides: if it holds the keyboard focus, give the focus back
// to the tree (this also lets the control commit what was typed).
void ReturnEditorFocus(QWidget *Control, QWidget *Tree);
