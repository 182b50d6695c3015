#pragma once
// The one place that creates the tree of a page, so that all four pages get
// the same kind of tree.

class QWidget;
class TVirtualTree;

TVirtualTree *CreatePageView(QWidget *Parent);
