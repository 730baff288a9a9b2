#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kelto {

// One usage window of a provider: how much of an allowance is used and when
// it starts afresh.
struct UsageWindow {
    // Unique within its card: the window's length in minutes for the agents'
    // own windows, the position in a usage document ("0", "1", …) otherwise.
    QString id;
    QString label;
    std::optional<double> fraction;  // used share, 0 to 1
    QString headline;                // the percentage text or "voll"
    std::optional<QDateTime> resets; // absent when unknown or already passed
    bool blocked = false;            // used up

    bool operator==(const UsageWindow&) const = default;
};

}  // namespace kelto
