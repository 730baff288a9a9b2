#pragma once

#include "ui/slots/SlotRow.h"
#include "ui/slots/SlotView.h"

#include <memory>

namespace kelto {

class Clock;
class ClockTimer;
class WeatherStore;
class WhileShowing;

// The weather beside the notch: the current symbol and temperature, and the
// place where there is room; a faint cloud while there is no reading. While
// shown it asks the store for a refresh at once and every 10 minutes (the
// store itself fetches at most every 30).
class WeatherSlot : public SlotView {
    Q_OBJECT

public:
    static constexpr double askEverySeconds = 600;

    // `weather` and `clock` must outlive the view.
    WeatherSlot(WeatherStore& weather, const Clock& clock, const SlotStyle& style, QWidget* parent = nullptr);
    ~WeatherSlot() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void follow() override;

private:
    SlotRow row() const override;
    void ask();

    WeatherStore& m_weather;
    std::unique_ptr<ClockTimer> m_asking;
    // Goes first, so that its last stop still finds the timer.
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
