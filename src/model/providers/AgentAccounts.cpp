/*
 * Keeps the last known sign-in state of each agent and moves it along as checks, background logins
 * and terminal watches report back. Check results pass through applyIfCurrent, which compares
 * tickets, and then apply, which stores the state and updates the account binding. A login's start
 * and end set the state directly and take a ticket of their own, so a check begun earlier cannot
 * overwrite them. Results arrive later through callbacks, so the login and watch callbacks look at
 * the shared maps again before they act.
 */
#include "model/providers/AgentAccounts.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "core/settings/ProviderSettings.h"
#include "model/providers/AccountScope.h"
#include "model/providers/AccountScopeBindings.h"
#include "model/providers/AgentSignInProcess.h"
#include "model/providers/AgentSignInScript.h"
#include "model/providers/ClaudeCode.h"
#include "model/providers/Codex.h"
#include "model/providers/ProviderTools.h"
#include "platform/Accessibility.h"
#include "platform/TerminalLauncher.h"
#include "platform/Workspace.h"

#include <QDir>
#include <QTimer>

namespace kelto {

namespace {
// Thread-pool priorities: a re-check that someone waits for goes first.
constexpr int backgroundPriority = 0;
constexpr int waitedForPriority = 1;
}  // namespace

AgentAccounts::AgentAccounts(Defaults& defaults, const Clock& clock, Checker checker, WorkPool& pool,
                             Desktop desktop, QObject* parent)
    : AgentAccounts(defaults, clock, std::move(checker), pool, desktop, Timing(), parent) {}

AgentAccounts::AgentAccounts(Defaults& defaults, const Clock& clock, Checker checker, WorkPool& pool,
                             Desktop desktop, const Timing& timing, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_clock(clock),
      m_checker(std::move(checker)),
      m_pool(pool),
      m_desktop(desktop),
      m_timing(timing) {}

// Login processes still running are children, so QObject deletes them after the members here are
// gone. Their destructor emits no `finished`, so loginFinished is not run on those members.
AgentAccounts::~AgentAccounts() = default;

QList<ProviderKind> AgentAccounts::kinds() {
    return {ProviderKind::claude(), ProviderKind::codex(), ProviderKind::grok()};
}

void AgentAccounts::setHooks(Hooks hooks) {
    m_hooks = std::move(hooks);
}

std::optional<AgentAccounts::State> AgentAccounts::state(const ProviderKind& kind) const {
    const auto found = m_states.constFind(kind);
    return found == m_states.cend() ? std::nullopt : std::optional<State>(*found);
}

// --- Checking ----------------------------------------------------------------

void AgentAccounts::runCheck(const ProviderKind& kind, int priority, CheckDone then) {
    // The ticket is drawn when the check is requested, not when it ends, so results can be ordered
    // by how old their information is. The job gets its own copies of the checker and the kind and
    // does not use this object.
    const quint64 ticket = ++m_tickets;
    m_pool.run(
        this, [checker = m_checker, kind] { return checker(kind); },
        [ticket, then = std::move(then)](const Checked& checked) { then(checked, ticket); }, priority);
}

void AgentAccounts::applyIfCurrent(const ProviderKind& kind, const Checked& checked, quint64 ticket) {
    // With ticket 5 drawn for a check and ticket 6 for a login that started meanwhile, the check's
    // result is dropped because 5 < 6. An agent without an entry counts as 0, and tickets begin at
    // 1, so its first result is applied.
    if (ticket < m_latestTicket.value(kind))
        return;
    m_latestTicket.insert(kind, ticket);
    apply(checked, kind);
}

// Takes a ticket without running a check, which makes the results of checks already under way for
// this agent out of date.
void AgentAccounts::markLoginEvent(const ProviderKind& kind) {
    m_latestTicket.insert(kind, ++m_tickets);
}

void AgentAccounts::refresh(std::function<void()> done) {
    if (m_checking) {
        if (done)
            done();
        return;
    }
    m_checking = true;
    refreshFrom(0, std::move(done));
}

// One step of a round: it checks the first agent from `index` on that has no login running, and
// the callback continues with the next index. The round therefore has one check in flight at a
// time.
void AgentAccounts::refreshFrom(qsizetype index, std::function<void()> done) {
    const QList<ProviderKind> agents = kinds();
    while (index < agents.size() && hasLogin(agents.at(index)))
        ++index;
    if (index >= agents.size()) {
        // Cleared before `done` runs, so that `done` may itself start a new round.
        m_checking = false;
        if (done)
            done();
        return;
    }
    const ProviderKind kind = agents.at(index);
    runCheck(kind, backgroundPriority, [this, kind, index, done](const Checked& checked, quint64 ticket) {
        applyIfCurrent(kind, checked, ticket);
        refreshFrom(index + 1, done);
    });
}

void AgentAccounts::verify(const ProviderKind& kind, std::function<void()> done) {
    const bool verifiable = kind == ProviderKind::claude() || kind == ProviderKind::codex();
    const double now = m_clock.monotonicSeconds();
    const auto last = m_verifiedAt.constFind(kind);
    // With a spacing of 30 s and a check begun at 100, a call at 120 returns at once and one at
    // 130 checks again. Only verify records these times; refresh rounds and watches do not count.
    const bool recent = last != m_verifiedAt.cend() && now - *last < m_timing.verifySpacingSeconds;
    if (!verifiable || hasLogin(kind) || recent) {
        if (done)
            done();
        return;
    }
    // Recorded before the check runs, so a second call made while it is still under way already
    // counts as recent.
    m_verifiedAt.insert(kind, now);
    runCheck(kind, waitedForPriority, [this, kind, done](const Checked& checked, quint64 ticket) {
        // The result may be dropped here as out of date; `done` runs all the same.
        applyIfCurrent(kind, checked, ticket);
        if (done)
            done();
    });
}

void AgentAccounts::apply(const Checked& checked, const ProviderKind& kind) {
    setState(kind, checked.state);
    // Grok has a state but no account binding, so its part ends here.
    if (!kinds().contains(kind) || kind == ProviderKind::grok())
        return;

    const QVariantMap read = AccountScope::storedBindings(m_defaults).value_or(QVariantMap());
    auto bindings = AccountScope::Bindings::fromMap(read);
    const auto change = bindings.update(kind.rawValue(), checked.identity, checked.state.isSignedIn());
    const QVariantMap updated = bindings.toMap();
    // An unchanged binding ends here, which keeps a routine check from writing the settings and
    // announcing an account change.
    if (updated == read)
        return;
    ProviderSettings::accountFingerprints.set(m_defaults, updated);
    if (change.kind == AccountScope::Bindings::Change::Kind::Adopted)
        AccountScope::adopt(kind.rawValue(), change.to, m_defaults);
    Q_EMIT accountChanged(kind.rawValue());

    const QString fingerprint = bindings.fingerprints.value(kind.rawValue());
    // Queued, so the hooks run only after the receivers called directly by the signal and the
    // caller of apply have finished. The fingerprint is captured by value and stays the one bound
    // by this change.
    QMetaObject::invokeMethod(
        this, [this, kind, fingerprint] { announceAccount(kind, fingerprint); }, Qt::QueuedConnection);
}

// The order matters: the Claude usage reader is switched first, so that usage read in response to
// the second hook comes from the new account.
void AgentAccounts::announceAccount(const ProviderKind& kind, const QString& fingerprint) {
    if (kind == ProviderKind::claude() && m_hooks.useClaudeAccount)
        m_hooks.useClaudeAccount(fingerprint);
    tellAccountsChanged();
}

void AgentAccounts::tellAccountsChanged() {
    if (m_hooks.accountsChanged)
        m_hooks.accountsChanged();
}

void AgentAccounts::setState(const ProviderKind& kind, const State& state) {
    // The first state of an agent is announced whatever it is, because no entry exists yet; later
    // ones only when the kind or the account differs.
    const auto current = m_states.constFind(kind);
    if (current != m_states.cend() && *current == state)
        return;
    m_states.insert(kind, state);
    Q_EMIT statesChanged();
}

void AgentAccounts::setLoginPage(const ProviderKind& kind, const std::optional<QUrl>& page) {
    // Returns without a signal when nothing would change: the same page again, or a removal when
    // no page is stored.
    if (page ? m_loginPages.value(kind) == *page : !m_loginPages.contains(kind))
        return;
    if (page)
        m_loginPages.insert(kind, *page);
    else
        m_loginPages.remove(kind);
    Q_EMIT loginPagesChanged();
}

// --- Signing in --------------------------------------------------------------

std::optional<QStringList> AgentAccounts::loginCommand(const ProviderKind& kind) {
    if (kind == ProviderKind::claude())
        return ClaudeCode::loginCommand();
    if (kind == ProviderKind::codex())
        return Codex::loginCommand();
    return std::nullopt;
}

std::optional<QUrl> AgentAccounts::installPage(const ProviderKind& kind) {
    if (kind == ProviderKind::claude())
        return ClaudeCode::installPage();
    if (kind == ProviderKind::codex())
        return Codex::installPage();
    if (kind == ProviderKind::grok())
        return QUrl(QStringLiteral("https://grok.com/"));
    return std::nullopt;
}

void AgentAccounts::signIn(const ProviderKind& kind) {
    const std::optional<State> current = state(kind);
    // A missing tool leads to its install page. An agent that has not been checked yet has no
    // state and goes on to the lookup of its program below.
    if (current && current->kind == State::Kind::Missing) {
        install(kind);
        return;
    }
    if ((current && current->kind == State::Kind::SigningIn) || hasLogin(kind))
        return;
    if (kind == ProviderKind::grok()) {
        m_desktop.accessibility.requestTrust();
        watchUntilReady(kind);
        return;
    }
    const std::optional<QStringList> command = loginCommand(kind);
    const std::optional<QString> program = command ? ProviderRegistry::executable(command->first()) : std::nullopt;
    // The tool can be absent even though the last state does not say so, because that state may be
    // old or not yet known.
    if (!program) {
        install(kind);
        return;
    }

    auto* process = new AgentSignInProcess(m_timing.loginTimeLimitMs, this);
    connect(process, &AgentSignInProcess::loginPageFound, this, [this, kind, process](const QUrl& page) {
        // Only the process registered for the agent may publish a page, so late output of another
        // one is ignored.
        if (m_logins.value(kind) == process)
            setLoginPage(kind, page);
    });
    connect(process, &AgentSignInProcess::finished, this, [this, kind, process] { loginFinished(kind, process); });
    if (!process->start(*program, command->mid(1), QDir::homePath())) {
        // Deleted directly, since it is not yet in m_logins and nothing else refers to it.
        delete process;
        openInTerminal(kind);
        return;
    }
    m_logins.insert(kind, process);
    setLoginPage(kind, std::nullopt);
    // Must come with the new state: without it, a check begun before the login could replace
    // "signing in" with its older answer.
    markLoginEvent(kind);
    setState(kind, State::signingIn());
}

void AgentAccounts::loginFinished(const ProviderKind& kind, AgentSignInProcess* process) {
    // Deferred because this runs inside the process's own signal, where deleting it at once would
    // destroy the sender.
    process->deleteLater();
    if (m_logins.value(kind) != process)
        return;
    // Removed before the refresh, which skips agents that have an entry here.
    m_logins.remove(kind);
    setLoginPage(kind, std::nullopt);
    markLoginEvent(kind);
    setState(kind, State::unknown());
    refresh([this, kind] {
        const std::optional<State> now = state(kind);
        // Told even when the binding stays the same, as after a new login to the same account,
        // where apply announces nothing.
        if (now && now->isSignedIn())
            tellAccountsChanged();
    });
}

void AgentAccounts::openInTerminal(const ProviderKind& kind) {
    // Only asks the process to end; loginFinished removes its entry later. Until then, results of
    // the watch started below are not applied.
    if (AgentSignInProcess* process = m_logins.value(kind); process && process->isRunning())
        process->terminate();
    const std::optional<QStringList> command = loginCommand(kind);
    const std::optional<QString> program = command ? ProviderRegistry::executable(command->first()) : std::nullopt;
    if (!program) {
        install(kind);
        return;
    }
    const QByteArray script =
        AgentSignInScript::text(*program, command->mid(1), ProviderRegistry::searchFolders(),
                                L("Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu."));
    const std::optional<QString> path = AgentSignInScript::write(kind.label(), script);
    if (!path)
        return;
    m_desktop.terminal.run(*path);
    watchUntilReady(kind);
}

void AgentAccounts::cancelSignIn(const ProviderKind& kind) {
    // The entry, the page and the state stay as they are until the process has really ended and
    // loginFinished runs.
    if (AgentSignInProcess* process = m_logins.value(kind); process && process->isRunning())
        process->terminate();
}

void AgentAccounts::install(const ProviderKind& kind) {
    if (const std::optional<QUrl> page = installPage(kind))
        m_desktop.workspace.openUrl(*page);
}

bool AgentAccounts::openLoginPage(const ProviderKind& kind) {
    const auto page = m_loginPages.constFind(kind);
    return page != m_loginPages.cend() && m_desktop.workspace.openUrl(*page);
}

// A new watch of an agent replaces the one that runs.
void AgentAccounts::watchUntilReady(const ProviderKind& kind) {
    // By default this gives 120 checks with a pause of 3 s before each, so at least 6 minutes.
    // Raising the generation makes a timer or check of an earlier watch stop when it comes back.
    Watch& watch = m_watches[kind];
    watch.remaining = m_timing.watchChecks;
    scheduleWatch(kind, ++watch.generation);
}

void AgentAccounts::scheduleWatch(const ProviderKind& kind, quint64 generation) {
    QTimer::singleShot(m_timing.watchIntervalMs, this, [this, kind, generation] {
        if (m_watches.value(kind).generation != generation)
            return;
        runCheck(kind, backgroundPriority, [this, kind, generation](const Checked& checked, quint64 ticket) {
            // While a background login runs its state stands, so the result is not stored, though
            // it still counts for the watch.
            if (!hasLogin(kind))
                applyIfCurrent(kind, checked, ticket);
            // Looked up anew and compared again, because another watch may have begun while the
            // check ran.
            Watch& watch = m_watches[kind];
            if (watch.generation != generation)
                return;
            if (checked.state.isSignedIn()) {
                watch.remaining = 0;
                tellAccountsChanged();
            } else if (--watch.remaining > 0) {
                // The next pause starts only after this result, so the checks of one watch do not
                // overlap, however slow they are.
                scheduleWatch(kind, generation);
            }
        });
    });
}

}  // namespace kelto
