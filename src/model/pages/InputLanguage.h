#pragma once

#include <QString>

namespace kelto {

class KeyboardLayout;

// The language of the keyboard layout in use, as a side place shows it.
namespace InputLanguage {

// Two upper-case letters ("DE"), or an en dash when it is not known.
QString shown(KeyboardLayout& keyboard);

}  // namespace InputLanguage
}  // namespace kelto
