#include "model/panel/NotchPresentation.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

template <>
QList<NotchPresentation> allCases<NotchPresentation>() {
    return {NotchPresentation::Automatic, NotchPresentation::Notch, NotchPresentation::Island};
}

QString toRaw(NotchPresentation presentation) {
    switch (presentation) {
    case NotchPresentation::Automatic: return QStringLiteral("automatic");
    case NotchPresentation::Notch: return QStringLiteral("notch");
    case NotchPresentation::Island: return QStringLiteral("island");
    }
    return {};
}

template <>
std::optional<NotchPresentation> fromRaw<NotchPresentation>(QStringView raw) {
    for (const NotchPresentation presentation : allCases<NotchPresentation>())
        if (toRaw(presentation) == raw)
            return presentation;
    return std::nullopt;
}

NotchPresentation currentNotchPresentation(const Defaults& defaults) {
    const std::optional<QString> stored = NotchSettings::presentation.found(defaults);
    if (!stored)
        return NotchPresentation::Automatic;
    return fromRaw<NotchPresentation>(*stored).value_or(NotchPresentation::Automatic);
}

bool usesIsland(NotchPresentation presentation, bool hasHardware) {
    switch (presentation) {
    case NotchPresentation::Automatic: return !hasHardware;
    case NotchPresentation::Notch: return false;
    case NotchPresentation::Island: return true;
    }
    return false;
}

}  // namespace kelto
