/*
 * Turns the service's JSON answer into usage windows, and a list of windows into a one-line
 * summary. Both lookups go through one helper that stamps on the fixed id and label, so their
 * order in the code is the order of the list.
 */
#include "model/usage/ClaudeUsageReply.h"

#include "core/Dates.h"
#include "core/Json.h"
#include "core/Localization.h"

#include <QStringList>

#include <cmath>

namespace kelto::ClaudeUsageReply {

namespace {

// The percentage decides whether there is a window at all; an unreadable reset time only leaves
// resets empty.
std::optional<ClaudeUsageReading::Window> window(const QJsonObject& reply, const QString& key, const QString& id,
                                                 const QString& label) {
    const std::optional<QJsonObject> object = Json::object(reply, key);
    const std::optional<double> used = object ? Json::number(*object, QStringLiteral("utilization")) : std::nullopt;
    if (!used)
        return std::nullopt;
    // A set percentage implies that object is set too, so it can be dereferenced here.
    return ClaudeUsageReading::Window{id, label, *used, resetTime(object->value(QStringLiteral("resets_at")))};
}

// The whole part of a share; "+ 0.0" turns a negative zero into "0".
QString wholePercent(double used) {
    // Cut, not rounded: 37.9 gives "37", and -0.4 gives "0" instead of "-0".
    return QString::number(std::trunc(used) + 0.0, 'f', 0);
}

}  // namespace

QList<ClaudeUsageReading::Window> windows(const QJsonObject& reply) {
    QList<ClaudeUsageReading::Window> found;
    if (auto fiveHour = window(reply, QStringLiteral("five_hour"), QStringLiteral("300"), QStringLiteral("5 h")))
        found.append(*fiveHour);
    if (auto week = window(reply, QStringLiteral("seven_day"), QStringLiteral("10080"), L("Woche")))
        found.append(*week);
    return found;
}

std::optional<QDateTime> resetTime(const QJsonValue& value) {
    const std::optional<QString> text = Json::text(value);
    return text ? Dates::parseIso8601(*text) : std::nullopt;
}

QString summary(const QList<ClaudeUsageReading::Window>& windows) {
    QStringList parts;
    for (const ClaudeUsageReading::Window& window : windows)
        parts.append(QString(window.id + u'=' + wholePercent(window.used) + u'%'));
    return parts.join(u' ');
}

}  // namespace kelto::ClaudeUsageReply
