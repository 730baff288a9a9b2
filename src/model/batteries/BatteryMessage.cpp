/*
 * Writes a list of companion readings as JSON and reads it back under strict checks. decode()
 * works from cheap to costly: size, JSON syntax, the two top-level keys, then each reading's keys
 * and types, and last the rules for the message as a whole. Any failure gives none, with no hint
 * as to which check failed. encode() checks nothing, so it can write a message that decode() would
 * refuse.
 */
#include "model/batteries/BatteryMessage.h"

#include "core/Dates.h"
#include "core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace kelto {

namespace {

// Shared by encode() and decode(); they are part of the exchanged format and must match what the
// sender writes.
const QString messageVersionKey = QStringLiteral("version");
const QString messageReadingsKey = QStringLiteral("readings");
const QString messageIdKey = QStringLiteral("id");
const QString messageNameKey = QStringLiteral("name");
const QString messageKindKey = QStringLiteral("kind");
const QString messagePercentKey = QStringLiteral("percent");
const QString messageChargingKey = QStringLiteral("charging");
const QString messageObservedAtKey = QStringLiteral("observedAt");

// Checks only presence, type, kind and date. Whether the values make sense is left to valid() and
// currentAt(), which decode() asks once all readings are in.
std::optional<CompanionBatteryReading> messageDecodeReading(const QJsonValue& value) {
    const std::optional<QJsonObject> object = Json::object(value);
    if (!object)
        return std::nullopt;
    const std::optional<QString> id = Json::text(*object, messageIdKey);
    const std::optional<QString> name = Json::text(*object, messageNameKey);
    const std::optional<QString> kindText = Json::text(*object, messageKindKey);
    const std::optional<qint64> percent = Json::integer(*object, messagePercentKey);
    const std::optional<bool> charging = Json::boolean(*object, messageChargingKey);
    const std::optional<double> seconds = Json::number(*object, messageObservedAtKey);
    if (!id || !name || !kindText || !percent || !charging || !seconds)
        return std::nullopt;
    // A kind this program does not know gives none and so rejects the message, rather than showing
    // the device as something else.
    const std::optional<CompanionBatteryKind> kind = fromRaw<CompanionBatteryKind>(*kindText);
    const std::optional<QDateTime> observedAt = Dates::fromReferenceSeconds(*seconds);
    if (!kind || !observedAt)
        return std::nullopt;
    return CompanionBatteryReading{*id, *name, *kind, *percent, *charging, *observedAt};
}

}  // namespace

// The version is written as the message holds it, not fixed to 1.
QByteArray BatteryMessage::encode() const {
    QJsonArray list;
    for (const CompanionBatteryReading& reading : readings) {
        list.append(QJsonObject{{messageIdKey, reading.id},
                                {messageNameKey, reading.name},
                                {messageKindKey, toRaw(reading.kind)},
                                {messagePercentKey, reading.percent},
                                {messageChargingKey, reading.charging},
                                {messageObservedAtKey, Dates::toReferenceSeconds(reading.observedAt)}});
    }
    return Json::compact(QJsonObject{{messageVersionKey, version}, {messageReadingsKey, list}});
}

std::optional<BatteryMessage> BatteryMessage::decode(const QByteArray& data, const QDateTime& now) {
    // Tested before parsing, so oversized data costs no parse: 8,192 bytes pass, 8,193 do not.
    if (data.size() > maxBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return std::nullopt;
    const std::optional<qint64> version = Json::integer(parsed.object(), messageVersionKey);
    const std::optional<QJsonArray> list = Json::array(parsed.object(), messageReadingsKey);
    if (!version || !list)
        return std::nullopt;
    // The version is carried along and compared only after the readings are decoded, so a
    // different version is refused either way.
    BatteryMessage message{*version, {}};
    for (const QJsonValue& value : *list) {
        const std::optional<CompanionBatteryReading> reading = messageDecodeReading(value);
        if (!reading)
            return std::nullopt;
        message.readings.append(*reading);
    }
    // An empty list is refused too; a message cannot be used to say that no devices are left.
    // Eight readings pass, nine do not.
    if (message.version != 1 || message.readings.isEmpty() || message.readings.size() > maxReadings)
        return std::nullopt;
    // Canonically equivalent ids are one id.
    QSet<QString> ids;
    // An "é" as one character and an "e" with a combining accent normalize to the same text, so
    // two readings with these ids leave one entry in the set and fail the size comparison. The
    // readings themselves keep their ids as they came.
    for (const CompanionBatteryReading& reading : std::as_const(message.readings))
        ids.insert(reading.id.normalized(QString::NormalizationForm_C));
    if (ids.size() != message.readings.size())
        return std::nullopt;
    // All readings are judged against the same moment, passed in by the caller, so the result does
    // not depend on when the check runs.
    const bool allGood = std::all_of(message.readings.cbegin(), message.readings.cend(),
                                     [&](const CompanionBatteryReading& reading) {
                                         return reading.valid() && reading.currentAt(now);
                                     });
    if (!allGood)
        return std::nullopt;
    return message;
}

}  // namespace kelto
