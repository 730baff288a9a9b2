#include "model/chat/ClaudeChatTurn.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/AgentTurnOutput.h"
#include "model/chat/ChatKeys.h"
#include "model/providers/ProviderTools.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kelto {

namespace {

// The name under which the model label is shown: the first model in sorted
// order that is not a Haiku one (Claude Code uses Haiku for small side
// tasks), else any of them.
std::optional<QString> modelLabelOf(const QJsonObject& reply) {
    const QJsonValue usage = reply.value(QStringLiteral("modelUsage"));
    if (!usage.isObject() || usage.toObject().isEmpty())
        return std::nullopt;
    QStringList models = usage.toObject().keys();
    std::sort(models.begin(), models.end());
    const auto main = std::find_if(models.cbegin(), models.cend(),
                                   [](const QString& model) { return !model.contains(QLatin1String("haiku")); });
    return main != models.cend() ? *main : models.first();
}

std::optional<QString> textOf(const QJsonObject& object, const QString& name) {
    const QJsonValue value = object.value(name);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

}  // namespace

ClaudeChatTurn::ClaudeChatTurn(Defaults& defaults, QString conversation, double timeoutSeconds)
    : m_defaults(defaults), m_conversation(std::move(conversation)), m_timeoutSeconds(timeoutSeconds) {}

QStringList ClaudeChatTurn::commandLine(const QString& message, const std::optional<QString>& session,
                                        const ChatRunOptions& options) {
    QStringList arguments{QStringLiteral("claude"), QStringLiteral("-p"), QStringLiteral("--output-format"),
                          QStringLiteral("json")};
    if (session)
        arguments << QStringLiteral("--resume") << *session;
    if (!options.model.isEmpty())
        arguments << QStringLiteral("--model") << options.model;
    if (!options.effort.isEmpty())
        arguments << QStringLiteral("--effort") << options.effort;
    if (options.mode == ChatMode::Code)
        arguments << QStringLiteral("--permission-mode") << QStringLiteral("acceptEdits");
    else
        arguments << QStringLiteral("--tools") << QString();
    arguments << QStringLiteral("--") << message;
    return arguments;
}

ChatTurnResult ClaudeChatTurn::run(const QString& message, const std::optional<QString>& session,
                                   const ChatRunOptions& options) const {
    const RunResult result =
        ProviderRegistry::run(commandLine(message, session, options), m_timeoutSeconds, options.folder);
    if (result.status == AgentTurnOutput::kNotStarted)
        return {NotchChatLine::error(L("Claude Code nicht gefunden")), std::nullopt};

    const QJsonDocument document = QJsonDocument::fromJson(result.output);
    if (!document.isObject()) {
        const QString problem =
            result.status == 0 ? L("Keine Antwort") : AgentTurnOutput::claudeError(QString(), result.status);
        return {NotchChatLine::error(problem), std::nullopt};
    }
    const QJsonObject reply = document.object();
    const QString text = textOf(reply, QStringLiteral("result")).value_or(QString());
    if (const std::optional<QString> label = modelLabelOf(reply))
        ChatSettings::model.set(m_defaults, ChatKeys::member(QStringLiteral("claude"), m_defaults), *label);

    const bool failed = result.status != 0 || reply.value(QStringLiteral("is_error")).toBool(false);
    if (!failed) {
        return {NotchChatLine::agent(text.isEmpty() ? L("Keine Antwort") : text),
                textOf(reply, QStringLiteral("session_id"))};
    }
    // A session that Claude Code has forgotten would fail every later turn
    // too: the conversation starts afresh instead.
    if (session && text.contains(QLatin1String("No conversation found"), Qt::CaseInsensitive)) {
        ChatSettings::session.remove(m_defaults, m_conversation);
        return run(message, std::nullopt, options);
    }
    return {NotchChatLine::error(AgentTurnOutput::claudeError(text, result.status)), session};
}

}  // namespace kelto
