#pragma once

#include <QString>

#include <optional>

namespace kelto {

// The model an agent is set to in its own configuration, shown as the chat's
// model label until a turn reports the model it used.
namespace ChatModels {

// "claude": the text "model" of ~/.claude/settings.json; "codex": the value of
// the first line of ~/.codex/config.toml that sets "model", without its
// quotes (no other TOML syntax is understood, so sections and later lines do
// not count). None for any other provider, for a missing or unreadable file,
// and for an empty name. Reads at most 1 MiB of one file.
std::optional<QString> configuredModel(const QString& provider);

}  // namespace ChatModels

}  // namespace kelto
