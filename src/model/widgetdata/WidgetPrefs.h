#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace kelto {

class Defaults;

// The widget settings the readings beside the notch show, turned into ready
// values: the bookmarked site, the countdown and the second time zone.
namespace WidgetPrefs {

struct Countdown {
    QString title;
    QDateTime date;
    bool operator==(const Countdown&) const = default;
};

struct Zone {
    QString id;  // an IANA time-zone name
    QString label;
    bool operator==(const Zone&) const = default;
};

// The bookmarked site: the setting without the blanks around it, given
// "https://" when it names no scheme; none when empty or not an address.
std::optional<QUrl> bookmark(const Defaults& defaults);

// The countdown's title (the localised "Countdown" when none is set) and
// target; none unless the target is after 1970.
std::optional<Countdown> countdown(const Defaults& defaults);

// The twelve world-clock choices, labels localised at the first use.
const QList<Zone>& zones();
// The chosen zone; New York for a missing or unknown identifier.
Zone zone(const Defaults& defaults);

}  // namespace WidgetPrefs

}  // namespace kelto
