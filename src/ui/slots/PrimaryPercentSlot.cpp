/*
 * Draws the primary agent's used share as a percentage in the provider's colour. text() decides
 * whether there is anything to show, and both sizeHint() and paintEvent() go by it, so an empty
 * text takes no room and paints nothing. Nothing is cached: status and preference are read again
 * on each call.
 */
#include "ui/slots/PrimaryPercentSlot.h"

#include "model/notchview/AgentSlotSelection.h"
#include "model/usage/ProviderColor.h"
#include "model/usage/ProviderUsageReader.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

constexpr qreal kPrimaryPercentStaleOpacity = 0.5;
constexpr qreal kPrimaryPercentMinimumScale = 0.6;

}  // namespace

PrimaryPercentSlot::PrimaryPercentSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                                       QWidget* parent)
    : AgentSlotView(notch, defaults, style, parent) {}

// Empty without a primary status, and also when its share is missing or not finite. The share is a
// fraction, so 0.42 is passed on as 42.
QString PrimaryPercentSlot::text() const {
    const std::optional<ProviderStatus> primary = primaryStatus();
    if (!primary)
        return {};
    const std::optional<double> share = AgentSlotSelection::fraction(*primary, preference());
    if (!share || !std::isfinite(*share))
        return {};
    return ProviderUsageReader::percentText(*share * 100);
}

QColor PrimaryPercentSlot::color() const {
    const std::optional<ProviderStatus> primary = primaryStatus();
    if (!primary)
        return {};
    // Staleness halves whatever alpha the provider's colour has, so 1.0 becomes 0.5.
    QColor tint = providerColor(primary->id);
    if (primary->stale)
        tint.setAlphaF(tint.alphaF() * kPrimaryPercentStaleOpacity);
    return tint;
}

TextStyle PrimaryPercentSlot::textStyle() const {
    // Alone on its side it keeps its whole width; elsewhere it may shrink.
    const qreal scale = style().roomy ? 1.0 : kPrimaryPercentMinimumScale;
    return TextStyle(style().base, QFont::DemiBold).withMonospacedDigits().withMinimumScale(scale);
}

QSize PrimaryPercentSlot::sizeHint() const {
    const QString shown = text();
    if (shown.isEmpty())
        return QSize(0, 0);
    // The same style measures here and draws in paintEvent(); separate styles could let the hint
    // and the drawn text drift apart.
    const TextStyle style = textStyle();
    return wholeSize(QSizeF(style.lineWidth(shown, *this), style.lineHeight(*this)));
}

void PrimaryPercentSlot::paintEvent(QPaintEvent*) {
    const QString shown = text();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    textStyle().drawLine(painter, rect(), shown, color());
}

}  // namespace kelto
