/*
 * Builds one style sheet from the kit's inks and sets it on a window, from where it reaches the
 * widgets inside. The colours are turned into text when sheet() runs, so a window keeps those it
 * was given until apply() is called on it again.
 */
#include "ui/kit/PanelStyle.h"

#include "ui/kit/Ink.h"

#include <QColor>
#include <QWidget>

namespace kelto::PanelStyle {

namespace {

// Alpha is written as a whole number from 0 to 255, like the other channels: white at alpha 71
// becomes "rgba(255, 255, 255, 71)".
QString css(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

}  // namespace

QString sheet() {
    // The ground of menus and tool tips: the glass tint, opaque, a step
    // lighter than the notch so that a menu stands out of the card.
    const QString ground = css(Ink::glass(1));
    const QString text = css(Ink::primary(0.9));
    const QString hairline = css(Ink::white(0.14));
    // The markers follow the order of the arguments below: %1 and %2 are the scroll handle at rest
    // and in use, %3 to %5 ground, text and hairline, %6 and %7 the selected item, %8 a disabled
    // one. A new colour goes last as %9; put in between, it would shift all those after it.
    return QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
               "QScrollBar:horizontal { background: transparent; height: 8px; margin: 0; }"
               "QScrollBar::handle { background: %1; border-radius: 3px; margin: 1px; }"
               "QScrollBar::handle:vertical { min-height: 24px; }"
               "QScrollBar::handle:horizontal { min-width: 24px; }"
               "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %2; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"
               "QMenu { background: %3; color: %4; border: 1px solid %5; border-radius: 6px; padding: 4px; }"
               "QMenu::item { padding: 4px 18px; border-radius: 4px; background: transparent; }"
               "QMenu::item:selected { background: %6; color: %7; }"
               "QMenu::item:disabled { color: %8; }"
               "QMenu::separator { height: 1px; background: %5; margin: 4px 6px; }"
               "QToolTip { background: %3; color: %4; border: 1px solid %5; border-radius: 4px; padding: 3px 6px; }")
        .arg(css(Ink::white(0.28)), css(Ink::white(0.45)), ground, text, hairline, css(Ink::blue()),
             css(Ink::white(1)), css(Ink::white(0.35)));
}

// Replaces a style sheet the window already had rather than adding to it.
void apply(QWidget& window) { window.setStyleSheet(sheet()); }

}  // namespace kelto::PanelStyle
