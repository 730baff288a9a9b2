#pragma once

#include "model/chat/ChatMode.h"

#include <QString>

namespace kelto {

// The options of one chat turn, read once when it starts. An empty model or
// effort means the agent's own default: no argument is handed to the agent.
// `folder` is always an existing path: the home folder when no usable
// project folder is stored.
struct ChatRunOptions {
    QString model;
    QString effort;
    ChatMode mode = ChatMode::Chat;
    QString folder;

    bool operator==(const ChatRunOptions&) const = default;
};

}  // namespace kelto
