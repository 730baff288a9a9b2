#pragma once

#include <QColor>

class QLineEdit;

namespace kelto {

// The inks of a one-line text field of the notch: its ground, the typed
// text, the prompt shown while it is empty and the selection. The notch
// window's style sheet (PanelStyle) makes Qt paint a line edit's ground
// itself, white whatever the field's palette says; the field therefore
// carries its ground in a style sheet of its own and its other inks in its
// palette, and looks the same in the notch as anywhere else.
namespace TextFieldStyle {

struct Inks {
    // Transparent where the card shows through.
    QColor ground;
    QColor text;
    QColor prompt;
    QColor selection;
    QColor selectedText;
};

void apply(QLineEdit& field, const Inks& inks);

}  // namespace TextFieldStyle
}  // namespace kelto
