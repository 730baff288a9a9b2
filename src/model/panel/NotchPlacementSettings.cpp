/*
 * Mirrors the stored placement, presentation, display and trigger fractions in members, so the
 * getters answer without reading the store. The constructor fills the members and then registers
 * watchers on the keys. Changes arrive by two routes: a setter updates member and store and emits
 * at once, while a watcher rereads its key and emits only if the result differs from the member.
 */
#include "model/panel/NotchPlacementSettings.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

#include <limits>
#include <utility>

namespace kelto {

namespace {
// A stored number, or 1.0 when none (or something else) is stored.
double storedFraction(const Defaults& defaults, const CodedSetting<double>& setting) {
    return setting.value(defaults).value_or(1.0);
}

// A display id is a non-zero 32-bit number; anything else means none.
std::optional<quint32> storedScreenId(const Defaults& defaults) {
    // Checked in 64 bits before narrowing: 4294967296 cast first would wrap to 0, and 4294967297
    // would pass for display 1.
    const qint64 id = NotchSettings::screenId.value(defaults);
    if (id < 1 || id > qint64(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    return quint32(id);
}
}  // namespace

NotchPlacementSettings::NotchPlacementSettings(Defaults& defaults, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_placement(fromRaw<NotchPlacement>(NotchSettings::placement.found(defaults).value_or(QString()))
                      .value_or(NotchPlacement::Center)),
      m_presentation(currentNotchPresentation(defaults)),
      m_screenId(storedScreenId(defaults)),
      m_triggerSpan(storedFraction(defaults, NotchSettings::triggerSpan)),
      m_triggerDepth(storedFraction(defaults, NotchSettings::triggerDepth)) {
    // Comes after the members are filled, because the watchers compare against them.
    follow();
}

void NotchPlacementSettings::follow() {
    NotchSettings::placement.watch(m_defaults, this, [this] {
        const NotchPlacement stored =
            fromRaw<NotchPlacement>(NotchSettings::placement.value(m_defaults)).value_or(NotchPlacement::Center);
        // The exchange stores the new value and returns the old one, so the member is already
        // current when a slot reads it.
        if (std::exchange(m_placement, stored) != stored)
            Q_EMIT placementChanged();
    });
    NotchSettings::presentation.watch(m_defaults, this, [this] {
        const NotchPresentation stored = currentNotchPresentation(m_defaults);
        if (std::exchange(m_presentation, stored) != stored)
            Q_EMIT presentationChanged();
    });
    NotchSettings::screenId.watch(m_defaults, this, [this] {
        const std::optional<quint32> stored = storedScreenId(m_defaults);
        if (std::exchange(m_screenId, stored) != stored)
            Q_EMIT screenIdChanged();
    });
    // Both trigger keys share this handler. Both members are assigned before the single signal, so
    // a slot calling trigger() never sees a new span beside an outdated depth.
    const auto followTrigger = [this] {
        const double span = storedFraction(m_defaults, NotchSettings::triggerSpan);
        const double depth = storedFraction(m_defaults, NotchSettings::triggerDepth);
        const bool changed = span != m_triggerSpan || depth != m_triggerDepth;
        m_triggerSpan = span;
        m_triggerDepth = depth;
        if (changed)
            Q_EMIT triggerChanged();
    };
    NotchSettings::triggerSpan.watch(m_defaults, this, followTrigger);
    NotchSettings::triggerDepth.watch(m_defaults, this, followTrigger);
}

void NotchPlacementSettings::setPlacement(NotchPlacement placement) {
    // The member changes before the write, so a watcher run by that write finds nothing new and
    // does not announce the change a second time.
    m_placement = placement;
    NotchSettings::placement.set(m_defaults, toRaw(placement));
    Q_EMIT placementChanged();
}

void NotchPlacementSettings::setPresentation(NotchPresentation presentation) {
    m_presentation = presentation;
    NotchSettings::presentation.set(m_defaults, toRaw(presentation));
    Q_EMIT presentationChanged();
}

void NotchPlacementSettings::setScreenId(std::optional<quint32> id) {
    m_screenId = id;
    // No display is written as 0, which storedScreenId() reads back as none.
    NotchSettings::screenId.set(m_defaults, qint64(id.value_or(0)));
    Q_EMIT screenIdChanged();
}

void NotchPlacementSettings::setTriggerSpan(double span) {
    // Kept unclamped: a span of 1.5 is stored and returned by triggerSpan() as 1.5, and only
    // trigger() limits it.
    m_triggerSpan = span;
    NotchSettings::triggerSpan.set(m_defaults, span);
    Q_EMIT triggerChanged();
}

void NotchPlacementSettings::setTriggerDepth(double depth) {
    m_triggerDepth = depth;
    NotchSettings::triggerDepth.set(m_defaults, depth);
    Q_EMIT triggerChanged();
}

// Runs through the setters one after another, so slots called along the way can see a partly reset
// state, and triggerChanged is emitted twice.
void NotchPlacementSettings::reset() {
    setPresentation(NotchPresentation::Automatic);
    setPlacement(NotchPlacement::Center);
    setScreenId(std::nullopt);
    setTriggerSpan(1.0);
    setTriggerDepth(1.0);
}

}  // namespace kelto
