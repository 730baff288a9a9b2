/*
 * Finds the model name an agent's own settings file holds, reading the file afresh on each call.
 * The provider id picks one of two readers: one takes a member from a JSON document, the other
 * scans lines for the first that assigns "model". Both load through the same size-capped helper
 * and turn a missing file or an empty name into no value, so a caller has one case to handle.
 */
#include "model/chat/ChatModels.h"

#include "core/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelto::ChatModels {

namespace {

// A settings file of a few lines; anything larger is read only this far.
constexpr qint64 chatModelsFileLimit = 1024 * 1024;

std::optional<QByteArray> homeFile(const QString& relative) {
    QFile file(QDir::homePath() + u'/' + relative);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return BoundedRead::atMost(file, chatModelsFileLimit);
}

std::optional<QString> nonEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Cuts only at the two ends: with quotes as the set, "a"b" keeps its inner quote. The result is a
// view into the caller's text, which has to outlive it.
QStringView trimmedOf(QStringView text, QStringView characters) {
    while (!text.isEmpty() && characters.contains(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && characters.contains(text.back()))
        text.chop(1);
    return text;
}

std::optional<QString> claudeModel() {
    const std::optional<QByteArray> content = homeFile(QStringLiteral(".claude/settings.json"));
    if (!content)
        return std::nullopt;
    // Content that fails to parse gives an empty object and so an undefined value, which ends as
    // no model, like a member that isn't a string.
    const QJsonValue model = QJsonDocument::fromJson(*content).object().value(QStringLiteral("model"));
    return model.isString() ? nonEmpty(model.toString()) : std::nullopt;
}

// The line's two sides around its first "=", trimmed of spaces and tabs; a
// side that is empty before trimming does not count as one.
QList<QStringView> sidesOf(QStringView line) {
    QList<QStringView> sides;
    const qsizetype equals = line.indexOf(u'=');
    const QList<QStringView> parts =
        equals < 0 ? QList<QStringView>{line} : QList<QStringView>{line.left(equals), line.mid(equals + 1)};
    // `model = "a=b"` gives `model` and `"a=b"`, as only the first "=" cuts; `model=` gives one
    // side and so never counts as an assignment.
    for (const QStringView part : parts) {
        if (!part.isEmpty())
            sides << trimmedOf(part, u" \t");
    }
    return sides;
}

std::optional<QString> codexModel() {
    const std::optional<QByteArray> content = homeFile(QStringLiteral(".codex/config.toml"));
    if (!content)
        return std::nullopt;
    // Has to stay alive for the whole loop, because the lines and sides are views into it.
    const QString text = QString::fromUtf8(*content);
    for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        const QList<QStringView> sides = sidesOf(line);
        // The first match ends the search even when its value is empty: `model = ""` gives none,
        // whatever later lines say.
        if (sides.size() == 2 && sides.first() == QLatin1String("model"))
            return nonEmpty(trimmedOf(sides.last(), u"\"").toString());
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> configuredModel(const QString& provider) {
    if (provider == QLatin1String("claude"))
        return claudeModel();
    if (provider == QLatin1String("codex"))
        return codexModel();
    return std::nullopt;
}

}  // namespace kelto::ChatModels
