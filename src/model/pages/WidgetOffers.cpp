/*
 * Decides by widget kind which sizes may be used and which one applies when none is chosen. The
 * lists and the defaults belong together: a default must stay in its kind's list, also when the
 * agent count changes.
 */
#include "model/pages/WidgetOffers.h"

namespace kelto {

QList<WidgetSize> WidgetOffers::sizes(NotchWidget widget) const {
    using enum WidgetSize;
    switch (widget) {
    case NotchWidget::Agents:
        // Only a count of exactly 1 narrows the choice; 0 offers all sizes, just as 2 does.
        if (showsOneAgent())
            return {Icon, HalfSmall, TallHalf};
        return allCases<WidgetSize>();
    case NotchWidget::Shelf:
    case NotchWidget::Clipboard:
    case NotchWidget::Chat: return {WideLarge};
    // The order matters to callers: the filling search reads a list backwards to try large sizes
    // first, and footprintSize takes the first match.
    case NotchWidget::Weather: return {Icon, HalfSmall, TallHalf, Small, LargeMedium, WideLarge};
    case NotchWidget::HighAlert: return {Icon, HalfSmall, TallHalf, Small};
    case NotchWidget::Notes: return {Small, Large, LargeMedium, WideLarge};
    case NotchWidget::System: return {Icon, HalfSmall, TallHalf, Large, LargeMedium, WideLarge};
    case NotchWidget::Controls: return {Large, LargeMedium, WideLarge};
    case NotchWidget::Timer:
    case NotchWidget::Music:
    case NotchWidget::Calendar:
    case NotchWidget::Sessions:
    case NotchWidget::Reminders:
    case NotchWidget::Battery:
    case NotchWidget::Notifications: return allCases<WidgetSize>();
    }
    return allCases<WidgetSize>();
}

bool WidgetOffers::includes(NotchWidget widget, WidgetSize size) const { return sizes(widget).contains(size); }

WidgetSize WidgetOffers::defaultSize(NotchWidget widget) const {
    switch (widget) {
    case NotchWidget::Agents: return showsOneAgent() ? WidgetSize::HalfSmall : WidgetSize::Large;
    case NotchWidget::Shelf:
    case NotchWidget::Clipboard:
    case NotchWidget::Chat:
    case NotchWidget::Controls: return WidgetSize::WideLarge;
    case NotchWidget::Weather: return WidgetSize::Small;
    case NotchWidget::HighAlert: return WidgetSize::Icon;
    default: return WidgetSize::Large;
    }
}

// A size the kind does not offer is replaced, not rounded to a near one: Weather asked for Large
// gets Small.
WidgetSize WidgetOffers::fitting(NotchWidget widget, std::optional<WidgetSize> size) const {
    if (size && includes(widget, *size))
        return *size;
    return defaultSize(widget);
}

}  // namespace kelto
