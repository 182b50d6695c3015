/*
 * Creates each page's tree as a TVirtualTree under Parent.
 */
#include "ui/PageView.h"

#include "ui/tree/VirtualTree.h"

TVirtualTree *CreatePageView(QWidget *Parent)
{
    return new TVirtualTree(Parent);
}
