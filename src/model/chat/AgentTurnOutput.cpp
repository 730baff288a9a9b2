#include "model/chat/AgentTurnOutput.h"

#include "core/Localization.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kelto::AgentTurnOutput {

namespace {

std::optional<QString> textMember(const QJsonObject& object, const QString& name) {
    const QJsonValue value = object.value(name);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

void readEvent(const QJsonObject& event, CodexEvents& events) {
    const QString type = event.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("thread.started")) {
        if (!events.thread)
            events.thread = textMember(event, QStringLiteral("thread_id"));
    } else if (type == QLatin1String("error")) {
        if (const std::optional<QString> message = textMember(event, QStringLiteral("message")))
            events.problem = message;
    } else if (type == QLatin1String("turn.failed")) {
        const QJsonObject error = event.value(QStringLiteral("error")).toObject();
        if (const std::optional<QString> message = textMember(error, QStringLiteral("message")))
            events.problem = message;
    }
}

}  // namespace

CodexEvents codexEvents(const QByteArray& output) {
    CodexEvents events;
    // Decoding the whole output first replaces a cut-off or invalid byte
    // sequence instead of dropping the line it is in.
    const QString text = QString::fromUtf8(output);
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
        if (!document.isObject() || !document.object().value(QStringLiteral("type")).isString())
            continue;
        readEvent(document.object(), events);
    }
    return events;
}

QString claudeError(const QString& text, int status) {
    static const char* const signInMarkers[] = {"not logged in",  "/login",          "failed to authenticate",
                                                "oauth",          "invalid api key", "authentication_error"};
    for (const char* marker : signInMarkers) {
        if (text.contains(QLatin1String(marker), Qt::CaseInsensitive))
            return L("Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.");
    }
    if (status == kTimedOut)
        return L("Keine Antwort nach 10 Minuten");
    if (!text.isEmpty())
        return text;
    return L("Claude Code ist ausgestiegen (%d)", status);
}

QString codexError(const QString& problem) {
    if (problem.contains(QLatin1String("login"), Qt::CaseInsensitive)
        || problem.contains(QLatin1String("unauthorized"), Qt::CaseInsensitive)
        || problem.contains(QLatin1String("401")))
        return L("Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.");
    return problem;
}

}  // namespace kelto::AgentTurnOutput
