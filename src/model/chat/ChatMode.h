#pragma once

#include <QString>

namespace kelto {

// How an agent works in a chat turn: `Chat` talks only, with no tools and no
// changes; `Code` works in the provider's project folder and may change files
// there. Stored by its raw value, "chat" or "code".
enum class ChatMode { Chat, Code };

QString rawValue(ChatMode mode);
// "Code" for exactly "code"; anything else, another letter case included, is chat.
ChatMode chatModeFromRaw(const QString& raw);
// "Chat" or "Code".
QString label(ChatMode mode);

}  // namespace kelto
