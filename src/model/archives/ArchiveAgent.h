#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The coding agents whose session files the program reads. The raw texts
// ("claude", "codex") are the stored and keyed forms.
enum class ArchiveAgent {
    Claude,
    Codex,
};

// Each agent with its raw text.
template <>
struct RawCases<ArchiveAgent> {
    static constexpr RawCase<ArchiveAgent> table[] = {
        {ArchiveAgent::Claude, "claude"},
        {ArchiveAgent::Codex, "codex"},
    };
};

}  // namespace kelto
