/*
 * Chooses what the agent readings show from a list of provider cards. restingRings() filters the
 * cards for the ring views, and primaryStatus() falls back on its first entry when the primary
 * provider has no share to show. For one card, fraction() reads the share of a chosen window, and
 * bindingWindow() finds the window with the highest share. All of them work on their arguments
 * alone and keep no state.
 */
#include "model/notchview/AgentSlotSelection.h"

#include "core/Localization.h"

namespace kelto::AgentSlotSelection {

std::optional<QString> windowLabel(AgentWindowPreference preference) {
    switch (preference) {
    case AgentWindowPreference::Urgent: return std::nullopt;
    case AgentWindowPreference::FiveHours: return QStringLiteral("5 h");
    case AgentWindowPreference::Week: return L("Woche");
    }
    return std::nullopt;
}

QList<ProviderStatus> restingRings(const QList<ProviderStatus>& providers) {
    QList<ProviderStatus> rings;
    for (const ProviderStatus& status : providers) {
        // Counts the cards kept, not those looked at, so skipped cards do not use up a place.
        if (rings.size() == kMostReadings)
            break;
        const std::optional<ProviderKind> kind = ProviderKind::fromRaw(status.id);
        if (kind && kind->hasAllowance())
            rings << status;
    }
    return rings;
}

std::optional<ProviderStatus> primaryStatus(const QList<ProviderStatus>& providers, const ProviderKind& primary) {
    for (const ProviderStatus& status : providers)
        if (status.id == primary.rawValue() && status.fraction)
            return status;
    // The rings are not tested for a share, so the card returned from here may have none.
    const QList<ProviderStatus> rings = restingRings(providers);
    if (rings.isEmpty())
        return std::nullopt;
    return rings.first();
}

std::optional<double> fraction(const ProviderStatus& status, const std::optional<QString>& label) {
    if (label)
        for (const UsageWindow& window : status.windows)
            if (window.label == *label)
                return window.fraction;
    return status.fraction;
}

std::optional<double> fraction(const ProviderStatus& status, AgentWindowPreference preference) {
    return fraction(status, windowLabel(preference));
}

std::optional<UsageWindow> bindingWindow(const ProviderStatus& status) {
    std::optional<UsageWindow> binding;
    double bindingShare = 0;
    for (const UsageWindow& window : status.windows) {
        // -1 lies below any real share, so a window without one binds only when no other has a
        // share. Shares of 0.4, none and 0.4 make the third window bind.
        const double share = window.fraction.value_or(-1);
        // `>=` lets the later of two equal windows bind.
        if (!binding || share >= bindingShare) {
            binding = window;
            bindingShare = share;
        }
    }
    return binding;
}

std::optional<QString> resetText(const QDateTime& resets, const QDateTime& now) {
    if (!resets.isValid() || resets <= now)
        return std::nullopt;
    // Whole division drops the rest: 30 seconds give 0 minutes, and 119 minutes later read as "1
    // h".
    const qint64 minutes = now.secsTo(resets) / 60;
    if (minutes <= 59)
        return L("%lld min", minutes);
    // Hours run on to 47 h 59 min, so days begin at 2: 2879 minutes give "47 h", 2880 give "2 T".
    if (minutes <= 2879)
        return QString::number(minutes / 60) + QStringLiteral(" h");
    return QString::number(minutes / 1440) + QStringLiteral(" T");
}

}  // namespace kelto::AgentSlotSelection
