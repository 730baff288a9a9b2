/*
 * Runs one chat turn of a user-defined provider through its own command. run() picks the start or
 * resume template, fills the placeholders in each argument and blocks until the tool ends;
 * answer() then reads the output as a JSON object if it is one, and as plain text otherwise. The
 * session id in the result is the one the tool reported, or else the one passed in.
 */
#include "model/chat/CustomChatTurn.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "model/chat/AgentTurnOutput.h"
#include "model/providers/ProviderTools.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kelto {

namespace {

// The first of `names` that the object holds, when its value is a text;
// none when the first one held is something else.
std::optional<QString> firstText(const QJsonObject& object, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Only an absent name moves the search on. {"reply": null, "text": "Hi"} gives none, since
        // null is a value that is present, and answer() then shows the whole output.
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isUndefined())
            return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
    }
    return std::nullopt;
}

// A session without a resume template falls back to the start command. The pointer leads into
// `chat`, so it is valid only as long as that object is.
const QStringList* templateFor(const CustomProvider::Chat& chat, const std::optional<QString>& session) {
    if (session && chat.resume)
        return &*chat.resume;
    return chat.command ? &*chat.command : nullptr;
}

}  // namespace

CustomChatTurn::CustomChatTurn(double timeoutSeconds) : m_timeoutSeconds(timeoutSeconds) {}

ChatTurnResult CustomChatTurn::answer(const QByteArray& standardOutput, int status,
                                      const std::optional<QString>& session) {
    const QString output = Text::trimBlanksAndNewlines(QString::fromUtf8(standardOutput));
    const QJsonDocument document = QJsonDocument::fromJson(output.toUtf8());
    if (document.isObject()) {
        const QJsonObject object = document.object();
        // A reported id must pass isPlainToken() before it replaces the current session, because
        // fill() puts it into the command line of a later turn.
        const std::optional<QString> found = firstText(object, {"session", "session_id"});
        return {NotchChatLine::agent(firstText(object, {"reply", "text", "result"}).value_or(output)),
                found && AgentTurnOutput::isPlainToken(*found) ? found : session};
    }
    // The exit status counts only here: a tool that printed something has answered, whatever its
    // status.
    if (output.isEmpty())
        return {NotchChatLine::error(L("Keine Antwort (%d)", status)), session};
    return {NotchChatLine::agent(output), session};
}

QString CustomChatTurn::fill(const QString& text, const QString& message, const std::optional<QString>& session) {
    QString filled = text;
    // Without a session, "{session}" is replaced by nothing, so the placeholder itself does not
    // reach the tool or the web route.
    filled.replace(QLatin1String("{message}"), Text::trimBlanksAndNewlines(message));
    filled.replace(QLatin1String("{session}"), session.value_or(QString()));
    return filled;
}

ChatTurnResult CustomChatTurn::run(const CustomProvider::Chat& chat, const QString& message,
                                   const std::optional<QString>& session) const {
    const QStringList* commandTemplate = templateFor(chat, session);
    // An empty command line names no tool to report as missing.
    if (!commandTemplate || commandTemplate->isEmpty())
        return {NotchChatLine::error(L("Kein Befehl beschrieben")), std::nullopt};
    QStringList commandLine;
    // Filling each element separately keeps the message in one argument: tool, --ask, {message}
    // with the message "a b" stays three arguments.
    for (const QString& element : *commandTemplate)
        commandLine << fill(element, message, session);
    // The whole output is the reply: complete once the output is closed.
    const RunResult result =
        ProviderRegistry::run(commandLine, m_timeoutSeconds, std::nullopt, [](const QByteArray&) { return true; });
    if (result.status == AgentTurnOutput::kNotStarted)
        return {NotchChatLine::error(L("%@ nicht gefunden", commandTemplate->first())), std::nullopt};
    return answer(result.output, result.status, session);
}

}  // namespace kelto
