#pragma once
// «Свойства проекта»: what the project says about itself (intersection,
// controller, organisation, author, revision, notes), for the timing sheet's
// cover and the companion's check. Edits a copy; the window applies it.

#include "model/ProjectIdentity.h"

#include <QDialog>

#include <vector>

class QWidget;

class TProjectPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    TProjectPropertiesDialog(const TProjectIdentity &Identity, QWidget *Parent = nullptr);

    // The fields as the dialog holds them now.
    TProjectIdentity Identity() const;

private:
    // One editor per field of IdentityFields, in that order.
    std::vector<QWidget *> FEditors;
};
