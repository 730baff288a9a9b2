#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kelto {

// The internal battery's samples of the last seven days, oldest first, and
// what the battery views ask of them: today's samples, today's hourly course
// and today's consumption on battery. A plain value; the battery store owns
// the live one. Days and hours are those of the time zone passed in (the
// user's, for the views), daylight-saving changes included.
struct BatteryHistory {
    struct Sample {
        QDateTime date{};  // invalid counts as not finite
        int percent = 0;
        bool externalPower = false;
        bool charging = false;
        QString session{};  // samples of one session were taken without interruption

        bool operator==(const Sample&) const = default;
        bool valid() const;
    };

    struct Hour {
        QDateTime start{};
        QDateTime end{};
        double percent = 0;  // mean of the hour's samples
        bool charging = false;  // some sample of the hour was charging

        bool operator==(const Hour&) const = default;
    };

    static constexpr qint64 keptSeconds = 604'800;
    static constexpr qsizetype maxSamples = 12'000;
    static constexpr qint64 repeatSeconds = 60;
    static constexpr qint64 pairSeconds = 1'200;

    QList<Sample> samples{};

    bool operator==(const BatteryHistory&) const = default;

    // Appends a valid sample later than the last one, unless it repeats the
    // last one's values within a minute; then prunes at its time. False when
    // refused (the history is unchanged).
    bool record(const Sample& sample);
    // Keeps the valid samples of the seven days up to `at` (both ends
    // included), in time order, the newest 12,000 at most.
    void prune(const QDateTime& at);

    QList<Sample> today(const QDateTime& at, const QTimeZone& zone) const;
    // Today's hours that have samples, in time order; nothing fills the gaps.
    QList<Hour> hours(const QDateTime& at, const QTimeZone& zone) const;
    // Percentage points lost today between neighbouring samples of one
    // session at most 20 minutes apart, both on battery; none when no such
    // pair exists.
    std::optional<int> consumption(const QDateTime& at, const QTimeZone& zone) const;

    // The history file: {"samples": [{"date", "percent", "externalPower",
    // "charging", "session"}, …]}, dates in seconds since 2001. Every key is
    // required; one wrong value makes the whole document unreadable.
    QByteArray encode() const;
    static std::optional<BatteryHistory> decode(const QByteArray& document);
};

}  // namespace kelto
