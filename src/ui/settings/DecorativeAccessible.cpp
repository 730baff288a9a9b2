/*
 * Gives marked widgets an accessible interface that reports them as invisible graphics: mark()
 * sets a property, and the factory answers for widgets that carry it.
 */
#include "ui/settings/DecorativeAccessible.h"

#include <QAccessible>

namespace kelto {

namespace {

const char* const decorativeProperty = "keltoDecorative";

QAccessibleInterface* accessibleDecoration(const QString&, QObject* object) {
    // Returning null leaves the object to the other factories.
    if (!object || !object->isWidgetType() || !object->property(decorativeProperty).toBool())
        return nullptr;
    return new DecorativeAccessible(static_cast<QWidget*>(object));
}

}  // namespace

DecorativeAccessible::DecorativeAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

QAccessible::State DecorativeAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
}

void DecorativeAccessible::mark(QWidget& widget) {
    // The static runs its initialiser once, so however many widgets are marked, one factory is
    // installed.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleDecoration);
        return true;
    }();
    Q_UNUSED(installed);
    widget.setProperty(decorativeProperty, true);
}

}  // namespace kelto
