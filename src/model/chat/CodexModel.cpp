/*
 * Reads the models to offer out of Codex's JSON model cache. parseCache() checks the document's
 * outer shape, then builds one entry per visible model, with codexModelLevels() collecting its
 * reasoning efforts.
 */
#include "model/chat/CodexModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelto {

namespace {

QStringList codexModelLevels(const QJsonValue& levels) {
    QStringList efforts;
    // A missing or non-array value becomes an empty array, so the model is kept with no efforts.
    // For example ["low", {"effort": "high"}, 3] gives low and high.
    for (const QJsonValue& level : levels.toArray()) {
        if (level.isString())
            efforts.append(level.toString());
        else if (const QJsonValue effort = level.toObject().value(QLatin1String("effort")); effort.isString())
            efforts.append(effort.toString());
    }
    return efforts;
}

}  // namespace

QList<CodexModel> CodexModel::parseCache(const QByteArray& document) {
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return {};
    const QJsonValue entries = parsed.object().value(QLatin1String("models"));
    if (!entries.isArray())
        return {};
    QList<CodexModel> models;
    for (const QJsonValue& value : entries.toArray()) {
        // One entry that is not an object discards the whole list, including models already
        // collected, whereas an unsuitable object below is merely skipped.
        if (!value.isObject())
            return {};
        const QJsonObject entry = value.toObject();
        const QJsonValue slug = entry.value(QLatin1String("slug"));
        if (!slug.isString() || entry.value(QLatin1String("visibility")).toString() == QLatin1String("hide"))
            continue;
        const QJsonValue name = entry.value(QLatin1String("display_name"));
        models.append({slug.toString(), name.isString() ? name.toString() : slug.toString(),
                       codexModelLevels(entry.value(QLatin1String("supported_reasoning_levels")))});
    }
    return models;
}

}  // namespace kelto
