/*
 * Converts accents to and from their raw texts by walking one constant table, whose order is also
 * the order of allCases. Texts are compared exactly, so "Claude" with a capital is not found, and
 * an unknown text gives none, not Neutral.
 */
#include "model/usage/ProviderAccent.h"

#include <array>

namespace kelto {

namespace {

struct AccentInfo {
    ProviderAccent accent;
    const char* raw;
};

constexpr std::array<AccentInfo, 4> accents{{
    {ProviderAccent::Claude, "claude"},
    {ProviderAccent::Codex, "codex"},
    {ProviderAccent::Grok, "grok"},
    {ProviderAccent::Neutral, "neutral"},
}};

}  // namespace

template <>
QList<ProviderAccent> allCases<ProviderAccent>() {
    QList<ProviderAccent> result;
    for (const AccentInfo& info : accents)
        result << info.accent;
    return result;
}

QString toRaw(ProviderAccent accent) {
    for (const AccentInfo& info : accents) {
        if (info.accent == accent)
            return QString::fromLatin1(info.raw);
    }
    // An accent without a row in the table gives a null string.
    return {};
}

template <>
std::optional<ProviderAccent> fromRaw<ProviderAccent>(QStringView raw) {
    for (const AccentInfo& info : accents) {
        if (raw == QLatin1String(info.raw))
            return info.accent;
    }
    return std::nullopt;
}

}  // namespace kelto
