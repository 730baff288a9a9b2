/*
 * Chooses the wording for hidden calendars by two questions in turn: whether access is still
 * unasked and, if not, whether the desktop has a settings page for it. Any other status, full
 * access included, gets the refusal texts, so callers should ask just while events are hidden.
 */
#include "ui/widgets/calendar/CalendarAccessText.h"

#include "core/Localization.h"
#include "ui/widgets/calendar/CalendarActions.h"

namespace kelto::CalendarAccessText {

namespace {

bool notAsked(EventStore::Access access) { return access == EventStore::Access::NotDetermined; }

QString serviceMissing() { return L("Kein Kalenderdienst erreichbar (Evolution Data Server)"); }

}  // namespace

QString boardLine(EventStore::Access access) {
    if (notAsked(access))
        return L("Termine brauchen Zugriff");
    return CalendarActions::hasSettingsPage() ? L("Kein Zugriff auf Kalender") : serviceMissing();
}

QString boardChip(EventStore::Access access) {
    if (notAsked(access))
        return L("Zugriff erlauben");
    return CalendarActions::hasSettingsPage() ? L("Einstellungen") : L("Erneut prüfen");
}

// The title is the same with and without a settings page; after a refusal the subtitle tells the
// two apart.
QString listTitle(EventStore::Access access) {
    return notAsked(access) ? L("kelto braucht Zugriff auf deine Kalender") : L("Kein Zugriff auf Kalender");
}

QString listSubtitle(EventStore::Access access) {
    if (notAsked(access))
        return {};
    return CalendarActions::hasSettingsPage() ? L("Systemeinstellungen → Datenschutz → Kalender") : serviceMissing();
}

QString listChip(EventStore::Access access) {
    if (notAsked(access))
        return L("Zugriff erlauben");
    return CalendarActions::hasSettingsPage() ? L("Systemeinstellungen öffnen") : L("Erneut prüfen");
}

}  // namespace kelto::CalendarAccessText
