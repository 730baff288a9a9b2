#pragma once

#include "model/pages/NotchSlot.h"

#include <QWidget>

namespace kelto {

class SidePlaceButton;

// A small drawing of the notch band with its left and right side places,
// always in the dark: each side shows its kind's symbol and, when it fills
// itself, a wand; the side being edited is outlined. A click on a side
// picks it.
class NotchSidesPreview : public QWidget {
    Q_OBJECT

public:
    explicit NotchSidesPreview(QWidget* parent = nullptr);

    // What the two sides hold, whether they fill themselves, and whether
    // the drawing stands for the open card.
    void draw(NotchSlot left, NotchSlot right, bool leftAuto, bool rightAuto, bool open);
    // Outlines the left side (`leading`) or the right one.
    void setLeading(bool leading);
    bool leading() const { return m_leading; }
    bool isOpen() const { return m_open; }
    SidePlaceButton* side(bool leading) const { return leading ? m_left : m_right; }
    // The width of the bar between the sides.
    int capsuleWidth() const;

Q_SIGNALS:
    // The user clicked a side: the left one when `leading`.
    void picked(bool leading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    SidePlaceButton* m_left;
    SidePlaceButton* m_right;
    bool m_open = false;
    bool m_leading = true;
};

}  // namespace kelto
