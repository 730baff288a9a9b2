#include "model/chat/CustomChatTurn.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "model/chat/AgentTurnOutput.h"
#include "model/providers/ProviderTools.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kelto {

namespace {

// The first of `names` that the object holds, when its value is a text;
// none when the first one held is something else.
std::optional<QString> firstText(const QJsonObject& object, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isUndefined())
            return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
    }
    return std::nullopt;
}

const QStringList* templateFor(const CustomProvider::Chat& chat, const std::optional<QString>& session) {
    if (session && chat.resume)
        return &*chat.resume;
    return chat.command ? &*chat.command : nullptr;
}

// A session id goes into the next command line as an argument of its
// own: only a plain token is taken, so a tool's output can never hand the
// next run an option (a leading "-"), a path or anything else.
bool isPlainToken(const QString& text) {
    if (text.isEmpty() || text.startsWith(u'-'))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
               c == u'_' || c == u'.' || c == u':';
    });
}

ChatTurnResult answerOf(const RunResult& result, const std::optional<QString>& session) {
    const QString output = Text::trimBlanksAndNewlines(QString::fromUtf8(result.output));
    const QJsonDocument document = QJsonDocument::fromJson(output.toUtf8());
    if (document.isObject()) {
        const QJsonObject object = document.object();
        const std::optional<QString> found = firstText(object, {"session", "session_id"});
        return {NotchChatLine::agent(firstText(object, {"reply", "text", "result"}).value_or(output)),
                found && isPlainToken(*found) ? found : session};
    }
    if (output.isEmpty())
        return {NotchChatLine::error(L("Keine Antwort (%d)", result.status)), session};
    return {NotchChatLine::agent(output), session};
}

}  // namespace

CustomChatTurn::CustomChatTurn(double timeoutSeconds) : m_timeoutSeconds(timeoutSeconds) {}

QString CustomChatTurn::fill(const QString& text, const QString& message, const std::optional<QString>& session) {
    QString filled = text;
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
    for (const QString& element : *commandTemplate)
        commandLine << fill(element, message, session);
    const RunResult result = ProviderRegistry::run(commandLine, m_timeoutSeconds);
    if (result.status == AgentTurnOutput::kNotStarted)
        return {NotchChatLine::error(L("%@ nicht gefunden", commandTemplate->first())), std::nullopt};
    return answerOf(result, session);
}

}  // namespace kelto
