#pragma once
// The one place that creates the tree view of a page, so that all four pages
// get the same kind of view.

class QWidget;
class TVirtualTree;

TVirtualTree *CreatePageView(QWidget *Parent);
