/*
 * Maps a build's channel text to a channel, with Preview as fallback.
 */
#include "model/shell/UpdateChannel.h"

namespace kelto {

UpdateChannel updateChannelFromSetting(QStringView setting) {
    return fromRaw<UpdateChannel>(setting).value_or(UpdateChannel::Preview);
}

}  // namespace kelto
