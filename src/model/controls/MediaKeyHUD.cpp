#include "model/controls/MediaKeyHUD.h"

#include "core/Log.h"

namespace kelto {

namespace {
KELTO_LOG_CATEGORY(logMediaKeys, "media-keys")
}

MediaKeyHUD::MediaKeyHUD(QObject* parent) : QObject(parent) {}

// Taking the keys without serving them would leave the user with dead
// volume keys, so this build leaves them to the desktop and says so.
bool MediaKeyHUD::start() {
    if (!m_running)
        qCInfo(logMediaKeys, "the media-key level display is not available in this build; the keys stay with the desktop");
    return m_running;
}

void MediaKeyHUD::stop() {
    m_running = false;
}

}  // namespace kelto
