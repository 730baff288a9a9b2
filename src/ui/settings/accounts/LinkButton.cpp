/*
 * Copies the palette's link colour into the button's text colour, at construction and again on
 * each palette change.
 */
#include "ui/settings/accounts/LinkButton.h"

#include <QEvent>

namespace kelto {

LinkButton::LinkButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setFlat(true);
    // Inside a dialog a push button can become the one Enter presses; a link stays out of that.
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    takeLinkColour();
}

void LinkButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        takeLinkColour();
}

// Setting the palette sends another change, which then finds nothing to do.
void LinkButton::takeLinkColour() {
    const QColor link = palette().color(QPalette::Link);
    if (palette().color(QPalette::ButtonText) == link)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, link);
    setPalette(colours);
}

}  // namespace kelto
