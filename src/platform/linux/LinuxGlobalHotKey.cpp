#include "platform/linux/LinuxGlobalHotKey.h"

#include "core/Log.h"
#include "platform/linux/XcbConnection.h"
#include "platform/MacKeyCodes.h"

#include <QGuiApplication>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace kelto {

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

template <typename T>
using XcbPointer = std::unique_ptr<T, FreeDeleter>;

struct KeySymbolsDeleter {
    void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
};

using KeySymbols = std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter>;

// The eight core modifier bits: Shift, Lock, Control, Mod1 … Mod5. Higher
// bits of a key event's state are pointer buttons and the keyboard group.
constexpr uint16_t kCoreModifierBits = 0xff;

// The first key of the keyboard that produces `keysym`, 0 when none does.
xcb_keycode_t keycodeFor(xcb_key_symbols_t* symbols, xcb_keysym_t keysym) {
    const XcbPointer<xcb_keycode_t> keycodes(xcb_key_symbols_get_keycode(symbols, keysym));
    return keycodes ? keycodes.get()[0] : 0;
}

// The modifier bit Num Lock is mapped to (usually Mod2); 0 when the
// keyboard has no Num Lock.
uint16_t numLockModifier(xcb_connection_t* connection, xcb_key_symbols_t* symbols) {
    const XcbPointer<xcb_keycode_t> numLockKeys(xcb_key_symbols_get_keycode(symbols, XK_Num_Lock));
    if (!numLockKeys)
        return 0;
    const XcbPointer<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (!mapping)
        return 0;
    const xcb_keycode_t* modifierKeys = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int keysPerModifier = mapping->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int slot = 0; slot < keysPerModifier; ++slot) {
            const xcb_keycode_t key = modifierKeys[modifier * keysPerModifier + slot];
            for (const xcb_keycode_t* numLock = numLockKeys.get(); key != 0 && *numLock != 0; ++numLock)
                if (*numLock == key)
                    return uint16_t(1u << modifier);
        }
    }
    return 0;
}

// The combination itself and its variants with either lock on.
QList<uint16_t> lockVariants(uint16_t modifiers, uint16_t numLock) {
    QList<uint16_t> variants{modifiers, uint16_t(modifiers | XCB_MOD_MASK_LOCK)};
    if (numLock != 0)
        variants << uint16_t(modifiers | numLock) << uint16_t(modifiers | XCB_MOD_MASK_LOCK | numLock);
    return variants;
}

}  // namespace

LinuxGlobalHotKey::LinuxGlobalHotKey() : m_application(QCoreApplication::instance()) {
    m_connection = qtX11Connection();
    if (!m_connection)
        return;
    m_roots = rootWindows(m_connection);
    m_application->installNativeEventFilter(this);
}

LinuxGlobalHotKey::~LinuxGlobalHotKey() {
    // Once the application is gone its X connection is closed, and the
    // server has released the grabs with it.
    if (!connected())
        return;
    unregister();
    m_application->removeNativeEventFilter(this);
}

bool LinuxGlobalHotKey::connected() const { return m_connection && m_application; }

GlobalHotKey::Registration LinuxGlobalHotKey::registerCombo(const HotKeyCombo& combo) {
    unregister();
    if (!connected())
        return Registration::Unavailable;
    const std::optional<quint32> keysym = MacKeyCodes::keysym(combo.keyCode);
    if (!keysym)
        return Registration::UnknownKey;
    const KeySymbols symbols(xcb_key_symbols_alloc(m_connection));
    if (!symbols)
        return Registration::Unavailable;
    const xcb_keycode_t keycode = keycodeFor(symbols.get(), *keysym);
    if (keycode == 0)
        return Registration::UnknownKey;

    const uint16_t modifiers = MacKeyCodes::xModifiers(combo.modifiers);
    const uint16_t numLock = numLockModifier(m_connection, symbols.get());
    QList<Grab> grabs;
    for (const xcb_window_t root : std::as_const(m_roots))
        for (const uint16_t variant : lockVariants(modifiers, numLock))
            grabs.append(Grab{root, variant});
    if (!grabAll(grabs, keycode)) {
        ungrabAll(grabs, keycode);
        return Registration::Refused;
    }
    m_grabs = grabs;
    m_keycode = keycode;
    m_modifiers = modifiers;
    m_lockModifiers = XCB_MOD_MASK_LOCK | numLock;
    return Registration::Registered;
}

void LinuxGlobalHotKey::unregister() {
    if (m_grabs.isEmpty() || !connected())
        return;
    ungrabAll(m_grabs, m_keycode);
    m_grabs.clear();
}

bool LinuxGlobalHotKey::grabAll(const QList<Grab>& grabs, xcb_keycode_t keycode) {
    QList<xcb_void_cookie_t> cookies;
    for (const Grab& grab : grabs)
        // Not owner_events: every press is reported on the root window,
        // where the filter looks for it, whichever window has the focus.
        cookies.append(xcb_grab_key_checked(m_connection, 0, grab.root, grab.modifiers, keycode,
                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool accepted = true;
    for (const xcb_void_cookie_t cookie : std::as_const(cookies)) {
        const XcbPointer<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie));
        if (error) {
            accepted = false;
            qCInfo(logPlatform) << "the X server refused a key grab, error" << error->error_code;
        }
    }
    return accepted;
}

void LinuxGlobalHotKey::ungrabAll(const QList<Grab>& grabs, xcb_keycode_t keycode) {
    // Releasing a combination that another client holds leaves its grab alone.
    for (const Grab& grab : grabs)
        xcb_ungrab_key(m_connection, keycode, grab.root, grab.modifiers);
    xcb_flush(m_connection);
}

bool LinuxGlobalHotKey::isRegisteredPress(const xcb_key_press_event_t& press) const {
    if (m_grabs.isEmpty() || press.detail != m_keycode || press.event != press.root ||
        !m_roots.contains(press.root))
        return false;
    const uint16_t modifiers = press.state & kCoreModifierBits & ~m_lockModifiers;
    return modifiers == m_modifiers;
}

bool LinuxGlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    if (!isRegisteredPress(*reinterpret_cast<const xcb_key_press_event_t*>(event)))
        return false;
    reportPress();
    return true;
}

}  // namespace kelto
