/*
 * Hides a widget at once and defers its deletion; null is ignored.
 */
#include "ui/widgets/calendar/Retire.h"

#include <QWidget>

namespace kelto {

void retire(QWidget* view) {
    if (!view)
        return;
    view->hide();
    view->deleteLater();
}

}  // namespace kelto
