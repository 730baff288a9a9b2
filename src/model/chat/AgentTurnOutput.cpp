/*
 * Turns what the agents' command-line tools print into plain structs, and failures into messages
 * for the user. codexEvents folds a stream of lines into one CodexEvents through readEvent,
 * whereas claudeReply reads a single JSON document. Both take ids through tokenMember, so
 * isPlainToken decides which ids reach the caller. claudeError and codexError then choose a
 * message by searching the text for sign-in markers. Nothing is shared between calls.
 */
#include "model/chat/AgentTurnOutput.h"

#include "core/Localization.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kelto::AgentTurnOutput {

namespace {

// A missing member and one of another type both give none; an empty text is still a value.
std::optional<QString> textMember(const QJsonObject& object, const QString& name) {
    const QJsonValue value = object.value(name);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// An id that fails the check is dropped whole, never shortened or repaired.
std::optional<QString> tokenMember(const QJsonObject& object, const QString& name) {
    std::optional<QString> text = textMember(object, name);
    if (text && !isPlainToken(*text))
        return std::nullopt;
    return text;
}

// The name under which the model label is shown: the first model in sorted
// order that is not a Haiku one (Claude Code uses Haiku for small side
// tasks), else any of them.
std::optional<QString> modelLabelOf(const QJsonObject& reply) {
    const QJsonValue usage = reply.value(QStringLiteral("modelUsage"));
    // The empty check also guards models.first() below, which needs at least one key.
    if (!usage.isObject() || usage.toObject().isEmpty())
        return std::nullopt;
    QStringList models = usage.toObject().keys();
    std::sort(models.begin(), models.end());
    // The match is case-sensitive. With keys "a-haiku" and "b-opus" the label is "b-opus"; with
    // "a-haiku" alone the search reaches the end and the first key is used.
    const auto main = std::find_if(models.cbegin(), models.cend(),
                                   [](const QString& model) { return !model.contains(QLatin1String("haiku")); });
    return main != models.cend() ? *main : models.first();
}

void readEvent(const QJsonObject& event, CodexEvents& events) {
    const QString type = event.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("thread.started")) {
        // A rejected id leaves the thread unset, so a later event may still supply one; once set,
        // it stays.
        if (!events.thread)
            events.thread = tokenMember(event, QStringLiteral("thread_id"));
    } else if (type == QLatin1String("error")) {
        // Later messages replace earlier ones, but an event without a text message leaves the last
        // known problem in place.
        if (const std::optional<QString> message = textMember(event, QStringLiteral("message")))
            events.problem = message;
    } else if (type == QLatin1String("turn.failed")) {
        // If "error" is not an object this is an empty one, and the lookup below finds no message.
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
    // The pieces are views into `text`, which therefore has to outlive the loop.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
        if (!document.isObject() || !document.object().value(QStringLiteral("type")).isString())
            continue;
        readEvent(document.object(), events);
    }
    return events;
}

std::optional<ClaudeReply> claudeReply(const QByteArray& output) {
    const QJsonDocument document = QJsonDocument::fromJson(output);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject reply = document.object();
    // Missing members do not reject the reply: the text becomes empty, the ids and label none, and
    // an "is_error" that is absent or not a boolean counts as false.
    return ClaudeReply{
        .text = textMember(reply, QStringLiteral("result")).value_or(QString()),
        .session = tokenMember(reply, QStringLiteral("session_id")),
        .modelLabel = modelLabelOf(reply),
        .isError = reply.value(QStringLiteral("is_error")).toBool(false),
    };
}

bool isPlainToken(const QString& text) {
    // "." and ".." would name folders where a tool takes the id as a name.
    if (text.isEmpty() || text.startsWith(u'-') || text == u"." || text == u"..")
        return false;
    // The ranges are spelled out because QChar's own letter and digit tests also accept characters
    // outside ASCII. "ab-1:2" passes; "a/b" and "a b" do not.
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
            || c == u'_' || c == u'.' || c == u':';
    });
}

// The order of the checks matters: a sign-in marker wins over the time-out, and the time-out wins
// over any text the tool left. kNotStarted has no case of its own, so with empty text it is shown
// as the exit status -1.
QString claudeError(const QString& text, int status) {
    static const char* const signInMarkers[] = {"not logged in",  "/login",          "failed to authenticate",
                                                "oauth",          "invalid api key", "authentication_error"};
    // The markers match anywhere in the text, whatever its case.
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

// An empty problem matches no marker and comes back empty, so the caller has to handle that case.
QString codexError(const QString& problem) {
    if (problem.contains(QLatin1String("login"), Qt::CaseInsensitive)
        || problem.contains(QLatin1String("unauthorized"), Qt::CaseInsensitive)
        || problem.contains(QLatin1String("401")))
        return L("Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.");
    return problem;
}

}  // namespace kelto::AgentTurnOutput
