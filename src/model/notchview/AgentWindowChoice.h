#pragma once

#include "model/usage/ProviderStatus.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kelto {

class Defaults;
class HapticFeedback;

// Which usage window the agent views show, in memory only: none (each
// provider's binding window, or all of them on the agents page), "5 h" or
// the localised "Woche". Reset from "notchAgentWindow" each time the card
// opens and stepped by the wheel over a page holding the agents widget;
// views animate the change themselves. Main thread only.
class AgentWindowChoice : public QObject {
    Q_OBJECT

public:
    explicit AgentWindowChoice(HapticFeedback& haptics, QObject* parent = nullptr);

    const std::optional<QString>& label() const { return m_label; }
    void setLabel(const std::optional<QString>& label);
    // Sets the label from "notchAgentWindow", as the card does each time it
    // opens.
    void resetFrom(const Defaults& defaults);

    // Advances the label one place in its cycle (none, "5 h", "Woche", none),
    // with haptic feedback; nothing happens unless a provider shown has two
    // windows or more.
    void step(const QList<ProviderStatus>& providers);
    // The window of `status` the compact agent views show: the first one
    // labelled as chosen, else its binding window.
    std::optional<UsageWindow> window(const ProviderStatus& status) const;

    // The window with the highest used share (one without a share counting
    // as -1), the later one among equals; none without windows.
    static std::optional<UsageWindow> bindingWindow(const ProviderStatus& status);

Q_SIGNALS:
    void labelChanged(const std::optional<QString>& label);

private:
    HapticFeedback& m_haptics;
    std::optional<QString> m_label;
};

}  // namespace kelto
