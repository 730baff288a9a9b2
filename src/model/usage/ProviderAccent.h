#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The colour role of a provider card. The built-in providers have their own;
// every other provider is drawn neutral.
enum class ProviderAccent {
    Claude,
    Codex,
    Grok,
    Neutral,
};

// Each accent with its raw text.
template <>
struct RawCases<ProviderAccent> {
    static constexpr RawCase<ProviderAccent> table[] = {
        {ProviderAccent::Claude, "claude"},
        {ProviderAccent::Codex, "codex"},
        {ProviderAccent::Grok, "grok"},
        {ProviderAccent::Neutral, "neutral"},
    };
};

}  // namespace kelto
