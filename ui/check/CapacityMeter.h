#pragma once
// The status bar's capacity meter: how many bytes of the controller's image the
// export would write, «образ: 1 234 из 65 535 байт», red when over; a project
// the export would refuse shows «образ: —» with the first error as its tooltip.

#include <QLabel>

class TLiveCheck;

class TCapacityMeter : public QLabel {
    Q_OBJECT

public:
    explicit TCapacityMeter(const TLiveCheck &Check, QWidget *Parent = nullptr);

private:
    void Follow();

    const TLiveCheck &FCheck;
};
