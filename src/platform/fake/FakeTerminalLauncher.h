#pragma once

#include "platform/TerminalLauncher.h"

#include <QStringList>

namespace kelto {

// Records the programs it was asked to run; can play a desktop without a
// terminal.
class FakeTerminalLauncher : public TerminalLauncher {
public:
    bool run(const QString& program) override {
        if (!m_available)
            return false;
        m_programs << program;
        return true;
    }

    void setAvailable(bool available) { m_available = available; }
    QStringList programs() const { return m_programs; }

private:
    bool m_available = true;
    QStringList m_programs;
};

}  // namespace kelto
