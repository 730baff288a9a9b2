/*
 * Controls the clipboard history: whether it records, how much and how long it keeps, how its
 * cards look, and which applications it ignores. The state lives in two places. Recording and
 * entries belong to the clipboard model, whose signals lead to showHistory(); the remaining
 * choices are stored settings, written by the binder or, for the excluded applications, by this
 * page. A changed limit or retention is also applied to the existing entries at once. Every change
 * to the excluded list goes through storeExcludedApps(), which writes it and redraws its rows.
 */
#include "ui/settings/clipboard/ClipboardPage.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/ClipboardCardSize.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/AppDirectory.h"
#include "platform/PlatformServices.h"
#include "ui/settings/ConfirmQuestion.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/StatusRow.h"
#include "ui/settings/general/FormSection.h"
#include "ui/settings/general/LabelledRow.h"
#include "ui/settings/general/SubLineSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int clipboardLimitChoices[] = {20, 60, 100, 200};
constexpr int clipboardExcludedIconSide = 16;
// Only where the file dialog starts; the user can go on to desktop files in other folders.
const char* const desktopApplicationsFolder = "/usr/share/applications";

QString cardSizeSubLine(const Defaults& defaults) {
    // The added text begins with the full stop that ends the size's description, so that
    // description must come without one.
    return ClipboardCardSizes::detail(ClipboardCardSizes::stored(defaults)) + L(". Auch in der Notch, neben der Suche.");
}

// How a listed application that is not installed is named: by its
// desktop-file id, or, for an identifier from another system (an older
// stored list), by the desktop-file ids it stands for here.
QString uninstalledName(const AppDirectory* apps, const QString& appId) {
    // Without an application directory there are no ids, and the stored identifier itself is
    // shown.
    const QStringList ids = apps ? apps->desktopIds(appId) : QStringList();
    // If the identifier is itself a desktop id here, it is its own name: "org.sample.Vault" with
    // "org.sample.Vault.desktop" among the ids stays as it is. A foreign identifier that stands
    // for "vault.desktop" and "vault-beta.desktop" becomes "vault, vault-beta".
    if (ids.isEmpty() || ids.contains(appId + QLatin1String(".desktop")))
        return appId;
    QStringList names;
    for (const QString& id : ids)
        names.append(AppDirectory::bareId(id));
    return names.join(QLatin1String(", "));
}

}  // namespace

ClipboardPage::ClipboardPage(const SettingsServices& services, NotchClipboard& clipboard, SettingsBinder& binder,
                             QWidget* parent)
    : QWidget(parent), m_services(services), m_clipboard(clipboard) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHistorySection());
    layout->addWidget(makeListSection(binder));
    layout->addWidget(makeExcludedSection());
    layout->addStretch(1);
    connect(&m_clipboard, &NotchClipboard::entriesChanged, this, &ClipboardPage::showHistory);
    connect(&m_clipboard, &NotchClipboard::enabledChanged, this, &ClipboardPage::showHistory);
    // Sets the first state by hand, after the sections exist, since the signals report only later
    // changes.
    showHistory();
}

QWidget* ClipboardPage::makeHistorySection() {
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
    // This switch goes through the clipboard model and not the binder, so the model can act on the
    // change. clicked() is used because it comes only from the user; setChecked() in showHistory()
    // does not emit it and cannot loop back.
    connect(m_enabled->box(), &QCheckBox::clicked, this, [this](bool on) { m_clipboard.setEnabled(on); });
    // The desktop asks no one before a program reads the clipboard: there
    // is nothing to grant, and no settings page to send the user to.
    m_access = new StatusRow(L("Zugriff auf kopierte Inhalte"), L("Frei — der Desktop fragt dafür nicht nach"),
                             StatusLabel::Tone::Ok);
    m_access->setObjectName(QStringLiteral("access"));
    m_empty = new QPushButton(L("Leeren"));
    m_empty->setObjectName(QStringLiteral("empty"));
    connect(m_empty, &QPushButton::clicked, this, &ClipboardPage::askToEmpty);
    m_kept = new LabelledRow(L("Gemerkt"), QString(), m_empty);
    m_kept->setObjectName(QStringLiteral("kept"));
    section->addRow(m_enabled);
    section->addRow(m_access);
    section->addRow(m_kept);
    return section;
}

QWidget* ClipboardPage::makeListSection(SettingsBinder& binder) {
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

QWidget* ClipboardPage::makeLimitRow(SettingsBinder& binder) {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("limit"));
    for (const int choice : clipboardLimitChoices)
        box->addItem(L("%lld Einträge", qint64(choice)), qint64(choice));
    // Bound before the connection below: applyLimit() is given no number, so the new limit has to
    // be stored by the time it runs, and receivers of the same signal are called in the order they
    // were connected.
    binder.bind(box, ClipboardSettings::limit);
    // activated() comes only from a choice by the user, so filling the box or showing the stored
    // value does not trim the history.
    connect(box, &QComboBox::activated, this, [this] { m_clipboard.applyLimit(); });
    return new LabelledRow(L("Höchstens"), QString(), box);
}

QWidget* ClipboardPage::makeRetentionRow(SettingsBinder& binder) {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("retention"));
    // The data is the number of days, and 0 stands for no limit by age, which leaves only the
    // maximum count to bound the list.
    box->addItem(L("Bis die Liste voll ist"), qint64(0));
    box->addItem(L("1 Tag"), qint64(1));
    box->addItem(L("7 Tage"), qint64(7));
    box->addItem(L("30 Tage"), qint64(30));
    binder.bind(box, ClipboardSettings::retentionDays);
    connect(box, &QComboBox::activated, this, [this] {
        // A shorter retention takes effect at once: after a change from 30 days to 7, entries that
        // are now too old go immediately. The list is saved only if dropExpired() reports that it
        // removed something.
        if (m_clipboard.dropExpired(QDateTime::currentDateTimeUtc()))
            m_clipboard.save();
    });
    return new LabelledRow(L("Aufbewahren"), QString(), box);
}

QWidget* ClipboardPage::makeCardSizeRow(SettingsBinder& binder) {
    auto* picker = new SegmentedChoice;
    picker->setObjectName(QStringLiteral("cardSize"));
    for (const ClipboardCardSize size : ClipboardCardSizes::all())
        picker->addSegment(ClipboardCardSizes::label(size), ClipboardCardSizes::toRaw(size));
    binder.bind(picker, ClipboardSettings::cardSize);
    auto* row = new LabelledRow(L("Karten"), QString(), picker);
    row->setObjectName(QStringLiteral("cards"));
    // The line under the title describes the chosen size, so it has to change with the setting.
    // The lambda holds the row and the defaults and not the page, and reads the stored size afresh
    // each time.
    const auto showSubLine = [row, &defaults = *m_services.defaults] { row->setSubLine(cardSizeSubLine(defaults)); };
    ClipboardSettings::cardSize.watch(*m_services.defaults, row, showSubLine);
    // The watch serves later changes; this call writes the first text.
    showSubLine();
    return row;
}

QWidget* ClipboardPage::makeExcludedSection() {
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
    // The rows have a container of their own, so the list can be emptied and refilled without
    // touching the add button below it. It must exist before showExcludedApps() is called.
    m_excludedRows = new QWidget;
    m_excludedRows->setObjectName(QStringLiteral("excludedApps"));
    auto* rows = new QVBoxLayout(m_excludedRows);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* add = new QPushButton(L("App hinzufügen …"));
    add->setObjectName(QStringLiteral("addApp"));
    connect(add, &QPushButton::clicked, this, &ClipboardPage::chooseApps);
    section->addRow(m_excludedRows);
    section->addRow(add);
    showExcludedApps();
    return section;
}

// An installed application shows its icon and name; any other is shown by
// its identifier, greyed, and can be removed all the same.
QWidget* ClipboardPage::makeExcludedRow(const QString& appId) {
    auto* row = new QWidget;
    row->setObjectName(appId);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The platform services or their directory may be absent. Then each application takes the
    // uninstalled branch and can still be listed and removed.
    const AppDirectory* apps = m_services.platform ? m_services.platform->appDirectory.get() : nullptr;
    if (apps && apps->isInstalled(appId)) {
        auto* icon = new QLabel(row);
        icon->setPixmap(apps->icon(appId).pixmap(clipboardExcludedIconSide, clipboardExcludedIconSide));
        icon->setAccessibleName(QString());
        layout->addWidget(icon);
        auto* name = new QLabel(apps->displayName(appId), row);
        name->setTextFormat(Qt::PlainText);
        layout->addWidget(name);
    } else {
        auto* id = new QLabel(uninstalledName(apps, appId), row);
        id->setTextFormat(Qt::PlainText);
        // An earlier list's entry may stand for several ids.
        id->setWordWrap(true);
        id->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(id);
    }
    layout->addStretch(1);
    auto* remove = new QPushButton(L("Entfernen"), row);
    remove->setFlat(true);
    // The buttons all carry the same text; the description tells a screen reader which application
    // this one removes.
    remove->setAccessibleDescription(appId);
    connect(remove, &QPushButton::clicked, this, [this, appId] { removeApp(appId); });
    layout->addWidget(remove);
    return row;
}

QStringList ClipboardPage::excludedApps() const {
    // The default list applies only as long as nothing was ever stored. The first change stores
    // the defaults together with that change, for example three defaults less one as a list of
    // two, and from then on the defaults are no longer consulted.
    return ClipboardSettings::excludedApps.value(*m_services.defaults).value_or(ClipboardWatch::defaultExcludedApps());
}

void ClipboardPage::addApps(const QStringList& desktopFiles) {
    QStringList apps = excludedApps();
    for (const QString& file : desktopFiles) {
        const QFileInfo info(file);
        // The dialog's filter only narrows what is displayed, so the ending is checked here as
        // well. The comparison is exact: "Vault.DESKTOP" is skipped.
        if (info.suffix() != QLatin1String("desktop"))
            continue;
        // Only the file name counts, not its folder:
        // "/usr/share/applications/org.sample.Vault.desktop" is stored as "org.sample.Vault".
        const QString appId = AppDirectory::bareId(info.fileName());
        // The test runs against the growing list, so two files of the same name from different
        // folders in one selection add a single entry.
        if (!appId.isEmpty() && !apps.contains(appId))
            apps.append(appId);
    }
    // One write and one redraw for the whole selection, after the loop.
    storeExcludedApps(apps);
}

void ClipboardPage::removeApp(const QString& appId) {
    QStringList apps = excludedApps();
    // Removes every occurrence, should a stored list hold an identifier twice; one that is not
    // listed leaves the list as it was.
    apps.removeAll(appId);
    storeExcludedApps(apps);
}

// Written whole, so a list the user emptied stays empty; the history reads
// it afresh at each look at the clipboard.
void ClipboardPage::storeExcludedApps(const QStringList& apps) {
    ClipboardSettings::excludedApps.set(*m_services.defaults, apps);
    showExcludedApps();
}

void ClipboardPage::showExcludedApps() {
    QLayout* rows = m_excludedRows->layout();
    while (QLayoutItem* item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Reads the stored list back instead of taking one as a parameter, so the rows show what is in
    // force, including the defaults when nothing is stored.
    for (const QString& appId : excludedApps())
        rows->addWidget(makeExcludedRow(appId));
}

// Applications are chosen by the files that describe them to the desktop.
void ClipboardPage::chooseApps() {
    auto* dialog = new QFileDialog(this, QString(), QString::fromLatin1(desktopApplicationsFolder),
                                   QStringLiteral("*.desktop"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    // open() returns immediately and nothing waits for the dialog, so it has to delete itself when
    // it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling the dialog does not emit this signal, and the list then stays untouched.
    connect(dialog, &QFileDialog::filesSelected, this, &ClipboardPage::addApps);
    dialog->open();
}

void ClipboardPage::showHistory() {
    const bool on = m_clipboard.enabled();
    const qsizetype count = m_clipboard.entries().size();
    {
        // The box is only being brought in line with the model here, so whoever listens to its
        // toggled() must not take this for a choice by the user.
        const QSignalBlocker quiet(m_enabled->box());
        m_enabled->box()->setChecked(on);
    }
    m_access->setVisible(on);
    // While recording is off, kept entries must still be visible and removable. Off with 5 entries
    // shows the row with an enabled button; on with none shows it with the button disabled; off
    // with none hides it.
    m_kept->setVisible(on || count > 0);
    m_kept->setSubLine(count > 0 ? L("%lld Einträge", qint64(count)) : L("Noch nichts"));
    m_empty->setEnabled(count > 0);
}

void ClipboardPage::askToEmpty() {
    // Nothing is cleared until the question is confirmed. The callback does not update the page;
    // the row follows through the model's entriesChanged().
    ConfirmQuestion::ask(L("Liste leeren?"), L("Alle gemerkten Einträge und Bilder werden gelöscht, auch angeheftete."),
                         L("Leeren"), [this] { m_clipboard.clear(); }, this);
}

}  // namespace kelto
