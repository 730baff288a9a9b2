/*
 * Builds three sections, for the phone, the accessories and the batteries, on top of objects it
 * only observes. Each section has a show method that copies the current state into the widgets;
 * the constructor connects these to the change signals and then runs each once. The buttons change
 * no label themselves: they call the link, the bridge or the accessory monitor, and the page
 * follows when a change signal comes back. The candidate and battery lists are emptied and rebuilt
 * at each such signal. An accessory search is tied to the page being visible and is ended on
 * hiding and on destruction.
 */
#include "ui/settings/batteries/BatteriesSettingsPage.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/batteries/AccessoryBatteryMonitor.h"
#include "model/batteries/BatteryStore.h"
#include "model/batteries/DeviceBatteryBridge.h"
#include "ui/kit/Ink.h"
#include "ui/settings/batteries/BatteryDeviceRow.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

// Plain text is set because a QLabel otherwise guesses the format, and a status or notice that
// looked like markup would be rendered as such. The label has no parent yet; it gets one when it
// is added to a layout.
QLabel* batteryText(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A value on the trailing side of a labelled row; it wraps rather than
// pushing the row wider than the page.
QLabel* batteryValue(const char* name) {
    auto* label = batteryText(QString());
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The rows go later, not now: a row's own button may be what changed the
// list.
void batteryClear(QWidget* rows) {
    while (QLayoutItem* item = rows->layout()->takeAt(0)) {
        if (QWidget* row = item->widget()) {
            // Taking the row out of its parent hides it at once, so old and new rows are not on
            // screen together while the deletion waits for the event loop.
            row->setParent(nullptr);
            row->deleteLater();
        }
        // Deleting a layout item does not delete the widget it held; the widget has its own
        // deferred deletion above.
        delete item;
    }
}

}  // namespace

BatteriesSettingsPage::BatteriesSettingsPage(const BatteriesSettingsContext& context, QWidget* parent)
    : QWidget(parent),
      m_bridge(&context.companions),
      m_accessories(&context.accessories),
      m_store(context.store),
      m_clock(context.clock) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makePhoneSection());
    layout->addWidget(makeAccessorySection());
    layout->addWidget(makeBatterySection());
    layout->addStretch(1);
    connect(&context.companions.link(), &CompanionLink::changed, this, &BatteriesSettingsPage::showLink);
    connect(&context.accessories, &AccessoryBatteryMonitor::changed, this, &BatteriesSettingsPage::showAccessories);
    // The last two signals matter while the list is empty: the store's notice takes its place then
    // and has to be read again although no device changed. The three share one signature, which
    // lets a single loop connect them.
    for (const auto changed :
         {&BatteryStore::devicesChanged, &BatteryStore::readyChanged, &BatteryStore::readFailedChanged})
        connect(&context.store, changed, this, &BatteriesSettingsPage::showDevices);
    // The first fill comes after the sections are built, since the show methods write to widgets
    // that are null until then.
    showLink();
    showAccessories();
    showDevices();
}

// A page destroyed while visible gets no hideEvent() of its own, because by the time QWidget's
// destructor hides it this class's part is gone. The search therefore has to be ended here too.
BatteriesSettingsPage::~BatteriesSettingsPage() { endSearch(); }

// This computer's own batteries are read whenever the page is shown, as
// the battery widget reads them while its page is shown.
void BatteriesSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_store.refresh();
}

// Nothing searches for accessories unseen.
void BatteriesSettingsPage::hideEvent(QHideEvent* event) {
    endSearch();
    QWidget::hideEvent(event);
}

// May be called repeatedly: after hiding has ended the search, the call from the destructor finds
// none running and does nothing. The pointer is tested because it turns null once the monitor is
// destroyed.
void BatteriesSettingsPage::endSearch() {
    if (m_accessories && m_accessories->searching())
        m_accessories->stopSearch();
}

// The desktop's phone-link service pairs the phone itself, asking on both
// devices; the link only follows what it reports.
QWidget* BatteriesSettingsPage::makePhoneSection() {
    auto* section = new FormSection(
        L("Telefon"),
        L("Die Werte kommen lokal und verschlüsselt über KDE Connect. Ältere Werte tragen eine Zeitangabe. Nach "
          "einer Trennung erneut koppeln."),
        this);
    section->addRow(batteryText(
        L("Installiere KDE Connect auf deinem Telefon und kopple es in KDE Connect mit diesem Computer; beide Geräte "
          "fragen dabei nach einer Bestätigung. kelto liest dann den Ladestand des Telefons.")));
    m_linkStatus = batteryValue("linkStatus");
    section->addRow(new LabelledRow(L("Verbindung"), QString(), m_linkStatus));

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    m_pair = new QPushButton;
    m_pair->setObjectName(QStringLiteral("pair"));
    connect(m_pair, &QPushButton::clicked, this, &BatteriesSettingsPage::pairOrStop);
    m_disconnect = new QPushButton(L("Verbindung trennen"));
    m_disconnect->setObjectName(QStringLiteral("disconnect"));
    connect(m_disconnect, &QPushButton::clicked, this, [this] {
        if (m_bridge)
            m_bridge->link().disconnect();
    });
    // Unlike the two other buttons this one is not kept in a member: no later state hides,
    // disables or renames it.
    auto* forget = new QPushButton(L("Geräte vergessen"));
    forget->setObjectName(QStringLiteral("forget"));
    // The palette is copied, changed and set back, so only the text colour differs from an
    // ordinary button.
    QPalette destructive = forget->palette();
    destructive.setColor(QPalette::ButtonText, Ink::red());
    forget->setPalette(destructive);
    connect(forget, &QPushButton::clicked, this, [this] {
        if (m_bridge)
            m_bridge->forget();
    });
    for (QPushButton* button : {m_pair, m_disconnect, forget})
        row->addWidget(button, 0, Qt::AlignVCenter);
    row->addStretch(1);
    section->addRow(buttons);
    return section;
}

// Waiting for a paired phone is what the pairing button ends; otherwise,
// also while the phone-link service does not answer, it asks the service.
void BatteriesSettingsPage::pairOrStop() {
    if (!m_bridge)
        return;
    // The link is asked at the moment of the click instead of relying on the button's text. The
    // same disconnect() ends the waiting here and an established connection from the other button.
    CompanionLink& link = m_bridge->link();
    if (link.discovering())
        link.disconnect();
    else
        link.startPairing();
}

void BatteriesSettingsPage::showLink() {
    if (!m_bridge)
        return;
    const CompanionLink& link = m_bridge->link();
    m_linkStatus->setText(link.status());
    m_pair->setText(link.discovering() ? L("Kopplung abbrechen") : L("Telefon koppeln"));
    // Three states result. Connected: pairing is disabled and the disconnect button shows.
    // Discovering without a connection: the pairing button offers to cancel. Neither: it offers to
    // pair, and the disconnect button is hidden.
    m_pair->setEnabled(!link.connected());
    m_disconnect->setVisible(link.connected());
}

QWidget* BatteriesSettingsPage::makeAccessorySection() {
    auto* section = new FormSection(
        L("Bluetooth-Zubehör"),
        L("AirPods stellen die Stände von linkem Hörer, rechtem Hörer und Case nicht über eine öffentliche "
          "Apple-Schnittstelle bereit. Sie erscheinen nur, wenn das Modell einen zugänglichen Batteriedienst "
          "anbietet. Für HomePod, AirTag und weiteres Zubehör werden keine Werte erfunden."),
        this);
    section->addRow(batteryText(L("Zubehör mit einem öffentlichen Bluetooth-Batteriedienst kann seinen Ladestand "
                                  "direkt an Kelto melden.")));
    m_accessoryStatus = batteryValue("accessoryStatus");
    section->addRow(new LabelledRow(L("Status"), QString(), m_accessoryStatus));
    m_search = new QPushButton;
    m_search->setObjectName(QStringLiteral("search"));
    connect(m_search, &QPushButton::clicked, this, [this] {
        if (!m_accessories)
            return;
        // One button serves both directions; its text is set in showAccessories() from the same
        // searching() state that decides here.
        if (m_accessories->searching())
            m_accessories->stopSearch();
        else
            m_accessories->search();
    });
    section->addRow(m_search);
    // Keeps the button at its natural width on the leading side. It has to follow addRow(), since
    // a layout can align only a widget it already holds.
    section->rows()->setAlignment(m_search, Qt::AlignLeading);
    m_candidates = new QWidget;
    m_candidates->setObjectName(QStringLiteral("candidates"));
    auto* rows = new QVBoxLayout(m_candidates);
    rows->setContentsMargins(0, 0, 0, 0);
    section->addRow(m_candidates);
    return section;
}

// Candidates stay listed, and can be picked, after the search ends; the
// monitor decides whether one is followed.
QWidget* BatteriesSettingsPage::makeCandidateRow(const QString& address, const QString& name) {
    auto* row = new QWidget;
    row->setObjectName(address);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // An accessory that announces no name still gets a row, under a general label; its address
    // remains available as the row's object name.
    auto* label = new QLabel(name.isEmpty() ? L("Bluetooth-Zubehör") : name, row);
    label->setObjectName(QStringLiteral("name"));
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label, 1);
    auto* pick = new QPushButton(L("Verbinden"), row);
    // All these buttons read the same, so the description tells a screen reader which accessory
    // each belongs to.
    pick->setAccessibleDescription(label->text());
    // The address is captured by value, because the candidate it came from belongs to the loop in
    // showAccessories() and is gone by the time of a click.
    connect(pick, &QPushButton::clicked, this, [this, address] {
        if (m_accessories)
            m_accessories->connectTo(address);
    });
    layout->addWidget(pick);
    return row;
}

void BatteriesSettingsPage::showAccessories() {
    if (!m_accessories)
        return;
    m_accessoryStatus->setText(m_accessories->status());
    m_search->setText(m_accessories->searching() ? L("Suche beenden") : L("Zubehör suchen"));
    // The rows are rebuilt even if only the status changed. The click that led here may come from
    // one of these rows, which is why batteryClear() defers the deletion.
    batteryClear(m_candidates);
    for (const AccessoryBattery& candidate : m_accessories->candidates())
        m_candidates->layout()->addWidget(makeCandidateRow(candidate.address, candidate.name));
}

QWidget* BatteriesSettingsPage::makeBatterySection() {
    auto* section =
        new FormSection(L("Batterien"), L("Der Tagesverbrauch im breiten Widget bezieht sich auf diesen Computer."),
                        this);
    m_devices = new QWidget;
    m_devices->setObjectName(QStringLiteral("devices"));
    auto* rows = new QVBoxLayout(m_devices);
    rows->setContentsMargins(0, 0, 0, 0);
    section->addRow(m_devices);
    return section;
}

void BatteriesSettingsPage::showDevices() {
    batteryClear(m_devices);
    // An empty list shows the store's explanation as its single row. The next call clears it like
    // any other row, so it never stands beside devices.
    if (m_store.devices().isEmpty()) {
        QLabel* notice = batteryText(m_store.notice());
        notice->setObjectName(QStringLiteral("devicesNotice"));
        notice->setForegroundRole(QPalette::PlaceholderText);
        m_devices->layout()->addWidget(notice);
        return;
    }
    // Read once for the whole list, so that all ages are measured from the same moment. They stay
    // as written until the list is rebuilt.
    const QDateTime now = m_clock.now();
    for (const BatteryDevice& device : m_store.devices()) {
        auto* row = new BatteryDeviceRow(device, now);
        // The row passes the id already stripped of its prefix, the form given to the monitor. The
        // row is not taken away here; it goes when the store reports a changed list.
        connect(row, &BatteryDeviceRow::removeAsked, this, [this](const QString& id) {
            if (m_accessories)
                m_accessories->remove(id);
        });
        m_devices->layout()->addWidget(row);
    }
}

}  // namespace kelto
