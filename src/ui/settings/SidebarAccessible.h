#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace kelto {

class SettingsSidebar;

// The settings sidebar as a screen reader is told it: a list whose pages are
// its items and whose group titles are headings between them, not items one
// could choose. A page's item names the page, says whether it is the one
// shown and chooses it when pressed.
class SidebarAccessible : public QAccessibleWidget {
public:
    explicit SidebarAccessible(SettingsSidebar* sidebar);
    ~SidebarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Makes every settings sidebar told so.
    static void install();

private:
    SettingsSidebar* sidebar() const;

    mutable QHash<int, QAccessible::Id> m_rows;
};

}  // namespace kelto
