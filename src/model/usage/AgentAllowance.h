#pragma once

#include "model/usage/ProviderStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// When an exhausted provider can be used again, and which of its usage
// windows to show. Pure functions of a provider card and a time.
namespace AgentAllowance {

struct Availability {
    enum class Kind {
        Reset,       // exhausted until `at`, which lies after the time asked about
        Available,   // nothing is used up
        Unknown,     // exhausted, and no time of release is known
        Refreshing,  // every exhausting window has reset; new usage is on its way
    };
    Kind kind = Kind::Available;
    QDateTime at;  // only for Reset

    bool operator==(const Availability&) const = default;
};

// From this used share on an allowance shows as a warning: it is close to
// its limit.
inline constexpr double kWarningShare = 0.85;

// Used up: blocked, or the whole allowance taken.
bool isUsedUp(const UsageWindow& window);
// Whether the card shows anything used up.
bool looksExhausted(const ProviderStatus& status);

Availability availability(const ProviderStatus& status, const QDateTime& now);
// The first window labelled `selected`, alone; otherwise every window.
QList<UsageWindow> windows(const ProviderStatus& status, const std::optional<QString>& selected);
// The windows' headlines joined by " / ", or `fallback` for none.
QString headline(const QList<UsageWindow>& windows, const QString& fallback);

}  // namespace AgentAllowance
}  // namespace kelto
