#include "model/panel/NotchGeometry.h"

#include "core/Defaults.h"
#include "core/ScreenCoordinates.h"
#include "model/pages/SideWidth.h"

#include <algorithm>

namespace kelto::NotchGeometry {

namespace {

// --- Fixed measures, in points ---------------------------------------------

// A display without a measured housing still gets a band as tall as a
// typical menu bar.
constexpr qreal smallestTopBandHeight = 24;
constexpr qreal bottomAndSideBandHeight = 30;
// The closed band's wing: grows with the band's thickness, never below 14 + 16.
constexpr qreal smallestWingBase = 14;
constexpr qreal wingThicknessAllowance = 12;
constexpr qreal wingExtension = 16;
// The housing is widened a little so the band's corners clear it.
constexpr qreal housingClearance = 4;

const NotchMetrics islandMetrics{0, 34, 75, QSizeF(0, 0), true};
const NotchMetrics edgeMetricsWithoutDisplay{0, 32, 43, QSizeF(0, 0), false};

constexpr qreal edgePanelWidth = 600;
constexpr qreal edgePanelMargin = 40;
constexpr qreal sidePanelWidth = 560;
constexpr qreal sidePanelMargin = 80;
// The open card's fixed parts above and below the widget area.
constexpr qreal cardBaseHeight = 76 + 148 + 50;
// The card's side edge keeps this distance from the display's side edge at
// the left and right places.
constexpr qreal cardDisplayInset = 14;
// At the side places the card leaves this much free above and below.
constexpr qreal sideCardTopInset = 40;
constexpr qreal sideCardBottomInset = 13;
// An island keeps this distance from its edge (below the menu bar at the top).
constexpr qreal islandGap = 10;

// The extra card height each widget kind asks for when it has no stored
// size; the kinds not named here ask for the common one.
constexpr qreal commonWidgetExtraHeight = 44;
constexpr qreal oneRowWidgetExtraHeight = -26;

qreal widgetExtraHeight(NotchWidget kind, int agentCount) {
    switch (kind) {
    case NotchWidget::Shelf: return 118;
    case NotchWidget::Clipboard: return 140;
    case NotchWidget::Chat: return 130;
    case NotchWidget::HighAlert: return oneRowWidgetExtraHeight;
    // A single provider's agents widget is one row.
    case NotchWidget::Agents: return agentCount == 1 ? oneRowWidgetExtraHeight : commonWidgetExtraHeight;
    default: return commonWidgetExtraHeight;
    }
}

// --- Rectangle edges in y-up coordinates ------------------------------------

qreal minX(const QRectF& rect) { return rect.x(); }
qreal maxX(const QRectF& rect) { return rect.x() + rect.width(); }
qreal midX(const QRectF& rect) { return rect.x() + rect.width() * 0.5; }
qreal minY(const QRectF& rect) { return rect.y(); }
qreal maxY(const QRectF& rect) { return rect.y() + rect.height(); }
qreal midY(const QRectF& rect) { return rect.y() + rect.height() * 0.5; }

// --- The display as the geometry sees it ------------------------------------

struct DisplayFacts {
    QRectF frame;
    QRectF visibleFrame;
    qreal topInset = 0;
    qreal menuBarHeight = 0;
};

DisplayFacts factsOf(const NotchDisplay* display) {
    if (!display)
        return {};
    return {display->frame, display->visibleFrame, display->safeAreaTopInset,
            maxY(display->frame) - maxY(display->visibleFrame)};
}

bool hasHousingAreas(const NotchDisplay& display) {
    return display.auxiliaryTopLeftArea.has_value() && display.auxiliaryTopRightArea.has_value();
}

bool floats(const DisplayFacts& facts, NotchPresentation presentation) {
    return presentation == NotchPresentation::Island
        || (presentation == NotchPresentation::Automatic && facts.topInset <= 0);
}

// Where a top or bottom placement sits along its edge.
enum class Along { Start, Middle, End };

Along alongEdge(NotchPlacement placement) {
    switch (placement) {
    case NotchPlacement::Left:
    case NotchPlacement::BottomLeft:
    case NotchPlacement::SideLeft: return Along::Start;
    case NotchPlacement::Center:
    case NotchPlacement::Bottom: return Along::Middle;
    case NotchPlacement::Right:
    case NotchPlacement::BottomRight:
    case NotchPlacement::SideRight: return Along::End;
    }
    return Along::Middle;
}

// An island floats clear of its edge: at the top below the menu bar or the
// housing, whichever reaches lower.
QRectF movedOffEdge(const QRectF& rect, NotchPlacement placement, const DisplayFacts& facts) {
    switch (group(placement)) {
    case NotchPlacementGroup::Top:
        return rect.translated(0, -(std::max(facts.topInset, facts.menuBarHeight) + islandGap));
    case NotchPlacementGroup::Bottom: return rect.translated(0, islandGap);
    case NotchPlacementGroup::Side:
        return rect.translated(placement == NotchPlacement::SideLeft ? islandGap : -islandGap, 0);
    }
    return rect;
}

qreal edgePanelX(const QRectF& frame, NotchPlacement placement) {
    switch (alongEdge(placement)) {
    case Along::Start: return minX(frame) + cardDisplayInset - edgePanelMargin;
    case Along::Middle: return minX(frame) + (frame.width() - edgePanelWidth) * 0.5;
    case Along::End: return minX(frame) + frame.width() - edgePanelWidth - cardDisplayInset + edgePanelMargin;
    }
    return minX(frame);
}

QRectF unfloatedPanelFrame(const DisplayFacts& facts, NotchPlacement placement) {
    // A single provider's shorter agents widget is never the tallest, so the
    // panel does not depend on the number of providers.
    const QSizeF size = panelSize(edge(placement), allCases<NotchWidget>(), 0);
    const qreal width = size.width();
    const qreal height = size.height();
    switch (group(placement)) {
    case NotchPlacementGroup::Top:
        return {edgePanelX(facts.frame, placement), maxY(facts.frame) - height, width, height};
    case NotchPlacementGroup::Bottom:
        return {edgePanelX(facts.frame, placement), minY(facts.visibleFrame), width, height};
    case NotchPlacementGroup::Side: {
        const qreal x = placement == NotchPlacement::SideLeft ? minX(facts.visibleFrame)
                                                              : maxX(facts.visibleFrame) - width;
        return {x, midY(facts.frame) - height * 0.5, width, height};
    }
    }
    return {};
}

// The band's x at a top or bottom place. In the middle it is centred on the
// display; at the left and right places it is centred in the panel window,
// where the view draws it, rather than reaching past the display's side edge.
qreal bandX(const DisplayFacts& facts, NotchPlacement placement, qreal length) {
    if (alongEdge(placement) == Along::Middle)
        return minX(facts.frame) + (facts.frame.width() - length) * 0.5;
    return midX(unfloatedPanelFrame(facts, placement)) - length * 0.5;
}

QRectF unfloatedRestingFrame(const DisplayFacts& facts, NotchPlacement placement, qreal length, qreal thickness) {
    switch (group(placement)) {
    case NotchPlacementGroup::Top:
        return {bandX(facts, placement, length), maxY(facts.frame) - thickness, length, thickness};
    case NotchPlacementGroup::Bottom:
        return {bandX(facts, placement, length), minY(facts.visibleFrame), length, thickness};
    case NotchPlacementGroup::Side: {
        const qreal x = placement == NotchPlacement::SideLeft ? minX(facts.visibleFrame)
                                                              : maxX(facts.visibleFrame) - thickness;
        return {x, midY(facts.frame) - length * 0.5, thickness, length};
    }
    }
    return {};
}

QRectF triggerWithinBand(const QRectF& band, NotchPlacement placement, NotchTrigger trigger) {
    switch (group(placement)) {
    case NotchPlacementGroup::Top:
    case NotchPlacementGroup::Bottom: {
        const qreal width = band.width() * trigger.span;
        const qreal height = band.height() * trigger.depth;
        const qreal y = group(placement) == NotchPlacementGroup::Top ? maxY(band) - height : minY(band);
        return {midX(band) - width * 0.5, y, width, height};
    }
    case NotchPlacementGroup::Side: {
        const qreal width = band.width() * trigger.depth;
        const qreal height = band.height() * trigger.span;
        const qreal x = placement == NotchPlacement::SideLeft ? minX(band) : maxX(band) - width;
        return {x, midY(band) - height * 0.5, width, height};
    }
    }
    return band;
}

}  // namespace

const NotchDisplay* screen(const QList<NotchDisplay>& displays, std::optional<quint32> id) {
    if (id) {
        for (const NotchDisplay& display : displays)
            if (display.id == id)
                return &display;
    }
    return displays.isEmpty() ? nullptr : &displays.first();
}

NotchMetrics metrics(const NotchDisplay* display, NotchPlacement placement, NotchPresentation presentation,
                     const Defaults& defaults) {
    if (!display && presentation == NotchPresentation::Notch)
        return edgeMetricsWithoutDisplay;
    const DisplayFacts facts = factsOf(display);
    if (floats(facts, presentation))
        return islandMetrics;

    NotchMetrics result;
    result.height = group(placement) == NotchPlacementGroup::Top
        ? std::max(smallestTopBandHeight, facts.menuBarHeight)
        : bottomAndSideBandHeight;
    if (placement == NotchPlacement::Center && facts.topInset > 0 && hasHousingAreas(*display)) {
        const qreal housingWidth = facts.frame.width() - display->auxiliaryTopLeftArea->width()
            - display->auxiliaryTopRightArea->width();
        result.notch = QSizeF(housingWidth, facts.topInset);
        result.hole = housingWidth + housingClearance;
        result.height = std::max(facts.topInset, facts.menuBarHeight);
    }
    result.chin = (std::max(smallestWingBase, result.height - wingThicknessAllowance) + wingExtension)
        * factor(currentSideWidth(defaults));
    return result;
}

QSizeF restingSize(const NotchMetrics& metrics, NotchEdge edge) {
    const qreal length = metrics.hole + 2 * metrics.chin;
    return isVertical(edge) ? QSizeF(metrics.height, length) : QSizeF(length, metrics.height);
}

QSizeF panelSize(NotchEdge edge, const QList<NotchWidget>& kinds, int agentCount) {
    const bool side = isVertical(edge);
    qreal tallest = commonWidgetExtraHeight;
    for (const NotchWidget kind : kinds)
        tallest = std::max(tallest, widgetExtraHeight(kind, agentCount));
    const qreal margin = side ? sidePanelMargin : edgePanelMargin;
    return {side ? sidePanelWidth : edgePanelWidth, tallest + cardBaseHeight + margin};
}

QRectF panelFrame(const NotchDisplay* display, NotchPlacement placement, NotchPresentation presentation) {
    const DisplayFacts facts = factsOf(display);
    const QRectF frame = unfloatedPanelFrame(facts, placement);
    return floats(facts, presentation) ? movedOffEdge(frame, placement, facts) : frame;
}

QRectF cardFrame(const NotchDisplay* display, NotchPlacement placement, const Defaults& defaults) {
    const QRectF panel = panelFrame(display, placement, currentNotchPresentation(defaults));
    if (group(placement) == NotchPlacementGroup::Side)
        return {minX(panel), minY(panel) + sideCardBottomInset, panel.width(),
                panel.height() - sideCardBottomInset - sideCardTopInset};
    return panel.adjusted(edgePanelMargin, 0, -edgePanelMargin, 0);
}

bool hasHousing(const NotchDisplay& display) { return display.safeAreaTopInset > 0 && hasHousingAreas(display); }

std::optional<QRectF> hardwareNotchRect(const NotchDisplay* display, NotchPlacement placement,
                                        const Defaults& defaults) {
    if (!display || placement != NotchPlacement::Center)
        return std::nullopt;
    if (currentNotchPresentation(defaults) == NotchPresentation::Island)
        return std::nullopt;
    if (!hasHousing(*display))
        return std::nullopt;
    const qreal left = maxX(*display->auxiliaryTopLeftArea);
    const qreal right = minX(*display->auxiliaryTopRightArea);
    const qreal inset = display->safeAreaTopInset;
    return QRectF(left, maxY(display->frame) - inset, right - left, inset);
}

QRectF restingFrame(const NotchDisplay* display, NotchPlacement placement, const Defaults& defaults) {
    const NotchMetrics measured = metrics(display, placement, currentNotchPresentation(defaults), defaults);
    const DisplayFacts facts = factsOf(display);
    const QRectF frame =
        unfloatedRestingFrame(facts, placement, measured.hole + 2 * measured.chin, measured.height);
    return measured.floating ? movedOffEdge(frame, placement, facts) : frame;
}

QRectF triggerScreenRect(const NotchDisplay* display, NotchPlacement placement, NotchTrigger trigger,
                         const Defaults& defaults) {
    const QRectF band = restingFrame(display, placement, defaults);
    // Over a housing the whole band at the housing's height opens the notch:
    // the housing is where people aim.
    if (const std::optional<QRectF> housing = hardwareNotchRect(display, placement, defaults))
        return {minX(band), minY(*housing), band.width(), housing->height()};
    return triggerWithinBand(band, placement, trigger);
}

QRectF shapeFrame(QSizeF size, const NotchDisplay* display, NotchPlacement placement, const Defaults& defaults) {
    const QRectF panel = panelFrame(display, placement, currentNotchPresentation(defaults));
    const qreal width = size.width();
    const qreal height = size.height();
    switch (group(placement)) {
    case NotchPlacementGroup::Top: return {midX(panel) - width * 0.5, maxY(panel) - height, width, height};
    case NotchPlacementGroup::Bottom: return {midX(panel) - width * 0.5, minY(panel), width, height};
    case NotchPlacementGroup::Side: {
        const qreal x = placement == NotchPlacement::SideLeft ? minX(panel) : maxX(panel) - width;
        return {x, midY(panel) - height * 0.5, width, height};
    }
    }
    return {};
}

bool containsClosed(const QRectF& rect, QPointF p) {
    return rect.x() <= p.x() && p.x() <= rect.x() + rect.width() && rect.y() <= p.y() &&
           p.y() <= rect.y() + rect.height();
}

QRectF toScreenCoordinates(const QRectF& rect, const QRectF& primaryScreenGeometry) {
    return ScreenCoordinates::toQt(rect, primaryScreenGeometry);
}

}  // namespace kelto::NotchGeometry
