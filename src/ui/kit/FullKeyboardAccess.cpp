/*
 * Sets a button's focus policy at once and again whenever Qt's style hints signal a changed tab
 * focus behaviour.
 */
#include "ui/kit/FullKeyboardAccess.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace kelto::FullKeyboardAccess {

namespace {
void applyTo(QWidget& button) { button.setFocusPolicy(isOn() ? Qt::TabFocus : Qt::NoFocus); }
}  // namespace

bool isOn() { return QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls; }

void follow(QWidget& button) {
    applyTo(button);
    // With the button as context object, Qt drops the connection when the button is destroyed.
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::tabFocusBehaviorChanged, &button,
                     [&button] { applyTo(button); });
}

}  // namespace kelto::FullKeyboardAccess
