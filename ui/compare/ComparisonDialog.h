#pragma once
// What changes on the street if the open project replaces a chosen file (a
// project or an image): the effect by runs of days and, between two projects,
// the structure. The open project is taken as the editor holds it, unsaved
// edits included, and compared again whenever the document changes.

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QSplitter;
class TYearCalendarView;
class QTimer;
class TComparisonBands;
class QTreeWidget;
class QTreeWidgetItem;
class TProjectDocument;
struct TCalendarDay;
struct TEffectRun;
struct TProgramme;

class TComparisonDialog : public QDialog {
    Q_OBJECT

public:
    TComparisonDialog(TProjectDocument &Document, QWidget *Parent);
    ~TComparisonDialog() override;

    // The side the open project would replace; compares at once. Until the
    // first file there is nothing to compare: the year and the day chosen
    // show nothing, an edit compares nothing, and there is nothing to copy.
    void SetFile(TProgramme File);
    // The whole comparison as text, as the copy button puts it on the clipboard;
    // empty before a file is set.
    QString Text() const;
    QTreeWidget *List() const { return FList; }
    // Both programmes' bands of Day, one above the other.
    void ShowDay(const TCalendarDay &Day);
    TComparisonBands *Bands() const { return FBands; }
    // The year's days, those whose running differs framed.
    TYearCalendarView *Calendar() const { return FCalendar; }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void DocumentChanged();
    void Compare();
    void Fill();
    void AddRuns(QTreeWidgetItem *Parent, const std::vector<TEffectRun> &Runs, bool Leap);
    void ShowBands();
    void MarkDays();

    TProjectDocument &FDocument;
    // The two sides and their comparison (the core's types stay out of moc's way).
    struct TCompared;
    std::unique_ptr<TCompared> F;
    // The document changed while the dialog was hidden: compare when it shows.
    bool FStale = false;
    // The splitter's first sizes are set: later ones are the user's.
    bool FSplit = false;
    QSplitter *FSplitter = nullptr;
    QTimer *FCompareSoon = nullptr;
    QLabel *FHeading = nullptr;
    QLabel *FTitleLabel = nullptr;
    QLabel *FUnsaved = nullptr;
    QTreeWidget *FList = nullptr;
    QLabel *FDayLabel = nullptr;
    QPushButton *FCopy = nullptr;
    QSpinBox *FYear = nullptr;
    TYearCalendarView *FCalendar = nullptr;
    TComparisonBands *FBands = nullptr;
};
