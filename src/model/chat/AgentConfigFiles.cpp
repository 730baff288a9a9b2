/*
 * Turns small files under the home folder into a model name or a model list. readAgentFile fetches
 * the bytes within a size limit, and the text and JSON parsers work on those bytes alone, without
 * touching the disk. configuredModel picks file and parser by provider id, while codexModels hands
 * its bytes to CodexModel::parseCache. No state is kept here between calls.
 */
#include "model/chat/AgentConfigFiles.h"

#include "core/BoundedRead.h"
#include "model/chat/CodexModel.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelto::AgentConfigFiles {

namespace {

// The agents write small files; anything far larger is not theirs to read.
constexpr qint64 agentConfigLimit = 1024 * 1024;
constexpr qint64 codexModelCacheLimit = 8 * 1024 * 1024;

// `relative` is joined to the home path with one slash, so it is given without a leading one.
std::optional<QByteArray> readAgentFile(const QString& relative, qint64 limit) {
    return BoundedRead::regularFile(QDir::homePath() + QLatin1Char('/') + relative, limit);
}

QString trimSpacesAndTabs(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    // Both loops stop at start == end, so text of blanks alone gives a valid slice of length 0.
    return text.sliced(start, end - start).toString();
}

QString trimQuotes(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u'"')
        ++start;
    while (end > start && text[end - 1] == u'"')
        --end;
    return text.sliced(start, end - start);
}

}  // namespace

QString codexModelLine(const QString& config) {
    for (const QString& line : config.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // "=x" has its "=" at 0 and "model=" has it at 5, the last index of 6 characters; both are
        // skipped.
        if (equals <= 0 || equals == line.size() - 1)
            continue;  // one part only: no "=", or a side that would be empty
        // The key must match exactly, so "model_x = 1" is passed over. For `model = "abc"` the
        // sides are `model ` and ` "abc"`, giving `abc`. The first match ends the search even when
        // its value is only quotes and so comes out empty.
        if (trimSpacesAndTabs(QStringView(line).first(equals)) == QLatin1String("model"))
            return trimQuotes(trimSpacesAndTabs(QStringView(line).sliced(equals + 1)));
    }
    return {};
}

std::optional<QString> claudeModel(const QByteArray& settings) {
    // Bytes that do not parse give a null document, whose object is empty; the value is then
    // undefined and fails the text check below, so no separate error path is needed.
    const QJsonValue model = QJsonDocument::fromJson(settings).object().value(QLatin1String("model"));
    if (!model.isString())
        return std::nullopt;
    return model.toString();
}

std::optional<QString> configuredModel(const QString& provider) {
    if (provider == QLatin1String("claude")) {
        const std::optional<QByteArray> settings = readAgentFile(QStringLiteral(".claude/settings.json"),
                                                                 agentConfigLimit);
        return settings ? claudeModel(*settings) : std::nullopt;
    }
    if (provider == QLatin1String("codex")) {
        const std::optional<QByteArray> config = readAgentFile(QStringLiteral(".codex/config.toml"), agentConfigLimit);
        if (!config)
            return std::nullopt;
        const QString model = codexModelLine(QString::fromUtf8(*config));
        // Empty stands both for no matching line and for a value of quotes alone; callers get none
        // for either.
        return model.isEmpty() ? std::nullopt : std::optional(model);
    }
    return std::nullopt;
}

QList<CodexModel> codexModels() {
    const std::optional<QByteArray> cache = readAgentFile(QStringLiteral(".codex/models_cache.json"),
                                                          codexModelCacheLimit);
    return cache ? CodexModel::parseCache(*cache) : QList<CodexModel>();
}

}  // namespace kelto::AgentConfigFiles
