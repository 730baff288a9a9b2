#include "model/chat/ChatKeys.h"

#include "core/settings/ChatSettings.h"
#include "model/providers/AccountScope.h"

namespace kelto::ChatKeys {

QString lines(const QString& provider, const Defaults& defaults) {
    return AccountScope::scopedKey(ChatSettings::lines.key(provider), provider, defaults);
}

QString session(const QString& provider, const Defaults& defaults) {
    return AccountScope::scopedKey(ChatSettings::session.key(provider), provider, defaults);
}

QString model(const QString& provider, const Defaults& defaults) {
    return AccountScope::scopedKey(ChatSettings::model.key(provider), provider, defaults);
}

}  // namespace kelto::ChatKeys
