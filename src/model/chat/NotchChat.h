#pragma once

#include "core/WorkPool.h"
#include "model/chat/ChatRunOptions.h"
#include "model/chat/NotchChatLine.h"
#include "model/chat/NotchChatProvider.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace kelto {

class AgentAccounts;
class ChatOptions;
class ChatProjectTurns;
class ChatTurnRunner;
class Defaults;
class ProviderKind;

// The notch chat's conversation store. It talks to one chat provider (the
// one stored under "notchChatProvider"), keeps one conversation per provider
// and account under "notchChatLines.<provider>[.<fingerprint>]" and runs at
// most one turn per conversation. A reply lands in the conversation it was
// sent from, also after the user switched provider or account meanwhile.
// Main thread only.
class NotchChat : public QObject {
    Q_OBJECT

public:
    using Line = NotchChatLine;
    using RunOptions = ChatRunOptions;
    // Checks the agent's account again (it may store a new fingerprint) and
    // calls `done` when the check is over, possibly at once.
    using AccountCheck = std::function<void(const ProviderKind& kind, std::function<void()> done)>;

    struct Services {
        Defaults& defaults;
        ChatOptions& options;
        ChatTurnRunner& turns;
        AccountCheck verifyAccount;
        // Reads the agents' configured models for the model label.
        WorkPool& pool;
        // The project folders with a code agent's turn running; outlives
        // every turn of this chat.
        ChatProjectTurns& projectTurns;
    };

    // The stored copy of a conversation keeps its newest lines only: at
    // most this many, of at most this many bytes of JSON together. When
    // the bytes leave lines out, the copy starts with a line that says so.
    static constexpr qsizetype storedLineLimit = 100;
    static constexpr qsizetype storedByteLimit = qsizetype(4) * 1024 * 1024;

    explicit NotchChat(Services services, QObject* parent = nullptr);
    ~NotchChat() override;

    // The account check of the program's account store.
    static AccountCheck accountCheck(AgentAccounts& accounts);

    // Sends one message of the user's and returns at once; the outcome
    // arrives later as lines. A blank message, and any while busy, is
    // dropped without a line.
    void send(const QString& text);
    // Forgets the current provider's session and empties its conversation;
    // nothing while busy.
    void reset();
    // Switches to `provider` and starts a new conversation, in code mode in
    // `folder` or in chat mode without one. False, with nothing changed,
    // while busy or when `folder` is no valid code folder; false with the
    // provider switched when its conversation has a turn in flight.
    bool beginNew(const NotchChatProvider& provider, const std::optional<QString>& folder);

    const QList<Line>& lines() const { return m_lines; }
    // A send is being checked, or the visible conversation has a turn in
    // flight.
    bool busy() const { return m_busy; }
    const NotchChatProvider& provider() const { return m_provider; }
    // A resumable session is stored for the current provider and account.
    bool sessionActive() const { return m_sessionActive; }
    // The model stored by the provider's last turn, else the one the agent's
    // own configuration names.
    const std::optional<QString>& modelLabel() const { return m_modelLabel; }

    // The stored chat provider when it is one of NotchChatProvider::allCases(),
    // else Claude Code.
    static NotchChatProvider storedProvider(const Defaults& defaults);
    // The conversation of the provider's current account: the member of the
    // chat's families (ChatSettings::lines, session and model) its
    // transcript, session and model label are kept under.
    static QString conversation(const NotchChatProvider& provider, const Defaults& defaults);

    // The application, held weakly.
    void setApp(QObject* app) { m_app = app; }
    QObject* app() const { return m_app; }

Q_SIGNALS:
    void linesChanged();
    void busyChanged();
    void providerChanged();
    void sessionActiveChanged();
    void modelLabelChanged();

private:
    void scheduleSwitch();
    void switchIfChanged();
    void refreshSessionInfo();
    void readConfiguredModel(const NotchChatProvider& provider);
    void setLines(const QList<Line>& lines);
    void setSessionActive(bool active);
    void setModelLabel(const std::optional<QString>& label);
    void updateBusy();

    void startTurn(const NotchChatProvider& provider, const QString& message);
    void runTurn(const NotchChatProvider& provider, const QString& message, const QString& scope,
                 const RunOptions& options, bool claimed);
    void finishTurn(const QString& scope, const Line& reply);

    void append(const Line& line, const QString& scope);
    QList<Line> load(const QString& scope);
    void save(const QList<Line>& lines, const QString& scope);
    static QList<Line> storedCopy(const QList<Line>& lines);
    void keepAside(const QString& scope, const QVariant& stored);

    Defaults& m_defaults;
    ChatOptions& m_options;
    ChatTurnRunner& m_turns;
    AccountCheck m_verifyAccount;
    WorkPool& m_pool;
    ChatProjectTurns& m_projectTurns;

    QList<Line> m_lines;
    bool m_busy = false;
    QSet<QString> m_flights;  // conversations with a turn in flight
    bool m_verifying = false;
    NotchChatProvider m_provider{QStringLiteral("claude")};
    bool m_sessionActive = false;
    std::optional<QString> m_modelLabel;
    QPointer<QObject> m_app;
    // Conversations other than the visible one, once they were touched.
    QHash<QString, QList<Line>> m_transcripts;
    QString m_scope;
    bool m_switchPending = false;
    // The configured model last read per provider, shown while it is read anew.
    QHash<QString, std::optional<QString>> m_configuredModels;
    Generation m_labelReads;
    // Conversations whose undecodable value could not be kept aside: never
    // overwritten.
    QSet<QString> m_unsavable;
};

}  // namespace kelto
