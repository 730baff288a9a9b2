#pragma once

#include "ui/pages/WidgetMaker.h"
#include "ui/slots/SlotSources.h"

#include <functional>

namespace kelto {

class AgentSessions;
class AlertCenter;
class Animator;
class DesktopContrast;
class NotchPages;
class NotchShelf;
class NotificationMirror;

// What the notch's views draw from and act on besides the panel itself.
struct NotchViewServices {
    NotchPages& pages;
    AlertCenter& alerts;
    NotificationMirror& mirror;
    // Every motion of the panel's views runs on it.
    Animator& animator;
    // May be null: nothing then lands on the notch.
    NotchShelf* shelf = nullptr;
    // May be null: the desktop then never asks for more contrast.
    DesktopContrast* contrast = nullptr;
    // What the side places read; the sessions may be null.
    SlotSources slotSources = {};
    AgentSessions* sessions = nullptr;
    // Makes the views of the pages' widgets; without it the pages show
    // their editor's chrome only.
    WidgetMaker widgetViews = {};
    // Opens or raises the settings window without choosing a page.
    std::function<void()> showSettings = {};
};

}  // namespace kelto
