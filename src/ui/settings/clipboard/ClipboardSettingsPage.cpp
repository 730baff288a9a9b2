/*
 * Builds the clipboard page from three sections and keeps it in step with the history object and
 * the stored settings. The constructor creates the rows first, then subscribes to the history's
 * signals and fills the rows once through showHistory(). Controls reach their values through
 * SettingsBinder; the limit and retention boxes additionally tell NotchClipboard to apply the
 * choice to entries already held. showHistory() uses widgets that makeHistorySection() creates, so
 * it must not run before that section exists.
 */
#include "ui/settings/clipboard/ClipboardSettingsPage.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/ClipboardCardSize.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/AppDirectory.h"
#include "ui/settings/ConfirmQuestion.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/StatusRow.h"
#include "ui/settings/clipboard/ExcludedAppsList.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int clipboardLimitChoices[] = {20, 60, 100, 200};
// Only where the file dialog opens; the user can move on to other folders from there.
const char* const desktopApplicationsFolder = "/usr/share/applications";

// Joins the detail text of the stored card size with a fixed hint that the size can also be
// changed in the notch. It reads the defaults on each call, so calling it again after a change
// gives the new text.
QString cardSizeSubLine(const Defaults& defaults) {
    return ClipboardCardSizes::detail(ClipboardCardSizes::stored(defaults)) + L(". Auch in der Notch, neben der Suche.");
}

}  // namespace

ClipboardSettingsPage::ClipboardSettingsPage(const ClipboardSettingsContext& context, SettingsBinder& binder,
                                             QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHistorySection(binder));
    layout->addWidget(makeListSection(binder));
    layout->addWidget(makeExcludedSection(binder));
    layout->addStretch(1);
    // Both signals lead to the same slot because the visibility of the history row depends on the
    // entry count and on the switch together.
    connect(&m_context.clipboard, &NotchClipboard::entriesChanged, this, &ClipboardSettingsPage::showHistory);
    connect(&m_context.clipboard, &NotchClipboard::enabledChanged, this, &ClipboardSettingsPage::showHistory);
    // The switch is bound to a getter on the history, not to a stored setting, so a change of
    // enabled() made outside this page reaches the check box through this refresh.
    connect(&m_context.clipboard, &NotchClipboard::enabledChanged, &binder, &SettingsBinder::refresh);
    showHistory();
}

// Creates the members that showHistory() later updates. The kept row starts with an empty
// sub-line, and the access and kept rows get their real visibility only when the constructor calls
// showHistory().
QWidget* ClipboardSettingsPage::makeHistorySection(SettingsBinder& binder) {
    auto* section = new FormSection(
        QString(),
        L("Aus, bis du es einschaltest. Was Passwortverwaltungen als verdeckt markieren, landet nie in der Liste. Ein "
          "Passwort, das du selbst tippst und kopierst, trägt diese Markierung nicht — deshalb startet der Schalter "
          "aus."),
        this);
    m_enabled = new SubLineSwitch(L("Kopiertes merken"),
                                  L("Text jeder Art — Links, Schnipsel, Nummern — und kopierte Bilder, auch "
                                    "Bildschirmfotos."));
    m_enabled->setObjectName(QStringLiteral("enabled"));
    // Bound with a getter and a setter instead of a setting key, so switching goes through
    // NotchClipboard::setEnabled() and the check box shows what the history itself reports.
    binder.bind(m_enabled->box(), {[this] { return QVariant(m_context.clipboard.enabled()); },
                                   [this](const QVariant& on) { m_context.clipboard.setEnabled(on.toBool()); }});
    // The desktop asks no one before a program reads the clipboard: there
    // is nothing to grant, and no settings page to send the user to.
    m_access = new StatusRow(L("Zugriff auf kopierte Inhalte"), L("Frei — der Desktop fragt dafür nicht nach"),
                             StatusLabel::Tone::Ok);
    m_access->setObjectName(QStringLiteral("access"));
    m_empty = new QPushButton(L("Leeren"));
    m_empty->setObjectName(QStringLiteral("empty"));
    connect(m_empty, &QPushButton::clicked, this, &ClipboardSettingsPage::askToEmpty);
    m_kept = new LabelledRow(L("Gemerkt"), QString(), m_empty);
    m_kept->setObjectName(QStringLiteral("kept"));
    section->addRow(m_enabled);
    section->addRow(m_access);
    section->addRow(m_kept);
    return section;
}

QWidget* ClipboardSettingsPage::makeListSection(SettingsBinder& binder) {
    auto* section = new FormSection(
        L("Liste"),
        L("Neueste zuerst, angeheftete ganz oben — sie zählen nicht zum Höchstwert und werden nie von selbst entfernt. "
          "In der Notch: tippen sucht, ↑ ↓ wählt, ⏎ kopiert, Leertaste klappt eine Karte auf. Gespeichert nur auf "
          "diesem Mac, in „Application Support/kelto“."),
        this);
    section->addRow(makeLimitRow(binder));
    section->addRow(makeRetentionRow(binder));
    section->addRow(makeCardSizeRow(binder));
    return section;
}

QWidget* ClipboardSettingsPage::makeLimitRow(SettingsBinder& binder) {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("limit"));
    // The number serves as both text and item data: 60 gives the entry "60 Einträge" with the
    // value 60. The cast to qint64 matches the %lld placeholder.
    for (const int choice : clipboardLimitChoices)
        box->addItem(L("%lld Einträge", qint64(choice)), qint64(choice));
    binder.bind(box, ClipboardSettings::limit);
    // QComboBox emits activated only when the user picks an entry, not when code sets the index,
    // so loading the stored value into the box does not trim the history.
    connect(box, &QComboBox::activated, this, [this] { m_context.clipboard.applyLimit(); });
    return new LabelledRow(L("Höchstens"), QString(), box);
}

// The item data is a number of days, where 0 means that age removes nothing and only the limit
// does.
QWidget* ClipboardSettingsPage::makeRetentionRow(SettingsBinder& binder) {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("retention"));
    box->addItem(L("Bis die Liste voll ist"), qint64(0));
    box->addItem(L("1 Tag"), qint64(1));
    box->addItem(L("7 Tage"), qint64(7));
    box->addItem(L("30 Tage"), qint64(30));
    binder.bind(box, ClipboardSettings::retentionDays);
    // A shorter period takes effect at once instead of waiting for a later cleanup. Going from 30
    // days to 7, for instance, runs the expiry check against the current UTC time right away, and
    // the history is saved only if dropExpired() reports a change.
    connect(box, &QComboBox::activated, this, [this] {
        if (m_context.clipboard.dropExpired(QDateTime::currentDateTimeUtc()))
            m_context.clipboard.save();
    });
    return new LabelledRow(L("Aufbewahren"), QString(), box);
}

QWidget* ClipboardSettingsPage::makeCardSizeRow(SettingsBinder& binder) {
    auto* picker = new SegmentedChoice;
    picker->setObjectName(QStringLiteral("cardSize"));
    // The segments come from the enum's own case list, so a new card size appears here without a
    // change to this loop. The raw value is what the binding stores.
    for (const ClipboardCardSize size : allCases<ClipboardCardSize>())
        picker->addSegment(label(size), toRaw(size));
    binder.bind(picker, ClipboardSettings::cardSize);
    auto* row = new LabelledRow(L("Karten"), QString(), picker);
    row->setObjectName(QStringLiteral("cards"));
    // The sub-line describes the chosen size, so it is rewritten whenever that setting changes,
    // whether here or in the notch. The lambda captures the Defaults object by reference, which
    // relies on the context outliving the page.
    binder.follow({&ClipboardSettings::cardSize}, row,
                  [row, &defaults = m_context.defaults] { row->setSubLine(cardSizeSubLine(defaults)); });
    return row;
}

QWidget* ClipboardSettingsPage::makeExcludedSection(SettingsBinder& binder) {
    // The application is known by the process of the active window, which
    // Wayland windows do not show and sandboxed applications name wrongly.
    auto* section = new FormSection(L("Nie merken aus"),
                                    L("Was du in diesen Apps kopierst, wird nicht einmal gelesen. "
                                      "Passwortverwaltungen stehen von Anfang an hier.") +
                                        u' ' +
                                        L("kelto erkennt die App am Prozess des aktiven Fensters. Fenster von "
                                          "Wayland-Apps und Apps aus Flatpak lassen sich so nicht zuordnen – ihre "
                                          "Kopien hält diese Liste nicht ab."),
                                    this);
    m_excluded = new ExcludedAppsList(&m_context.applications);
    m_excluded->setObjectName(QStringLiteral("excludedApps"));
    // Written whole from the first change, so a list the user emptied
    // stays empty; the history reads it afresh at each look at the
    // clipboard.
    binder.bind(m_excluded, ClipboardSettings::excludedApps, ClipboardWatch::defaultExcludedApps());
    auto* add = new QPushButton(L("App hinzufügen …"));
    add->setObjectName(QStringLiteral("addApp"));
    connect(add, &QPushButton::clicked, this, &ClipboardSettingsPage::chooseApps);
    section->addRow(m_excluded);
    section->addRow(add);
    return section;
}

QStringList ClipboardSettingsPage::excludedApps() const { return m_excluded->apps(); }

// Paths without the .desktop suffix and applications already listed are skipped by the list
// widget. It then announces the whole list once, however many files were passed, and the binding
// picks that up.
void ClipboardSettingsPage::addApps(const QStringList& desktopFiles) { m_excluded->addApps(desktopFiles); }

void ClipboardSettingsPage::removeApp(const QString& appId) { m_excluded->removeApp(appId); }

// Applications are chosen by the files that describe them to the desktop.
void ClipboardSettingsPage::chooseApps() {
    auto* dialog = new QFileDialog(this, QString(), QString::fromLatin1(desktopApplicationsFolder),
                                   QStringLiteral("*.desktop"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::filesSelected, this, &ClipboardSettingsPage::addApps);
    dialog->open();
}

// Derives the state of the access and kept rows from the switch and the entry count. With the
// history off but 3 entries left, the kept row stays visible so they can still be emptied; off
// with 0 entries hides it. On with 0 entries shows "Noch nichts" and a disabled button.
void ClipboardSettingsPage::showHistory() {
    const bool on = m_context.clipboard.enabled();
    const qsizetype count = m_context.clipboard.entries().size();
    m_access->setVisible(on);
    m_kept->setVisible(on || count > 0);
    m_kept->setSubLine(count > 0 ? L("%lld Einträge", qint64(count)) : L("Noch nichts"));
    m_empty->setEnabled(count > 0);
}

void ClipboardSettingsPage::askToEmpty() {
    // Clearing happens only in the callback handed to the question, because it also removes pinned
    // entries. Nothing is redrawn here: the rows follow when the history emits entriesChanged.
    ConfirmQuestion::ask(L("Liste leeren?"), L("Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete."),
                         L("Leeren"), [this] { m_context.clipboard.clear(); }, this);
}

}  // namespace kelto
