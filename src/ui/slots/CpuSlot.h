#pragma once

#include "ui/slots/SlotView.h"

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class SlotTicker;
class SystemMonitor;

// The processor's load beside the notch, renewed every two seconds while
// shown: the chip symbol and the percent, orange above 85 %; "…" until
// there is a sample.
class CpuSlot : public SlotView {
    Q_OBJECT

public:
    CpuSlot(SystemMonitor& monitor, const Clock& clock, const SlotStyle& style, QWidget* parent = nullptr);
    ~CpuSlot() override;

    SlotRow row() const override;
    static SlotRow row(std::optional<double> load, qreal base, bool withSymbol);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SystemMonitor& m_monitor;
    std::optional<double> m_load;
    std::unique_ptr<SlotTicker> m_ticker;
};

}  // namespace kelto
