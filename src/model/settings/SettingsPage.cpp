/*
 * Holds the subtitles of the settings pages and their grouping. Both are kept by hand and
 * separately: a new page needs a case in subtitle() and a place in settingsPageGroups().
 */
#include "model/settings/SettingsPage.h"

#include "core/KeyNames.h"
#include "core/Localization.h"

namespace kelto {

QString subtitle(SettingsPage page) {
    // There is no default case, so the compiler can warn when a page has no subtitle.
    switch (page) {
    case SettingsPage::Accounts:
        return L("Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was "
                 "jeweils geht.");
    case SettingsPage::General: return L("Wie kelto startet und wo du die Einstellungen findest.");
    case SettingsPage::Language: return L("Die Sprache für kelto. Standardmäßig ist die App auf Englisch.");
    case SettingsPage::Appearance: return L("Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.");
    case SettingsPage::Notch: return L("Wo die Notch sitzt und wie sie auf den Zeiger reagiert.");
    case SettingsPage::Sides: return L("Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.");
    case SettingsPage::Sections: return L("Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.");
    case SettingsPage::Notifications: return L("Die Blase, die bei einer Mitteilung aus der Notch ploppt.");
    case SettingsPage::Keyboard:
        // Qt maps ControlModifier to the Command key on macOS by default, so the key's name is
        // looked up and not written into the text.
        return L("Tastenkürzel, %@-Ziffern und Wischen.", KeyNames::modifier(Qt::ControlModifier));
    case SettingsPage::Agents:
        return L("Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.");
    case SettingsPage::Chat: return L("Mit welchem Agenten der Chat in der Notch spricht.");
    case SettingsPage::Shelf: return L("Dateien, die du auf die Notch ziehst, für später.");
    case SettingsPage::Clipboard: return L("Was du kopierst, als Liste in der Notch — Text und Bilder.");
    case SettingsPage::Batteries: return L("Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.");
    case SettingsPage::Access: return L("Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.");
    case SettingsPage::About: return L("Version und Hintergrund.");
    }
    // Reached only with a value outside the listed pages, which then gets an empty subtitle.
    return {};
}

QList<SettingsPageGroup> settingsPageGroups() {
    using enum SettingsPage;
    // Each of the 16 pages with a subtitle stands in exactly one group. The list is built anew for
    // each call, so L() runs each time and no title is kept from an earlier call.
    return {
        {L("kelto"), {Accounts, General, Language, Appearance}},
        {L("Notch"), {Notch, Sides, Sections, Notifications, Keyboard}},
        {L("Inhalte"), {Agents, Chat, Shelf, Clipboard, Batteries}},
        {L("System"), {Access, About}},
    };
}

}  // namespace kelto
