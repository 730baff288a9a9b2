#include "model/panel/NotchChrome.h"

#include "core/Localization.h"
#include "model/panel/PageMotion.h"
#include "platform/ProcessActivities.h"

namespace kelto {

namespace {
// One page of the card: the card is 600 pt wide with 40 pt of margin on
// each side.
constexpr qreal kPageWidth = 520;
}  // namespace

NotchChrome::NotchChrome(const NotchMetrics& metrics, Defaults& defaults, FrameClock& frames, Clock& clock,
                         HapticFeedback& haptics, ProcessActivities& activities, QObject* parent)
    : QObject(parent), m_metrics(metrics), m_activities(activities),
      m_pages(std::make_unique<PageMotion>(kPageWidth, defaults, frames, clock, haptics)) {}

NotchChrome::~NotchChrome() {
    if (m_latencyActivity != 0)
        m_activities.end(m_latencyActivity);
}

void NotchChrome::setMetrics(const NotchMetrics& metrics) {
    if (metrics == m_metrics)
        return;
    m_metrics = metrics;
    Q_EMIT metricsChanged();
}

void NotchChrome::setFlag(bool& field, bool value, void (NotchChrome::*signal)(bool)) {
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*signal)(value);
}

void NotchChrome::setHovering(bool hovering) {
    const bool changed = hovering != m_hovering;
    setFlag(m_hovering, hovering, &NotchChrome::hoveringChanged);
    updateLatency();
    if (changed)
        Q_EMIT focusFlagsChanged();
}

void NotchChrome::setPinned(bool pinned) {
    const bool changed = pinned != m_pinned;
    setFlag(m_pinned, pinned, &NotchChrome::pinnedChanged);
    updateLatency();
    if (changed)
        Q_EMIT focusFlagsChanged();
}

void NotchChrome::setTyping(bool typing) {
    if (typing == m_typing)
        return;
    setFlag(m_typing, typing, &NotchChrome::typingChanged);
    Q_EMIT focusFlagsChanged();
}

void NotchChrome::setEditing(bool editing) {
    if (editing == m_editing)
        return;
    setFlag(m_editing, editing, &NotchChrome::editingChanged);
    Q_EMIT focusFlagsChanged();
}

void NotchChrome::setPresenting(bool presenting) {
    if (presenting == m_presenting)
        return;
    setFlag(m_presenting, presenting, &NotchChrome::presentingChanged);
    Q_EMIT focusFlagsChanged();
}

void NotchChrome::setDropping(bool dropping) { setFlag(m_dropping, dropping, &NotchChrome::droppingChanged); }
void NotchChrome::setFileDrag(bool fileDrag) { setFlag(m_fileDrag, fileDrag, &NotchChrome::fileDragChanged); }
void NotchChrome::setInstant(bool instant) { setFlag(m_instant, instant, &NotchChrome::instantChanged); }
void NotchChrome::setCommandHeld(bool held) { setFlag(m_commandHeld, held, &NotchChrome::commandHeldChanged); }

void NotchChrome::addRefusal() {
    ++m_refusals;
    Q_EMIT refusalsChanged(m_refusals);
}

void NotchChrome::requestSessionKey(int number) {
    m_sessionKey = {m_sessionKey.count + 1, number};
    Q_EMIT sessionKeyChanged(m_sessionKey);
}

void NotchChrome::setInputPath(const QPainterPath& path) {
    if (m_inputPath && *m_inputPath == path)
        return;
    m_inputPath = path;
    Q_EMIT inputPathChanged();
}

void NotchChrome::updateLatency() {
    ProcessActivities& activities = m_activities;
    const bool open = m_hovering || m_pinned;
    if (open && m_latencyActivity == 0) {
        m_latencyActivity = activities.begin(L("Notch geöffnet"));
    } else if (!open && m_latencyActivity != 0) {
        activities.end(m_latencyActivity);
        m_latencyActivity = 0;
    }
}

}  // namespace kelto
