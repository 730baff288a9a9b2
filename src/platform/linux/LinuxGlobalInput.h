#pragma once

#include "platform/GlobalInput.h"
#include "platform/linux/XcbConnection.h"

#include <xcb/xinput.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

namespace kelto {

// Global input through the X Input extension (2.1 or later) on a
// connection of its own: raw motion, button and key events of every master
// device, selected on the root window. They are reported to a client that
// asks for them even while another client has the pointer grabbed, as the
// source of a drag does.
//
// Raw events carry no position, so each batch of them is answered by one
// query of the pointer, sent without waiting; at most one query is under
// way. The reply covers every event the server had generated before it
// answered (known from the events' sequence numbers): moves among them are
// reported once, at the replied position; presses and releases each on
// their own, in order, so a quick click is never lost. The held modifiers
// come from the same reply; key events ask for one only for modifier keys.
//
// Scroll wheels are reported too: steps of buttons 4 to 7, and the scroll
// valuators of devices that scroll smoothly (read through their scroll
// classes). What the server made up from the other form (the steps of a
// smooth device, the smooth scrolling of a stepping one) is left out, so
// each turn counts once. A turn, too, is placed where the reply has the
// pointer: where it is when the monitor reads the turn, which is where it
// turned as long as the main thread reads its events without delay.
class LinuxGlobalInput : public GlobalInput {
    Q_OBJECT

public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxGlobalInput();
    ~LinuxGlobalInput() override;

    bool isAvailable() const override;
    void start() override;
    void stop() override;
    QPointF pointerLocation() const override { return m_location; }
    Qt::MouseButtons pressedButtons() const override { return m_buttons; }
    Qt::KeyboardModifiers modifiers() const override { return m_modifiers; }
    void notePointer(QPointF location) override;
    void refreshPointer() override;

private:
    enum class RawKind { Motion, Press, Release, ModifierKey, Wheel };
    struct RawEvent {
        RawKind kind;
        Qt::MouseButton button;  // for presses and releases
        uint32_t sequence;       // the last of our requests the server had handled
        QPointF notches = {};    // for wheel turns
    };
    // A valuator of a device that scrolls smoothly.
    struct ScrollAxis {
        uint16_t valuator;
        bool vertical;
        double increment;  // valuator units per wheel notch
    };

    bool negotiateInputExtension();
    void selectEvents(bool watching);
    void loadButtonMapping();
    void loadModifierKeys();

    void handleEvent(const xcb_generic_event_t& event);
    void handleRawEvent(uint16_t type, const xcb_input_raw_button_press_event_t& raw);
    void handleRawButton(uint16_t type, const xcb_input_raw_button_press_event_t& raw);
    uint32_t logicalNumber(uint32_t physicalButton) const;
    Qt::MouseButton logicalButton(uint32_t physicalButton) const;
    QPointF scrolledNotches(const xcb_input_raw_button_press_event_t& raw);
    const QList<ScrollAxis>& scrollAxes(uint16_t device);

    void askForPointer();
    void collectPointerReply();
    void applyPointerReply(const xcb_query_pointer_reply_t& reply, uint32_t sequence);
    void reportAnswered(const QList<RawEvent>& answered, QPointF location);
    void updateModifiers(uint16_t state);

    XcbConnection m_x;
    bool m_available = false;
    bool m_started = false;
    uint8_t m_inputOpcode = 0;
    QByteArray m_buttonMapping;        // logical button of each physical one
    QSet<xcb_keycode_t> m_modifierKeys;
    QHash<uint16_t, QList<ScrollAxis>> m_scrollAxes;  // per source device, asked for on its first event

    std::optional<uint32_t> m_pointerQuery;  // sequence number of the query under way
    QList<RawEvent> m_unanswered;

    QPointF m_location;
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
};

}  // namespace kelto
