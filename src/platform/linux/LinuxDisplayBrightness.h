#pragma once

#include "platform/DisplayBrightness.h"

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QThreadPool;

namespace kelto {

class DdcClient;

// The built-in panel's brightness: read from the kernel's backlight class
// (`<root>/<device>/brightness` over `max_brightness`), written through the
// login manager's session (`SetBrightness`), which lets the user of the
// session set it without further rights. Of several backlights the
// firmware's is taken before the platform's and both before a raw one, as
// the kernel advises. Without a backlight, a read of any display settles on
// the first external display that answers over DDC/CI; those exchanges block,
// so they run one at a time on a thread of their own. While watched the
// backlight files are followed where the kernel reports their changes, and
// a write's own change is reported.
class LinuxDisplayBrightness : public DisplayBrightness {
    Q_OBJECT

public:
    struct Options {
        QString root = QStringLiteral("/sys/class/backlight");
        // The login manager's session object.
        QString session = QStringLiteral("/org/freedesktop/login1/session/auto");
        int timeoutMs = 3000;
        // Makes the DDC/CI client on first use, off the main thread; none
        // when it cannot be had. By default from the module "ddc".
        std::function<std::unique_ptr<DdcClient>()> ddc;
    };

    explicit LinuxDisplayBrightness(const QDBusConnection& systemBus);
    LinuxDisplayBrightness(const QDBusConnection& systemBus, Options options);
    ~LinuxDisplayBrightness() override;

    void readBrightness(BrightnessScope scope, Read done) override;
    void writeBrightness(const QString& display, float level, Written done) override;

    // The backlight device the reads settle on; empty when there is none.
    QString backlight() const;

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private:
    struct Ddc;

    std::optional<BrightnessReading> readNow() const;
    void readExternal(Read done);
    void writeExternal(const QString& display, float level, Written done);
    void wrote(bool ok, const Written& done);

    QDBusConnection m_bus;
    Options m_options;
    QFileSystemWatcher* m_files = nullptr;
    std::unique_ptr<Ddc> m_ddc;
    // Last: it waits for a running exchange before the rest goes.
    std::unique_ptr<QThreadPool> m_ddcThread;
};

}  // namespace kelto
