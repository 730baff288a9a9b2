/*
 * Paints a push button with a colour swatch in place of a label and asks for a new colour in a
 * dialog. The stored colour feeds the swatch, the dialog's starting value and the accessible
 * description, and setColor() keeps them together. It emits nothing, so colorPicked means a choice
 * by the user.
 */
#include "ui/settings/accounts/setup/BarColorButton.h"

#include "core/Localization.h"
#include "ui/kit/Radius.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kelto {

BarColorButton::BarColorButton(const QColor& color, QWidget* parent) : QPushButton(parent) {
    setAccessibleName(L("Farbe des Balkens"));
    setColor(color);
    connect(this, &QPushButton::clicked, this, &BarColorButton::pick);
}

void BarColorButton::setColor(const QColor& color) {
    m_color = color;
    setAccessibleDescription(color.name(QColor::HexRgb).toUpper());
    update();
}

QSize BarColorButton::sizeHint() const {
    const int height = QPushButton::sizeHint().height();
    return {height * 2, height};
}

void BarColorButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect swatch = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 2, -2, -2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(m_color);
    // Half a pixel inwards puts the one-pixel outline on whole pixels, which keeps it sharp under
    // antialiasing.
    painter.drawRoundedRect(QRectF(swatch).adjusted(0.5, 0.5, -0.5, -0.5), Radius::xSmall, Radius::xSmall);
}

void BarColorButton::pick() {
    auto* dialog = new QColorDialog(m_color, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(L("Farbe des Balkens"));
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& color) {
        // Stored before the signal goes out, so a slot that reads color() gets the new value.
        setColor(color);
        Q_EMIT colorPicked(color);
    });
    dialog->open();
}

}  // namespace kelto
