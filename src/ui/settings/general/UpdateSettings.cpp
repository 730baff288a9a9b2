/*
 * Shows the updater's state as a block of rows and passes the user's wish to check on to it. The
 * constructor builds the widgets once, and the channel decides there which of them exist at all.
 * After that the updater's three change signals lead to showState(), which reads the values
 * afresh, so no copy of them is kept here. The automatic check setting takes another path, through
 * the binder.
 */
#include "ui/settings/general/UpdateSettings.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/Updater.h"
#include "ui/kit/SymbolFont.h"
#include "ui/settings/SettingsBinder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int kSymbolSize = 14;

// Shared look of the explaining lines: plain text in the palette's placeholder colour, wrapped so
// that a long translation does not widen the page.
QLabel* secondaryLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Used for both the installed and the waiting version, so the two lines read alike: "1.2" becomes
// "kelto 1.2". The outer QString turns the joined expression into a real string.
QString versionText(const QString& version) {
    return QString(QStringLiteral("kelto ") % version);
}

}  // namespace

UpdateSettings::UpdateSettings(Updater& updater, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_updater(updater) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeChannelRow(binder));
    layout->addWidget(makeVersionRow());

    // The signals go to one slot that refreshes everything, so their order does not matter. The
    // call after them fills in the first state, and needs the labels that makeVersionRow() has
    // just created.
    connect(&m_updater, &Updater::canCheckChanged, this, &UpdateSettings::showState);
    connect(&m_updater, &Updater::availableVersionChanged, this, &UpdateSettings::showState);
    connect(&m_updater, &Updater::lastCheckChanged, this, &UpdateSettings::showState);
    showState();
}

QWidget* UpdateSettings::makeChannelRow(SettingsBinder& binder) {
    auto* row = new QWidget(this);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Outside the public channel the row ends with the note: no switch is created and nothing is
    // bound to the automatic check setting.
    if (m_updater.channel() != UpdateChannel::Public) {
        QLabel* note = secondaryLabel(L("Updates stehen ab der öffentlichen Veröffentlichung zur Verfügung. "
                                        "Diese lokale Vorschau wird direkt auf deinem Rechner aktualisiert."),
                                      row);
        note->setObjectName(QStringLiteral("previewNote"));
        layout->addWidget(note);
        return row;
    }
    auto* automaticChecks = new QCheckBox(L("Automatisch nach Updates suchen"), row);
    automaticChecks->setObjectName(QStringLiteral("automaticChecks"));
    binder.bind(automaticChecks, ShellSettings::automaticUpdateChecks);
    layout->addWidget(automaticChecks);
    layout->addWidget(secondaryLabel(L("Einmal am Tag. Installiert wird erst, wenn du zustimmst."), row));
    return row;
}

// Fills m_installed, m_lastCheck and, in the public channel, m_checkNow; makeAvailableLine() adds
// the widgets for a waiting version. The last check label starts empty, as showState() sets its
// text.
QWidget* UpdateSettings::makeVersionRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* lines = new QVBoxLayout;
    // Set once here and not in showState(): the installed version is taken as fixed while the page
    // exists.
    m_installed = new QLabel(versionText(m_updater.installedVersion()), row);
    m_installed->setObjectName(QStringLiteral("installedVersion"));
    m_installed->setTextFormat(Qt::PlainText);
    m_lastCheck = secondaryLabel(QString(), row);
    m_lastCheck->setObjectName(QStringLiteral("lastCheck"));
    lines->addWidget(m_installed);
    lines->addWidget(makeAvailableLine());
    lines->addWidget(m_lastCheck);
    // `lines` has no owner until this call. Adding it to the row's layout also makes its widgets
    // children of `row`, including the available line, which was created under the section itself.
    // The stretch of 1 gives the text the spare width and leaves the button at its natural size.
    layout->addLayout(lines, 1);

    // In other channels m_checkNow stays null, which showState() has to test for.
    if (m_updater.channel() == UpdateChannel::Public) {
        m_checkNow = new QPushButton(L("Jetzt suchen …"), row);
        m_checkNow->setObjectName(QStringLiteral("checkNow"));
        // The click goes straight to the updater. Nothing is changed here; what the check brings
        // about comes back through the signals connected in the constructor.
        connect(m_checkNow, &QPushButton::clicked, &m_updater, &Updater::check);
        layout->addWidget(m_checkNow, 0, Qt::AlignTop);
    }
    return row;
}

// The text and its symbol share one container, so showState() can show or hide both with a single
// call.
QWidget* UpdateSettings::makeAvailableLine() {
    m_available = new QWidget(this);
    auto* layout = new QHBoxLayout(m_available);
    layout->setContentsMargins(0, 0, 0, 0);
    m_availableText = new QLabel(m_available);
    m_availableText->setObjectName(QStringLiteral("availableVersion"));
    m_availableText->setTextFormat(Qt::PlainText);
    m_availableText->setForegroundRole(QPalette::Highlight);
    auto* symbol = new QLabel(m_available);
    const QColor accent = palette().color(QPalette::Highlight);
    // The device pixel ratio is passed along so the symbol can be drawn for the screen's density.
    symbol->setPixmap(QPixmap::fromImage(
        SymbolFont::image(SymbolName("arrow.down.circle.fill"), kSymbolSize, accent, devicePixelRatioF())));
    layout->addWidget(m_availableText);
    layout->addWidget(symbol);
    layout->addStretch();
    return m_available;
}

// Safe to repeat at any time after construction, since it sets every changing widget from the
// updater's present values and depends on no earlier call.
void UpdateSettings::showState() {
    if (m_checkNow)
        m_checkNow->setEnabled(m_updater.canCheck());

    const std::optional<QString> available = m_updater.availableVersion();
    m_availableText->setText(available ? versionText(*available) : QString());
    // Hidden and not just emptied, because a hidden widget takes no room in the layout and leaves
    // no gap between the lines.
    m_available->setVisible(available.has_value());

    const std::optional<QDateTime> lastCheck = m_updater.lastCheck();
    // The time is turned into local time and written in the short form of the program's own
    // locale, so it matches the language of the sentence around it. Without a last check, both the
    // text and the line go away.
    const QString when = lastCheck ? Localization::locale().toString(lastCheck->toLocalTime(), QLocale::ShortFormat) : QString();
    m_lastCheck->setText(lastCheck ? L("Zuletzt gesucht: %@", when) : QString());
    m_lastCheck->setVisible(lastCheck.has_value());
}

}  // namespace kelto
