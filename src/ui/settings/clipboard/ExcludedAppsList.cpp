#include "ui/settings/clipboard/ExcludedAppsList.h"

#include "core/Localization.h"
#include "platform/AppDirectory.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

constexpr int excludedIconSide = 16;

// How a listed application that is not installed is named: by its
// desktop-file id, or, for an identifier from another system (an older
// stored list), by the desktop-file ids it stands for here.
QString uninstalledName(const AppDirectory* apps, const QString& appId) {
    const QStringList ids = apps ? apps->desktopIds(appId) : QStringList();
    if (ids.isEmpty() || ids.contains(appId + QLatin1String(".desktop")))
        return appId;
    QStringList names;
    for (const QString& id : ids)
        names.append(AppDirectory::bareId(id));
    return names.join(QLatin1String(", "));
}

}  // namespace

ExcludedAppsList::ExcludedAppsList(const AppDirectory* apps, QWidget* parent) : QWidget(parent), m_directory(apps) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
}

void ExcludedAppsList::setApps(const QStringList& ids) {
    m_ids = ids;
    showApps();
}

void ExcludedAppsList::addApps(const QStringList& desktopFiles) {
    QStringList ids = m_ids;
    for (const QString& file : desktopFiles) {
        const QFileInfo info(file);
        if (info.suffix() != QLatin1String("desktop"))
            continue;
        const QString appId = AppDirectory::bareId(info.fileName());
        if (!appId.isEmpty() && !ids.contains(appId))
            ids.append(appId);
    }
    choose(ids);
}

void ExcludedAppsList::removeApp(const QString& appId) {
    QStringList ids = m_ids;
    ids.removeAll(appId);
    choose(ids);
}

// Announced whole, so a list the user emptied stays empty.
void ExcludedAppsList::choose(const QStringList& ids) {
    setApps(ids);
    Q_EMIT appsChanged(m_ids);
}

void ExcludedAppsList::showApps() {
    QLayout* rows = layout();
    while (QLayoutItem* item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& appId : std::as_const(m_ids))
        rows->addWidget(makeRow(appId));
}

// An installed application shows its icon and name; any other is shown by
// its identifier, greyed, and can be removed all the same.
QWidget* ExcludedAppsList::makeRow(const QString& appId) {
    auto* row = new QWidget;
    row->setObjectName(appId);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_directory && m_directory->isInstalled(appId)) {
        auto* icon = new QLabel(row);
        icon->setPixmap(m_directory->icon(appId).pixmap(excludedIconSide, excludedIconSide));
        icon->setAccessibleName(QString());
        layout->addWidget(icon);
        auto* name = new QLabel(m_directory->displayName(appId), row);
        name->setTextFormat(Qt::PlainText);
        layout->addWidget(name);
    } else {
        auto* id = new QLabel(uninstalledName(m_directory, appId), row);
        id->setTextFormat(Qt::PlainText);
        // An earlier list's entry may stand for several ids.
        id->setWordWrap(true);
        id->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(id);
    }
    layout->addStretch(1);
    auto* remove = new QPushButton(L("Entfernen"), row);
    remove->setFlat(true);
    remove->setAccessibleDescription(appId);
    connect(remove, &QPushButton::clicked, this, [this, appId] { removeApp(appId); });
    layout->addWidget(remove);
    return row;
}

}  // namespace kelto
