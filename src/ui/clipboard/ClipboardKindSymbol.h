#pragma once

#include "model/clipboard/ClipboardEntry.h"

#include <QString>

namespace kelto {

// The symbol of an entry's kind in the clipboard's cards and reader.
inline QString clipboardKindSymbol(ClipboardEntry::Kind kind) {
    switch (kind) {
    case ClipboardEntry::Kind::Text:
        return QStringLiteral("text.alignleft");
    case ClipboardEntry::Kind::Link:
        return QStringLiteral("link");
    case ClipboardEntry::Kind::Color:
        return QStringLiteral("paintpalette.fill");
    case ClipboardEntry::Kind::Image:
        return QStringLiteral("photo");
    }
    return {};
}

}  // namespace kelto
