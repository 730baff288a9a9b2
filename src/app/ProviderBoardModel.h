#pragma once

#include "model/providers/ProviderControl.h"
#include "model/providers/ProviderRoster.h"
#include "model/usage/ProviderStatus.h"

#include <QList>

#include <functional>
#include <memory>

namespace kelto {

class AgentAccounts;
class ClaudeUsageAPI;
class Clock;
class Defaults;
class ProviderIcons;
class UsageRefresh;
class WorkPool;
struct UsageSources;

// The agents' board the notch shows: which providers are switched on and
// which is first (the roster), their usage cards, the reading loop behind
// them and Claude's token budget. It is the one implementation of
// ProviderControl. Main thread only.
class ProviderBoardModel : public ProviderControl {
    Q_OBJECT

public:
    // How a usage round is read: every provider's cards for a Claude token
    // budget, handed to `done` on the main thread. Tests put in their own.
    using UsageRound = std::function<void(qint64 budget, std::function<void(const QList<ProviderStatus>&)> done)>;

    // What the board reads with; everything must outlive it.
    struct Services {
        Defaults& defaults;
        const Clock& clock;
        ClaudeUsageAPI& claudeUsage;
        UsageSources& usageSources;
        WorkPool& usagePool;
        AgentAccounts& accounts;
        ProviderIcons& providerIcons;
    };

    // Reads the stored roster and token budget.
    explicit ProviderBoardModel(const Services& services, QObject* parent = nullptr);
    ~ProviderBoardModel() override;

    // From now on a changed roster is read with at once and the card's state
    // paces the reading loop. Later calls do nothing.
    void begin();
    // Links the agents' accounts to the readings, reads every provider and
    // starts the loop at the pace of the card, open or closed.
    void startReadings(bool cardOpen);
    // The loop reads more often while the card is open; nothing before
    // begin().
    void followCard(bool cardOpen);

    // Which providers the notch shows and which is first. Setting it stores
    // it and recomposes the board, unless it is the same roster.
    const ProviderRoster& providerRoster() const override { return m_providerRoster; }
    void setProviderRoster(const ProviderRoster& roster) override;
    // What the notch draws, one card per enabled provider, primary first.
    const QList<ProviderStatus>& providers() const { return m_providers; }
    // With `force` and earlier readings: recomposes the board from them.
    // Otherwise reads every provider's usage anew and then recomposes.
    void refreshProviders(bool force);
    // The usage readings and their loop.
    UsageRefresh& usage() const { return *m_usage; }

    // The token budget of Claude's local estimate (0: none). A new value is
    // stored and read with at once; the same value again changes nothing.
    // A value stored by other means is taken up likewise.
    qint64 claudeTokenBudget() const { return m_claudeTokenBudget; }
    void setClaudeTokenBudget(qint64 budget);

    void setUsageRound(UsageRound round) { m_usageRound = std::move(round); }
    // Enables a provider; a built-in agent's account is checked, and one
    // that is missing or signed out starts its sign-in instead.
    void connectProvider(const ProviderKind& kind) override;
    void disconnectProvider(const ProviderKind& kind) override;
    // Keeps the chat's provider under "notchChatProvider" one that is
    // switched on: when it is not, the first one that is takes its place
    // (nothing changes while none is switched on).
    void syncChatProvider() override;
    // Reads the user-defined providers again and drops vanished ones from
    // the roster.
    void reloadCustomProviders() override;
    // An agent's account changed: the usage is read anew.
    void accountsChanged() override;

Q_SIGNALS:
    void providersChanged();
    void claudeTokenBudgetChanged();

private:
    UsageRound standardRound();
    void composeProviders();

    Services m_services;
    bool m_begun = false;
    ProviderRoster m_providerRoster;
    QList<ProviderStatus> m_providers;
    qint64 m_claudeTokenBudget = 0;
    UsageRound m_usageRound;
    std::unique_ptr<UsageRefresh> m_usage;
};

}  // namespace kelto
