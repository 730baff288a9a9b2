#include "model/pages/SideWidth.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

template <>
QList<SideWidth> allCases<SideWidth>() {
    return {SideWidth::Narrow, SideWidth::Normal, SideWidth::Wide, SideWidth::Wider};
}

QString toRaw(SideWidth width) {
    switch (width) {
    case SideWidth::Narrow: return QStringLiteral("narrow");
    case SideWidth::Normal: return QStringLiteral("normal");
    case SideWidth::Wide: return QStringLiteral("wide");
    case SideWidth::Wider: return QStringLiteral("wider");
    }
    return {};
}

template <>
std::optional<SideWidth> fromRaw<SideWidth>(QStringView raw) {
    for (const SideWidth width : allCases<SideWidth>())
        if (toRaw(width) == raw)
            return width;
    return std::nullopt;
}

QString label(SideWidth width) {
    switch (width) {
    case SideWidth::Narrow: return L("Schmal");
    case SideWidth::Normal: return L("Normal");
    case SideWidth::Wide: return L("Breit");
    case SideWidth::Wider: return L("Sehr breit");
    }
    return {};
}

qreal factor(SideWidth width) {
    switch (width) {
    case SideWidth::Narrow: return 0.8;
    case SideWidth::Normal: return 1.0;
    case SideWidth::Wide: return 1.3;
    case SideWidth::Wider: return 1.6;
    }
    return 1.0;
}

SideWidth currentSideWidth(const Defaults& defaults) {
    const std::optional<QString> stored = NotchSettings::sideWidth.found(defaults);
    if (!stored)
        return SideWidth::Normal;
    return fromRaw<SideWidth>(*stored).value_or(SideWidth::Normal);
}

}  // namespace kelto
