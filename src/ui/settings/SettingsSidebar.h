#pragma once

#include "model/settings/SettingsPage.h"

#include <QListWidget>

#include <optional>

namespace kelto {

class SidebarLabel;

// The list of the settings pages beside the page shown: the pages under the
// titles of their groups, one row each. The group titles cannot be chosen;
// the arrow keys step over them.
class SettingsSidebar : public QListWidget {
    Q_OBJECT

public:
    explicit SettingsSidebar(QWidget* parent = nullptr);

    // Marks `page` as the chosen row without reporting it.
    void select(SettingsPage page);
    SidebarLabel* label(SettingsPage page) const;
    // The row of `page` in the list, between group titles.
    int rowOf(SettingsPage page) const;

Q_SIGNALS:
    // The user chose a row.
    void pageChosen(SettingsPage page);

protected:
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void addGroupTitle(const QString& title);
    void addPage(SettingsPage page);
    std::optional<SettingsPage> pageOf(const QListWidgetItem* item) const;
    void markSelection();
};

}  // namespace kelto
