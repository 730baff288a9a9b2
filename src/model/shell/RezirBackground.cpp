#include "model/shell/RezirBackground.h"

#include "core/Localization.h"

namespace kelto {

template <>
QList<RezirBackground> allCases<RezirBackground>() {
    return {RezirBackground::White, RezirBackground::Black, RezirBackground::Pink,
            RezirBackground::Red,   RezirBackground::Blue,  RezirBackground::Yellow};
}

QString toRaw(RezirBackground background) {
    switch (background) {
    case RezirBackground::White: return QStringLiteral("white");
    case RezirBackground::Black: return QStringLiteral("black");
    case RezirBackground::Pink: return QStringLiteral("pink");
    case RezirBackground::Red: return QStringLiteral("red");
    case RezirBackground::Blue: return QStringLiteral("blue");
    case RezirBackground::Yellow: return QStringLiteral("yellow");
    }
    return {};
}

template <>
std::optional<RezirBackground> fromRaw<RezirBackground>(QStringView raw) {
    for (const RezirBackground background : allCases<RezirBackground>())
        if (toRaw(background) == raw)
            return background;
    return std::nullopt;
}

QString label(RezirBackground background) {
    switch (background) {
    case RezirBackground::White: return L("Weiß");
    case RezirBackground::Black: return L("Schwarz");
    case RezirBackground::Pink: return L("Rosa");
    case RezirBackground::Red: return L("Rot");
    case RezirBackground::Blue: return L("Blau");
    case RezirBackground::Yellow: return L("Gelb");
    }
    return {};
}

QColor color(RezirBackground background) {
    switch (background) {
    case RezirBackground::White: return QColor::fromRgbF(0.98f, 0.98f, 0.98f);
    case RezirBackground::Black: return QColor::fromRgbF(0.08f, 0.08f, 0.10f);
    case RezirBackground::Pink: return QColor::fromRgbF(0.96f, 0.68f, 0.78f);
    case RezirBackground::Red: return QColor::fromRgbF(0.86f, 0.20f, 0.25f);
    case RezirBackground::Blue: return QColor::fromRgbF(0.35f, 0.66f, 0.88f);
    case RezirBackground::Yellow: return QColor::fromRgbF(0.96f, 0.80f, 0.30f);
    }
    return {};
}

}  // namespace kelto
