/*
 * Judges from a provider's usage windows whether it is exhausted and until when, and selects the
 * windows and headline to show. availability() rests on isUsedUp() for each window and on the
 * card's own blocked flag. The functions keep no state, and the caller supplies the time.
 */
#include "model/usage/AgentAllowance.h"

#include <QStringList>

namespace kelto::AgentAllowance {

bool isUsedUp(const UsageWindow& window) {
    // A window without a known fraction counts as used up only when it is blocked.
    return window.blocked || (window.fraction && *window.fraction >= 1);
}

bool looksExhausted(const ProviderStatus& status) {
    return status.blocked || std::any_of(status.windows.begin(), status.windows.end(), isUsedUp);
}

Availability availability(const ProviderStatus& status, const QDateTime& now) {
    QList<UsageWindow> usedUp;
    for (const UsageWindow& window : status.windows) {
        if (isUsedUp(window))
            usedUp.append(window);
    }
    // A card blocked with no window used up offers no reset time to go by.
    if (usedUp.isEmpty())
        return {status.blocked ? Availability::Kind::Unknown : Availability::Kind::Available, {}};
    QDateTime latest;
    for (const UsageWindow& window : usedUp) {
        // One missing reset time leaves the latest one unknown, whatever the other windows say.
        if (!window.resets)
            return {Availability::Kind::Unknown, {}};
        if (!latest.isValid() || *window.resets > latest)
            latest = *window.resets;
    }
    // Every exhausting window must have reset before the provider is usable.
    if (latest > now)
        return {Availability::Kind::Reset, latest};
    return {Availability::Kind::Refreshing, {}};
}

QList<UsageWindow> windows(const ProviderStatus& status, const std::optional<QString>& selected) {
    if (selected) {
        for (const UsageWindow& window : status.windows) {
            if (window.label == *selected)
                return {window};
        }
    }
    return status.windows;
}

QString headline(const QList<UsageWindow>& windows, const QString& fallback) {
    if (windows.isEmpty())
        return fallback;
    QStringList headlines;
    for (const UsageWindow& window : windows)
        headlines.append(window.headline);
    return headlines.join(QStringLiteral(" / "));
}

}  // namespace kelto::AgentAllowance
