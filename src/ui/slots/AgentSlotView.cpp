/*
 * Gathers what the agent slots have in common: access to the notch and the settings, and one
 * reaction to their changes. Provider, primary, edge and window-setting changes all run the same
 * lambda, which calls the virtual follow(), where a subclass refreshes its own state.
 */
#include "ui/slots/AgentSlotView.h"

#include "core/settings/NotchSettings.h"
#include "model/chat/NotchModel.h"
#include "model/notchview/AgentSlotSelection.h"
#include "ui/kit/FadingPicture.h"

#include <cmath>

namespace kelto {

AgentSlotView::AgentSlotView(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                             QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_notch(notch), m_defaults(defaults) {
    // Hovering still shows their tooltips.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The fade is set up before follow(), while the widget still holds the old reading; without an
    // animator, or while hidden, there is no fade.
    const auto changed = [this] {
        // New readings fade in over the old ones.
        if (m_animator && isVisible())
            FadingPicture::over(*this, *m_animator, Motion::easeOut(0.15));
        follow();
    };
    connect(&notch, &NotchModel::providersChanged, this, changed);
    connect(&notch, &NotchModel::primaryChanged, this, changed);
    connect(&notch, &NotchModel::edgeChanged, this, changed);
    NotchSettings::agentWindow.watch(defaults, this, changed);
}

AgentWindowPreference AgentSlotView::preference() const {
    // A stored value that names no known preference counts as Urgent.
    return fromRaw<AgentWindowPreference>(NotchSettings::agentWindow.value(m_defaults))
        .value_or(AgentWindowPreference::Urgent);
}

std::optional<ProviderStatus> AgentSlotView::primaryStatus() const {
    return AgentSlotSelection::primaryStatus(m_notch.providers(), m_notch.primary());
}

// Rounds up, since rounding to the nearest could cut off an edge: 20.2 × 9 becomes 21 × 9.
QSize AgentSlotView::wholeSize(const QSizeF& size) {
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}


}  // namespace kelto
