#pragma once

#include <QAccessible>

#include <optional>

class QWidget;

namespace kelto {

// The role a screen reader is told for a widget whose class says too little:
// a button that is the tab of a page or one of an exclusive choice, a plain
// widget that is a window. A checked button with the role of a tab is
// reported selected, a radio button checked; pressing either stays its
// action, and the named actions it has (NamedActions) are offered beside.
namespace AccessibleRole {

void set(QWidget& widget, QAccessible::Role role);
// The role set on `widget`; none when it has its class's own.
std::optional<QAccessible::Role> of(const QWidget& widget);

}  // namespace AccessibleRole
}  // namespace kelto
