#include "ui/kit/NamedActions.h"

#include "ui/kit/AccessibleRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace kelto {

namespace {

// A widget keeps its actions in a property of its own, so they go with it.
constexpr char actionsProperty[] = "keltoNamedActions";

QList<NamedActions::Action> actionsOf(const QWidget& widget) {
    return widget.property(actionsProperty).value<QList<NamedActions::Action>>();
}

// A widget with named actions as a screen reader sees it: a button, with
// its named actions added to the ones Qt gives every widget.
class ActionsAccessible : public QAccessibleWidget {
public:
    explicit ActionsAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return NamedActions::names(*widget()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& name) override {
        if (!NamedActions::run(*widget(), name))
            QAccessibleWidget::doAction(name);
    }
};

// A widget given a role of its own is that role's, which offers the named
// actions too.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || actionsOf(*widget).isEmpty() || AccessibleRole::of(*widget))
        return nullptr;
    return new ActionsAccessible(widget);
}

}  // namespace

void NamedActions::set(QWidget& widget, QList<Action> actions) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    const bool button = !actions.isEmpty();
    widget.setProperty(actionsProperty, QVariant::fromValue(std::move(actions)));
    // An interface made before (naming the widget makes one) would not know
    // whether the widget has actions now: it is dropped, and the next one
    // asked for does.
    if (AccessibleRole::of(widget))
        return;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made && (dynamic_cast<ActionsAccessible*>(made) != nullptr) != button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QStringList NamedActions::names(const QWidget& widget) {
    QStringList names;
    for (const Action& action : actionsOf(widget))
        names.append(action.name);
    return names;
}

bool NamedActions::run(QWidget& widget, const QString& name) {
    for (const Action& action : actionsOf(widget)) {
        if (action.name == name) {
            if (action.run)
                action.run();
            return true;
        }
    }
    return false;
}

}  // namespace kelto
