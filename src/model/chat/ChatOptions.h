#pragma once

#include "model/chat/ChatChoice.h"
#include "model/chat/ChatMode.h"
#include "model/chat/ChatRunOptions.h"
#include "model/chat/CodexModel.h"
#include "model/chat/NotchChatProvider.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kelto {

class Defaults;
class WorkPool;

// The four chat options of every chat provider (model, reasoning effort,
// mode and project folder), under "notchChatOpt.<provider>.<field>" in the
// defaults, one set per provider shared by all its accounts, and the
// choices offered for them. Nothing is kept in memory: every read sees the
// stored value, whoever wrote it. The program has one, owned by its
// services; every writer of an option goes through it. Main thread only.
class ChatOptions : public QObject {
    Q_OBJECT

public:
    using CodexModel = kelto::CodexModel;
    enum class Field { Model, Effort, Mode, Folder };

    // The Codex files are read on `pool`.
    ChatOptions(Defaults& defaults, WorkPool& pool, QObject* parent = nullptr);

    static QString key(const NotchChatProvider& provider, Field field);

    // Stores `value` as the option, then announces it, also when it is
    // unchanged.
    void set(const QString& value, Field field, const NotchChatProvider& provider);

    // Empty while none is stored: the agent's own default.
    QString model(const NotchChatProvider& provider) const;
    QString effort(const NotchChatProvider& provider) const;
    // Code only for a stored "code" exactly.
    ChatMode mode(const NotchChatProvider& provider) const;
    // None while none is stored; a stored empty text stays empty.
    std::optional<QString> folder(const NotchChatProvider& provider) const;
    // The stored folder when something exists at its path, else the home
    // folder.
    QString effectiveFolder(const NotchChatProvider& provider) const;
    // The options a turn starts with.
    ChatRunOptions runOptions(const NotchChatProvider& provider) const;

    // The choices offered for the model and for the effort of the stored
    // model (ChatChoices).
    QList<ChatChoice> models(const NotchChatProvider& provider);
    QList<ChatChoice> efforts(const NotchChatProvider& provider);
    static QString effortLabel(const QString& effort);

    // The Codex model cache and the model of the Codex configuration, read
    // once in the background on first use and kept; empty until they have
    // been read, after which `changed` is announced.
    const QList<CodexModel>& codexModels();
    const QString& codexConfigured();

Q_SIGNALS:
    void changed();

private:
    void readCodexFilesOnce();

    Defaults& m_defaults;
    WorkPool& m_pool;
    bool m_codexFilesRequested = false;
    QList<CodexModel> m_codexModels;
    QString m_codexConfigured;
};

}  // namespace kelto
