#pragma once

#include <QString>
#include <QUrl>

namespace kelto::NotchIntents {

// The "kelto://notify" URL that the message intent hands to the alert
// parser, so a message from an intent and one from an opened URL behave
// alike: items "title", "subtitle" (present even when empty) and "symbol",
// percent-encoded, without "tint" or "duration" so their defaults apply.
QUrl messageUrl(const QString& title, const QString& subtitle, const QString& symbol);

// The symbol a message shows when the caller gives none.
inline const QString defaultSymbol = QStringLiteral("bell.fill");

}  // namespace kelto::NotchIntents
