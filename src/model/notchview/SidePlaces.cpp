/*
 * Decides what the places on either side of the notch show, closed and open, and how wide they
 * are. Settings::read() collects the configured kinds and flags, and running() turns the present
 * state into an ordered list of activities. A place that is not automatic keeps its own kind; an
 * automatic one takes an activity from that list, or its own kind when none is left for it. The
 * inner open places draw on what shown() leaves over for the outer ones.
 */
#include "model/notchview/SidePlaces.h"

#include "core/Defaults.h"
#include "core/settings/SlotSettings.h"

#include <algorithm>

namespace kelto {

namespace {

// The open card's width, which the open sides share with the housing gap.
constexpr qreal sidePlacesCardWidth = 520;

QList<NotchSlot> without(QList<NotchSlot> kinds, NotchSlot kind) {
    kinds.removeAll(kind);
    return kinds;
}

}  // namespace

SidePlaces::Settings SidePlaces::Settings::read(const Defaults& defaults) {
    Settings settings;
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
        const QString raw = toRaw(place);
        settings.kinds.insert(place, SlotArrangement::content(place, defaults));
        settings.automatic.insert(place, SlotSettings::automatic.value(defaults, raw));
    }
    // Only the two outer open places have a large flag, and openSide() honours it only while the
    // inner place beside it is unused.
    settings.largeLeft = SlotSettings::large.value(defaults, toRaw(NotchSlotPlace::OpenLeft));
    settings.largeRight = SlotSettings::large.value(defaults, toRaw(NotchSlotPlace::OpenRight));
    settings.blocked = blockedSlots(SlotSettings::blocked.value(defaults));
    return settings;
}

// The order of the calls is the priority: the first entry is handed out first. A finished timer
// still counts here, and a blocked kind never enters the list.
QList<NotchSlot> SidePlaces::running() const {
    QList<NotchSlot> kinds;
    const auto add = [&](bool on, NotchSlot kind) {
        if (on && !m_settings.blocked.contains(kind))
            kinds.append(kind);
    };
    add(m_now.timerRunning || m_now.timerJustFinished, NotchSlot::Timer);
    add(m_now.sessionsBusy, NotchSlot::Sessions);
    add(m_now.musicPlaying, NotchSlot::Spotify);
    add(m_now.keepingAwake, NotchSlot::HighAlert);
    return kinds;
}

// True when exactly one closed place is automatic and the timer would compete for it with another
// activity. With the right place fixed to Weather and both timer and music running, two activities
// remain for the left, so the timer becomes a bar and shown() gives the left place to Spotify.
bool SidePlaces::timerAsBar() const {
    const bool leftAutomatic = automatic(NotchSlotPlace::ClosedLeft);
    if (!m_now.timerRunning || leftAutomatic == automatic(NotchSlotPlace::ClosedRight))
        return false;
    const QList<NotchSlot> now = running();
    const NotchSlot fixed = kind(leftAutomatic ? NotchSlotPlace::ClosedRight : NotchSlotPlace::ClosedLeft);
    return now.contains(NotchSlot::Timer) && fixed != NotchSlot::Timer && without(now, fixed).size() > 1;
}

NotchSlot SidePlaces::shown(bool leading, bool open) const {
    const NotchSlotPlace left = open ? NotchSlotPlace::OpenLeft : NotchSlotPlace::ClosedLeft;
    const NotchSlotPlace right = open ? NotchSlotPlace::OpenRight : NotchSlotPlace::ClosedRight;
    const NotchSlotPlace mine = leading ? left : right;
    const NotchSlotPlace other = leading ? right : left;
    if (!automatic(mine))
        return kind(mine);
    QList<NotchSlot> now = running();
    if (automatic(other)) {
        // One activity already shown by the right place's own kind leaves
        // both places as they are.
        if (now.size() == 1 && now.first() == kind(right) && now.first() != kind(left))
            return kind(mine);
        // The left place takes the first activity and the right the second. With timer and music
        // running they show Timer and Spotify; with one activity the right keeps its own kind.
        const qsizetype index = leading ? 0 : 1;
        return index < now.size() ? now.at(index) : kind(mine);
    }
    // What the fixed neighbour shows is dropped, so the same activity does not appear twice.
    now.removeAll(kind(other));
    if (!open && timerAsBar())
        now.removeAll(NotchSlot::Timer);
    return now.isEmpty() ? kind(mine) : now.first();
}

NotchSlot SidePlaces::shownInner(bool leading) const {
    const NotchSlotPlace mine = leading ? NotchSlotPlace::OpenLeftInner : NotchSlotPlace::OpenRightInner;
    const NotchSlotPlace other = leading ? NotchSlotPlace::OpenRightInner : NotchSlotPlace::OpenLeftInner;
    if (!automatic(mine))
        return kind(mine);
    // Both outer results are removed first. With timer, sessions and music running and all four
    // open places automatic, the outer ones take Timer and Sessions, leaving Spotify for the left
    // inner place.
    QList<NotchSlot> now = without(without(running(), shown(true, true)), shown(false, true));
    if (automatic(other)) {
        const qsizetype index = leading ? 0 : 1;
        return index < now.size() ? now.at(index) : kind(mine);
    }
    now.removeAll(kind(other));
    return now.isEmpty() ? kind(mine) : now.first();
}

SidePlaces::OpenSide SidePlaces::openSide(bool leading, qreal hole, bool editing) const {
    const NotchSlotPlace outer = leading ? NotchSlotPlace::OpenLeft : NotchSlotPlace::OpenRight;
    const NotchSlotPlace inner = leading ? NotchSlotPlace::OpenLeftInner : NotchSlotPlace::OpenRightInner;
    OpenSide side;
    side.outerEmpty = kind(outer) == NotchSlot::None && !automatic(outer);
    if (kind(inner) != NotchSlot::None || automatic(inner)) {
        side.split = true;
        side.innerEmpty = false;
    } else {
        side.large = !side.outerEmpty && (leading ? m_settings.largeLeft : m_settings.largeRight);
        // While editing, an unused inner place still gets its half, unless the outer one is large
        // or empty.
        side.split = editing && !side.large && !side.outerEmpty;
    }
    // Half of the card beside the housing gap, less 36 points, and at least 40. A hole of 200
    // gives 160 + 2 - 36 = 126, and split places of (126 - 8) / 2 = 59 each.
    side.room = std::max<qreal>(40, (sidePlacesCardWidth - hole) * 0.5 + (hole > 0 ? 2 : 0) - 24 - 12);
    side.placeWidth = side.split ? (side.room - 8) * 0.5 : side.room;
    return side;
}

// A chin of 40 leaves 24; from 28 down the width stays at 12.
qreal SidePlaces::closedWidth(qreal chin) { return std::max<qreal>(12, chin - 16); }

std::optional<NotchWidget> SidePlaces::widgetFor(NotchSlot kind) {
    switch (kind) {
    case NotchSlot::AgentBars:
    case NotchSlot::AgentRings:
    case NotchSlot::PrimaryPercent:
    case NotchSlot::PrimaryRing:
    case NotchSlot::AgentReset: return NotchWidget::Agents;
    case NotchSlot::Sessions: return NotchWidget::Sessions;
    case NotchSlot::Chat: return NotchWidget::Chat;
    case NotchSlot::Timer: return NotchWidget::Timer;
    case NotchSlot::Weather: return NotchWidget::Weather;
    case NotchSlot::NextEvent: return NotchWidget::Calendar;
    case NotchSlot::Reminders: return NotchWidget::Reminders;
    case NotchSlot::Spotify: return NotchWidget::Music;
    case NotchSlot::Cpu:
    case NotchSlot::Memory:
    case NotchSlot::Disk:
    case NotchSlot::Network:
    case NotchSlot::Volume:
    case NotchSlot::Uptime:
    case NotchSlot::Privacy: return NotchWidget::System;
    case NotchSlot::Shelf: return NotchWidget::Shelf;
    case NotchSlot::Clipboard: return NotchWidget::Clipboard;
    case NotchSlot::HighAlert: return NotchWidget::HighAlert;
    // Kinds not listed above, NotchSlot::None among them, have no widget, so callers must handle
    // the empty result.
    default: return std::nullopt;
    }
}

}  // namespace kelto
