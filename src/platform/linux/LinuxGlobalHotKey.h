#pragma once

#include "platform/GlobalHotKey.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <xcb/xcb.h>

namespace kelto {

// The hot key as a passive key grab on every root window of the X display
// that Qt's xcb platform is connected to. The grab covers the combination
// with and without Caps Lock and Num Lock, so either lock being on does not
// disable it. Presses arrive on Qt's connection and are picked out by a
// native event filter. Every grab is a checked request: when the server
// refuses one (another client holds the combination), the attempt is undone
// and reported as refused. Without an X11 connection (the offscreen platform,
// a Wayland-native session) every registration answers Unavailable.
class LinuxGlobalHotKey : public GlobalHotKey, private QAbstractNativeEventFilter {
public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxGlobalHotKey();
    ~LinuxGlobalHotKey() override;
    LinuxGlobalHotKey(const LinuxGlobalHotKey&) = delete;
    LinuxGlobalHotKey& operator=(const LinuxGlobalHotKey&) = delete;

    Registration registerCombo(const HotKeyCombo& combo) override;
    void unregister() override;

private:
    struct Grab {
        xcb_window_t root;
        uint16_t modifiers;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool connected() const;
    bool isRegisteredPress(const xcb_key_press_event_t& press) const;
    // Asks for every grab at once, then waits for all answers; true when
    // the server accepted each of them.
    bool grabAll(const QList<Grab>& grabs, xcb_keycode_t keycode);
    void ungrabAll(const QList<Grab>& grabs, xcb_keycode_t keycode);

    QPointer<QCoreApplication> m_application;  // the connection lives as long as it
    xcb_connection_t* m_connection = nullptr;
    QList<xcb_window_t> m_roots;

    // The registered combination: its grabs and what a press of it looks like.
    QList<Grab> m_grabs;
    xcb_keycode_t m_keycode = 0;
    uint16_t m_modifiers = 0;
    uint16_t m_lockModifiers = 0;  // Caps Lock and Num Lock, ignored in presses
};

}  // namespace kelto
