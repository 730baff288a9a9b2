#pragma once

#include "model/batteries/CompanionBatteryReading.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace kelto {

// A versioned list of companion readings: the form in which they arrive
// from the phone and in which the bridge keeps them. One JSON object
// {"version": 1, "readings": [{"id", "name", "kind", "percent", "charging",
// "observedAt"}, …]}, times in seconds since 2001-01-01 UTC.
struct BatteryMessage {
    qint64 version = 1;
    QList<CompanionBatteryReading> readings{};

    static constexpr qsizetype maxBytes = 8'192;
    static constexpr qsizetype maxReadings = 8;

    bool operator==(const BatteryMessage&) const = default;

    QByteArray encode() const;
    // The message, only when the whole document passes: at most 8,192 bytes,
    // every key present with its type, version 1, one to eight readings with
    // distinct ids, each valid and current at `now`. One bad reading rejects
    // them all.
    static std::optional<BatteryMessage> decode(const QByteArray& data, const QDateTime& now);
};

}  // namespace kelto
