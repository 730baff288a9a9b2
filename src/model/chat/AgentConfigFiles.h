#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

struct CodexModel;

// What the chat reads of the agents' own files in the home folder: the
// model each agent is configured with, and the Codex model cache. Every
// reader blocks; run them off the main thread. A file that is missing,
// unreadable or larger than its bound reads as absent.
namespace AgentConfigFiles {

// The model of a Codex configuration text: the first line, in any table,
// that splits at its first "=" into "model" and a value (both trimmed of
// spaces and tabs), with double quotes taken off both ends of the value.
// Nothing else of TOML is understood. Empty when no line qualifies.
QString codexModelLine(const QString& config);

// "model" of the Claude settings document when it is a text.
std::optional<QString> claudeModel(const QByteArray& settings);

// The model named in the agent's own configuration: ~/.claude/settings.json
// for "claude", ~/.codex/config.toml for "codex"; none for any other
// provider, or when the file names none.
std::optional<QString> configuredModel(const QString& provider);

// ~/.codex/models_cache.json, parsed (CodexModel::parseCache).
QList<CodexModel> codexModels();

}  // namespace AgentConfigFiles
}  // namespace kelto
