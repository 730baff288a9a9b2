#pragma once

#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/VariableGuard.h"

#include <QByteArray>

#include <memory>

namespace kelto::test {

// The desktop's calendar service (Evolution Data Server) on a private bus,
// over a fresh home whose local calendar and task list hold the iCalendar
// texts given. Check `isInstalled` first and skip without it.
class EdsFixture {
public:
    static bool isInstalled();

    explicit EdsFixture(const QByteArray& calendar, const QByteArray& tasks = {});
    ~EdsFixture();
    EdsFixture(const EdsFixture&) = delete;
    EdsFixture& operator=(const EdsFixture&) = delete;

    // Whether the bus and both services came up.
    bool isRunning() const { return m_running; }

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<VariableGuard> m_settings;
    std::unique_ptr<PrivateBus> m_bus;
    bool m_running = false;
};

}  // namespace kelto::test
