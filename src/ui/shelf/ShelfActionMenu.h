#pragma once

#include "model/shelf/ShelfItem.h"

#include <QList>

class QMenu;

namespace kelto {

class NotchShelf;

// The file-action entries of the shelf's menus: the actions that take the
// items, the three conversions under one "Umwandeln" entry. An entry acts on
// the items the menu was made for, whatever is selected by then. Nothing is
// added while the shelf has no file actions or none takes the items.
namespace ShelfActionMenu {

void add(const QList<ShelfItem>& items, NotchShelf& shelf, QMenu& menu);

}  // namespace ShelfActionMenu
}  // namespace kelto
