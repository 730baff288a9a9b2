#pragma once

#include <QString>

namespace kelto {

// One model or effort the chat offers: the value stored when it is chosen
// (empty for the agent's own default) and the text shown for it.
struct ChatChoice {
    QString id;
    QString label;

    bool operator==(const ChatChoice&) const = default;
};

}  // namespace kelto
