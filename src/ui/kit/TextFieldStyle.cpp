#include "ui/kit/TextFieldStyle.h"

#include <QLineEdit>
#include <QPalette>

namespace kelto::TextFieldStyle {

void apply(QLineEdit& field, const Inks& inks) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, inks.ground);
    palette.setColor(QPalette::Text, inks.text);
    palette.setColor(QPalette::PlaceholderText, inks.prompt);
    palette.setColor(QPalette::Highlight, inks.selection);
    palette.setColor(QPalette::HighlightedText, inks.selectedText);
    field.setPalette(palette);
    // Only the ground: a colour given here would also stand for the prompt.
    field.setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(inks.ground.name(QColor::HexArgb)));
}

}  // namespace kelto::TextFieldStyle
