#pragma once

#include <QString>

namespace kelto {

class Defaults;

// The defaults keys of a chat provider's conversation, resumable session and
// model label for its current account: the prefix, the provider's id, and
// "." with the account fingerprint when the agent has one stored.
namespace ChatKeys {

QString lines(const QString& provider, const Defaults& defaults);
QString session(const QString& provider, const Defaults& defaults);
QString model(const QString& provider, const Defaults& defaults);

}  // namespace ChatKeys

}  // namespace kelto
