#include "ui/kit/AccessibleRole.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace kelto {

namespace {

constexpr char roleProperty[] = "keltoAccessibleRole";

class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* button = static_cast<const QAbstractButton*>(widget());
        state.selectable = button->isCheckable();
        state.selected = button->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button)
        return nullptr;
    const QVariant role = button->property(roleProperty);
    return role.isValid() ? new RoleAccessible(button, QAccessible::Role(role.toInt())) : nullptr;
}

}  // namespace

void AccessibleRole::set(QAbstractButton& button, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    button.setProperty(roleProperty, int(role));
    // An interface made before would keep the old role: it is dropped, and
    // the next one asked for has the new one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&button);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace kelto
