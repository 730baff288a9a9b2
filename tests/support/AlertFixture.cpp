/*
 * Puts the fixture's settings file into its own home and joins the current and the waiting alerts
 * into one list.
 */
#include "support/AlertFixture.h"

namespace kelto::test {

// `home` can be used here because it is declared, and so built, before `defaults`.
AlertFixture::AlertFixture() : defaults(home.path("defaults.json"), {QStringLiteral("kelto")}) {}

QList<NotchAlert> AlertFixture::posted() const {
    QList<NotchAlert> shown;
    if (alerts.current())
        shown.append(*alerts.current());
    shown.append(alerts.waiting());
    return shown;
}

}  // namespace kelto::test
