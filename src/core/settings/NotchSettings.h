#pragma once

#include "core/settings/Setting.h"

namespace kelto {
struct HotKeyCombo;
}

namespace kelto::NotchSettings {

// Appearance.
inline constexpr Setting<bool> showGear{"notchShowGear", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> shadow{"notchShadow", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> activityOverride{"notchActivityOverride", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<QString> sideWidth{"notchSideWidth", "normal", OnReset::Restore, Registered::Yes};
inline constexpr Setting<QString> appearance{"notchAppearance", "system", OnReset::Restore, Registered::No};
inline constexpr Setting<QString> design{"notchDesign", "black", OnReset::Restore, Registered::Yes};
inline constexpr Setting<QString> glassTint{"notchGlassTint", "none", OnReset::Restore, Registered::Yes};
inline constexpr Setting<QString> motion{"notchMotion", "system", OnReset::Restore, Registered::Yes};
inline constexpr Setting<QString> bubbleSize{"notchBubbleSize", "medium", OnReset::Restore, Registered::No};

// Where the notch sits and how the pointer opens it.
inline constexpr Setting<QString> presentation{"notchPresentation", "automatic", OnReset::Restore, Registered::No};
inline constexpr Setting<QString> placement{"notchPlacement", "center", OnReset::Restore, Registered::No};
// The display the notch sits on (its id); 0 or anything out of range: the primary one.
inline constexpr Setting<qint64> screenId{"notchScreenID", 0, OnReset::Restore, Registered::No};
// Fractions of the trigger area; a stored number only, the whole area while unset.
inline constexpr CodedSetting<double> triggerSpan{"notchTriggerSpan", OnReset::Restore};
inline constexpr CodedSetting<double> triggerDepth{"notchTriggerDepth", OnReset::Restore};
inline constexpr Setting<bool> sideEntry{"notchSideEntry", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> passThrough{"notchPassThrough", true, OnReset::Restore, Registered::Yes};
// Seconds the pointer rests on the notch before it opens.
inline constexpr Setting<double> openDelay{"notchOpenDelay", 0.12, OnReset::Restore, Registered::Yes, {0, 0.5}};
inline constexpr Setting<bool> hideFromCapture{"notchHideFromCapture", false, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> haptics{"notchHaptics", true, OnReset::Restore, Registered::Yes};

// Pages and input.
inline constexpr Setting<QString> startSection{"notchStartSection", "automatic", OnReset::Restore, Registered::Yes};
// The page shown when the card last closed (its id).
inline constexpr Setting<QString> lastSection{"notchLastSection", "", OnReset::Restore, Registered::No};
inline constexpr Setting<bool> swipe{"notchSwipe", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<QString> swipeSensitivity{"notchSwipeSensitivity", "medium", OnReset::Restore,
                                                   Registered::Yes};
inline constexpr Setting<bool> commandDigits{"notchCommandDigits", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> windowScroll{"notchWindowScroll", true, OnReset::Restore, Registered::Yes};
// The key combination that opens the card, as JSON data (its codec is beside the type).
inline constexpr Setting<HotKeyCombo> hotKey{"notchHotKey", OnReset::Restore};

// Usage reading: how often while the card is open and while it is closed.
inline constexpr Setting<QString> agentWindow{"notchAgentWindow", "urgent", OnReset::Restore, Registered::Yes};
inline constexpr Setting<double> openInterval{"notchOpenInterval", 45.0, OnReset::Restore, Registered::Yes};
inline constexpr Setting<double> restingInterval{"notchRestingInterval", 300.0, OnReset::Restore, Registered::Yes};

// Displays of levels, outputs, power and caps lock in the notch.
inline constexpr Setting<bool> mediaKeyHUD{"notchMediaKeyHUD", false, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> audioOutputHUD{"notchAudioOutputHUD", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> livePower{"notchLive.power", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> liveCapsLock{"notchLive.capsLock", true, OnReset::Restore, Registered::Yes};

// Mirrored notifications.
inline constexpr Setting<bool> mirrorNotifications{"notchMirrorNotifications", false, OnReset::Restore,
                                                   Registered::No};
inline constexpr Setting<bool> mirrorHidePreview{"notchMirrorHidePreview", false, OnReset::Restore, Registered::No};

}  // namespace kelto::NotchSettings
