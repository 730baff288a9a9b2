/*
 * Turns the keyboard's current language into display text, with an en dash when there is none.
 */
#include "model/pages/InputLanguage.h"

#include "platform/KeyboardLayout.h"

namespace kelto::InputLanguage {

QString shown(KeyboardLayout& keyboard) { return keyboard.currentLanguage().value_or(QStringLiteral("\u2013")); }

}  // namespace kelto::InputLanguage
