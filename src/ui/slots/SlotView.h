#pragma once

#include "ui/slots/SlotStyle.h"

#include <QWidget>

namespace kelto {

// What every reading beside the notch shares: drawn on a transparent ground
// in the style its place hands it, redrawn and re-measured when the style
// or its data change. Readings take no clicks unless they say so.
class SlotView : public QWidget {
    Q_OBJECT

public:
    const SlotStyle& style() const { return m_style; }
    void setStyle(const SlotStyle& style);

protected:
    enum class Clicks { Ignored, Taken };

    SlotView(const SlotStyle& style, Clicks clicks, QWidget* parent);

    // Brings the view up to date with its data; the base measures and
    // redraws it again.
    virtual void follow();

private:
    SlotStyle m_style;
};

}  // namespace kelto
