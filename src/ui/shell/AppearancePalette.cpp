/*
 * Replaces the application-wide Qt palette according to the appearance; for System it passes a
 * default QPalette, which drops any earlier light or dark choice.
 */
#include "ui/shell/AppearancePalette.h"

#include "ui/kit/DesktopPalette.h"

#include <QGuiApplication>

namespace kelto {

void applyAppearancePalette(NotchAppearance appearance) {
    switch (appearance) {
    case NotchAppearance::Light: QGuiApplication::setPalette(DesktopPalette::light()); break;
    case NotchAppearance::Dark: QGuiApplication::setPalette(DesktopPalette::dark()); break;
    case NotchAppearance::System: QGuiApplication::setPalette(QPalette()); break;
    }
}

}  // namespace kelto
