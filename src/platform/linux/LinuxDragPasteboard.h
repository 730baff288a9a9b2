#pragma once

#include "platform/DragPasteboard.h"
#include "platform/linux/XcbConnection.h"

#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>

namespace kelto {

// The X drag-and-drop selection (XdndSelection), watched and read on a
// connection of its own. Each time a drag source takes the selection (the
// X fixes extension reports every change of owner) the change count rises.
// Files are asked for as text/uri-list, each request on a fresh hidden
// window of its own, so overlapping requests cannot take each other's
// answers. A source that answers incrementally (INCR, for data too large
// for one property) is taken as carrying no files: a list of file names
// never needs it.
class LinuxDragPasteboard : public DragPasteboard {
    Q_OBJECT

public:
    // Call after the QGuiApplication exists, on the main thread.
    LinuxDragPasteboard();
    ~LinuxDragPasteboard() override;

    bool isAvailable() const override;
    int changeCount() const override { return m_changeCount; }
    void fetchFiles(QObject* context, int timeoutMs, std::function<void(QList<QUrl>)> done) override;

private:
    struct Fetch {
        QPointer<QObject> context;
        std::function<void(QList<QUrl>)> done;
        std::unique_ptr<QTimer> timeout;
    };

    bool watchSelectionOwner();
    xcb_window_t createHiddenWindow();
    void handleEvent(const xcb_generic_event_t& event);
    void selectionConverted(const xcb_selection_notify_event_t& notify);
    QList<QUrl> takeFiles(xcb_window_t requestor, xcb_atom_t property);
    void finish(xcb_window_t requestor, const QList<QUrl>& files);

    XcbConnection m_x;
    bool m_available = false;
    uint8_t m_fixesFirstEvent = 0;
    xcb_window_t m_watcher = XCB_WINDOW_NONE;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
    xcb_atom_t m_uriList = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
    xcb_atom_t m_incremental = XCB_ATOM_NONE;
    int m_changeCount = 0;
    std::map<xcb_window_t, Fetch> m_fetches;  // by requesting window
};

}  // namespace kelto
