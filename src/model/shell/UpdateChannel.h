#pragma once

#include "core/RawEnum.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// Which way this build is updated.
enum class UpdateChannel {
    Preview,  // a local preview build: it never looks for updates
    Public,   // the published build: it checks the update feed
};

// Each channel with its raw text.
template <>
struct RawCases<UpdateChannel> {
    static constexpr RawCase<UpdateChannel> table[] = {
        {UpdateChannel::Preview, "preview"},
        {UpdateChannel::Public, "public"},
    };
};

// The channel of a build setting: exactly "public" gives the public channel;
// every other text, also "Public" or an empty one, gives the preview.
UpdateChannel updateChannelFromSetting(QStringView setting);

}  // namespace kelto
