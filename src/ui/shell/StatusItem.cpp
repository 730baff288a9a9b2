/*
 * Puts a tray icon with a context menu on the desktop and routes each menu entry to a callback
 * handed in at construction. The constructor builds the menu first and then the tray icon that
 * uses it; the icon stays hidden until setShown(true). Later calls change only the update entry's
 * text and the icon's visibility.
 */
#include "ui/shell/StatusItem.h"

#include "core/Localization.h"
#include "ui/shell/KeltoMark.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>

namespace kelto {

StatusItem::StatusItem(Actions actions, bool publicChannel, QObject* parent)
    : QObject(parent),
      m_actions(std::move(actions)),
      m_updateTitle(publicChannel ? L("Jetzt suchen …") : L("Updates")),
      m_menu(std::make_unique<QMenu>()) {
    addAction(L("Einstellungen …"), m_actions.openSettings, QStringLiteral("Ctrl+,"));
    addAction(L("Anbieter-Ordner öffnen"), m_actions.openProviders);
    addAction(m_updateTitle, m_actions.checkForUpdates);
    // Taken right after its own addAction, while it is still the last action; adding the separator
    // or another entry first would make setAvailableVersion rename that one.
    m_update = m_menu->actions().constLast();
    m_menu->addSeparator();
    addAction(L("kelto beenden"), m_actions.quit, QStringLiteral("Ctrl+Q"));

    m_tray = new QSystemTrayIcon(KeltoMark::icon(), this);
    m_tray->setToolTip(L("kelto"));
    m_tray->setContextMenu(m_menu.get());
}

StatusItem::~StatusItem() = default;

void StatusItem::addAction(const QString& title, const std::function<void()>& action, const QString& shortcut) {
    QAction* entry = m_menu->addAction(title);
    if (!shortcut.isEmpty())
        entry->setShortcut(QKeySequence(shortcut));
    // The lambda keeps its own copy of the callback; an empty one makes the entry do nothing.
    connect(entry, &QAction::triggered, this, [action] {
        if (action)
            action();
    });
}

void StatusItem::setAvailableVersion(const std::optional<QString>& version) {
    // Version "2.1" gives "kelto 2.1 ↓".
    m_update->setText(version ? QStringLiteral("kelto ") + *version + QStringLiteral(" ↓") : m_updateTitle);
}

void StatusItem::setShown(bool shown) {
    if (m_tray->isVisible() != shown)
        m_tray->setVisible(shown);
}

bool StatusItem::isShown() const { return m_tray->isVisible(); }

bool StatusItem::hostAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

QIcon StatusItem::icon() const { return m_tray->icon(); }

}  // namespace kelto
