#include "platform/linux/LinuxDragPasteboard.h"

#include "core/Log.h"

#include <xcb/xfixes.h>

namespace kelto {

namespace {

// More than any list of file names a drag carries; what lies beyond is cut
// at the last complete line.
constexpr uint32_t kMaxUriListBytes = 4 * 1024 * 1024;

}  // namespace

LinuxDragPasteboard::LinuxDragPasteboard() {
    m_x.setEventHandler([this](const xcb_generic_event_t& event) { handleEvent(event); });
    m_available = m_x.isConnected() && watchSelectionOwner();
}

LinuxDragPasteboard::~LinuxDragPasteboard() = default;  // the server frees our windows with the connection

bool LinuxDragPasteboard::isAvailable() const { return m_available && m_x.isConnected(); }

bool LinuxDragPasteboard::watchSelectionOwner() {
    xcb_connection_t* connection = m_x.get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!extension || !extension->present) {
        qCInfo(logPlatform) << "the X server has no fixes extension: drags of other programs go unseen";
        return false;
    }
    // The extension must be told which version we speak before any other request.
    const XcbReply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 5, 0), nullptr));
    if (!version)
        return false;
    m_fixesFirstEvent = extension->first_event;
    m_selection = m_x.atom("XdndSelection");
    m_uriList = m_x.atom("text/uri-list");
    m_property = m_x.atom("KELTO_DRAG_FILES");
    m_incremental = m_x.atom("INCR");
    m_watcher = createHiddenWindow();
    if (m_selection == XCB_ATOM_NONE || m_uriList == XCB_ATOM_NONE || m_property == XCB_ATOM_NONE)
        return false;
    xcb_xfixes_select_selection_input(connection, m_watcher, m_selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    m_x.flush();
    return true;
}

xcb_window_t LinuxDragPasteboard::createHiddenWindow() {
    xcb_connection_t* connection = m_x.get();
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, m_x.root(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
}

void LinuxDragPasteboard::handleEvent(const xcb_generic_event_t& event) {
    const uint8_t type = event.response_type & 0x7f;
    if (type == XCB_SELECTION_NOTIFY) {
        selectionConverted(reinterpret_cast<const xcb_selection_notify_event_t&>(event));
        return;
    }
    if (type != m_fixesFirstEvent + XCB_XFIXES_SELECTION_NOTIFY)
        return;
    const auto& notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(event);
    // Each drag takes the selection anew, even from the same window; a
    // selection given up (no owner) starts no drag.
    if (notify.selection != m_selection || notify.subtype != XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER ||
        notify.owner == XCB_WINDOW_NONE)
        return;
    ++m_changeCount;
    Q_EMIT changed(m_changeCount);
}

void LinuxDragPasteboard::fetchFiles(QObject* context, int timeoutMs, std::function<void(QList<QUrl>)> done) {
    if (!context)
        return;
    if (!isAvailable()) {
        QMetaObject::invokeMethod(context, [done = std::move(done)] { done({}); }, Qt::QueuedConnection);
        return;
    }
    const xcb_window_t requestor = createHiddenWindow();
    Fetch& fetch = m_fetches[requestor];
    fetch.context = context;
    fetch.done = std::move(done);
    fetch.timeout = std::make_unique<QTimer>();
    fetch.timeout->setSingleShot(true);
    fetch.timeout->setTimerType(Qt::PreciseTimer);  // a coarse timer may give up a little early
    connect(fetch.timeout.get(), &QTimer::timeout, this, [this, requestor] { finish(requestor, {}); });
    fetch.timeout->start(qMax(0, timeoutMs));
    // The drag's source answers with a SelectionNotify to the requestor:
    // at once with no property when it has no files, or when nobody owns
    // the selection (the server answers then).
    xcb_convert_selection(m_x.get(), requestor, m_selection, m_uriList, m_property, XCB_CURRENT_TIME);
    m_x.flush();
}

void LinuxDragPasteboard::selectionConverted(const xcb_selection_notify_event_t& notify) {
    if (!m_fetches.count(notify.requestor))
        return;  // a late answer to a request that has timed out
    const bool answered = notify.property != XCB_ATOM_NONE && notify.selection == m_selection;
    finish(notify.requestor, answered ? takeFiles(notify.requestor, notify.property) : QList<QUrl>());
}

QList<QUrl> LinuxDragPasteboard::takeFiles(xcb_window_t requestor, xcb_atom_t property) {
    xcb_connection_t* connection = m_x.get();
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 1, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxUriListBytes / 4),
        nullptr));
    if (!reply)
        return {};
    if (reply->type == m_incremental) {
        qCInfo(logPlatform) << "the drag source answered incrementally; taken as no files";
        return {};
    }
    if (reply->format != 8)
        return {};
    QByteArray uriList(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
    if (reply->bytes_after > 0) {
        qCInfo(logPlatform) << "the drag source's file list is longer than" << kMaxUriListBytes << "bytes; cut";
        uriList.truncate(uriList.lastIndexOf('\n') + 1);
    }
    return localFilesFromUriList(uriList);
}

void LinuxDragPasteboard::finish(xcb_window_t requestor, const QList<QUrl>& files) {
    auto found = m_fetches.find(requestor);
    if (found == m_fetches.end())
        return;
    Fetch fetch = std::move(found->second);
    m_fetches.erase(found);
    fetch.timeout->stop();
    fetch.timeout.release()->deleteLater();  // may be the sender of the signal that got us here
    xcb_destroy_window(m_x.get(), requestor);
    m_x.flush();
    if (fetch.context)
        fetch.done(files);
}

}  // namespace kelto
