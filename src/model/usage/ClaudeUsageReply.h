#pragma once

#include "model/usage/ClaudeUsageReading.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// The usage endpoint's answer: a JSON object whose "five_hour" and
// "seven_day" objects carry "utilization" (percent used, a number) and
// "resets_at" (an internet date-time text). Other keys are ignored.
namespace ClaudeUsageReply {

// The windows the reply names, five-hour first: ids "300" and "10080",
// labels "5 h" and the localised "Woche". A window whose object or
// "utilization" number is missing is left out.
QList<ClaudeUsageReading::Window> windows(const QJsonObject& reply);

// A reset time: an internet date-time text, with or without fractional
// seconds, with its zone; anything else gives none.
std::optional<QDateTime> resetTime(const QJsonValue& value);

// "300=37% 10080=12%": each window's id and its used share cut to a whole
// number, joined by blanks.
QString summary(const QList<ClaudeUsageReading::Window>& windows);

}  // namespace ClaudeUsageReply
}  // namespace kelto
