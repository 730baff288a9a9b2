/*
 * Keeps the wished role as a dynamic property of the widget and lets Qt build the matching
 * accessible object through a factory. set() writes the property and of() reads it back, also for
 * the factory, which passes over objects without a role. A button gets an interface that adds
 * state and actions to Qt's own; another widget gets Qt's plain one with the role.
 */
#include "ui/kit/AccessibleRole.h"

#include "ui/kit/NamedActions.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace kelto {

namespace {

constexpr char roleProperty[] = "keltoAccessibleRole";

// Made only for a widget already cast to QAbstractButton, which the static casts below rely on.
class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* button = static_cast<const QAbstractButton*>(widget());
        // Radio buttons and check boxes report their state as checked; with another role, such as
        // a tab, the same isChecked() is reported as selected.
        if (role() == QAccessible::RadioButton || role() == QAccessible::CheckBox) {
            state.checkable = true;
            state.checked = button->isChecked();
        } else {
            state.selectable = button->isCheckable();
            state.selected = button->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + NamedActions::names(*widget()) + QAccessibleWidget::actionNames();
    }

    // Looks a name up in the order actionNames() lists them: press first, then the named actions,
    // then Qt's own. A named action that shares the press action's name would never run.
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
        else if (!NamedActions::run(*widget(), name))
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* accessibleWithRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const std::optional<QAccessible::Role> role = widget ? AccessibleRole::of(*widget) : std::nullopt;
    // Null tells Qt to go on to its other factories, so widgets without a role keep their usual
    // interface.
    if (!role)
        return nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return new RoleAccessible(button, *role);
    return new QAccessibleWidget(widget, *role);
}

}  // namespace

void AccessibleRole::set(QWidget& widget, QAccessible::Role role) {
    // The static initialiser runs once, so the factory is installed at the first call and not
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWithRole);
        return true;
    }();
    Q_UNUSED(installed);
    // Stored before the interface is asked for below, because that query may itself create one
    // through the factory, which reads this property.
    widget.setProperty(roleProperty, int(role));
    // An interface made before would keep the old role: it is dropped, and
    // the next one asked for has the new one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// A property never set gives an invalid QVariant, which tells "no role set" apart from a stored
// role whose number is 0.
std::optional<QAccessible::Role> AccessibleRole::of(const QWidget& widget) {
    const QVariant role = widget.property(roleProperty);
    return role.isValid() ? std::optional(QAccessible::Role(role.toInt())) : std::nullopt;
}

}  // namespace kelto
