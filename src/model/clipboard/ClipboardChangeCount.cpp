/*
 * Counts the clipboard's change signals, so that readers compare a number instead of the content.
 */
#include "model/clipboard/ClipboardChangeCount.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kelto {

ClipboardChangeCount::ClipboardChangeCount() {
    // The connection is tried only here, so the GUI application must exist before the first
    // shared().
    if (QClipboard* clipboard = desktopClipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { ++m_value; });
}

QClipboard* ClipboardChangeCount::desktopClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}

ClipboardChangeCount& ClipboardChangeCount::shared() {
    // Never deleted, so it takes no part in teardown at exit.
    static auto* count = new ClipboardChangeCount;
    return *count;
}

}  // namespace kelto
