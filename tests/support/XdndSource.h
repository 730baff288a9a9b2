#pragma once

#include "support/X11Client.h"

#include <QByteArray>
#include <QList>
#include <QPoint>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace kelto::test {

// A file drag from another program by X's drag-and-drop protocol: a window
// of its own that owns the drag selection, offers a list of files, and
// hears what the target answers. A thread of its own answers the target's
// requests for the files, since the target waits for them inside the
// test's own thread.
class XdndSource {
public:
    // What the target answered to a position or a drop.
    struct Answer {
        bool accepted = false;
        xcb_atom_t action = XCB_ATOM_NONE;
    };

    explicit XdndSource(QByteArray uriList);
    ~XdndSource();
    XdndSource(const XdndSource&) = delete;
    XdndSource& operator=(const XdndSource&) = delete;

    bool connected() const { return m_client.connected(); }
    xcb_atom_t atom(const char* name) const { return m_client.atom(name); }

    void enter(xcb_window_t target);
    // The pointer at `root` (screen coordinates), offering the action named
    // `action` ("XdndActionCopy", "XdndActionMove").
    void moveTo(xcb_window_t target, QPoint root, const char* action);
    void drop(xcb_window_t target);
    void leave(xcb_window_t target);

    // The target's answers so far: to each position, and to the drop.
    QList<Answer> statuses() const;
    std::optional<Answer> finished() const;

private:
    void send(xcb_window_t target, const char* type, const QList<uint32_t>& data);
    void serve();
    void respond(const xcb_selection_request_event_t& request);
    void heard(const xcb_client_message_event_t& message);

    X11Client m_client;
    xcb_window_t m_window;
    QByteArray m_uriList;
    // Named once: the serving thread makes no requests of its own.
    const xcb_atom_t m_uriListType = m_client.atom("text/uri-list");
    const xcb_atom_t m_status = m_client.atom("XdndStatus");
    const xcb_atom_t m_finishedType = m_client.atom("XdndFinished");
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex;
    QList<Answer> m_statuses;
    std::optional<Answer> m_finished;
    std::thread m_server;
};

}  // namespace kelto::test
