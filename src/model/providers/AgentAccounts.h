#pragma once

#include "model/providers/AgentAccountChecked.h"
#include "model/providers/AgentAccountState.h"
#include "model/providers/ProviderKind.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace kelto {

class Accessibility;
class AgentSignInProcess;
class Clock;
class Defaults;
class TerminalLauncher;
class WorkPool;
class Workspace;

// The sign-in state of the built-in agents (Claude Code, Codex, Grok), and
// their sign-in.
//
// States are checked in the background: a refresh round checks the agents
// one after the other; `verify` re-checks Claude Code or Codex at most every
// 30 s. When a check finds Claude Code or Codex signed in to another account,
// the account's fingerprint is bound in "notchAccountFingerprints" (the
// agent's unscoped data moves to the first real account), `accountChanged`
// is emitted and, on the next turn of the event loop, the Claude usage reader
// is switched and the application model told (the hooks).
//
// Signing in runs the agent's own login command in the background and
// publishes the login page it prints; or runs it visibly in a terminal and
// watches the agent until it is signed in. Grok is signed in by switching
// accessibility on. The program never handles the agents' credentials.
//
// Everything here is used on the main thread.
class AgentAccounts : public QObject {
    Q_OBJECT

public:
    using State = AgentAccountState;
    using Checked = AgentAccountChecked;
    // A blocking status check, run off the main thread.
    using Checker = std::function<Checked(const ProviderKind&)>;

    struct Timing {
        double verifySpacingSeconds = 30;
        int loginTimeLimitMs = 600'000;
        int watchIntervalMs = 3000;
        int watchChecks = 120;
    };

    // What the rest of the program does when an account changes.
    struct Hooks {
        // Switches the Claude usage reader to the account with this fingerprint.
        std::function<void(const QString& fingerprint)> useClaudeAccount;
        // Lets the application model read the usage anew.
        std::function<void()> accountsChanged;
    };

    // The desktop services a sign-in uses.
    struct Desktop {
        Accessibility& accessibility;
        TerminalLauncher& terminal;
        Workspace& workspace;
    };

    // Checks run on `pool`.
    AgentAccounts(Defaults& defaults, const Clock& clock, Checker checker, WorkPool& pool, Desktop desktop,
                  QObject* parent = nullptr);
    AgentAccounts(Defaults& defaults, const Clock& clock, Checker checker, WorkPool& pool, Desktop desktop,
                  const Timing& timing, QObject* parent = nullptr);
    ~AgentAccounts() override;

    // The agents that are checked, in order: Claude, Codex, Grok.
    static QList<ProviderKind> kinds();

    void setHooks(Hooks hooks);

    // The last known state of each checked agent; an agent has none until
    // its first check.
    QHash<ProviderKind, State> states() const { return m_states; }
    std::optional<State> state(const ProviderKind& kind) const;
    // The login page printed by each running login process.
    QHash<ProviderKind, QUrl> loginPages() const { return m_loginPages; }
    bool isChecking() const { return m_checking; }
    // Whether a login process of the agent runs.
    bool hasLogin(const ProviderKind& kind) const { return m_logins.contains(kind); }
    // Whether a watch of the agent still has checks to run.
    bool isWatching(const ProviderKind& kind) const { return m_watches.value(kind).remaining > 0; }

    // Checks every agent that is not signing in, one after the other; `done`
    // runs when the round has finished, or at once when a round is running.
    void refresh(std::function<void()> done = {});
    // Re-checks Claude Code or Codex, unless a login of it runs or it was
    // verified less than 30 s ago; `done` runs when the result is applied or
    // at once when no check is due.
    void verify(const ProviderKind& kind, std::function<void()> done = {});
    // Stores a checked state and, for Claude Code and Codex, updates the
    // account binding (see above).
    void apply(const Checked& checked, const ProviderKind& kind);

    // "claude auth login", "codex login"; none for other kinds.
    static std::optional<QStringList> loginCommand(const ProviderKind& kind);
    // Where the agent's tool or service is obtained; none for other kinds.
    static std::optional<QUrl> installPage(const ProviderKind& kind);

    // Starts a sign-in: the install page when the tool is missing; for
    // Claude Code and Codex a background login process (the terminal when it
    // cannot be started); for Grok a request to switch accessibility on,
    // then a watch. Nothing while a login of the agent runs.
    void signIn(const ProviderKind& kind);
    // Ends a running background login and runs the login command in the
    // user's terminal instead, then watches the agent.
    void openInTerminal(const ProviderKind& kind);
    // Ends the agent's background login; the login's end then checks the
    // agent anew. Nothing when no login of it runs.
    void cancelSignIn(const ProviderKind& kind);
    // Opens the agent's install page in the browser.
    void install(const ProviderKind& kind);
    // Opens the published login page of the agent in the browser; false
    // when there is none.
    bool openLoginPage(const ProviderKind& kind);

Q_SIGNALS:
    void statesChanged();
    void loginPagesChanged();
    // The account bound to the agent ("claude" or "codex") changed.
    void accountChanged(const QString& agent);

private:
    using CheckDone = std::function<void(const Checked& checked, quint64 ticket)>;

    void runCheck(const ProviderKind& kind, int priority, CheckDone then);
    void applyIfCurrent(const ProviderKind& kind, const Checked& checked, quint64 ticket);
    void markLoginEvent(const ProviderKind& kind);
    void refreshFrom(qsizetype index, std::function<void()> done);
    void setState(const ProviderKind& kind, const State& state);
    void setLoginPage(const ProviderKind& kind, const std::optional<QUrl>& page);
    void announceAccount(const ProviderKind& kind, const QString& fingerprint);
    void tellAccountsChanged();
    void loginFinished(const ProviderKind& kind, AgentSignInProcess* process);
    void watchUntilReady(const ProviderKind& kind);
    void scheduleWatch(const ProviderKind& kind, quint64 generation);

    struct Watch {
        int remaining = 0;
        quint64 generation = 0;
    };

    Defaults& m_defaults;
    const Clock& m_clock;
    Checker m_checker;
    WorkPool& m_pool;
    Desktop m_desktop;
    Timing m_timing;
    Hooks m_hooks;

    QHash<ProviderKind, State> m_states;
    QHash<ProviderKind, QUrl> m_loginPages;
    QHash<ProviderKind, AgentSignInProcess*> m_logins;
    QHash<ProviderKind, double> m_verifiedAt;  // monotonic seconds
    QHash<ProviderKind, Watch> m_watches;
    bool m_checking = false;

    // Checks and login events are numbered in the order they start; a
    // check's result is dropped when something that started later (another
    // check, a login starting or ending) was already applied to the agent.
    quint64 m_tickets = 0;
    QHash<ProviderKind, quint64> m_latestTicket;
};

}  // namespace kelto
