#pragma once

#include "core/RawEnum.h"

namespace kelto {

// How an agent works in a chat turn: `Chat` talks only, with no tools and no
// changes; `Code` works in the provider's project folder and may change files
// there. Stored by its raw value, "chat" or "code".
enum class ChatMode { Chat, Code };

// Each mode with its raw value and label.
template <>
struct RawCases<ChatMode> {
    static constexpr RawCase<ChatMode> table[] = {
        {ChatMode::Chat, "chat", QT_TRID_NOOP("Chat")},
        {ChatMode::Code, "code", QT_TRID_NOOP("Code")},
    };
};

}  // namespace kelto
