/*
 * Keeps the provider cards of the board in step with usage readings, the roster of enabled
 * providers and the agents' accounts. UsageRefresh runs the reading rounds; their results meet the
 * roster in composeProviders(), which announces a new list only when it differs. begin() must come
 * before startReadings(), or the pace set there is ignored. The roster and the token budget live
 * both here and in the stored settings, and their setters keep the two equal.
 */
#include "app/ProviderBoardModel.h"

#include "core/Defaults.h"
#include "core/Log.h"
#include "core/settings/ChatSettings.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ProviderSettings.h"
#include "model/chat/NotchChatProvider.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderIcons.h"
#include "model/providers/ProviderRegistry.h"
#include "model/usage/ClaudeUsageAPI.h"
#include "model/usage/ProviderBoard.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/usage/UsageRefresh.h"

#include <QPointer>

#include <algorithm>

namespace kelto {

KELTO_LOG_CATEGORY(logProviders, "providers")

namespace {
// The card reads usage more often while it is open; the stored intervals
// cannot make it read more often than this.
constexpr double minimumOpenInterval = 10;
constexpr double minimumRestingInterval = 30;
}  // namespace

// The callback given to UsageRefresh looks up the round and the budget each time it runs, so a
// changed budget counts from the next round on.
ProviderBoardModel::ProviderBoardModel(const Services& services, QObject* parent)
    : ProviderControl(parent),
      m_services(services),
      m_providerRoster(ProviderRoster::load(services.defaults)),
      m_claudeTokenBudget(ProviderSettings::claudeTokenBudget.value(services.defaults)),
      m_usageRound(standardRound()),
      m_usage(std::make_unique<UsageRefresh>(
          services.clock, [this](UsageRefresh::Done done) { m_usageRound(m_claudeTokenBudget, std::move(done)); })) {
    connect(m_usage.get(), &UsageRefresh::readingsChanged, this, &ProviderBoardModel::composeProviders);
    // The setter writes the setting this watch listens to. Its check for an equal value keeps the
    // two from calling each other without end.
    ProviderSettings::claudeTokenBudget.watch(m_services.defaults, this, [this] {
        setClaudeTokenBudget(ProviderSettings::claudeTokenBudget.value(m_services.defaults));
    });
}

ProviderBoardModel::~ProviderBoardModel() = default;

// The roster is likewise read when a round starts, so the readers match the providers enabled at
// that moment. Claude's usage comes through its own asynchronous fetch, handed in beside the
// standard readers.
ProviderBoardModel::UsageRound ProviderBoardModel::standardRound() {
    return [this](qint64 budget, std::function<void(const QList<ProviderStatus>&)> done) {
        ClaudeUsageAPI& claude = m_services.claudeUsage;
        ProviderUsageReader::read(
            budget, this, std::move(done),
            [&claude](std::function<void(const ClaudeUsageAttempt&)> then) { claude.fetch(std::move(then)); },
            ProviderUsageReader::Readers::standard(m_services.usageSources, m_providerRoster),
            m_services.usagePool);
    };
}

// Opens the gate for followCard() and for the refresh after a roster change; it reads nothing
// itself.
void ProviderBoardModel::begin() { m_begun = true; }

void ProviderBoardModel::startReadings(bool cardOpen) {
    // The accounts keep these hooks and may call them after the board is gone, hence the weak
    // pointer.
    QPointer<ProviderBoardModel> board(this);
    ClaudeUsageAPI& claude = m_services.claudeUsage;
    m_services.accounts.setHooks({[&claude](const std::optional<QString>& fingerprint) {
                                      claude.useAccount(fingerprint);
                                  },
                                  [board] {
                                      if (board)
                                          board->accountsChanged();
                                  }});
    refreshProviders(false);
    followCard(cardOpen);
}

// The card reads usage at the open pace while it is open and at the resting
// pace while it is closed.
void ProviderBoardModel::followCard(bool cardOpen) {
    if (!m_begun)
        return;
    const Defaults& defaults = m_services.defaults;
    // The stored interval counts only above the floor. With the card open, a stored 5 becomes 10
    // and a stored 20 stays 20; with it closed, 20 becomes 30.
    const double interval = cardOpen
                                ? std::max(minimumOpenInterval, NotchSettings::openInterval.value(defaults))
                                : std::max(minimumRestingInterval, NotchSettings::restingInterval.value(defaults));
    m_usage->begin(interval);
}

void ProviderBoardModel::setProviderRoster(const ProviderRoster& roster) {
    if (roster == m_providerRoster)
        return;
    // Grok is read only while enabled, so the readings so far hold no card
    // for it.
    const bool grokAdded = roster.enabled.contains(ProviderKind::grok()) &&
                           !m_providerRoster.enabled.contains(ProviderKind::grok());
    // The comparison for Grok above needs the old roster, so it must come before this assignment.
    // Saving comes before the signal, so listeners that read the settings find the new roster.
    m_providerRoster = roster;
    m_providerRoster.save(m_services.defaults);
    Q_EMIT providerRosterChanged();
    // Enabling or removing other providers only recomposes the readings at hand; adding Grok asks
    // for a new round.
    if (m_begun)
        refreshProviders(!grokAdded);
}

void ProviderBoardModel::refreshProviders(bool force) {
    // With force set, the cards are rebuilt at once from the readings already held and nothing new
    // is read. Without any readings there is nothing to rebuild from, so both cases ask for a
    // round.
    if (force && !m_usage->readings().isEmpty())
        composeProviders();
    else
        m_usage->read();
}

// Until a round has read anything the board holds a placeholder card for
// each enabled provider.
void ProviderBoardModel::composeProviders() {
    const QList<ProviderStatus> composed = ProviderBoard::compose(m_usage->readings(), m_providerRoster);
    // Rounds often bring the same figures; stopping here spares listeners a needless redraw.
    if (composed == m_providers)
        return;
    m_providers = composed;
    for (const ProviderStatus& card : m_providers)
        qCDebug(logProviders, "card %s: %s · %s%s", qPrintable(card.id), qPrintable(card.headline),
                qPrintable(card.detail), card.stale ? " (stale)" : "");
    Q_EMIT providersChanged();
}

void ProviderBoardModel::setClaudeTokenBudget(qint64 budget) {
    if (budget == m_claudeTokenBudget)
        return;
    // The member is set before the setting is written, so the watch that the write may trigger
    // finds an equal budget and returns.
    m_claudeTokenBudget = budget;
    ProviderSettings::claudeTokenBudget.set(m_services.defaults, budget);
    Q_EMIT claudeTokenBudgetChanged();
    refreshProviders(false);
}

void ProviderBoardModel::connectProvider(const ProviderKind& kind) {
    // The change is made on a copy because setProviderRoster() compares it with the current roster
    // and would see no difference in one edited in place.
    ProviderRoster roster = m_providerRoster;
    roster.set(kind, true);
    setProviderRoster(roster);
    syncChatProvider();
    // Only built-in kinds go on to the account check; a custom provider is finished once it is in
    // the roster.
    if (!ProviderKind::builtIn().contains(kind))
        return;
    QPointer<ProviderBoardModel> board(this);
    AgentAccounts& accounts = m_services.accounts;
    accounts.refresh([board, &accounts, kind] {
        if (!board)
            return;
        using State = AgentAccountState::Kind;
        const std::optional<AgentAccountState> state = accounts.state(kind);
        const bool needsSignIn = state && (state->kind == State::Missing || state->kind == State::SignedOut ||
                                           state->kind == State::NeedsPermission);
        // Sign-in starts only for an account that is missing, signed out or lacking permission. In
        // any other case, also when no state is known, usage is read again.
        if (needsSignIn)
            accounts.signIn(kind);
        else
            board->accountsChanged();
    });
}

void ProviderBoardModel::disconnectProvider(const ProviderKind& kind) {
    ProviderRoster roster = m_providerRoster;
    roster.enabled.removeAll(kind);
    // With A as primary and B also enabled, removing A makes B primary. When the last provider
    // goes, the primary keeps its old value, as there is none to take its place.
    if (roster.primary == kind && !roster.enabled.isEmpty())
        roster.primary = roster.enabled.first();
    setProviderRoster(roster);
    syncChatProvider();
}

void ProviderBoardModel::syncChatProvider() {
    const QList<NotchChatProvider> connected = NotchChatProvider::connected(m_providerRoster);
    // With no chat provider connected the stored choice is left as it is, so it still holds if
    // that provider is connected again.
    if (connected.isEmpty())
        return;
    const std::optional<QString> stored = ChatSettings::provider.found(m_services.defaults);
    for (const NotchChatProvider& provider : connected) {
        if (stored == provider.rawValue)
            return;
    }
    // Reached when nothing is stored or the stored provider is no longer connected: the first
    // connected one takes over.
    ChatSettings::provider.set(m_services.defaults, connected.first().rawValue);
}

void ProviderBoardModel::reloadCustomProviders() {
    ProviderRegistry::reload();
    m_services.providerIcons.reset();
    // Asked for after the reload, so that kinds whose definition has gone are dropped from the
    // roster below.
    const QList<ProviderKind> known = ProviderKind::allCases();
    ProviderRoster roster = m_providerRoster;
    roster.enabled.removeIf([&known](const ProviderKind& kind) { return !known.contains(kind); });
    // Several kinds may vanish at once, so the primary is checked against all that remain.
    if (!roster.enabled.contains(roster.primary) && !roster.enabled.isEmpty())
        roster.primary = roster.enabled.first();
    setProviderRoster(roster);
    syncChatProvider();
    Q_EMIT customProvidersReloaded();
    // A definition may have changed while its kind stayed the same. The roster is then equal and
    // setProviderRoster() returns early, so the new round is asked for here.
    refreshProviders(false);
}

void ProviderBoardModel::accountsChanged() {
    // The account may have changed: the next attempt must not wait out the
    // previous account's clocks.
    m_services.claudeUsage.resetClocks();
    // Runs after the clocks are reset, so this round can already fetch for the new account.
    refreshProviders(false);
}

}  // namespace kelto
