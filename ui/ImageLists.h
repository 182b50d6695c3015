#pragma once
// The main window's pictures: fixed-size image lists filled by name from the
// program's icon resources (":/icons/<NAME>.svg"), and the greyed copies that
// disabled actions show.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

class TImageList {
public:
    explicit TImageList(int Size = 16);

    int Size() const { return FSize; }
    int Count() const { return static_cast<int>(FImages.size()); }
    // The picture at the list's size; a null pixmap for an index outside the list.
    QPixmap Pixmap(int Index) const;
    // The picture for widgets, also sharp on a high-density screen; null outside the list.
    QIcon Icon(int Index) const;
    // Adds picture Index to Icon as its form for Mode (nothing outside the list).
    void AddToIcon(QIcon &Icon, int Index, QIcon::Mode Mode) const;
    // Picture Index, the same whether its row is selected or not; made once, as
    // the rows of a tree ask for it on every repaint.
    QIcon SteadyIcon(int Index) const;

    // Loads Prefix+"0", Prefix+"1", ... until a name is missing and returns how many
    // came; throws when not even Prefix+"0" exists.
    int AddNumbered(const QString &Prefix);
    // Loads one picture; throws when it is missing.
    void AddNamed(const QString &Name);
    // A copy of the list with every picture in its greyed form.
    TImageList Greyed() const;

private:
    // The picture at 1x and 2x the list's size.
    struct TImage {
        QImage Normal;
        QImage Double;
    };

    int FSize;
    QList<TImage> FImages;
    mutable QList<QIcon> FSteady; // by index, made on first use
};

// Every image list of the main window.
struct TImageLists {
    TImageList TBImages{24};
    TImageList TBImagesDisabled{24};
    TImageList TabImages{16};
    TImageList ProjectImages{16};
    TImageList PhaseImages{16};
    TImageList CycleImages{16};
    TImageList DayPlanImages{16};
    TImageList WeekPlanImages{16};
    TImageList DWImages{16};
    TImageList LockImage{16};
    TImageList DownArrowImage{16};
    TImageList FindingImages{16}; // by TSeverity: error, warning

    // Fills the lists in the order above; a missing picture throws and leaves the
    // lists after it empty.
    void Load();
    // Tool-bar picture Index with its greyed copy as the disabled form, for an action
    // or a button; a null icon for -1 or any index outside the list.
    QIcon ActionIcon(int Index) const;
};

// One resource picture at the usual icon sizes (the application's "MAINICON");
// throws when it is missing.
QIcon LoadProgramIcon(const QString &Name);

// Registers the compiled-in pictures; the loaders above call it themselves.
void InitIconResources();
