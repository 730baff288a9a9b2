#pragma once

#include <QString>
#include <QStringView>

class QIODevice;

namespace kelto {

class KeyboardLayout;

// Readings of the computer that the side places show.
namespace MacReadings {

// The language of the keyboard layout in use as two upper-case letters
// ("DE"), or an en dash when it is not known. The first call reads the
// keyboard rules' list of layouts; later calls only ask for the layout.
QString inputLanguage(KeyboardLayout& keyboard);

// The first language the keyboard rules in `rules` (the layout list of
// xkeyboard-config) give for `layout`, as two upper-case letters; an en dash
// when the layout or its language is not known.
QString languageOfLayout(QStringView layout, QIODevice& rules);

}  // namespace MacReadings
}  // namespace kelto
