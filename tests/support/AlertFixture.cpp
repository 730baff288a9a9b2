#include "support/AlertFixture.h"

#include "platform/Platform.h"

namespace kelto::test {

namespace {

std::shared_ptr<FakeHaptics> installedHaptics() {
    auto haptics = std::make_shared<FakeHaptics>();
    Platform::install<Haptics>(haptics);
    return haptics;
}

}  // namespace

AlertFixture::AlertFixture()
    : defaults(home.path("defaults.json"), {QStringLiteral("kelto")}),
      haptics(installedHaptics()),
      alerts(scheduler, defaults) {}

QList<NotchAlert> AlertFixture::posted() const {
    QList<NotchAlert> shown;
    if (alerts.current())
        shown.append(*alerts.current());
    shown.append(alerts.waiting());
    return shown;
}

}  // namespace kelto::test
