#include "model/panel/NotchPlacementSettings.h"

#include "core/Defaults.h"

#include <limits>

namespace kelto {

namespace {
const QString placementKey = QStringLiteral("notchPlacement");
const QString presentationKey = QStringLiteral("notchPresentation");
const QString screenIdKey = QStringLiteral("notchScreenID");
const QString triggerSpanKey = QStringLiteral("notchTriggerSpan");
const QString triggerDepthKey = QStringLiteral("notchTriggerDepth");

// A stored number, or 1.0 when none (or something else) is stored.
double storedFraction(const Defaults& defaults, const QString& key) {
    const QVariant value = defaults.value(key);
    const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong;
    return isNumber ? value.toDouble() : 1.0;
}

// A display id is a non-zero 32-bit number; anything else means none.
std::optional<quint32> storedScreenId(const Defaults& defaults) {
    const qint64 id = defaults.integer(screenIdKey);
    if (id < 1 || id > qint64(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    return quint32(id);
}
}  // namespace

NotchPlacementSettings::NotchPlacementSettings(Defaults& defaults, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_placement(fromRaw<NotchPlacement>(defaults.string(placementKey).value_or(QString()))
                      .value_or(NotchPlacement::Center)),
      m_presentation(currentNotchPresentation(defaults)),
      m_screenId(storedScreenId(defaults)),
      m_triggerSpan(storedFraction(defaults, triggerSpanKey)),
      m_triggerDepth(storedFraction(defaults, triggerDepthKey)) {}

void NotchPlacementSettings::setPlacement(NotchPlacement placement) {
    m_placement = placement;
    m_defaults.set(placementKey, toRaw(placement));
    Q_EMIT placementChanged();
}

void NotchPlacementSettings::setPresentation(NotchPresentation presentation) {
    m_presentation = presentation;
    m_defaults.set(presentationKey, toRaw(presentation));
    Q_EMIT presentationChanged();
}

void NotchPlacementSettings::setScreenId(std::optional<quint32> id) {
    m_screenId = id;
    m_defaults.set(screenIdKey, qint64(id.value_or(0)));
    Q_EMIT screenIdChanged();
}

void NotchPlacementSettings::setTriggerSpan(double span) {
    m_triggerSpan = span;
    m_defaults.set(triggerSpanKey, span);
    Q_EMIT triggerChanged();
}

void NotchPlacementSettings::setTriggerDepth(double depth) {
    m_triggerDepth = depth;
    m_defaults.set(triggerDepthKey, depth);
    Q_EMIT triggerChanged();
}

void NotchPlacementSettings::reset() {
    setPresentation(NotchPresentation::Automatic);
    setPlacement(NotchPlacement::Center);
    setScreenId(std::nullopt);
    setTriggerSpan(1.0);
    setTriggerDepth(1.0);
}

}  // namespace kelto
