#pragma once

#include "model/batteries/BatteryDevice.h"

#include "ui/kit/Spacing.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

namespace kelto {

// One place of the battery widget: a gauge and, when labelled, the charge
// below it (a blank line for an empty place, so the place keeps its
// height). Its tooltip and accessible name tell the whole state; the
// accessible description gives the charge.
class BatteryPlace : public QWidget {
    Q_OBJECT

public:
    BatteryPlace(qreal diameter, QWidget* parent = nullptr);

    static constexpr qreal labelHeight = 15;
    static constexpr qreal labelSpacing = Spacing::xSmall;

    // `help` off: no tooltip (the one-battery rows carry none).
    void setBattery(const std::optional<BatteryDevice>& device, bool labelled, const QDateTime& now, bool help = true);
    const std::optional<BatteryDevice>& device() const { return m_device; }
    bool labelled() const { return m_labelled; }
    qreal diameter() const { return m_diameter; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const qreal m_diameter;
    std::optional<BatteryDevice> m_device;
    bool m_labelled = false;
    QDateTime m_now;
};

}  // namespace kelto
