#pragma once

#include "model/clipboard/ClipboardWatch.h"
#include "model/sessions/DesktopApplicationIndex.h"

#include <memory>
#include <optional>

namespace kelto {

class WindowFocus;

// Which application is in front: the program of the process that owns the
// active window, named through the installed desktop entries. The id is the
// desktop-file id without ".desktop" (for example "org.keepassxc.KeePassXC").
// The answer for one process is kept until another comes to the front, so a
// clipboard poll costs one question to the window system.
class FrontApplicationReader {
public:
    FrontApplicationReader(WindowFocus& focus, std::shared_ptr<DesktopApplicationIndex> applications);

    std::optional<ClipboardWatch::FrontApplication> read();

private:
    WindowFocus& m_focus;
    std::shared_ptr<DesktopApplicationIndex> m_applications;
    qint64 m_lastProcess = 0;
    std::optional<ClipboardWatch::FrontApplication> m_lastAnswer;
};

}  // namespace kelto
