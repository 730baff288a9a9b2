/*
 * Keeps the flag as a dynamic property on the page widget itself, so no list of pages is needed.
 */
#include "ui/kit/PageActivity.h"

#include "ui/kit/WhileShowing.h"

#include <QVariant>
#include <QWidget>

namespace kelto::PageActivity {

namespace {
constexpr char kProperty[] = "notchPageActive";
}  // namespace

void set(QWidget& page, bool active) {
    page.setProperty(kProperty, active);
    for (WhileShowing* follower : page.findChildren<WhileShowing*>())
        follower->reconsider();
}

bool isActive(const QWidget& view) {
    // The nearest flag decides: inside an active page nested in an inactive one, a view counts as
    // shown.
    for (const QWidget* widget = &view; widget; widget = widget->parentWidget()) {
        const QVariant flag = widget->property(kProperty);
        if (flag.isValid())
            return flag.toBool();
    }
    return true;
}

}  // namespace kelto::PageActivity
