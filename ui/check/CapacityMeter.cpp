/*
 * Rewrites the label's text, colour and tooltip from the live check's latest result each time the
 * check emits checked. It also runs once on construction, so the meter starts current.
 */
#include "ui/check/CapacityMeter.h"

#include "files/CheckMessages.h"
#include "files/ImageLimits.h"
#include "translations/QtLanguage.h"
#include "ui/check/LiveCheck.h"

#include <QPalette>

#include <algorithm>

namespace {

QString Grouped(long Value)
{
    return QString::fromStdString(GroupedNumber(Value));
}

} // namespace

TCapacityMeter::TCapacityMeter(const TLiveCheck &Check, QWidget *Parent)
    : QLabel(Parent), FCheck(Check)
{
    setObjectName(QStringLiteral("lblCapacity"));
    connect(&FCheck, &TLiveCheck::checked, this, &TCapacityMeter::Follow);
    Follow();
}

void TCapacityMeter::Follow()
{
    const TCheckResult &Result = FCheck.Result();
    const long Bytes = Result.Capacity.Bytes;
    // Only Error-severity findings count here; warnings never blank the size.
    const auto FirstError =
        std::find_if(Result.Findings.begin(), Result.Findings.end(),
                     [](const TFinding &Finding) { return Finding.Severity == TSeverity::Error; });
    // Strict comparison: a size equal to MaxImageSize still counts as fitting.
    const bool Over = Bytes > MaxImageSize;
    // Over the limit the size itself is the news; other faults leave no image to measure.
    if (FirstError != Result.Findings.end() && !Over)
        setText(tr("образ: —"));
    else
        setText(tr("образ: %1 из %2 байт").arg(Grouped(Bytes), Grouped(MaxImageSize)));
    QPalette Colours;
    if (Over) {
        Colours = palette();
        Colours.setColor(QPalette::WindowText, QColor(0xD3, 0x2F, 0x2F));
    }
    // An empty palette follows the status bar's again.
    setPalette(Colours);
    // The tooltip names the first error even when the size is shown because the image is over the
    // limit.
    setToolTip(FirstError != Result.Findings.end()
                   ? CoreText(FirstError->Text())
                   : tr("Размер прошивки, как её запишет экспорт"));
}
