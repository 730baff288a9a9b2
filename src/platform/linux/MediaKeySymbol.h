#pragma once

#include "platform/MediaKeys.h"

#include <X11/XF86keysym.h>
#include <xcb/xcb.h>

namespace kelto {

// The key symbol the keyboard map gives each level key.
inline xcb_keysym_t mediaKeySymbol(MediaKey key) {
    switch (key) {
    case MediaKey::VolumeUp: return XF86XK_AudioRaiseVolume;
    case MediaKey::VolumeDown: return XF86XK_AudioLowerVolume;
    case MediaKey::Mute: return XF86XK_AudioMute;
    case MediaKey::BrightnessUp: return XF86XK_MonBrightnessUp;
    case MediaKey::BrightnessDown: return XF86XK_MonBrightnessDown;
    }
    return 0;
}

}  // namespace kelto
