#pragma once

#include "platform/AccessibleApplication.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSet>
#include <QVariant>

namespace kelto {

// One application's tree on the AT-SPI2 accessibility bus: elements are
// objects implementing org.a11y.atspi.Accessible (name, description,
// children), texts come from org.a11y.atspi.Text or org.a11y.atspi.Value,
// and a press is an org.a11y.atspi.Action. An owner that once fails to
// answer in time, or has left the bus, is not asked again.
class LinuxAccessibleApplication : public AccessibleApplication {
public:
    // Takes over the connection to the accessibility bus registered under
    // `connectionName` and closes it when destroyed.
    LinuxAccessibleApplication(const QString& connectionName, AccessibleElement root, int timeoutMs);
    ~LinuxAccessibleApplication() override;
    LinuxAccessibleApplication(const LinuxAccessibleApplication&) = delete;
    LinuxAccessibleApplication& operator=(const LinuxAccessibleApplication&) = delete;

    AccessibleElement root() const override { return m_root; }
    std::optional<QString> text(const AccessibleElement& element, Text kind) override;
    QList<AccessibleElement> children(const AccessibleElement& element) override;
    std::optional<PressError> press(const AccessibleElement& element) override;

private:
    // The reply's arguments; none for an error reply or a silent owner.
    std::optional<QList<QVariant>> call(const AccessibleElement& element, const QString& interface,
                                        const QString& method, const QList<QVariant>& arguments = {});
    std::optional<QString> textProperty(const AccessibleElement& element, const QString& interface,
                                        const QString& name);
    std::optional<QString> valueText(const AccessibleElement& element);
    QStringList interfaces(const AccessibleElement& element);
    std::optional<int> pressActionIndex(const AccessibleElement& element);

    QString m_connectionName;
    QDBusConnection m_bus;
    AccessibleElement m_root;
    int m_timeoutMs;
    QSet<QString> m_silentOwners;
};

}  // namespace kelto
