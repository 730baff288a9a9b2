/*
 * Fixes the look of a small wrapped label; as plain text, angle brackets in the message appear as
 * typed.
 */
#include "ui/settings/Note.h"

#include "ui/kit/TextRole.h"

namespace kelto {

Note::Note(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(TextRole::caption.font(*this));
    setForegroundRole(QPalette::PlaceholderText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

}  // namespace kelto
