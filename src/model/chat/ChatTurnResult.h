#pragma once

#include "model/chat/NotchChatLine.h"

#include <QString>

#include <optional>

namespace kelto {

// What one chat turn gives back: the reply or the German failure, and the
// session id under which the next turn continues, when there is one.
struct ChatTurnResult {
    NotchChatLine line;
    std::optional<QString> session;

    bool operator==(const ChatTurnResult&) const = default;
};

}  // namespace kelto
