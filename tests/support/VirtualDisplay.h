#pragma once

#include <QString>

#include <sys/types.h>

namespace kelto::test {

// A virtual X server (Xvfb, 1920x1080x24, no TCP) for tests that need real
// windows. It picks a free display number itself (-displayfd), so test
// processes can run side by side. Start it before the QApplication exists;
// the server is stopped and reaped on destruction, and dies with the test
// process if that is killed.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts the server and waits (up to 10 s) until it accepts clients.
    // On failure the server's own messages go to stderr.
    bool start();
    // ":<n>", empty before a successful start.
    QString display() const;

private:
    pid_t m_pid = -1;
    QString m_display;
};

}  // namespace kelto::test
