#include "model/pages/WidgetSize.h"

#include "core/Localization.h"

namespace kelto {

template <>
QList<WidgetSize> allCases<WidgetSize>() {
    return {WidgetSize::Icon,  WidgetSize::HalfSmall,   WidgetSize::TallHalf, WidgetSize::Small,
            WidgetSize::Large, WidgetSize::LargeMedium, WidgetSize::WideLarge};
}

QString toRaw(WidgetSize size) {
    switch (size) {
    case WidgetSize::Icon: return QStringLiteral("icon");
    case WidgetSize::HalfSmall: return QStringLiteral("halfSmall");
    case WidgetSize::TallHalf: return QStringLiteral("tallHalf");
    case WidgetSize::Small: return QStringLiteral("small");
    case WidgetSize::Large: return QStringLiteral("large");
    case WidgetSize::LargeMedium: return QStringLiteral("largeMedium");
    case WidgetSize::WideLarge: return QStringLiteral("wideLarge");
    }
    return {};
}

template <>
std::optional<WidgetSize> fromRaw<WidgetSize>(QStringView raw) {
    for (const WidgetSize size : allCases<WidgetSize>())
        if (toRaw(size) == raw)
            return size;
    return std::nullopt;
}

QString label(WidgetSize size) {
    switch (size) {
    case WidgetSize::Icon: return L("Symbol");
    case WidgetSize::HalfSmall: return L("Halb klein");
    case WidgetSize::TallHalf: return L("Klein halb");
    case WidgetSize::Small: return L("Klein");
    case WidgetSize::Large: return L("Groß");
    case WidgetSize::LargeMedium: return L("Groß mittelbreit");
    case WidgetSize::WideLarge: return L("Breit groß");
    }
    return {};
}

int columns(WidgetSize size) {
    switch (size) {
    case WidgetSize::Icon: return 1;
    case WidgetSize::HalfSmall: return 2;
    case WidgetSize::TallHalf: return 1;
    case WidgetSize::Small: return 2;
    case WidgetSize::Large: return 3;
    case WidgetSize::LargeMedium: return 4;
    case WidgetSize::WideLarge: return 6;
    }
    return 1;
}

int rows(WidgetSize size) { return isFlat(size) ? 1 : 2; }

int cellCount(WidgetSize size) { return columns(size) * rows(size); }

bool isFlat(WidgetSize size) { return size == WidgetSize::Icon || size == WidgetSize::HalfSmall; }

bool isLarge(WidgetSize size) {
    return size == WidgetSize::Large || size == WidgetSize::LargeMedium || size == WidgetSize::WideLarge;
}

}  // namespace kelto
