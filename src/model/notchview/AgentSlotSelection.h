#pragma once

#include "model/providers/ProviderKind.h"
#include "model/shell/AgentWindowPreference.h"
#include "model/usage/ProviderStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// Which provider cards and which of their windows the agent readings beside
// the notch show. Pure functions of the published cards, the primary
// provider, the chosen usage window and the time.
namespace AgentSlotSelection {

// At most this many rings or bars stand beside the notch.
inline constexpr int kMostReadings = 4;

// The label of the window a preference always shows: none for `urgent`,
// "5 h" for `fiveHours`, the localised "Woche" for `week`.
std::optional<QString> windowLabel(AgentWindowPreference preference);

// The cards of providers that can have a usage reading (the built-in agents
// and user-defined providers with a usage source), in order, at most four.
QList<ProviderStatus> restingRings(const QList<ProviderStatus>& providers);

// The card the single-agent readings show: the primary provider's, when it
// has a fraction; else the first resting ring; none when there is neither.
std::optional<ProviderStatus> primaryStatus(const QList<ProviderStatus>& providers, const ProviderKind& primary);

// The used share of the first window labelled `label`; the card's own share
// when `label` is none or no window carries it.
std::optional<double> fraction(const ProviderStatus& status, const std::optional<QString>& label);
// The used share to show for `status` under `preference`.
std::optional<double> fraction(const ProviderStatus& status, AgentWindowPreference preference);

// The window nearest its limit: the highest used share, a later window
// winning a tie; a window without a share counts below every share. None
// for a card without windows.
std::optional<UsageWindow> bindingWindow(const ProviderStatus& status);

// "… min", "… h" or "… T" until `resets`, in whole units cut toward zero;
// none when `resets` is not later than `now`.
std::optional<QString> resetText(const QDateTime& resets, const QDateTime& now);

}  // namespace AgentSlotSelection
}  // namespace kelto
