/*
 * Forwards to AccountScope::scopedKey, giving the provider for both text arguments.
 */
#include "model/chat/ChatKeys.h"

#include "model/providers/AccountScope.h"

namespace kelto::ChatKeys {

QString member(const QString& provider, const Defaults& defaults) {
    return AccountScope::scopedKey(provider, provider, defaults);
}

}  // namespace kelto::ChatKeys
