#pragma once

#include <QString>

namespace kelto {

// One element of another application's accessibility tree, named as the tree
// that handed it out names it. It means something only to that tree and only
// while the tree is open.
struct AccessibleElement {
    QString owner;  // who serves the element (a connection on the accessibility bus)
    QString path;   // the element's object path there

    bool operator==(const AccessibleElement&) const = default;
};

}  // namespace kelto
