#include "model/panel/NotchEdge.h"

namespace kelto {

template <>
QList<NotchEdge> allCases<NotchEdge>() {
    return {NotchEdge::Top, NotchEdge::Bottom, NotchEdge::Leading, NotchEdge::Trailing};
}

QString toRaw(NotchEdge edge) {
    switch (edge) {
    case NotchEdge::Top: return QStringLiteral("top");
    case NotchEdge::Bottom: return QStringLiteral("bottom");
    case NotchEdge::Leading: return QStringLiteral("leading");
    case NotchEdge::Trailing: return QStringLiteral("trailing");
    }
    return {};
}

template <>
std::optional<NotchEdge> fromRaw<NotchEdge>(QStringView raw) {
    for (const NotchEdge edge : allCases<NotchEdge>())
        if (toRaw(edge) == raw)
            return edge;
    return std::nullopt;
}

bool isVertical(NotchEdge edge) {
    return edge == NotchEdge::Leading || edge == NotchEdge::Trailing;
}

}  // namespace kelto
