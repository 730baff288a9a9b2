#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace kelto {

// What a screen reader sees of the shelf's grid: a list whose elements are
// its tiles, each named by its file (a file still arriving says so) and
// selected with the shelf's selection.
namespace ShelfGridAccessible {

// The accessibility factory's answer for a shelf grid; null for any other
// object. Installed once by the first grid.
QAccessibleInterface* make(const QString& className, QObject* object);

}  // namespace ShelfGridAccessible
}  // namespace kelto
