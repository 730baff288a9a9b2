#pragma once

#include "platform/MediaKeys.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>

#include <xcb/xcb.h>

namespace kelto {

// The level keys as passive key grabs (any modifiers) on every root window
// of Qt's X connection. Every grab is checked: a key that another client
// holds is reported as held elsewhere, not fought over. Without an X11
// connection nothing is taken and the service reports itself unavailable.
class LinuxMediaKeys : public MediaKeys, private QAbstractNativeEventFilter {
public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxMediaKeys();
    ~LinuxMediaKeys() override;

    LinuxMediaKeys(const LinuxMediaKeys&) = delete;
    LinuxMediaKeys& operator=(const LinuxMediaKeys&) = delete;

    bool isAvailable() const override;
    void take(const QList<MediaKey>& keys) override;
    void release() override;
    QList<std::pair<MediaKey, MediaKeyHold>> holds() const override { return m_holds; }

private:
    struct Taken {
        MediaKey key;
        xcb_keycode_t keycode;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool connected() const;
    bool grab(xcb_keycode_t keycode);
    void ungrab(xcb_keycode_t keycode);

    QPointer<QCoreApplication> m_application;  // the connection lives as long as it
    xcb_connection_t* m_connection = nullptr;
    QList<xcb_window_t> m_roots;
    QList<Taken> m_taken;
    QList<std::pair<MediaKey, MediaKeyHold>> m_holds;
};

}  // namespace kelto
