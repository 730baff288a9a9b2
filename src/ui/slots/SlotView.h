#pragma once

#include "ui/slots/SlotRow.h"
#include "ui/slots/SlotStyle.h"

#include <QWidget>

namespace kelto {

// A side reading drawn as one row (SlotRow): subclasses say what the row
// holds now; the view sizes itself to it and repaints when told the
// reading changed. It takes no pointer events: the place around it does.
class SlotView : public QWidget {
    Q_OBJECT

public:
    explicit SlotView(const SlotStyle& style, QWidget* parent = nullptr);

    const SlotStyle& style() const { return m_style; }
    void setStyle(const SlotStyle& style);

    // The row as it stands now.
    virtual SlotRow row() const = 0;

    QSize sizeHint() const override;

protected:
    // The reading changed: size and drawing follow.
    void refresh();
    void paintEvent(QPaintEvent* event) override;
    // The slot text of the given size: semibold, digits of one width when
    // asked, shrinking to 0.6 before it is cut.
    static TextStyle slotText(qreal points, bool monospacedDigits);

private:
    SlotStyle m_style;
};

}  // namespace kelto
