#pragma once

#include <QString>

namespace kelto {

class Defaults;

// Where a chat provider's conversation, resumable session and model label
// are kept for its current account.
namespace ChatKeys {

// The member of the chat's families (ChatSettings::lines, session and model):
// the provider's id, and "." with the account fingerprint when the agent has
// one stored. Read anew on every call, so a change of account changes it.
QString member(const QString& provider, const Defaults& defaults);

}  // namespace ChatKeys

}  // namespace kelto
