#pragma once

#include "model/slots/PolledReading.h"
#include "model/slots/SlotReadings.h"
#include "ui/slots/SlotStyle.h"

#include <QWidget>

#include <memory>

namespace kelto {

class WhileShowing;

// Whether a camera and a microphone are in use: two symbols side by side,
// the camera green and the microphone orange while in use, both faint
// otherwise (and before the first reading). Re-read every 3 s while shown.
// Takes no clicks.
class PrivacySlot : public QWidget {
    Q_OBJECT

public:
    // `readings` must outlive the view.
    PrivacySlot(SlotReadings& readings, const SlotStyle& style, QWidget* parent = nullptr);
    ~PrivacySlot() override;

    void setStyle(const SlotStyle& style);
    QSize sizeHint() const override;
    // The last reading; none before the first.
    const std::optional<PrivacyState>& state() const { return m_reading.value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal symbolSide() const;

    SlotStyle m_style;
    PolledReading<PrivacyState> m_reading;
    // Last, so the work it stops is still there when it goes.
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
