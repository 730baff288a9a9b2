#pragma once

class QWidget;

namespace kelto {

// The notch's buttons take keyboard focus only while the desktop asks for
// keyboard access to all controls (Qt's tab focus behaviour).
namespace FullKeyboardAccess {

bool isOn();
// Gives `button` Tab focus while full keyboard access is on and no focus
// otherwise, and keeps it so as the setting changes.
void follow(QWidget& button);

}  // namespace FullKeyboardAccess
}  // namespace kelto
