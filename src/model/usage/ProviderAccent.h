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

template <>
QList<ProviderAccent> allCases<ProviderAccent>();
QString toRaw(ProviderAccent accent);
// None for a text that is not exactly an accent's raw text.
template <>
std::optional<ProviderAccent> fromRaw<ProviderAccent>(QStringView raw);

}  // namespace kelto
