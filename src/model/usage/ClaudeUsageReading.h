#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// What the Claude service said about the signed-in account's usage windows,
// and when. Kept per account in the settings store, so a card can be shown
// again after a restart or an account switch.
struct ClaudeUsageReading {
    struct Window {
        QString id;     // the window's length in minutes: "300", "10080"
        QString label;  // "5 h", "Woche"
        double used = 0;  // percent as the service reports it, not clamped
        std::optional<QDateTime> resets;

        bool operator==(const Window&) const = default;
    };

    QList<Window> windows;  // five-hour first, then weekly; either may be missing
    QDateTime fetched;      // when the reply came in

    bool operator==(const ClaudeUsageReading&) const = default;

    // The stored form: a JSON object with "windows" (objects with "id",
    // "label", "used" and, when known, "resets") and "fetched"; times are
    // seconds since 2001-01-01 00:00 UTC.
    QByteArray toJson() const;
    // None when the bytes are no such object.
    static std::optional<ClaudeUsageReading> fromJson(const QByteArray& json);
};

}  // namespace kelto
