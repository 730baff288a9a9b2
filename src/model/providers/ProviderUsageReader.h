#pragma once

#include "core/Clock.h"
#include "model/providers/ProviderStatus.h"
#include "model/providers/UsageWindow.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// The common building blocks from which provider cards are filled: the usage document
// (the JSON form in which a provider reports its usage windows), dates,
// percentage texts, the leading window, window names, token counts and the
// clock format. Pure functions, safe on any thread.
//
// The usage document is an object with "windows" (an array of objects, each
// with "used_percent", optional "label" and "resets_at") and an optional
// "updated_at". A date is a number of seconds since 1970 or an internet date
// and time with a zone, with or without fractional seconds.
namespace ProviderUsageReader {

// Fills `card` from a usage document: its windows replace the card's; when
// there are any, the leading one sets the fraction, blocked state, headline
// and, with `detailFromWindow`, the detail; "updated_at" decides `stale`
// (older than six hours). Identity and `signIn` are left as they are.
ProviderStatus usage(const QJsonObject& document, ProviderStatus card, bool detailFromWindow,
                     const Clock& clock = Clock::system());

// A window whose share, blocked state and headline follow from `usedPercent`
// (clamped to 0…100): "voll" at 100, else the rounded percent and " %".
UsageWindow window(const QString& id, const QString& label, double usedPercent,
                   const std::optional<QDateTime>& resets);

// The window with the greatest fraction (absent counts as 0), the earliest
// among equals; none for an empty list.
std::optional<UsageWindow> leadingWindow(const QList<UsageWindow>& windows);

// A number of seconds since 1970, or an internet date and time with a zone;
// none for anything else.
std::optional<QDateTime> date(const QJsonValue& value);

// "Limit" for no label, "Woche" for "woche" or "week" in any case, any other
// label as it is.
QString windowLabel(const std::optional<QString>& label);

// A window length in minutes as a short name ("45 min", "5 h", "Woche",
// "14 Tage") and as a long one ("45 Minuten", "5 Stunden", "7 Tage").
QString shortWindowName(double minutes);
QString windowName(double minutes);

// A token count in a few characters: 999, 12k, 1.5M.
QString compact(qint64 count);

// The time of day on the 24-hour clock, in the local time zone: "HH:mm".
QString clockText(const QDateTime& time);

}  // namespace ProviderUsageReader
}  // namespace kelto
