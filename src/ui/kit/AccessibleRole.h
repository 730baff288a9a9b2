#pragma once

#include <QAccessible>

class QAbstractButton;

namespace kelto {

// The role a screen reader is told for a button that is not a plain push
// button, such as the tab of a page. A checked button with such a role is
// reported selected, not checked, and pressing it stays its action.
namespace AccessibleRole {

void set(QAbstractButton& button, QAccessible::Role role);

}  // namespace AccessibleRole
}  // namespace kelto
