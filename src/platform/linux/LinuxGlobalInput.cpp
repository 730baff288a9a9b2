/*
 * Turns raw X input events into pointer, wheel and modifier signals. Events pass from handleEvent
 * to handleRawEvent, which queues those of interest in m_unanswered, because they carry no
 * position. When a batch ends, the batch handler collects a pointer reply that has arrived and
 * sends a new query if events still wait. applyPointerReply then splits the queue by sequence
 * number, and reportAnswered replays the covered part at the replied position. Receivers may call
 * stop() from inside a signal, so m_started is checked again after signals go out.
 */
#include "platform/linux/LinuxGlobalInput.h"

#include "core/Log.h"

#include <xcb/xcbext.h>  // xcb_poll_for_reply

namespace kelto {

namespace {

constexpr uint32_t kRawEventMask = XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS |
                                   XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS |
                                   XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;

// Whether the event numbered `event` came before the request numbered
// `request`, across the wrap of the 32-bit counter.
bool sequenceBefore(uint32_t event, uint32_t request) { return int32_t(event - request) < 0; }

// The mask holds logical buttons, after the user's mapping, so no translation through
// m_buttonMapping is needed here. The bits of buttons 4 and 5 are ignored, since wheel steps are
// never held buttons.
Qt::MouseButtons buttonsOfState(uint16_t state) {
    Qt::MouseButtons buttons;
    buttons.setFlag(Qt::LeftButton, state & XCB_BUTTON_MASK_1);
    buttons.setFlag(Qt::MiddleButton, state & XCB_BUTTON_MASK_2);
    buttons.setFlag(Qt::RightButton, state & XCB_BUTTON_MASK_3);
    return buttons;
}

Qt::KeyboardModifiers modifiersOfState(uint16_t state) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, state & XCB_MOD_MASK_SHIFT);
    modifiers.setFlag(Qt::ControlModifier, state & XCB_MOD_MASK_CONTROL);
    // Alt on Mod1 and Super on Mod4 are the usual assignment, not one the X protocol fixes.
    modifiers.setFlag(Qt::AltModifier, state & XCB_MOD_MASK_1);
    modifiers.setFlag(Qt::MetaModifier, state & XCB_MOD_MASK_4);  // Super
    return modifiers;
}

// The integral part is signed and the fraction counts upwards from it in units of 1/2^32: integral
// -1 with frac 0x80000000 is -1 + 0.5 = -0.5.
double fixed3232(const xcb_input_fp3232_t& value) { return value.integral + value.frac / 4294967296.0; }

// One notch of the wheel buttons: 4 up, 5 down, 6 left, 7 right.
QPointF wheelStep(uint32_t button) {
    switch (button) {
    case 4:
        return {0, 1};
    case 5:
        return {0, -1};
    case 6:
        return {1, 0};
    // Stands for button 7, as handleRawButton passes on 4 to 7 and nothing else.
    default:
        return {-1, 0};
    }
}

// Whatever is not the left button comes out as the right one, so the caller has to hold back the
// middle button, as reportAnswered does.
PointerEventKind buttonEventKind(Qt::MouseButton button, bool pressed) {
    if (button == Qt::LeftButton)
        return pressed ? PointerEventKind::LeftDown : PointerEventKind::LeftUp;
    return pressed ? PointerEventKind::RightDown : PointerEventKind::RightUp;
}

}  // namespace

LinuxGlobalInput::LinuxGlobalInput() {
    m_x.setEventHandler([this](const xcb_generic_event_t& event) { handleEvent(event); });
    // Collecting comes first because it clears m_pointerQuery. Events too late for that reply can
    // then get their own query in the same pass, and there is never more than one under way.
    m_x.setBatchHandler([this] {
        collectPointerReply();
        if (m_started && !m_unanswered.isEmpty() && !m_pointerQuery)
            askForPointer();
    });
    // The negotiation sends requests and waits for replies, so it is skipped when there is no
    // connection.
    m_available = m_x.isConnected() && negotiateInputExtension();
}

LinuxGlobalInput::~LinuxGlobalInput() { stop(); }

// The connection can break after the constructor has set m_available, so it is asked about each
// time.
bool LinuxGlobalInput::isAvailable() const { return m_available && m_x.isConnected(); }

bool LinuxGlobalInput::negotiateInputExtension() {
    xcb_connection_t* connection = m_x.get();
    // xcb keeps this reply cached and owns it, so it stays a plain pointer and must not be freed,
    // unlike the replies held in XcbReply.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    if (!extension || !extension->present) {
        qCInfo(logPlatform) << "the X server has no input extension: no global input monitoring";
        return false;
    }
    // 2.1 is the first version that reports raw events during another
    // client's grab; 2.2 is what this code understands.
    const XcbReply<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    // Versions 2.1, 2.2 and anything from 3 up pass; 1.x and 2.0 do not. A failed request gives a
    // null reply and counts as too old.
    if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 1)) {
        qCInfo(logPlatform) << "the X server's input extension is older than 2.1: no global input monitoring";
        return false;
    }
    // handleEvent compares this with the extension of each generic event to tell input events from
    // those of other extensions.
    m_inputOpcode = extension->major_opcode;
    return true;
}

void LinuxGlobalInput::start() {
    if (m_started || !isAvailable())
        return;
    // Both mappings are read before events are selected, so the first event is already translated
    // with them. Later changes arrive as mapping notifications.
    loadButtonMapping();
    loadModifierKeys();
    // Changes to the device list go unheard while the monitor is stopped, so axes remembered from
    // an earlier run may belong to other devices.
    m_scrollAxes.clear();
    selectEvents(true);
    m_started = true;
    // Where things stand now, so the last known state is right from the start.
    xcb_connection_t* connection = m_x.get();
    // Asked after the selection, so that a change following this reply comes in as an event and
    // none falls between the two. Unlike the later queries, this one waits for its answer.
    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(connection, m_x.root());
    const XcbReply<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(connection, cookie, nullptr));
    if (reply) {
        // Location and buttons are set without a signal; the modifiers may send one if they differ
        // from those last known.
        m_location = qtGlobalFromRootPoint(QPoint(reply->root_x, reply->root_y));
        m_buttons = buttonsOfState(reply->mask);
        updateModifiers(reply->mask);
    }
    m_x.flush();
}

void LinuxGlobalInput::stop() {
    if (!m_started)
        return;
    // Cleared before anything else, so a reportAnswered loop further up the call stack ends after
    // the signal it is in. Location, buttons and modifiers keep their last values.
    m_started = false;
    m_unanswered.clear();
    // Tells xcb to drop the reply when it comes. Nobody will ask for it any more, and xcb would
    // otherwise keep it in memory.
    if (m_pointerQuery)
        xcb_discard_reply(m_x.get(), *m_pointerQuery);
    m_pointerQuery.reset();
    if (m_x.isConnected()) {
        selectEvents(false);
        m_x.flush();
    }
}

void LinuxGlobalInput::selectEvents(bool watching) {
    // Raw input of the master devices, and changes to the list of devices,
    // which the server reports only to a selection for all of them.
    struct Selection {
        // The header ends with the number of 32-bit mask words that follow it, here 1, and `bits`
        // is that word.
        xcb_input_event_mask_t header;
        uint32_t bits;
    };
    const Selection selections[] = {
        {{XCB_INPUT_DEVICE_ALL_MASTER, 1}, watching ? kRawEventMask : 0},
        {{XCB_INPUT_DEVICE_ALL, 1}, watching ? uint32_t(XCB_INPUT_XI_EVENT_MASK_HIERARCHY) : 0},
    };
    // The request reads headers and mask words back to back from one block of memory, so padding
    // inside Selection would shift the second entry.
    static_assert(sizeof(Selection) == sizeof(xcb_input_event_mask_t) + sizeof(uint32_t));
    // The 2 is the number of entries in `selections` and must change with it. An empty mask, sent
    // when `watching` is false, ends the selection for that device.
    xcb_input_xi_select_events(m_x.get(), m_x.root(), 2, &selections[0].header);
}

void LinuxGlobalInput::loadButtonMapping() {
    xcb_connection_t* connection = m_x.get();
    const XcbReply<xcb_get_pointer_mapping_reply_t> reply(
        xcb_get_pointer_mapping_reply(connection, xcb_get_pointer_mapping(connection), nullptr));
    // If the request fails the mapping stays empty, and logicalNumber then hands back the physical
    // numbers as they are.
    m_buttonMapping.clear();
    if (reply)
        m_buttonMapping = QByteArray(reinterpret_cast<const char*>(xcb_get_pointer_mapping_map(reply.get())),
                                     xcb_get_pointer_mapping_map_length(reply.get()));
}

void LinuxGlobalInput::loadModifierKeys() {
    xcb_connection_t* connection = m_x.get();
    const XcbReply<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    m_modifierKeys.clear();
    if (!reply)
        return;
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(reply.get());
    const int count = xcb_get_modifier_mapping_keycodes_length(reply.get());
    // The reply has the same number of slots for each modifier and fills the unused ones with 0,
    // which is no keycode. Which modifier a key belongs to is not kept, since the pointer reply
    // tells what is held.
    for (int i = 0; i < count; ++i)
        if (keys[i] != 0)
            m_modifierKeys.insert(keys[i]);
}

void LinuxGlobalInput::handleEvent(const xcb_generic_event_t& event) {
    if (!m_started)
        return;
    // The top bit marks events that another client sent with SendEvent; without it the rest is the
    // event type.
    const uint8_t type = event.response_type & 0x7f;
    // The server sends these to clients without being asked, so selectEvents has no entry for
    // them.
    if (type == XCB_MAPPING_NOTIFY) {
        const auto& mapping = reinterpret_cast<const xcb_mapping_notify_event_t&>(event);
        if (mapping.request == XCB_MAPPING_POINTER)
            loadButtonMapping();
        else if (mapping.request == XCB_MAPPING_MODIFIER)
            loadModifierKeys();
        return;
    }
    if (type != XCB_GE_GENERIC)
        return;
    const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
    // Extensions share the one generic event type and number their own events from there, so
    // event_type means nothing until the extension matches.
    if (generic.extension != m_inputOpcode)
        return;
    if (generic.event_type == XCB_INPUT_HIERARCHY) {
        // A device plugged in may take the number of one unplugged.
        m_scrollAxes.clear();
        return;
    }
    // Every raw event shares the layout of the raw button event up to the
    // detail and the full sequence number.
    const auto& raw = reinterpret_cast<const xcb_input_raw_button_press_event_t&>(event);
    handleRawEvent(generic.event_type, raw);
}

void LinuxGlobalInput::handleRawEvent(uint16_t type, const xcb_input_raw_button_press_event_t& raw) {
    // The full 32-bit number is needed to compare with a query's; the event's ordinary sequence
    // field has just 16 bits.
    const uint32_t sequence = raw.full_sequence;
    switch (type) {
    case XCB_INPUT_RAW_MOTION: {
        // Queued even when a wheel caused the event, as that cannot be told for certain here.
        // reportAnswered drops the move if the pointer turns out not to have moved.
        m_unanswered.append(RawEvent{RawKind::Motion, Qt::NoButton, sequence});
        const QPointF notches = scrolledNotches(raw);
        if (!notches.isNull())
            m_unanswered.append(RawEvent{RawKind::Wheel, Qt::NoButton, sequence, notches});
        break;
    }
    case XCB_INPUT_RAW_BUTTON_PRESS:
    case XCB_INPUT_RAW_BUTTON_RELEASE:
        handleRawButton(type, raw);
        break;
    case XCB_INPUT_RAW_KEY_PRESS:
    case XCB_INPUT_RAW_KEY_RELEASE:
        // Other keys queue nothing, so ordinary typing causes no pointer queries.
        if (m_modifierKeys.contains(xcb_keycode_t(raw.detail)))
            m_unanswered.append(RawEvent{RawKind::ModifierKey, Qt::NoButton, sequence});
        break;
    default:
        break;
    }
}

void LinuxGlobalInput::handleRawButton(uint16_t type, const xcb_input_raw_button_press_event_t& raw) {
    const bool pressed = type == XCB_INPUT_RAW_BUTTON_PRESS;
    const uint32_t logical = logicalNumber(raw.detail);
    // The number is compared after mapping, so a user who has swapped buttons 4 and 5 gets the
    // direction they chose. A notch is a press and a release, and counting the press alone makes
    // it one turn.
    if (logical >= 4 && logical <= 7) {
        if (pressed && !(raw.flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED))
            m_unanswered.append(RawEvent{RawKind::Wheel, Qt::NoButton, raw.full_sequence, wheelStep(logical)});
        return;
    }
    // The middle button is queued too: it gets no event of its own, but m_buttons has to follow
    // it.
    const Qt::MouseButton button = logicalButton(raw.detail);
    if (button == Qt::NoButton)
        return;  // extra buttons
    m_unanswered.append(RawEvent{pressed ? RawKind::Press : RawKind::Release, button, raw.full_sequence});
}

// The wheel notches a device's scroll valuators moved by in one raw event.
QPointF LinuxGlobalInput::scrolledNotches(const xcb_input_raw_button_press_event_t& raw) {
    if (raw.flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED)
        return {};
    // The source is the physical device behind the master one, and the scroll classes are looked
    // up there. The reference points into m_scrollAxes, which must not change while it is in use
    // here.
    const QList<ScrollAxis>& axes = scrollAxes(raw.sourceid);
    if (axes.isEmpty())
        return {};
    const uint32_t* mask = xcb_input_raw_button_press_valuator_mask(&raw);
    const int maskBits = xcb_input_raw_button_press_valuator_mask_length(&raw) * 32;
    const xcb_input_fp3232_t* values = xcb_input_raw_button_press_axisvalues(&raw);
    QPointF notches;
    // Values are packed: there is one for each set bit of the mask and none for clear bits. With
    // bits 0, 2 and 3 set, values[1] belongs to valuator 2. So `next` has to advance for valuators
    // that are no scroll axis as well.
    int next = 0;
    for (int valuator = 0; valuator < maskBits; ++valuator) {
        if (!(mask[valuator / 32] & (1u << (valuator % 32))))
            continue;
        const double value = fixed3232(values[next++]);
        for (const ScrollAxis& axis : axes) {
            if (axis.valuator != valuator)
                continue;
            // Valuators grow downwards and to the right; Qt's deltas the
            // other way.
            const double turned = -value / axis.increment;
            // With an increment of 15, a value of 30 gives -2: two notches down, the same sign
            // wheelStep gives button 5. An event may move both axes, so each adds to its own
            // coordinate.
            if (axis.vertical)
                notches.ry() += turned;
            else
                notches.rx() += turned;
        }
    }
    return notches;
}

// Answers from the cache, or asks the server and waits, which costs one round trip at a device's
// first event. An empty list is stored too, for devices without scroll axes and for failed
// requests, so neither is asked again until the cache is cleared. The returned reference holds
// until m_scrollAxes next changes.
const QList<LinuxGlobalInput::ScrollAxis>& LinuxGlobalInput::scrollAxes(uint16_t device) {
    const auto known = m_scrollAxes.constFind(device);
    if (known != m_scrollAxes.cend())
        return *known;
    QList<ScrollAxis> axes;
    xcb_connection_t* connection = m_x.get();
    const XcbReply<xcb_input_xi_query_device_reply_t> reply(
        xcb_input_xi_query_device_reply(connection, xcb_input_xi_query_device(connection, device), nullptr));
    if (reply) {
        for (auto info = xcb_input_xi_query_device_infos_iterator(reply.get()); info.rem;
             xcb_input_xi_device_info_next(&info)) {
            for (auto type = xcb_input_xi_device_info_classes_iterator(info.data); type.rem;
                 xcb_input_device_class_next(&type)) {
                if (type.data->type != XCB_INPUT_DEVICE_CLASS_TYPE_SCROLL)
                    continue;
                // Classes differ in layout and size behind a common start, so the cast is valid
                // only after the type check above.
                const auto* scroll = reinterpret_cast<const xcb_input_scroll_class_t*>(type.data);
                const double increment = fixed3232(scroll->increment);
                // scrolledNotches divides by the increment.
                if (increment != 0)
                    axes.append(ScrollAxis{scroll->number, scroll->scroll_type == XCB_INPUT_SCROLL_TYPE_VERTICAL,
                                           increment});
            }
        }
    }
    return *m_scrollAxes.insert(device, axes);
}

// The mapping is indexed from 0 and buttons from 1: with the mapping 3, 2, 1, physical button 1
// reads entry 0 and becomes 3. The bytes go through uint8_t because a signed char would turn
// numbers above 127 into huge ones.
uint32_t LinuxGlobalInput::logicalNumber(uint32_t physicalButton) const {
    // Raw events report the button before the user's button mapping (a
    // left-handed mouse swaps 1 and 3).
    if (physicalButton >= 1 && physicalButton <= uint32_t(m_buttonMapping.size()))
        return uint8_t(m_buttonMapping.at(physicalButton - 1));
    // Button 0 and buttons beyond the mapping keep their number.
    return physicalButton;
}

Qt::MouseButton LinuxGlobalInput::logicalButton(uint32_t physicalButton) const {
    switch (logicalNumber(physicalButton)) {
    case 1:
        return Qt::LeftButton;
    case 2:
        return Qt::MiddleButton;
    case 3:
        return Qt::RightButton;
    default:
        return Qt::NoButton;
    }
}

// Reports a position learned elsewhere at once, without the queue. Since m_location takes it over,
// a later reply with the same position does not report the move again.
void LinuxGlobalInput::notePointer(QPointF location) {
    if (!m_started || location == m_location)
        return;
    m_location = location;
    Q_EMIT pointerEvent(motionKind(m_buttons), location, m_buttons);
}

void LinuxGlobalInput::refreshPointer() {
    if (!m_started)
        return;
    // A move that only the next query can answer: one already under way may
    // have been handled before the pointer went.
    uint32_t answeredBy = 0;
    // reportAnswered needs a queued move to report anything, and the number given to it decides
    // which reply may answer it. With query 41 under way, the move gets 41, which is not before
    // 41, so it waits for the next query. With none under way, a new query 42 is sent and the move
    // gets 41, so that reply covers it.
    if (m_pointerQuery) {
        answeredBy = *m_pointerQuery + 1;
    } else {
        askForPointer();
        answeredBy = *m_pointerQuery;
    }
    m_unanswered.append(RawEvent{RawKind::Motion, Qt::NoButton, answeredBy - 1});
}

void LinuxGlobalInput::askForPointer() {
    // Overwrites the number of any earlier query, whose reply would then never be collected, so
    // callers first check that none is under way.
    m_pointerQuery = xcb_query_pointer(m_x.get(), m_x.root()).sequence;
    m_x.flush();
}

void LinuxGlobalInput::collectPointerReply() {
    if (!m_pointerQuery)
        return;
    const uint32_t sequence = *m_pointerQuery;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    // A zero result means the reply is still to come. Otherwise the wait is over, with a reply, an
    // error or, on a broken connection, neither.
    if (!xcb_poll_for_reply(m_x.get(), sequence, &reply, &error))
        return;  // not here yet
    // Reset before the reply is applied, because a receiver may call refreshPointer() or stop(),
    // and both look at m_pointerQuery. After an error the events stay queued, and the batch
    // handler asks again for them.
    m_pointerQuery.reset();
    const XcbReply<xcb_query_pointer_reply_t> pointer(static_cast<xcb_query_pointer_reply_t*>(reply));
    const XcbReply<xcb_generic_error_t> failure(error);
    if (pointer)
        applyPointerReply(*pointer, sequence);
}

void LinuxGlobalInput::applyPointerReply(const xcb_query_pointer_reply_t& reply, uint32_t sequence) {
    // For query 50, events numbered 48 and 49 were generated before the server handled it and are
    // answered. One numbered 50 came after it and waits for the next reply.
    QList<RawEvent> answered;
    QList<RawEvent> later;
    for (const RawEvent& event : std::as_const(m_unanswered))
        (sequenceBefore(event.sequence, sequence) ? answered : later).append(event);
    // Stored before any signal goes out, as receivers may add to the queue through
    // refreshPointer() or empty it through stop().
    m_unanswered = later;

    // Modifiers go first, so receivers of the pointer events below already see the new ones.
    updateModifiers(reply.mask);
    if (!m_started)
        return;  // a receiver stopped the monitor
    // Buttons are replayed from their old state one event at a time; the reply's mask describes
    // the end of that sequence and so must not be applied before it.
    reportAnswered(answered, qtGlobalFromRootPoint(QPoint(reply.root_x, reply.root_y)));
    if (!m_started)
        return;
    // The server's word on what is held, should an event have gone missing.
    m_buttons = buttonsOfState(reply.mask);
}

void LinuxGlobalInput::reportAnswered(const QList<RawEvent>& answered, QPointF location) {
    // Kept apart because presses below change m_location. For a press followed by a move,
    // comparing with m_location would find them equal and lose the move.
    const QPointF before = m_location;
    for (qsizetype i = 0; i < answered.size() && m_started; ++i) {
        const RawEvent& event = answered.at(i);
        switch (event.kind) {
        case RawKind::Motion: {
            // A run of moves is one move to where the pointer is now; motion
            // that left it where the previous reply had it (a scroll wheel's)
            // is none.
            const bool runContinues = i + 1 < answered.size() && answered.at(i + 1).kind == RawKind::Motion;
            // Move, move, press, move is reported as move, press, move, all at the replied
            // position.
            if (runContinues || location == before)
                break;
            m_location = location;
            Q_EMIT pointerEvent(motionKind(m_buttons), location, m_buttons);
            break;
        }
        case RawKind::Press:
        case RawKind::Release: {
            const bool pressed = event.kind == RawKind::Press;
            m_location = location;
            // Set before the signal, so the buttons sent with a press include the pressed one and
            // those sent with a release no longer do.
            m_buttons.setFlag(event.button, pressed);
            if (event.button != Qt::MiddleButton)
                Q_EMIT pointerEvent(buttonEventKind(event.button, pressed), location, m_buttons);
            break;
        }
        case RawKind::ModifierKey:
            break;  // the reply's modifiers cover it
        case RawKind::Wheel:
            // A turn is no move: the last reported location stays, so a
            // pointer put here without a device is still reported as a move
            // once the program's own windows note it.
            Q_EMIT wheelTurned(location, event.notches);
            break;
        }
    }
}

// Signals a change of the combined state, not of single keys: pressing the second Shift while the
// first is held changes nothing, nor does Caps Lock, which modifiersOfState leaves out.
void LinuxGlobalInput::updateModifiers(uint16_t state) {
    const Qt::KeyboardModifiers modifiers = modifiersOfState(state);
    if (modifiers == m_modifiers)
        return;
    m_modifiers = modifiers;
    Q_EMIT modifiersChanged(modifiers);
}

}  // namespace kelto
