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

QString toRaw(ArchiveAgent agent);
template <>
QList<ArchiveAgent> allCases<ArchiveAgent>();
template <>
std::optional<ArchiveAgent> fromRaw<ArchiveAgent>(QStringView raw);

}  // namespace kelto
