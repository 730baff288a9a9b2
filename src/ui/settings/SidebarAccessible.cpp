/*
 * Presents a SettingsSidebar to Qt's accessibility layer as a list with one child interface for
 * each row. install registers a factory that makes the list's interface; child then makes a row's
 * interface when it is first asked for, registers it with Qt and keeps its id in m_rows under the
 * row number. The row objects store no text or state, only the sidebar and their number, and read
 * the list anew at each call. The ids live until the list's interface is destroyed.
 */
#include "ui/settings/SidebarAccessible.h"

#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/SidebarLabel.h"

#include <QPointer>

namespace kelto {

namespace {

// One row of the sidebar: a page, or the title of a group of pages.
class SidebarRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SidebarRowAccessible(SettingsSidebar* sidebar, int row) : m_sidebar(sidebar), m_row(row) {}

    int row() const { return m_row; }

    // A title offers no action interface, so there is nothing on it to press. An invalid row does
    // not count as a title and still gets one, which is why doAction checks validity itself.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface && !isTitle() ? static_cast<QAccessibleActionInterface*>(this)
                                                                   : nullptr;
    }

    // A row can outlast what it describes: the pointer turns null when the sidebar is destroyed,
    // and the list may have become shorter. Call item() only after this check.
    bool isValid() const override { return m_sidebar && m_row < m_sidebar->count(); }
    // A row is a list item and not a QObject; it is found through its registered id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_sidebar ? m_sidebar->window()->windowHandle() : nullptr; }

    QAccessible::Role role() const override { return isTitle() ? QAccessible::Heading : QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        // Asked first, because everything below reads the sidebar and the item.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !m_sidebar->isVisible();
        if (isTitle())
            return state;
        state.selectable = true;
        state.selected = item()->isSelected();
        state.focusable = true;
        // The list holds the keyboard focus, and its current row stands for it.
        state.focused = m_sidebar->hasFocus() && m_sidebar->currentRow() == m_row;
        return state;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect inView = m_sidebar->visualItemRect(item());
        // visualItemRect counts from the viewport's corner, while accessibility rectangles are in
        // screen coordinates.
        return {m_sidebar->viewport()->mapToGlobal(inView.topLeft()), inView.size()};
    }

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return item()->data(Qt::AccessibleTextRole).toString();
        // What is left to set up, on the providers row.
        if (kind == QAccessible::Description) {
            // The row's widget is a SidebarLabel only where one was set; without one, or without a
            // badge, the description is empty.
            if (const auto* label = qobject_cast<SidebarLabel*>(m_sidebar->itemWidget(item())))
                return label->badge().value_or(QString());
        }
        return {};
    }

    void setText(QAccessible::Text, const QString&) override {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_sidebar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return isTitle() ? QStringList() : QStringList{pressAction()}; }

    // Pressing makes the row the list's current one, so whoever listens to the list hears of it as
    // of any change of row. Unknown action names are ignored.
    void doAction(const QString& name) override {
        if (isValid() && !isTitle() && name == pressAction())
            m_sidebar->setCurrentRow(m_row);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QListWidgetItem* item() const { return m_sidebar->item(m_row); }
    // A group title cannot be chosen.
    bool isTitle() const { return isValid() && !(item()->flags() & Qt::ItemIsSelectable); }

    QPointer<SettingsSidebar> m_sidebar;
    int m_row;
};

// Returning null for other objects leaves them to the other factories and Qt's own interfaces.
QAccessibleInterface* accessibleSidebar(const QString&, QObject* object) {
    auto* sidebar = qobject_cast<SettingsSidebar*>(object);
    return sidebar ? new SidebarAccessible(sidebar) : nullptr;
}

}  // namespace

SidebarAccessible::SidebarAccessible(SettingsSidebar* sidebar) : QAccessibleWidget(sidebar, QAccessible::List) {}

// Registering handed the row interfaces to Qt, which would keep them after the list is gone.
SidebarAccessible::~SidebarAccessible() {
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
}

void SidebarAccessible::install() {
    // The static is initialised once, so the factory is installed once however often install is
    // called.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleSidebar);
        return true;
    }();
    Q_UNUSED(installed);
}

SettingsSidebar* SidebarAccessible::sidebar() const { return static_cast<SettingsSidebar*>(widget()); }

int SidebarAccessible::childCount() const { return sidebar()->count(); }

// The rows follow the list's own order, in which the list reports focus and
// selection.
QAccessibleInterface* SidebarAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // value gives 0 for a row not made yet, and 0 is no registered id. Returning the known
    // interface keeps one object per row, which indexOfChild relies on when it compares pointers.
    if (const QAccessible::Id id = m_rows.value(index))
        return QAccessible::accessibleInterface(id);
    auto* row = new SidebarRowAccessible(sidebar(), index);
    m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

// Searches only the rows already made; an interface that child did not hand out gives -1.
int SidebarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

// The point comes in screen coordinates and itemAt wants the viewport's. A point beside the rows
// gives null.
QAccessibleInterface* SidebarAccessible::childAt(int x, int y) const {
    const QListWidgetItem* item = sidebar()->itemAt(sidebar()->viewport()->mapFromGlobal(QPoint(x, y)));
    return item ? child(sidebar()->row(item)) : nullptr;
}

// With no current row currentRow is -1, which child turns into null.
QAccessibleInterface* SidebarAccessible::focusChild() const {
    return sidebar()->hasFocus() ? child(sidebar()->currentRow()) : nullptr;
}

}  // namespace kelto
