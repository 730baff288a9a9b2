#pragma once

#include "model/shell/AgentWindowPreference.h"
#include "model/usage/ProviderStatus.h"
#include "ui/slots/SlotView.h"

#include <optional>

namespace kelto {

class Animator;
class Defaults;
class NotchModel;

// What the agent readings beside the notch share: the provider cards of the
// notch's status object, the usage window chosen under "notchAgentWindow"
// and the style of their place. Each reading redraws whenever one of them
// changes. Transparent; clicks pass on to the place that hosts it.
class AgentSlotView : public SlotView {
    Q_OBJECT

public:
    AgentSlotView(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style, QWidget* parent);

    // Changes of the readings fade in over a short moment instead of
    // jumping; without it they jump.
    void fadeChangesWith(Animator& animator) { m_animator = &animator; }

protected:
    const NotchModel& notch() const { return m_notch; }
    AgentWindowPreference preference() const;
    std::optional<ProviderStatus> primaryStatus() const;
    // The whole pixels that hold a drawing of `size`.
    static QSize wholeSize(const QSizeF& size);


private:
    const NotchModel& m_notch;
    const Defaults& m_defaults;
    Animator* m_animator = nullptr;
};

}  // namespace kelto
