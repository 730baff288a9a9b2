#pragma once

#include "platform/Pasteboard.h"

class QClipboard;

namespace kelto {

// The clipboard of the Qt application's window system; unavailable without
// a GUI application.
class LinuxPasteboard : public Pasteboard {
    Q_OBJECT

public:
    LinuxPasteboard();

    bool isAvailable() const override { return m_clipboard != nullptr; }
    int changeCount() const override { return m_changeCount; }
    const QMimeData* content() const override;
    void setContent(QMimeData* content) override;

private:
    QClipboard* m_clipboard;
    int m_changeCount = 0;
};

}  // namespace kelto
