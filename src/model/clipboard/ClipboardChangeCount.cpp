#include "model/clipboard/ClipboardChangeCount.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kelto {

ClipboardChangeCount::ClipboardChangeCount() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ++m_value; });
}

ClipboardChangeCount& ClipboardChangeCount::shared() {
    static auto* count = new ClipboardChangeCount;
    return *count;
}

}  // namespace kelto
