/*
 * Wraps Qt's clipboard, looked up once at construction, and numbers its changes so that changed()
 * carries the new count.
 */
#include "platform/linux/LinuxPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kelto {

namespace {
QClipboard* desktopClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}
}  // namespace

LinuxPasteboard::LinuxPasteboard() : m_clipboard(desktopClipboard()) {
    if (m_clipboard) {
        connect(m_clipboard, &QClipboard::dataChanged, this, [this] { Q_EMIT changed(++m_changeCount); });
    }
}

const QMimeData* LinuxPasteboard::content() const {
    return m_clipboard ? m_clipboard->mimeData(QClipboard::Clipboard) : nullptr;
}

void LinuxPasteboard::setContent(QMimeData* content) {
    // The caller gives the data away in either case: the clipboard takes ownership, and without
    // one it is deleted here.
    if (!m_clipboard) {
        delete content;
        return;
    }
    m_clipboard->setMimeData(content, QClipboard::Clipboard);
}

}  // namespace kelto
