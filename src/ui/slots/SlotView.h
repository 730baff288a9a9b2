#pragma once

#include "ui/slots/SlotRow.h"
#include "ui/slots/SlotStyle.h"

#include <QWidget>

namespace kelto {

// What every reading beside the notch shares: drawn on a transparent ground
// in the style its place hands it, redrawn and re-measured when the style
// or its data change. Readings take no clicks unless they say so. A reading
// that is one row says what the row holds now (row()); the base sizes and
// draws it.
class SlotView : public QWidget {
    Q_OBJECT

public:
    const SlotStyle& style() const { return m_style; }
    void setStyle(const SlotStyle& style);

    // The row as it stands now; empty for readings that draw otherwise.
    virtual SlotRow row() const { return {}; }
    QSize sizeHint() const override;

protected:
    enum class Clicks { Ignored, Taken };

    SlotView(const SlotStyle& style, Clicks clicks, QWidget* parent);

    // Brings the view up to date with its data; the base measures and
    // redraws it again.
    virtual void follow();
    void paintEvent(QPaintEvent* event) override;

    // The slot text of the given size: semibold, digits of one width when
    // asked, shrinking to 0.6 before it is cut.
    static TextStyle slotText(qreal points, bool monospacedDigits);

private:
    SlotStyle m_style;
};

}  // namespace kelto
