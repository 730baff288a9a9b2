/*
 * Shows whether the desktop services the program uses can be reached, opens two folders and offers
 * a reset of the settings. The constructor builds the rows first, because the read functions write
 * into labels and a button made there. Accessibility and keyring are read on the pool and the
 * calendar through a callback, so their rows show a working state until the answer comes; the
 * mirror's state is at hand and followed by its signal. Accessibility is read again by a timer
 * while the page is visible, calendar and keyring once.
 */
#include "ui/settings/access/AccessSettingsPage.h"

#include "core/AppPaths.h"
#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "model/alerts/NotificationMirror.h"
#include "model/cards/SpotifyNow.h"
#include "model/providers/ProviderRegistry.h"
#include "platform/Accessibility.h"
#include "platform/EventStore.h"
#include "platform/SecretStore.h"
#include "platform/Workspace.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/ConfirmQuestion.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace kelto {

namespace {

// How often the accessibility state is read while the page is visible, so that a change made
// elsewhere shows up by itself.
constexpr int accessibilityWatchMs = 2000;
// Gives the request to switch on time to take effect before the state is read again.
constexpr int afterSwitchOnMs = 500;
constexpr int serviceRowSpacing = Spacing::xLarge;

}  // namespace

AccessSettingsPage::AccessSettingsPage(const AccessSettingsContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_accessibilityWatch(new QTimer(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeServicesSection());
    layout->addWidget(makeFoldersSection());
    layout->addWidget(makeResetSection());
    layout->addStretch(1);
    m_accessibilityWatch->setInterval(accessibilityWatchMs);
    connect(m_accessibilityWatch, &QTimer::timeout, this, &AccessSettingsPage::readAccessibility);
    // Read at once, since the timer starts only when the page is shown and first fires two seconds
    // later.
    readAccessibility();
    readCalendar();
    readKeyring();
}

// The name readKeyring looks up. The look-up serves to see whether the keyring answers, so nothing
// needs to be stored under it.
QString AccessSettingsPage::keyringProbe() { return QStringLiteral("app.kelto.mac.probe"); }

// The watch runs only between showing and hiding, so a hidden page causes no bus traffic. After a
// return the old state can stand for up to two seconds, until the first tick.
void AccessSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_accessibilityWatch->start();
}

void AccessSettingsPage::hideEvent(QHideEvent* event) {
    m_accessibilityWatch->stop();
    QWidget::hideEvent(event);
}

// Makes one service row and sets `state` to the status label inside it. The members passed for it
// point to nothing usable before this call, so whatever writes to them must come later. `action`
// may be null; otherwise it sits after the status.
QWidget* AccessSettingsPage::makeServiceRow(const char* name, const QString& title, const QString& detail,
                                        StatusLabel*& state, QWidget* action) {
    auto* trailing = new QWidget;
    auto* layout = new QHBoxLayout(trailing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(serviceRowSpacing);
    // Stays until the first reading replaces it.
    state = new StatusLabel(L("Wird geprüft …"), StatusLabel::Tone::Working, trailing);
    state->setObjectName(QString::fromLatin1(name));
    layout->addWidget(state, 0, Qt::AlignVCenter);
    if (action)
        layout->addWidget(action, 0, Qt::AlignVCenter);
    return new LabelledRow(title, detail, trailing);
}

QWidget* AccessSettingsPage::makeServicesSection() {
    auto* section = new FormSection(L("Freigaben"),
                                    L("Freigaben wie auf anderen Systemen kennt der Linux-Desktop hier nicht: Ein "
                                      "Dienst läuft und ist eingeschaltet, oder er ist es nicht. kelto fragt nur, "
                                      "wenn eine Funktion ihn braucht."),
                                    this);
    m_switchOnAccessibility = new QPushButton(L("Einschalten"));
    m_switchOnAccessibility->setObjectName(QStringLiteral("switchOnAccessibility"));
    // Hidden explicitly, so it does not appear along with the page; readAccessibility shows it
    // once the bus turns out to be off.
    m_switchOnAccessibility->hide();
    connect(m_switchOnAccessibility, &QPushButton::clicked, this, [this] {
        m_context.accessibility.requestTrust();
        // Reads again after half a second instead of leaving the user to wait up to two for the
        // next tick. With the page as context, the call is dropped if the page is gone by then.
        QTimer::singleShot(afterSwitchOnMs, this, &AccessSettingsPage::readAccessibility);
    });
    section->addRow(makeServiceRow("accessibility", L("Bedienungshilfen"),
                                   L("Der Bedienungshilfen-Bus des Desktops (AT-SPI): für die %@-Ziffern, "
                                     "Systemsteuerungen und das Lesen anderer Fenster.",
                                     KeyNames::modifier(Qt::ControlModifier)),
                                   m_accessibility, m_switchOnAccessibility));
    section->addRow(makeServiceRow("calendar", L("Kalender und Erinnerungen"),
                                   L("Evolution Data Server: Termine und Aufgaben für die Widgets."), m_calendar));
    section->addRow(makeServiceRow("keyring", L("Schlüsselbund"),
                                   L("Der Secret Service des Desktops: API-Schlüssel eigener Anbieter."), m_keyring));
    section->addRow(makeServiceRow("mirror", L("Mitteilungen anderer Apps"),
                                   L("Mithören auf dem Sitzungsbus, welche Mitteilungen Programme schicken."),
                                   m_mirror));
    // Connected after the mirror's row, whose label showMirror writes to. The signal tells of
    // changes only, so the present state is fetched once by the direct call.
    connect(&m_context.mirror, &NotificationMirror::stateChanged, this, &AccessSettingsPage::showMirror);
    showMirror();

    m_spotify = new QPushButton(L("Spotify verbinden …"));
    m_spotify->setObjectName(QStringLiteral("spotify"));
    connect(m_spotify, &QPushButton::clicked, this, &AccessSettingsPage::connectSpotify);
    m_spotifyStatus = new QLabel;
    m_spotifyStatus->setObjectName(QStringLiteral("spotifyStatus"));
    m_spotifyStatus->setWordWrap(true);
    m_spotifyStatus->setForegroundRole(QPalette::PlaceholderText);
    // Appears with the first attempt to connect; until then there is nothing to report.
    m_spotifyStatus->hide();
    section->addRow(new LabelledRow(L("Spotify"),
                                    L("Liest Titel und steuert Wiedergabe über die Player-Schnittstelle des "
                                      "Desktops (MPRIS); eine Freigabe braucht es nicht, nur ein laufendes "
                                      "Spotify."),
                                    m_spotify));
    // A row of its own, so that a long answer can wrap under the button's row.
    section->addRow(m_spotifyStatus);
    // The same box as in the first-launch window, with its own state.
    section->addRow(m_context.makeClaudeLoginPermission());
    auto* onboarding = new QPushButton(L("Einführung zu allen Freigaben öffnen …"));
    onboarding->setObjectName(QStringLiteral("onboarding"));
    connect(onboarding, &QPushButton::clicked, this, [this] { m_context.showOnboarding(); });
    section->addRow(onboarding);
    return section;
}

// Reading the bus may wait on it: off the main thread.
void AccessSettingsPage::readAccessibility() {
    // The reading function gets a plain pointer to the service and not the page, because it runs
    // on the pool and must not touch widgets. The second function does change them.
    Accessibility* accessibility = &m_context.accessibility;
    m_context.pool.run(this, [accessibility] { return accessibility->isTrusted(); }, [this](bool on) {
        m_accessibility->setStatus(on ? L("eingeschaltet") : L("aus"),
                                   on ? StatusLabel::Tone::Ok : StatusLabel::Tone::Attention);
        // The button is offered only while there is something to switch on, and goes again once a
        // later reading finds the bus on.
        m_switchOnAccessibility->setVisible(!on);
    });
}

// The calendar service asks no permission: it answers or it does not.
void AccessSettingsPage::readCalendar() {
    // The answer may come after the page has been destroyed; the guarded pointer is null then and
    // the answer is dropped.
    QPointer<AccessSettingsPage> page(this);
    m_context.events.readAccess([page](EventStore::Access access) {
        if (!page)
            return;
        // The row tells whether the service answers, not how much it allows, so write-only access
        // counts as reached. Any other value reads as no answer.
        const bool reached = access == EventStore::Access::FullAccess || access == EventStore::Access::WriteOnly;
        page->m_calendar->setStatus(reached ? L("erreichbar") : L("antwortet nicht"),
                                    reached ? StatusLabel::Tone::Ok : StatusLabel::Tone::Attention);
    });
}

// A look-up that finds nothing tells a keyring that answers from none.
void AccessSettingsPage::readKeyring() {
    SecretStore* secrets = &m_context.secrets;
    // Only the status leaves the pool; an account or secret that was found is not passed on to the
    // page.
    m_context.pool.run(this, [secrets] { return secrets->readAnyAccount(keyringProbe()).status; },
                         [this](SecretStore::Status status) {
                             // Unavailable alone means that no keyring answered; the remaining
                             // statuses show the row as reachable.
                             const bool reached = status != SecretStore::Status::Unavailable;
                             m_keyring->setStatus(reached ? L("erreichbar") : L("antwortet nicht"),
                                                  reached ? StatusLabel::Tone::Ok : StatusLabel::Tone::Attention);
                         });
}

// Turns the mirror's state into text and tone. A refusal by the bus has its own wording, while a
// missing notification centre and a failure share one. There is no default, so a state added later
// would leave the label at its last text until it gets a case here.
void AccessSettingsPage::showMirror() {
    switch (m_context.mirror.state()) {
    case NotificationMirror::State::Off: m_mirror->setStatus(L("aus"), StatusLabel::Tone::Off); break;
    case NotificationMirror::State::Listening: m_mirror->setStatus(L("hört mit"), StatusLabel::Tone::Ok); break;
    case NotificationMirror::State::NeedsAccess:
        m_mirror->setStatus(L("Der Sitzungsbus lässt kelto nicht mithören"), StatusLabel::Tone::Attention);
        break;
    case NotificationMirror::State::NoNotificationCenter:
    case NotificationMirror::State::Failed:
        m_mirror->setStatus(L("antwortet nicht"), StatusLabel::Tone::Attention);
        break;
    }
}

void AccessSettingsPage::connectSpotify() {
    m_spotify->setEnabled(false);
    // The request hands back its outcome as text, which is shown as it comes; a later click
    // replaces it.
    m_spotifyStatus->setText(m_context.spotify.requestAutomationAccess());
    m_spotifyStatus->show();
    m_spotify->setEnabled(true);
}

// The paths are asked for once, while the rows are built, and each button keeps its own.
QWidget* AccessSettingsPage::makeFoldersSection() {
    auto* section = new FormSection(L("Ordner"), QString(), this);
    section->addRow(makeFolderRow(L("Diagnose-Protokolle"),
                                  L("claude-usage.txt und grok-usage.txt, jeweils die letzten 20 Zeilen."),
                                  AppPaths::cachesFolder()));
    section->addRow(makeFolderRow(L("Eigene Anbieter"), L("Eine JSON-Datei pro Anbieter."), ProviderRegistry::folder()));
    return section;
}

// The folder is made when it is missing, so there is always one to open.
QWidget* AccessSettingsPage::makeFolderRow(const QString& title, const QString& detail, const QString& folder) {
    auto* open = new QPushButton(L("Im Finder zeigen"));
    // The folder is captured by value: the parameter is a reference and would be gone by the time
    // of the click.
    connect(open, &QPushButton::clicked, this, [this, folder] {
        // mkpath also makes missing parent folders and leaves an existing folder alone, so it can
        // run on each click.
        QDir().mkpath(folder);
        m_context.workspace.openFile(folder);
    });
    return new LabelledRow(title, detail, open);
}

QWidget* AccessSettingsPage::makeResetSection() {
    auto* section = new FormSection(L("Zurück auf Anfang"), QString(), this);
    auto* reset = new QPushButton(L("Zurücksetzen …"));
    reset->setObjectName(QStringLiteral("reset"));
    // The click itself changes nothing; it puts the question and hands over the reset as what to
    // do on confirmation.
    connect(reset, &QPushButton::clicked, this, [this] {
        ConfirmQuestion::ask(L("Alle Einstellungen zurücksetzen?"), L("Das lässt sich nicht rückgängig machen."),
                             L("Zurücksetzen"), [this] { m_context.resetPreferences(); }, this);
    });
    // This text tells the user what is reset and what stays, so it has to change together with
    // what resetPreferences covers.
    section->addRow(new LabelledRow(L("Alle Einstellungen"),
                                    L("Platzierung, Seiten, Aussehen, Gesten, Tastenkürzel. Ablage, Zwischenablage, "
                                      "Chats und Anmeldungen bleiben."),
                                    reset));
    return section;
}

}  // namespace kelto
