#pragma once

#include "platform/Accessibility.h"

#include <QDBusConnection>

namespace kelto {

// Accessibility through AT-SPI2. Its registry lives on a bus of its own whose
// address the session bus's org.a11y.Bus service hands out; toolkits expose
// their windows there only while org.a11y.Status.IsEnabled is true. Reading is
// possible ("trusted") when the bus answers with an address and that switch
// is on; asking for access turns the switch on.
class LinuxAccessibility : public Accessibility {
public:
    explicit LinuxAccessibility(QDBusConnection sessionBus, int timeoutMs = 2000);

    bool isTrusted() const override;
    void requestTrust() override;

private:
    bool hasBusAddress() const;
    bool isEnabled() const;

    QDBusConnection m_bus;
    int m_timeoutMs;
};

}  // namespace kelto
