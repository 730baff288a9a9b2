#pragma once

namespace kelto {

class ApplicationWindows;
class ArrangeDrag;
class ArrangeTargets;
class Clock;
class CursorControl;
class Defaults;
class DesktopMotion;
class DragOut;
class DragPasteboard;
class FrameClock;
class GlobalInput;
class HapticFeedback;
class NotchPages;
class NotchDisplays;
class PageEditing;
class PanelWindowHints;
class ProcessActivities;
class WindowFocus;

// What the notch panel uses of the rest of the program. Everything named
// here must outlive the panel.
struct NotchPanelServices {
    Defaults& defaults;
    NotchDisplays& displays;
    Clock& clock;
    // The program's one frame ticker, shared by everything that moves.
    FrameClock& frames;
    PageEditing& pageEditing;
    HapticFeedback& haptics;
    GlobalInput& input;
    CursorControl& cursor;
    WindowFocus& windowFocus;
    ApplicationWindows& ownWindows;
    DragPasteboard& dragPasteboard;
    PanelWindowHints& windowHints;
    ProcessActivities& activities;
    // The desktop's reduce-motion setting (with "notchMotion", NotchMotion).
    DesktopMotion& desktopMotion;
    // Arranging the open card's pages with press and hold.
    NotchPages& pages;
    ArrangeDrag& arrangeDrag;
    ArrangeTargets& arrangeTargets;
    // A card dragged out of the open panel keeps it open.
    DragOut& dragOut;
};

}  // namespace kelto
