#pragma once

#include <QColor>
#include <QPushButton>

namespace kelto {

// A button that shows a colour as a swatch and lets the user pick another
// (without opacity) in the desktop's colour dialog, opened over its window.
class BarColorButton : public QPushButton {
    Q_OBJECT

public:
    BarColorButton(const QColor& color, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user picked `color` in the dialog.
    void colorPicked(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pick();

    QColor m_color;
};

}  // namespace kelto
