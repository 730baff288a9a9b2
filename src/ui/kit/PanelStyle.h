#pragma once

#include <QString>

class QWidget;

namespace kelto {

// The desktop's own pieces that show over the notch, styled in the notch's
// inks: the scroll bars of the card's lists, the context menus of its text
// fields and the tool tips of its views. Qt would draw them in the light
// desktop palette, light on the always-dark notch.
namespace PanelStyle {

// The style sheet of those pieces.
QString sheet();
// Gives `window` and everything in it (menus and tool tips it opens too)
// the sheet.
void apply(QWidget& window);

}  // namespace PanelStyle
}  // namespace kelto
