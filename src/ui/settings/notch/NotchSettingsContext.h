#pragma once

#include <functional>

namespace kelto {

class Animator;
class AudioOutputWatcher;
class CursorControl;
class Defaults;
class DisplayList;
class Haptics;
class MediaKeyHUD;
class NotchDisplays;
class NotchPlacementSettings;
class PanelWindowHints;
class SystemEventWatcher;
class Workspace;

// What the notch page and its behaviour settings read and drive. All must
// outlive the page.
struct NotchSettingsContext {
    Defaults& defaults;
    // Where the notch sits and how large its hover zone is; the panel
    // follows every change. The displays it can sit on, as the panel sees
    // them and as the desktop lists them.
    NotchPlacementSettings& placement;
    NotchDisplays& displays;
    const DisplayList& displayList;
    // Drives the little animation of the hover zone's drawing.
    Animator& animator;
    // What the desktop offers the panel: haptic feedback, moving the
    // pointer, keeping a window out of screen captures, its own panes.
    const Haptics& haptics;
    const CursorControl& cursor;
    const PanelWindowHints& windowHints;
    Workspace& workspace;
    // What the notch shows of the system: the level display of the media
    // keys, a new sound output, the power adapter and the caps-lock key.
    MediaKeyHUD& mediaKeys;
    AudioOutputWatcher& audioOutputs;
    SystemEventWatcher& systemEvents;
    // Lets the notch window appear in screen captures or not, as stored.
    std::function<void()> applyHiddenFromCapture = [] {};
};

}  // namespace kelto
