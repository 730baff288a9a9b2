/*
 * Turns a chat mode into its stored raw value and its label, and reads one back; any text but
 * exactly "code" becomes Chat.
 */
#include "model/chat/ChatMode.h"

#include "core/Localization.h"

namespace kelto {

QString rawValue(ChatMode mode) {
    return mode == ChatMode::Code ? QStringLiteral("code") : QStringLiteral("chat");
}

ChatMode chatModeFromRaw(const QString& raw) {
    return raw == QLatin1String("code") ? ChatMode::Code : ChatMode::Chat;
}

QString label(ChatMode mode) {
    return mode == ChatMode::Code ? L("Code") : L("Chat");
}

}  // namespace kelto
