#pragma once

#include "model/clipboard/ClipboardWatch.h"

#include <optional>

namespace kelto {

class AppDirectory;
class ProcessTable;
class WindowFocus;

// Which application is in front: the program of the process that owns the
// active window, named through the installed desktop entries. The id is the
// desktop-file id without ".desktop" (for example "org.keepassxc.KeePassXC").
// The answer for one process is kept until another comes to the front, so a
// clipboard poll costs one question to the window system.
class FrontApplicationReader {
public:
    // The services must outlive the reader.
    FrontApplicationReader(const WindowFocus& focus, const ProcessTable& processes, const AppDirectory& applications);

    std::optional<ClipboardWatch::FrontApplication> read();

private:
    const WindowFocus& m_focus;
    const ProcessTable& m_processes;
    const AppDirectory& m_applications;
    qint64 m_lastProcess = 0;
    std::optional<ClipboardWatch::FrontApplication> m_lastAnswer;
};

}  // namespace kelto
