#include "model/pages/NotchAppearance.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"


namespace kelto {

template <>
QList<NotchAppearance> allCases<NotchAppearance>() {
    return {NotchAppearance::System, NotchAppearance::Light, NotchAppearance::Dark};
}

QString label(NotchAppearance appearance) {
    switch (appearance) {
    case NotchAppearance::System: return L("Wie das System");
    case NotchAppearance::Light: return L("Hell");
    case NotchAppearance::Dark: return L("Dunkel");
    }
    return {};
}

QString toRaw(NotchAppearance appearance) {
    switch (appearance) {
    case NotchAppearance::System: return QStringLiteral("system");
    case NotchAppearance::Light: return QStringLiteral("light");
    case NotchAppearance::Dark: return QStringLiteral("dark");
    }
    return {};
}

template <>
std::optional<NotchAppearance> fromRaw<NotchAppearance>(QStringView raw) {
    for (const NotchAppearance appearance : allCases<NotchAppearance>()) {
        if (raw == toRaw(appearance))
            return appearance;
    }
    return std::nullopt;
}

NotchAppearance currentNotchAppearance(const Defaults& defaults) {
    return fromRaw<NotchAppearance>(NotchSettings::appearance.found(defaults).value_or(QString()))
        .value_or(NotchAppearance::System);
}

}  // namespace kelto
