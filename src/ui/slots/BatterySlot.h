#pragma once

#include "model/slots/Battery.h"
#include "model/slots/PolledReading.h"
#include "ui/slots/SlotView.h"

namespace kelto {

class Clock;
class PowerSources;

// The computer's battery beside the notch: its charge and the battery
// symbol, red when low and not charging; read every minute while shown. A
// computer without a battery shows nothing.
class BatterySlot : public SlotView {
    Q_OBJECT

public:
    BatterySlot(PowerSources& sources, const Clock& clock, const SlotStyle& style, QWidget* parent = nullptr);
    ~BatterySlot() override;

    SlotRow row() const override;
    // The row for `reading`, or the shorter text alone.
    static SlotRow row(const Battery::Reading& reading, qreal base, bool shortForm);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PolledReading<Battery::Reading> m_reading;
};

}  // namespace kelto
