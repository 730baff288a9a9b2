#pragma once

#include "ui/slots/AgentSlotView.h"

#include <QColor>

namespace kelto {

class TextStyle;

// The primary agent's used percent of the chosen window beside the notch,
// in the provider's colour (faded while the reading is stale); nothing while
// no agent has a share to show.
class PrimaryPercentSlot : public AgentSlotView {
    Q_OBJECT

public:
    PrimaryPercentSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                       QWidget* parent = nullptr);

    // The text drawn now; empty when nothing is drawn.
    QString text() const;
    QColor color() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle textStyle() const;
};

}  // namespace kelto
