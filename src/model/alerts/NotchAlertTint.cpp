#include "model/alerts/NotchAlertTint.h"

#include <array>
#include <utility>

namespace kelto {

namespace {

constexpr std::array<std::pair<NotchAlertTint, const char16_t*>, 5> rawTexts{{
    {NotchAlertTint::White, u"white"},
    {NotchAlertTint::Orange, u"orange"},
    {NotchAlertTint::Green, u"green"},
    {NotchAlertTint::Blue, u"blue"},
    {NotchAlertTint::Red, u"red"},
}};

QColor grey(double level) {
    return QColor::fromRgbF(float(level), float(level), float(level));
}

QColor rgb(double red, double green, double blue) {
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

}  // namespace

QString toRaw(NotchAlertTint tint) {
    for (const auto& [candidate, raw] : rawTexts) {
        if (candidate == tint)
            return QString::fromUtf16(raw);
    }
    return QStringLiteral("white");
}

template <>
std::optional<NotchAlertTint> fromRaw<NotchAlertTint>(QStringView raw) {
    for (const auto& [tint, text] : rawTexts) {
        if (raw == QStringView(text))
            return tint;
    }
    return std::nullopt;
}

NotchAlertTintGradient gradient(NotchAlertTint tint) {
    switch (tint) {
    case NotchAlertTint::White:
        return {grey(0.36), grey(0.2)};
    case NotchAlertTint::Orange:
        return {rgb(1.0, 0.7, 0.28), rgb(1.0, 0.5, 0.08)};
    case NotchAlertTint::Green:
        return {rgb(0.4, 0.9, 0.52), rgb(0.14, 0.7, 0.34)};
    case NotchAlertTint::Blue:
        return {rgb(0.4, 0.68, 1.0), rgb(0.08, 0.4, 0.95)};
    case NotchAlertTint::Red:
        return {rgb(1.0, 0.45, 0.4), rgb(0.94, 0.2, 0.18)};
    }
    return {grey(0.36), grey(0.2)};
}

}  // namespace kelto
