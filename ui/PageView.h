#pragma once
// The one place that creates the tree of a page, so that all four pages get
// the same kind of tree.

class TVirtualTree;
class QWidget;

TVirtualTree *CreatePageView(QWidget *Parent);
