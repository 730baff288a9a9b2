#pragma once

#include "core/settings/Setting.h"

namespace kelto::ProviderSettings {

// The providers shown, as raw ids in their order, and the one shown first.
inline constexpr Setting<QStringList> enabled{"notchEnabledProviders", OnReset::Keep};
inline constexpr Setting<QString> primary{"notchPrimaryProvider", "", OnReset::Keep, Registered::No};
// Each agent's current account: agent id → fingerprint. Only the account
// detection writes it.
inline constexpr Setting<QVariantMap> accountFingerprints{"notchAccountFingerprints", OnReset::Keep};
// The user agreed that the program reads Claude Code's login.
inline constexpr Setting<bool> claudeLoginConsent{"claudeKeychainConsent", false, OnReset::Keep, Registered::No};
// Claude's last usage reading (JSON data), under "." + the account's
// fingerprint once the account is known.
inline constexpr Setting<QByteArray> claudeUsageReading{"claudeUsageLastReading", OnReset::Keep};
// Tokens of Claude's usage window that count as full.
inline constexpr Setting<qint64> claudeTokenBudget{"claudeTokenBudget", 0, OnReset::Keep, Registered::No};

}  // namespace kelto::ProviderSettings
