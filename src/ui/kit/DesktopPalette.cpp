/*
 * Supplies fixed colours for the program's desktop windows and status mark, and answers questions
 * about a given palette. dark() and light() build a new palette on each call and keep no state.
 * isDark() and faint() work from whatever palette they are handed, so it need not be one built
 * here.
 */
#include "ui/kit/DesktopPalette.h"

namespace kelto::DesktopPalette {

// Roles left out here keep what a default-constructed QPalette gives them.
QPalette dark() {
    QPalette palette;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xee, 0xee, 0xee);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xd6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Links stand out of the dark window: Qt's default blue reads on light only.
    palette.setColor(QPalette::Link, QColor(0x6c, 0xb2, 0xff));
    palette.setColor(QPalette::PlaceholderText, QColor(0x88, 0x88, 0x88));
    // Setting a role without a group writes it for all groups, so the disabled colours have to
    // come after the general ones or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x77, 0x77, 0x77));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x77, 0x77, 0x77));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x77, 0x77, 0x77));
    return palette;
}

// Sets fewer roles than dark(): the tooltip, link, bright text and placeholder colours stay at the
// QPalette defaults.
QPalette light() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // A greyed control reads greyed, as on the dark palette.
    const QColor disabled(0x8e, 0x8e, 0x8e);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    return palette;
}

// Lightness runs from 0 to 255: the dark window 0x2b is 43 and counts as dark, the light one 0xef
// is 239 and does not. Exactly 128 counts as light.
bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QColor faint(const QPalette& palette) {
    QColor color = palette.color(QPalette::WindowText);
    // The tint is made by opacity and not by mixing, so it takes on whatever ground it is painted
    // over.
    color.setAlphaF(0.1f);
    return color;
}

QColor statusMarkBody() { return {0xEE, 0xEE, 0xEE}; }
QColor statusMarkOutline() { return {0x1C, 0x1C, 0x1E}; }

}  // namespace kelto::DesktopPalette
