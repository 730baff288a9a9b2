#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kelto {

class Defaults;

// Data that belongs to one account of a coding agent (chat transcript,
// resumable session, model, last usage reading …) is stored under its key
// followed by "." and the account's fingerprint, so signing in to another
// account never shows the previous account's data.
//
// The fingerprint of each agent's current account is kept in the defaults
// under "notchAccountFingerprints" (agent id → fingerprint). Only the account
// detection writes it; everyone else reads it.
namespace AccountScope {

// Stands for an agent that is signed in to an account that could not be
// identified.
inline constexpr const char* unknownFingerprint = "unknown";

// The first four bytes of the SHA-256 digest of the identity, trimmed of
// blanks and line breaks and lower-cased, as 8 lower-case hex digits. None
// for no identity or one that is empty once trimmed.
std::optional<QString> fingerprint(const std::optional<QString>& identity);

// The binding map as stored, or none when it is absent or any of its values
// is not text.
std::optional<QVariantMap> storedBindings(const Defaults& defaults);

// The agent's fingerprint from the binding map (possibly "unknown"), or none.
std::optional<QString> stored(const QString& agent, const Defaults& defaults);

// `key`, followed by "." and the agent's stored fingerprint when one is
// stored. Read anew on every call, so a change of account changes the key.
QString scopedKey(const QString& key, const QString& agent, const Defaults& defaults);

// Moves each unscoped key of the agent (its three chat keys, and for
// "claude" also the last usage reading) to its scoped form for `fingerprint`,
// unless the scoped key already holds a value. Nothing happens for
// "unknown"; values under other scopes are never touched.
void adopt(const QString& agent, const QString& fingerprint, Defaults& defaults);

// "codex:" followed by tokens.account_id of the Codex login record at
// `authFile`; none when the file is unreadable, not a JSON object, or the id
// is missing, not text or empty. Nothing else of the record is read.
std::optional<QString> codexIdentity(const QString& authFile);

}  // namespace AccountScope
}  // namespace kelto
