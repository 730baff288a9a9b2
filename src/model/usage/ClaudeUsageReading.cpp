/*
 * Converts a usage reading to compact JSON bytes and back. Writing turns each window into an
 * object and each time into a number; reading checks the structure step by step and is all or
 * nothing, so one malformed window rejects the entire stored reading. Both directions spell the
 * same keys separately, so a key changed on one side must change on the other.
 */
#include "model/usage/ClaudeUsageReading.h"

#include "core/Dates.h"
#include "core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelto {

namespace {

QJsonObject windowObject(const ClaudeUsageReading::Window& window) {
    QJsonObject object{
        {QStringLiteral("id"), window.id},
        {QStringLiteral("label"), window.label},
        {QStringLiteral("used"), window.used},
    };
    // An invalid time is left out like an absent one, so it comes back as no reset time.
    if (window.resets && window.resets->isValid())
        object.insert(QStringLiteral("resets"), Dates::toReferenceSeconds(*window.resets));
    return object;
}

std::optional<QDateTime> referenceTime(const QJsonValue& value) {
    const std::optional<double> seconds = Json::number(value);
    return seconds ? Dates::fromReferenceSeconds(*seconds) : std::nullopt;
}

std::optional<ClaudeUsageReading::Window> windowFrom(const QJsonValue& value) {
    const std::optional<QJsonObject> object = Json::object(value);
    if (!object)
        return std::nullopt;
    // All three are required; the percentage is not checked against a range here.
    const std::optional<QString> id = Json::text(*object, QStringLiteral("id"));
    const std::optional<QString> label = Json::text(*object, QStringLiteral("label"));
    const std::optional<double> used = Json::number(*object, QStringLiteral("used"));
    if (!id || !label || !used)
        return std::nullopt;
    ClaudeUsageReading::Window window{*id, *label, *used, std::nullopt};
    // A missing or null reset time means none; any other value must be a time.
    const QJsonValue resets = object->value(QStringLiteral("resets"));
    if (!resets.isUndefined() && !resets.isNull()) {
        window.resets = referenceTime(resets);
        // A reset time that is present but unreadable rejects the window, and through fromJson the
        // whole reading with it.
        if (!window.resets)
            return std::nullopt;
    }
    return window;
}

}  // namespace

QByteArray ClaudeUsageReading::toJson() const {
    QJsonArray stored;
    for (const Window& window : windows)
        stored.append(windowObject(window));
    const QJsonObject reading{
        {QStringLiteral("windows"), stored},
        {QStringLiteral("fetched"), Dates::toReferenceSeconds(fetched)},
    };
    return QJsonDocument(reading).toJson(QJsonDocument::Compact);
}

std::optional<ClaudeUsageReading> ClaudeUsageReading::fromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const std::optional<QJsonArray> stored = Json::array(object, QStringLiteral("windows"));
    const std::optional<QDateTime> fetched = referenceTime(object.value(QStringLiteral("fetched")));
    if (!stored || !fetched)
        return std::nullopt;
    ClaudeUsageReading reading;
    reading.fetched = *fetched;
    for (const QJsonValue& value : *stored) {
        const std::optional<Window> window = windowFrom(value);
        // Returning here drops the windows already collected, so a caller never gets a partial
        // list.
        if (!window)
            return std::nullopt;
        reading.windows.append(*window);
    }
    return reading;
}

}  // namespace kelto
