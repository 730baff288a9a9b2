#include "model/shell/UpdateChannel.h"

namespace kelto {

QString toRaw(UpdateChannel channel) {
    switch (channel) {
    case UpdateChannel::Preview: return QStringLiteral("preview");
    case UpdateChannel::Public: return QStringLiteral("public");
    }
    return {};
}

std::optional<UpdateChannel> updateChannelFromRaw(QStringView raw) {
    for (UpdateChannel channel : {UpdateChannel::Preview, UpdateChannel::Public}) {
        if (raw == toRaw(channel))
            return channel;
    }
    return std::nullopt;
}

UpdateChannel updateChannelFromSetting(QStringView setting) {
    return updateChannelFromRaw(setting).value_or(UpdateChannel::Preview);
}

}  // namespace kelto
