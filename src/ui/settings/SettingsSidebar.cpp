#include "ui/settings/SettingsSidebar.h"

#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/SidebarAccessible.h"
#include "ui/settings/SidebarLabel.h"

#include <QEvent>
#include <QLabel>

namespace kelto {

namespace {

constexpr int sidebarPageRole = Qt::UserRole;
// Space above a group title, so the groups stand apart.
constexpr int sidebarGroupGap = Spacing::xLarge;

}  // namespace

SettingsSidebar::SettingsSidebar(QWidget* parent) : QListWidget(parent) {
    SidebarAccessible::install();
    setAccessibleName(L("Einstellungen"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(false);
    for (const SettingsPageGroup& group : settingsPageGroups()) {
        addGroupTitle(group.title);
        for (const SettingsPage page : group.pages)
            addPage(page);
    }
    connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        markSelection();
        if (const std::optional<SettingsPage> page = pageOf(item))
            Q_EMIT pageChosen(*page);
    });
}

void SettingsSidebar::addGroupTitle(const QString& title) {
    auto* label = new QLabel(title);
    label->setTextFormat(Qt::PlainText);
    label->setFont(TextRole::footnote.withWeight(QFont::DemiBold).font(*label));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setContentsMargins(Spacing::large, count() == 0 ? Spacing::small : sidebarGroupGap, Spacing::large, Spacing::tiny);
    auto* item = new QListWidgetItem(this);
    item->setFlags(Qt::NoItemFlags);
    item->setData(Qt::AccessibleTextRole, title);
    item->setSizeHint(label->sizeHint());
    setItemWidget(item, label);
}

void SettingsSidebar::addPage(SettingsPage page) {
    auto* pageLabel = new SidebarLabel(page);
    auto* item = new QListWidgetItem(this);
    item->setData(sidebarPageRole, toRaw(page));
    item->setData(Qt::AccessibleTextRole, kelto::label(page));
    item->setSizeHint(pageLabel->sizeHint());
    setItemWidget(item, pageLabel);
}

// A list's rows are as wide as their contents asked for when they were
// made; the sidebar's rows span the width left beside a scroll bar, so a
// title and the attention sign beside it always have room.
bool SettingsSidebar::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        for (int row = 0; row < count(); ++row)
            item(row)->setSizeHint(QSize(viewport()->width(), item(row)->sizeHint().height()));
    }
    return QListWidget::viewportEvent(event);
}

std::optional<SettingsPage> SettingsSidebar::pageOf(const QListWidgetItem* item) const {
    if (!item)
        return std::nullopt;
    return fromRaw<SettingsPage>(item->data(sidebarPageRole).toString());
}

int SettingsSidebar::rowOf(SettingsPage page) const {
    for (int row = 0; row < count(); ++row) {
        if (pageOf(item(row)) == page)
            return row;
    }
    return -1;
}

SidebarLabel* SettingsSidebar::label(SettingsPage page) const {
    return qobject_cast<SidebarLabel*>(itemWidget(item(rowOf(page))));
}

void SettingsSidebar::select(SettingsPage page) {
    const QSignalBlocker quiet(this);
    setCurrentRow(rowOf(page));
    markSelection();
}

// The rows draw over the list's own marks: they show the selection, and
// where the keyboard is while the list has it.
void SettingsSidebar::markSelection() {
    for (int row = 0; row < count(); ++row) {
        if (auto* label = qobject_cast<SidebarLabel*>(itemWidget(item(row)))) {
            label->setSelected(item(row)->isSelected());
            label->setFocusRing(hasFocus() && row == currentRow());
        }
    }
}

void SettingsSidebar::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    markSelection();
}

void SettingsSidebar::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    markSelection();
}

}  // namespace kelto
