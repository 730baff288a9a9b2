#pragma once

#include "platform/DisplayBrightness.h"

#include <QDBusConnection>
#include <QString>

class QFileSystemWatcher;

namespace kelto {

// The built-in panel's brightness: read from the kernel's backlight class
// (`<root>/<device>/brightness` over `max_brightness`), written through the
// login manager's session (`SetBrightness`), which lets the user of the
// session set it without further rights. Of several backlights the
// firmware's is taken before the platform's and both before a raw one, as
// the kernel advises. External displays are not driven here and read as
// absent. While watched the backlight files are followed where the kernel
// reports their changes, and a write's own change is reported.
class LinuxDisplayBrightness : public DisplayBrightness {
    Q_OBJECT

public:
    struct Options {
        QString root = QStringLiteral("/sys/class/backlight");
        // The login manager's session object.
        QString session = QStringLiteral("/org/freedesktop/login1/session/auto");
        int timeoutMs = 3000;
    };

    explicit LinuxDisplayBrightness(const QDBusConnection& systemBus);
    LinuxDisplayBrightness(const QDBusConnection& systemBus, Options options);

    void readBrightness(BrightnessScope scope, Read done) override;
    void writeBrightness(const QString& display, float level, Written done) override;

    // The backlight device the reads settle on; empty when there is none.
    QString backlight() const;

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private:
    std::optional<BrightnessReading> readNow() const;

    QDBusConnection m_bus;
    Options m_options;
    QFileSystemWatcher* m_files = nullptr;
};

}  // namespace kelto
