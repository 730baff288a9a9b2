#pragma once

#include <QObject>

class QClipboard;

namespace kelto {

// How often the desktop's clipboard has changed since the count began: every
// new owner of the clipboard, in this program or another, raises it by one.
// Readers keep the count they saw last and read the clipboard's content only
// when it moved on. Main thread only; without a GUI application the count
// never moves.
class ClipboardChangeCount : public QObject {
    Q_OBJECT

public:
    // The program's count, started on first use.
    static ClipboardChangeCount& shared();

    int value() const { return m_value; }

    // The desktop's clipboard; none without a GUI application.
    static QClipboard* desktopClipboard();

private:
    ClipboardChangeCount();

    int m_value = 0;
};

}  // namespace kelto
