#pragma once

#include "ui/cards/ChatCard.h"

namespace kelto {

class Animator;

// What the chat card of the pages draws from and acts on.
struct ChatCardContext {
    ChatCard::Stores stores;
    ChatCard::Links links;
    Animator& animator;
};

}  // namespace kelto
