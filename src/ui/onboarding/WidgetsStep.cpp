/*
 * Builds the onboarding step that explains which accesses single widgets need, as a column of
 * permission boxes. The constructor lays the boxes out, and the make methods fill them from the
 * services in the step's context. Calendar and reminders hand their access to an
 * EventAccessAction, Spotify is asked on a click, and the clipboard box carries a switch tied both
 * ways to the clipboard's enabled state. The last two boxes hold text alone. The step itself
 * requests no access while it is being built; the requests sit in handlers that run later.
 */
#include "ui/onboarding/WidgetsStep.h"

#include "core/Localization.h"
#include "model/cards/SpotifyNow.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/widgetdata/NotchCalendar.h"
#include "model/widgetdata/NotchReminders.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/EventAccessAction.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/onboarding/PermissionBox.h"
#include "ui/onboarding/OnboardingServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

// The context is stored before the body runs, since the make methods take their services from
// m_context. The layout keeps the order of the calls, so moving a call moves its box on screen.
WidgetsStep::WidgetsStep(const OnboardingContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::group);
    layout->addWidget(OnboardingText::secondary(
        L("Diese Zugriffe brauchst du nur für die jeweiligen Widgets. Du musst sie jetzt nicht einrichten."),
        TextRole::body, this));
    layout->addWidget(makeCalendar());
    layout->addWidget(makeReminders());
    layout->addWidget(makeSpotify());
    layout->addWidget(makeClipboard());
    layout->addWidget(makeBatteries());
    layout->addWidget(makeNotificationMirror());
    // The stretch takes the spare height, so the boxes stay together at the top of a tall step.
    layout->addStretch(1);
}

PermissionBox* WidgetsStep::makeCalendar() {
    auto* box = new PermissionBox(L("Kalender"), QStringLiteral("calendar"), this);
    box->add(OnboardingText::primary(
        L("Zeigt deine Termine heute und morgen. Zum Lesen benötigt macOS „Vollzugriff“; diese Freigabe umfasst auch "
          "Schreibzugriff. Das Kalender-Widget liest deine Termine und legt keine an."),
        TextRole::body, box));
    // The reference names the service and not a local of this method, so the lambdas capturing it
    // still work after the method has returned. The calendar has to outlive the action that holds
    // them.
    NotchCalendar& calendar = m_context.services.calendar;
    // Access is passed as a function, so the action can ask for the current state again, while the
    // fixture flag is read once, here.
    auto* action = new EventAccessAction({.access = [&calendar] { return calendar.access(); },
                                          .requestAccess = [&calendar] { calendar.requestAccess(); },
                                          .fixture = calendar.isFixture(),
                                          .requestTitle = L("Kalenderzugriff anfragen …"),
                                          .settingsTitle = L("Kalender-Einstellungen öffnen …"),
                                          .settingsAnchor = QStringLiteral("Privacy_Calendars")},
                                         &m_context.services.workspace, box);
    // The request lambda returns nothing, so its outcome arrives through this signal, which makes
    // the action show the access anew.
    connect(&calendar, &NotchCalendar::accessChanged, action, &EventAccessAction::showAccess);
    box->add(action);
    return box;
}

PermissionBox* WidgetsStep::makeReminders() {
    auto* box = new PermissionBox(L("Erinnerungen"), QStringLiteral("checklist"), this);
    box->add(OnboardingText::primary(
        L("Zeigt offene Erinnerungen, hakt sie auf deinen Klick ab und kann neue anlegen. Dafür braucht kelto Lese- "
          "und Schreibzugriff auf Erinnerungen."),
        TextRole::body, box));
    NotchReminders& reminders = m_context.services.reminders;
    // Wired like the calendar's action, except that the fixture flag is a constant here and not
    // asked of the service.
    auto* action = new EventAccessAction({.access = [&reminders] { return reminders.access(); },
                                          .requestAccess = [&reminders] { reminders.requestAccess(); },
                                          .fixture = false,
                                          .requestTitle = L("Erinnerungszugriff anfragen …"),
                                          .settingsTitle = L("Erinnerungen-Einstellungen öffnen …"),
                                          .settingsAnchor = QStringLiteral("Privacy_Reminders")},
                                         &m_context.services.workspace, box);
    connect(&reminders, &NotchReminders::accessChanged, action, &EventAccessAction::showAccess);
    box->add(action);
    return box;
}

PermissionBox* WidgetsStep::makeSpotify() {
    auto* box = new PermissionBox(L("Spotify · Automation"), QStringLiteral("music.note"), this);
    box->add(OnboardingText::primary(
        L("Liest den laufenden Titel und steuert Wiedergabe auf diesem Mac. Öffne Spotify zuerst. Beim Verbinden "
          "fragt macOS, ob kelto Spotify steuern darf. Andere Apps werden dadurch nicht pauschal freigegeben."),
        TextRole::body, box));
    SpotifyNow& spotify = m_context.services.spotify;
    auto* connectButton = new QPushButton(L("Spotify verbinden …"), box);
    connectButton->setObjectName(QStringLiteral("connectSpotify"));
    // The label starts empty and hidden, so it takes no room in a layout until the first click has
    // an answer to show.
    QLabel* result = OnboardingText::secondary(QString(), TextRole::caption, box);
    result->hide();
    box->add(connectButton);
    box->add(result);
    // The media-player interface answers at once: there is no wait to show.
    connect(connectButton, &QPushButton::clicked, box, [&spotify, result] {
        // The text returned replaces that of an earlier click. The box is the connection's context
        // object, so the handler is disconnected when the box is destroyed.
        result->setText(spotify.requestAutomationAccess());
        result->show();
    });
    return box;
}

PermissionBox* WidgetsStep::makeClipboard() {
    auto* box = new PermissionBox(L("Zwischenablage und Dateiablage"), QStringLiteral("doc.on.clipboard"), this);
    box->add(OnboardingText::primary(
        L("Die Zwischenablage zeichnet Kopiertes nur auf, wenn du den Verlauf aktivierst. Die Einträge bleiben auf "
          "diesem Mac; Apps kannst du in den Einstellungen ausschließen. macOS kann beim Lesen eine Freigabe "
          "anfragen."),
        TextRole::body, box));
    NotchClipboard& clipboard = m_context.services.clipboard;
    auto* history = new QCheckBox(L("Zwischenablage-Verlauf aktivieren"), box);
    history->setObjectName(QStringLiteral("clipboardHistory"));
    // The state is set before toggled is connected. The other way round, a history that is already
    // on would call setEnabled() merely because the step was built.
    history->setChecked(clipboard.enabled());
    connect(history, &QCheckBox::toggled, &clipboard, &NotchClipboard::setEnabled);
    connect(&clipboard, &NotchClipboard::enabledChanged, history, [history](bool on) {
        // Holds back toggled while the box follows the model, so the change is not sent back to
        // setEnabled(). If the history is turned on elsewhere, enabledChanged(true) ticks the box
        // and the chain ends there.
        const QSignalBlocker quiet(history);
        history->setChecked(on);
    });
    box->add(history);
    box->add(OnboardingText::secondary(
        L("Die Dateiablage übernimmt Dateien, die du hineinziehst oder auswählst. Zugriff auf geschützte Ordner "
          "bestätigst du gegebenenfalls direkt in macOS."),
        TextRole::body, box));
    return box;
}

// Text alone: no service is read and nothing is connected, so this box does not change after it is
// built.
PermissionBox* WidgetsStep::makeBatteries() {
    auto* box = new PermissionBox(L("Geräte-Batterien"), QStringLiteral("battery.100percent"), this);
    box->add(OnboardingText::primary(
        L("Den Mac-Akku zeigt kelto ohne zusätzliche Freigabe. Für unterstütztes Zubehör fragt macOS beim Suchen nach "
          "Bluetooth-Zugriff. iPhone und Watch benötigen die Kelto-Begleitapps und eine bestätigte Kopplung im "
          "lokalen Netzwerk; bloße Nähe reicht nicht aus."),
        TextRole::body, box));
    box->add(OnboardingText::secondary(
        L("Bluetooth und lokales Netzwerk werden erst bei der Einrichtung der Geräte angefragt. Nicht jedes "
          "Apple-Zubehör stellt seine Batteriestände bereit."),
        TextRole::body, box));
    return box;
}

// Like the batteries' box this one only informs; it offers no control and points to the settings
// instead.
PermissionBox* WidgetsStep::makeNotificationMirror() {
    auto* box = new PermissionBox(L("Mitteilungen anderer Apps"), QStringLiteral("bell.badge"), this);
    box->add(OnboardingText::primary(
        L("Dieses optionale Widget liest sichtbare Mitteilungsbanner über Bedienungshilfen. App-Namen und "
          "gegebenenfalls Vorschautexte bleiben für die aktuelle Sitzung auf deinem Mac. Aktiviere es später unter "
          "Einstellungen → Mitteilungen; dort kannst du Vorschautexte verbergen."),
        TextRole::body, box));
    return box;
}

}  // namespace kelto
