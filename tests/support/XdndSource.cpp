/*
 * Plays the source's side of a drag on one X connection shared by two threads. The constructor
 * takes the drag selection and starts the serving thread; the test's thread then sends enter,
 * position, drop and leave messages, while serve() waits for events, hands out the file list and
 * notes the target's answers. Those answers are the state both threads touch, so m_mutex guards
 * them.
 */
#include "support/XdndSource.h"

#include <cstdlib>

namespace kelto::test {

namespace {
// The protocol's version this source speaks.
constexpr uint32_t kVersion = 5;
}  // namespace

// The atoms the thread compares with are members, so they are named before this body runs. Without
// a connection no thread starts, and the destructor then finds nothing to join.
XdndSource::XdndSource(QByteArray uriList) : m_window(m_client.createWindow(false)), m_uriList(std::move(uriList)) {
    if (!connected())
        return;
    xcb_set_selection_owner(m_client.get(), m_window, m_client.atom("XdndSelection"), XCB_CURRENT_TIME);
    m_client.sync();
    m_server = std::thread([this] { serve(); });
}

XdndSource::~XdndSource() {
    if (!m_server.joinable())
        return;
    // A message to itself wakes the thread to see that it is to stop.
    m_stopping = true;
    // The flag has to be set before this message goes out. The other way round, the thread could
    // handle the message, find the flag still false and wait again, and join() would never return.
    send(m_window, "KELTO_TEST_STOP", {});
    m_server.join();
}

void XdndSource::send(xcb_window_t target, const char* type, const QList<uint32_t>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = m_client.atom(type);
    message.data.data32[0] = m_window;
    // The first of the five data fields holds the source window, so four are left for `data`;
    // fields not given stay zero.
    for (qsizetype i = 0; i < data.size() && i < 4; ++i)
        message.data.data32[i + 1] = data.at(i);
    xcb_send_event(m_client.get(), 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    m_client.sync();
}

void XdndSource::enter(xcb_window_t target) {
    // Up to three types go in the message itself.
    send(target, "XdndEnter", {kVersion << 24, m_uriListType, XCB_ATOM_NONE, XCB_ATOM_NONE});
}

void XdndSource::moveTo(xcb_window_t target, QPoint root, const char* action) {
    // The position is packed as x in the upper 16 bits and y in the lower: (100, 50) becomes 100 *
    // 65536 + 50 = 6553650.
    send(target, "XdndPosition",
         {0, uint32_t(root.x()) << 16 | uint32_t(root.y()), XCB_CURRENT_TIME, m_client.atom(action)});
}

void XdndSource::drop(xcb_window_t target) { send(target, "XdndDrop", {0, XCB_CURRENT_TIME}); }

void XdndSource::leave(xcb_window_t target) { send(target, "XdndLeave", {}); }

QList<XdndSource::Answer> XdndSource::statuses() const {
    // The copy is made under the lock, so the test can go through it while the thread adds further
    // answers.
    const std::lock_guard lock(m_mutex);
    return m_statuses;
}

std::optional<XdndSource::Answer> XdndSource::finished() const {
    const std::lock_guard lock(m_mutex);
    return m_finished;
}

void XdndSource::serve() {
    while (!m_stopping) {
        // Blocks until an event comes; null means that the connection is broken, which ends the
        // thread.
        xcb_generic_event_t* event = xcb_wait_for_event(m_client.get());
        if (!event)
            return;
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            respond(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            break;
        case XCB_CLIENT_MESSAGE:
            heard(*reinterpret_cast<xcb_client_message_event_t*>(event));
            break;
        default:
            break;
        }
        std::free(event);
    }
}

// Hands over the file list; any other type is refused.
void XdndSource::respond(const xcb_selection_request_event_t& request) {
    xcb_selection_notify_event_t notify = refusal(request);
    if (request.target == m_uriListType) {
        // The data is in place before the notify event goes out, since the target reads the
        // property as soon as it hears of it.
        xcb_change_property(m_client.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            request.target, 8, uint32_t(m_uriList.size()), m_uriList.constData());
        notify.property = request.property;
    }
    xcb_send_event(m_client.get(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(m_client.get());
}

void XdndSource::heard(const xcb_client_message_event_t& message) {
    const uint32_t* data = message.data.data32;
    const std::lock_guard lock(m_mutex);
    // Bit 0 of the second field says whether the target accepts. The action stands in the fifth
    // field of a status but in the third of a finish. Statuses add up, while a later finish
    // replaces the earlier one.
    if (message.type == m_status)
        m_statuses.append({(data[1] & 1) != 0, data[4]});
    else if (message.type == m_finishedType)
        m_finished = Answer{(data[1] & 1) != 0, data[2]};
}

}  // namespace kelto::test
