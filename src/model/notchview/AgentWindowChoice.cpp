/*
 * Holds the label of the usage window on show and turns it into a window for each provider card.
 * resetFrom() and step() both change the label through setLabel(), which is the one place that
 * emits the signal. window() reads the label but never changes it, so a card lacking the chosen
 * window falls back on its binding window while the choice stays in force for the others.
 */
#include "model/notchview/AgentWindowChoice.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/shell/AgentWindowPreference.h"
#include "model/shell/HapticFeedback.h"

#include <algorithm>

namespace kelto {

namespace {
// The Claude reader's own label of the five-hour window, never translated.
const QString agentWindowFiveHours = QStringLiteral("5 h");
}  // namespace

AgentWindowChoice::AgentWindowChoice(HapticFeedback& haptics, QObject* parent)
    : QObject(parent), m_haptics(haptics) {}

void AgentWindowChoice::setLabel(const std::optional<QString>& label) {
    // Setting the same label again emits nothing, so a reset to the value already shown causes no
    // update in the views.
    if (label == m_label)
        return;
    m_label = label;
    Q_EMIT labelChanged(m_label);
}

void AgentWindowChoice::resetFrom(const Defaults& defaults) {
    // A stored text that names no preference counts as Urgent, which clears the label.
    switch (fromRaw<AgentWindowPreference>(NotchSettings::agentWindow.value(defaults))
                .value_or(AgentWindowPreference::Urgent)) {
    case AgentWindowPreference::Urgent: setLabel(std::nullopt); break;
    case AgentWindowPreference::FiveHours: setLabel(agentWindowFiveHours); break;
    case AgentWindowPreference::Week: setLabel(L("Woche")); break;
    }
}

void AgentWindowChoice::step(const QList<ProviderStatus>& providers) {
    // One provider with two windows is enough; the windows' labels are not looked at, so the new
    // label may be one that no card carries.
    const bool anyChoice = std::any_of(providers.cbegin(), providers.cend(),
                                       [](const ProviderStatus& status) { return status.windows.size() >= 2; });
    if (!anyChoice)
        return;
    m_haptics.give(HapticTiming::DrawCompleted);
    if (!m_label)
        setLabel(agentWindowFiveHours);
    else if (*m_label == agentWindowFiveHours)
        setLabel(L("Woche"));
    else
        setLabel(std::nullopt);
}

std::optional<UsageWindow> AgentWindowChoice::window(const ProviderStatus& status) const {
    if (m_label) {
        for (const UsageWindow& window : status.windows)
            if (window.label == *m_label)
                return window;
    }
    return bindingWindow(status);
}

std::optional<UsageWindow> AgentWindowChoice::bindingWindow(const ProviderStatus& status) {
    std::optional<UsageWindow> binding;
    for (const UsageWindow& window : status.windows) {
        // Equal shares replace the window held so far, so 0.5 followed by 0.5 binds the second.
        // The first window is taken whatever its share.
        if (!binding || window.fraction.value_or(-1) >= binding->fraction.value_or(-1))
            binding = window;
    }
    return binding;
}

}  // namespace kelto
