/*
 * Opens the settings window, and in one test the onboarding window, over a test fixture and reads
 * them back through Qt's accessibility interfaces as a screen reader would. Each test builds its
 * window on the stack from the fixture's contexts, brings up a page, then compares role, name,
 * value or state with what the widgets themselves report. The sidebar test also goes the other way
 * and drives the window through an accessibility action. The focus test needs a shown and active
 * window, since keyboard focus and the ring depend on it.
 */
#include "app/AppServices.h"
#include "app/ViewContexts.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/SettingsPane.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/window/SettingsWindow.h"
#include "ui/settings/SidebarLabel.h"
#include "ui/settings/appearance/DesignTile.h"
#include "ui/settings/appearance/TintSwatch.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

}  // namespace

// The settings window as a screen reader and a keyboard find it: what each
// control is called, which role it has, and where Tab stops.
class SettingsAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

private Q_SLOTS:
    // Qt Test runs this before each test function, so a setting changed in one test does not reach
    // the next. The windows are locals of the tests and are gone before cleanup() drops the
    // fixture whose contexts they use.
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // A combo box says what it is for; what it holds is its value.
    void comboBoxesAreNamedByTheirLabels() {
        SettingsWindow window(m_fixture->window(), m_fixture->contexts());
        int combos = 0;
        for (const SettingsPage page : allCases<SettingsPage>()) {
            window.showPage(page);
            for (QComboBox* combo : window.pane()->findChildren<QComboBox*>()) {
                // An empty combo box has no current text to compare as its value; it is skipped
                // and does not count toward the minimum below.
                if (combo->count() == 0)
                    continue;
                ++combos;
                QAccessibleInterface* element = accessible(combo);
                const QString where = toRaw(page) + ": " + combo->currentText();
                QCOMPARE(element->role(), QAccessible::ComboBox);
                QVERIFY2(!combo->accessibleName().isEmpty(), qPrintable(where));
                // The accessible name must be the one given to the widget, not the current entry;
                // the message shows what a screen reader would have said instead.
                QVERIFY2(element->text(QAccessible::Name) == combo->accessibleName(),
                         qPrintable(where + " is called " + element->text(QAccessible::Name)));
                QCOMPARE(element->text(QAccessible::Value), combo->currentText());
            }
        }
        // Guards against a loop that checked nothing: if findChildren() came back empty on the
        // pages, the comparisons above would pass without having run.
        QVERIFY(combos >= 15);
    }

    void theWindowsAreWindows() {
        SettingsWindow settings(m_fixture->window(), m_fixture->contexts());
        OnboardingWindow setup(ViewContexts::onboarding(m_fixture->app()));
        // The casts give the braced list one element type; two different window pointers would
        // leave the loop nothing to deduce.
        for (QWidget* window : {static_cast<QWidget*>(&settings), static_cast<QWidget*>(&setup)}) {
            QCOMPARE(accessible(window)->role(), QAccessible::Window);
            QCOMPARE(accessible(window)->text(QAccessible::Name), window->windowTitle());
        }
    }

    // The group titles are headings between the pages, not items one could
    // choose; a page's item is selected while shown and chooses it.
    void theSidebarsTitlesAreHeadings() {
        SettingsWindow window(m_fixture->window(), m_fixture->contexts());
        window.showPage(SettingsPage::Agents);
        QAccessibleInterface* list = accessible(window.sidebar());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), window.sidebar()->count());
        QStringList headings;
        QList<QAccessibleInterface*> items;
        for (int index = 0; index < list->childCount(); ++index) {
            QAccessibleInterface* row = list->child(index);
            // child() and indexOfChild() must be inverses, or a screen reader loses its place
            // among the rows.
            QCOMPARE(list->indexOfChild(row), index);
            if (row->role() == QAccessible::Heading)
                headings << row->text(QAccessible::Name);
            else if (row->role() == QAccessible::ListItem)
                items << row;
        }
        QCOMPARE(headings.size(), settingsPageGroups().size());
        QCOMPARE(headings.first(), settingsPageGroups().first().title);
        QCOMPARE(items.size(), allCases<SettingsPage>().size());
        // rowOf() counts the heading rows too, so its result serves directly as a child index; the
        // child count was compared with the sidebar's row count above.
        QAccessibleInterface* agents = list->child(window.sidebar()->rowOf(SettingsPage::Agents));
        QCOMPARE(agents->text(QAccessible::Name), label(SettingsPage::Agents));
        QVERIFY(agents->state().selected);
        QAccessibleInterface* shelf = list->child(window.sidebar()->rowOf(SettingsPage::Shelf));
        QVERIFY(!shelf->state().selected);
        // Presses the row through its accessibility action, with no mouse or key event, so this
        // path has to change the page by itself.
        shelf->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.page(), SettingsPage::Shelf);
        // Asks the same interface object again: the state must be read live, not kept from before
        // the press.
        QVERIFY(shelf->state().selected);
    }

    // Tab stops only where the keyboard's place shows: not on the page's
    // scroll area, and on the sidebar with a ring around the page it is on.
    void tabStopsShowWhereTheKeyboardIs() {
        SettingsWindow window(m_fixture->window(), m_fixture->contexts());
        window.showPage(SettingsPage::General);
        window.show();
        // Qt gives a widget the keyboard focus only in an active window, so the focus checks below
        // wait for that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
            // TabFocus is a single bit of the policy: ClickFocus (2) passes the mask, while
            // StrongFocus (11) contains the bit (1) and fails.
            if (area != window.sidebar() && area->isVisible())
                QVERIFY2(!(area->focusPolicy() & Qt::TabFocus), area->metaObject()->className());
        }
        SidebarLabel* row = window.sidebar()->label(SettingsPage::General);
        // The window may hand the sidebar the keyboard when it opens.
        window.sidebar()->clearFocus();
        // Retries while events are processed, so a ring that goes a little later than the focus
        // does not fail the test. The image taken next must be one without a ring.
        QTRY_VERIFY(!row->hasFocusRing());
        const QImage unfocused = row->grab().toImage();
        window.sidebar()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(window.sidebar()->hasFocus());
        QVERIFY(row->hasFocusRing());
        // hasFocusRing() only reports a state; comparing the pixels shows that the ring is also
        // drawn.
        QVERIFY(row->grab().toImage() != unfocused);
    }

    // Of the designs and of the tints one is chosen: radio buttons, checked
    // where chosen.
    void exclusiveChoicesAreRadioButtons() {
        SettingsWindow window(m_fixture->window(), m_fixture->contexts());
        window.showPage(SettingsPage::Appearance);
        const QList<DesignTile*> tiles = window.pane()->findChildren<DesignTile*>();
        const QList<TintSwatch*> swatches = window.pane()->findChildren<TintSwatch*>();
        QVERIFY(!tiles.isEmpty() && !swatches.isEmpty());
        // Copied through iterators because a list of tiles does not convert to a list of buttons,
        // though each pointer does.
        QList<QAbstractButton*> choices(tiles.cbegin(), tiles.cend());
        choices.append(QList<QAbstractButton*>(swatches.cbegin(), swatches.cend()));
        int checked = 0;
        for (QAbstractButton* choice : choices) {
            QAccessibleInterface* element = accessible(choice);
            QCOMPARE(element->role(), QAccessible::RadioButton);
            QVERIFY(element->state().checkable);
            QCOMPARE(bool(element->state().checked), choice->isChecked());
            checked += choice->isChecked() ? 1 : 0;
        }
        // One tile and one swatch: the two groups are exclusive separately, so their checked
        // buttons add up to two.
        QCOMPARE(checked, 2);
    }
};

KELTO_TEST(SettingsAccessibilityTest)
#include "SettingsAccessibilityTest.moc"
