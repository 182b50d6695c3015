#pragma once
// One day of both programmes as 24-hour bands, the file's above the open
// project's, the windows in which they differ outlined on both. A cycle
// has one colour in both bands: equal phases, durations and offset, one colour.

#include <QWidget>

#include <utility>
#include <vector>

class TBarLayout;
struct TBar;
struct TCalendarDay;
struct TEffectWindow;
struct TSchedule;

class TComparisonBands : public QWidget {
    Q_OBJECT

public:
    explicit TComparisonBands(QWidget *Parent = nullptr);
    ~TComparisonBands() override;

    // Day as A and B run it; Windows, where they differ, are marked.
    void ShowDay(const TSchedule &A, const TSchedule &B, const TCalendarDay &Day,
                 const std::vector<TEffectWindow> &Windows, const QString &TitleA,
                 const QString &TitleB);
    void Clear();
    const std::vector<TBar> &Bars() const { return FBars; }
    // The windows outlined: minutes from, to.
    const std::vector<std::pair<int, int>> &Differing() const { return FDiffering; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    TBarLayout Layout() const;
    std::vector<TBar> FBars;
    std::vector<std::pair<int, int>> FDiffering;
};
