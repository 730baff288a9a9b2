/*
 * Keeps the arrow in step with the checked state through the toggled signal, so a click and a
 * setChecked() call both turn it.
 */
#include "ui/settings/accounts/DisclosureButton.h"

namespace kelto {

DisclosureButton::DisclosureButton(const QString& title, QWidget* parent) : QToolButton(parent) {
    setText(title);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setArrowType(Qt::RightArrow);
    setAutoRaise(true);
    setCheckable(true);
    connect(this, &QToolButton::toggled, this,
            [this](bool open) { setArrowType(open ? Qt::DownArrow : Qt::RightArrow); });
}

}  // namespace kelto
