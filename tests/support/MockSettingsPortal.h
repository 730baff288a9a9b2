#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kelto::test {

class PrivateBus;

// The desktop portal's settings interface (org.freedesktop.portal.Settings
// on org.freedesktop.portal.Desktop) mocked on a private bus: it answers
// the values the test stored and "not found" for any other key.
class MockSettingsPortal {
public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

    explicit MockSettingsPortal(PrivateBus& bus) : m_bus(bus) {}

    // Offers `methods` ("ReadOne", "Read" or both); Read, the method of
    // portals before version 2, wraps the value in one more variant.
    bool start(const QStringList& methods);
    bool store(const QString& nameSpace, const QString& key, const QVariant& value);
    // As the portal announces a change: SettingChanged(s, s, v).
    bool announce(const QString& nameSpace, const QString& key, const QVariant& value);
    // The reads made of the portal, as "Method namespace key".
    QStringList reads();

private:
    PrivateBus& m_bus;
};

}  // namespace kelto::test
