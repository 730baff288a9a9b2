/*
 * Reads and writes each provider's chat options in the settings and works out the choices to offer
 * for them. Each access builds the same member name from provider and field, so the getters, the
 * setter and the public key agree on one entry. The Codex lists are the only data held here: the
 * first request for them starts one background read and gets empty lists, and the signal sent when
 * the read ends tells users to ask again. That same signal follows every write.
 */
#include "model/chat/ChatOptions.h"

#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/AgentConfigFiles.h"
#include "model/chat/ChatChoices.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace kelto {

namespace {

// These names become part of the stored key, so changing one leaves the values saved under the old
// name unread. They are spelled out here rather than derived from the enum.
QString chatOptionFieldName(ChatOptions::Field field) {
    switch (field) {
    case ChatOptions::Field::Model:
        return QStringLiteral("model");
    case ChatOptions::Field::Effort:
        return QStringLiteral("effort");
    case ChatOptions::Field::Mode:
        return QStringLiteral("mode");
    case ChatOptions::Field::Folder:
        return QStringLiteral("folder");
    }
    return {};
}

// Carries both results of the background read back together, so they arrive in a single step.
struct CodexFiles {
    QList<CodexModel> models;
    QString configured;
};

}  // namespace

ChatOptions::ChatOptions(Defaults& defaults, WorkPool& pool, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_pool(pool) {}

namespace {

// The provider's id, "." and the option's name.
QString optionMember(const NotchChatProvider& provider, ChatOptions::Field field) {
    // For the provider "codex" and the field Effort this gives "codex.effort".
    return provider.rawValue + QLatin1Char('.') + chatOptionFieldName(field);
}

QString stored(const Defaults& defaults, const NotchChatProvider& provider, ChatOptions::Field field) {
    return ChatSettings::options.value(defaults, optionMember(provider, field)).value_or(QString());
}

}  // namespace

QString ChatOptions::key(const NotchChatProvider& provider, Field field) {
    return ChatSettings::options.key(optionMember(provider, field));
}

// Written before it is announced, so an observer that reads the option at
// once sees the new value.
void ChatOptions::set(const QString& value, Field field, const NotchChatProvider& provider) {
    ChatSettings::options.set(m_defaults, optionMember(provider, field), value);
    Q_EMIT changed();
}

QString ChatOptions::model(const NotchChatProvider& provider) const {
    return stored(m_defaults, provider, Field::Model);
}

QString ChatOptions::effort(const NotchChatProvider& provider) const {
    return stored(m_defaults, provider, Field::Effort);
}

ChatMode ChatOptions::mode(const NotchChatProvider& provider) const {
    // Goes through the RawCases table, so a missing or unknown text has no mode and falls back to
    // Chat, the mode that changes no files.
    return fromRaw<ChatMode>(stored(m_defaults, provider, Field::Mode)).value_or(ChatMode::Chat);
}

std::optional<QString> ChatOptions::folder(const NotchChatProvider& provider) const {
    return ChatSettings::options.value(m_defaults, optionMember(provider, Field::Folder));
}

QString ChatOptions::effectiveFolder(const NotchChatProvider& provider) const {
    const std::optional<QString> stored = folder(provider);
    // Checked on every call: a project folder that is deleted gives way to the home folder, and
    // counts again once it is back, since the stored value isn't touched.
    if (stored && QFileInfo::exists(*stored))
        return *stored;
    return QDir::homePath();
}

ChatRunOptions ChatOptions::runOptions(const NotchChatProvider& provider) const {
    // The values follow the order of the members of ChatRunOptions; model and effort are both
    // texts, so swapping them would still compile.
    return {model(provider), effort(provider), mode(provider), effectiveFolder(provider)};
}

QList<ChatChoice> ChatOptions::models(const NotchChatProvider& provider) {
    // Other providers leave before codexModels() is called, so the Codex files are not read on
    // their behalf.
    if (provider.rawValue != QLatin1String("codex"))
        return ChatChoices::models(provider, {});
    return ChatChoices::models(provider, codexModels());
}

QList<ChatChoice> ChatOptions::efforts(const NotchChatProvider& provider) {
    if (provider.rawValue != QLatin1String("codex"))
        return ChatChoices::efforts(provider, QString(), {}, QString());
    // Either of the last two calls may run first; whichever does starts the read, and the other
    // finds it already requested.
    return ChatChoices::efforts(provider, model(provider), codexModels(), codexConfigured());
}

QString ChatOptions::effortLabel(const QString& effort) {
    return ChatChoices::effortLabel(effort);
}

// Hands out the member itself, so its content changes under a held reference when the read
// finishes.
const QList<CodexModel>& ChatOptions::codexModels() {
    readCodexFilesOnce();
    return m_codexModels;
}

const QString& ChatOptions::codexConfigured() {
    readCodexFilesOnce();
    return m_codexConfigured;
}

// The model cache can be large; it is read once, off the main thread, and a
// later change of either file is seen at the next launch.
void ChatOptions::readCodexFilesOnce() {
    if (m_codexFilesRequested)
        return;
    // Set before the job starts, not when it ends, so calls made while it runs don't start a
    // second one. It is never cleared, so a read that found nothing isn't repeated either.
    m_codexFilesRequested = true;
    m_pool.run(
        this,
        [] {
            // The job captures nothing and so can't touch this object from the pool's thread; its
            // result travels by value.
            return CodexFiles{AgentConfigFiles::codexModels(),
                              AgentConfigFiles::configuredModel(QStringLiteral("codex")).value_or(QString())};
        },
        [this](CodexFiles files) {
            m_codexModels = std::move(files.models);
            m_codexConfigured = std::move(files.configured);
            // Sent after both members are filled, so an observer that asks for models or efforts
            // at once gets the new lists, and its call starts no further read.
            Q_EMIT changed();
        });
}

}  // namespace kelto
