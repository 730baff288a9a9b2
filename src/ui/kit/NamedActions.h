#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace kelto {

// Actions a screen reader offers on a widget by name ("Entfernen", "In Mail
// öffnen"), besides pressing it. The widget keeps them as long as it lives;
// setting them again replaces them. A widget with named actions is exposed
// as a button with its own name and description; without any (an empty
// list) it is an ordinary widget again.
namespace NamedActions {

struct Action {
    QString name;
    std::function<void()> run;
};

void set(QWidget& widget, QList<Action> actions);
// The names, in order; empty for a widget without named actions.
QStringList names(const QWidget& widget);
// Runs the action called `name`; false when the widget has none of that name.
bool run(QWidget& widget, const QString& name);

}  // namespace NamedActions
}  // namespace kelto
