/*
 * Drives the settings window over the fixture's stores and checks the effect outside the control
 * that was used. One test selects each page in the sidebar, one collects the texts of the widgets
 * and searches them for foreign key symbols, and a table-driven one operates a control on six
 * pages and reads the result back from the defaults. The two helpers find a picker by object name
 * and change it as a user would. Settings a page should open with are written before the window is
 * built.
 */
#include "app/AppServices.h"
#include "core/Defaults.h"
#include "core/settings/ClipboardSettings.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ShelfSettings.h"
#include "model/notchview/BubbleSize.h"
#include "model/notchview/GlassTint.h"
#include "platform/HotKeyCombo.h"
#include "platform/MacKeyCodes.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/settings/ConfirmQuestion.h"
#include "ui/settings/SegmentedChoice.h"
#include "ui/settings/SettingsPane.h"
#include "ui/settings/SettingsSidebar.h"
#include "ui/settings/window/SettingsWindow.h"
#include "ui/settings/appearance/TintSwatch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Finds the segment by its raw value, not its label, so the test does not depend on the wording. A
// failed QVERIFY returns from this helper only; the calling test goes on to its own comparison.
void chooseSegment(QWidget& pane, const char* picker, const QString& value) {
    auto* segments = pane.findChild<SegmentedChoice*>(QString::fromLatin1(picker));
    QVERIFY(segments);
    qobject_cast<QAbstractButton*>(segments->segment(value))->click();
}

void chooseItem(QWidget& pane, const char* name, const QVariant& value) {
    auto* box = pane.findChild<QComboBox*>(QString::fromLatin1(name));
    QVERIFY(box);
    const int index = box->findData(value);
    // findData() gives -1 when no entry carries the value, and setting that index would clear the
    // selection.
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    // Qt emits activated() only when a user picks an entry, not for setCurrentIndex(), so it is
    // sent by hand. The index is set first, so a receiver that reads the box finds the new entry.
    Q_EMIT box->activated(index);
}

}  // namespace

// The pages of the settings window over the program's own stores: every
// page is reached from the sidebar, and a control of each page changes
// what the notch reads.
class SettingsPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theSidebarReachesEveryPage() {
        SettingsWindow window(m_fixture->window(), m_fixture->contexts());
        for (const SettingsPage page : allCases<SettingsPage>()) {
            // Selecting the row is the only step taken; the window has to follow the sidebar by
            // itself, both in the page it reports and in the pane it shows.
            window.sidebar()->setCurrentRow(window.sidebar()->rowOf(page));
            QCOMPARE(window.page(), page);
            QCOMPARE(window.pane()->page(), page);
        }
    }

    // Keys and combinations read as the desktop writes them on every page:
    // no label, button, tooltip or description shows another system's key
    // symbols, the recorded combination included.
    void everyPageWritesKeysAsTheDesktopDoes() {
        // Recorded before the window is built. Control and Option are the modifiers to be written
        // the desktop's way, so with "K" the button must read "Strg+Alt+K".
        m_fixture->contexts().keyboard.setHotKey(
            HotKeyCombo{40, MacKeyCodes::ControlFlag | MacKeyCodes::OptionFlag, "K"});
        // A character class: a single one of the four symbols anywhere in a text is enough to
        // match.
        static const QRegularExpression keySymbols(QStringLiteral("[⌘⌥⇧⌃]"));
        SettingsWindow window(m_fixture->window(), m_fixture->contexts());
        QStringList found;
        for (const SettingsPage page : allCases<SettingsPage>()) {
            window.sidebar()->setCurrentRow(window.sidebar()->rowOf(page));
            if (page == SettingsPage::Keyboard) {
                const QPushButton* record = window.findChild<QPushButton*>(QStringLiteral("record"));
                QVERIFY(record);
                QCOMPARE(record->text(), QStringLiteral("Strg+Alt+K"));
            }
            // Searches the whole window, not just the pane, so the sidebar's texts are covered
            // too.
            for (const QWidget* widget : window.findChildren<QWidget*>()) {
                QStringList texts{widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()};
                if (const auto* label = qobject_cast<const QLabel*>(widget))
                    texts << label->text();
                if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                    texts << button->text();
                for (const QString& text : std::as_const(texts))
                    if (text.contains(keySymbols))
                        found << text;
            }
        }
        // Widgets that stay while the pages change, such as the sidebar's, are searched once per
        // page and would repeat the same text. Matches are gathered instead of failing at the
        // first, so the message names them together.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(" | ")));
    }

    void aControlOfEachPageReachesTheNotch_data() {
        QTest::addColumn<SettingsPage>("page");
        // Picks the case in the test's switch, so a new row needs a new number and a case to go
        // with it; a number without one would check nothing.
        QTest::addColumn<int>("control");
        QTest::newRow("appearance: tint") << SettingsPage::Appearance << 0;
        QTest::newRow("notifications: bubble") << SettingsPage::Notifications << 1;
        QTest::newRow("keyboard: sensitivity") << SettingsPage::Keyboard << 2;
        QTest::newRow("shelf: tiles") << SettingsPage::Shelf << 3;
        QTest::newRow("clipboard: limit") << SettingsPage::Clipboard << 4;
        QTest::newRow("permissions: reset") << SettingsPage::Access << 5;
    }

    void aControlOfEachPageReachesTheNotch() {
        QFETCH(SettingsPage, page);
        QFETCH(int, control);
        Defaults& defaults = m_fixture->defaults();
        // Stored before the window opens, so the pages are built with this design. It also gives
        // the reset case a stored value to clear.
        NotchSettings::design.set(defaults, QStringLiteral("liquidGlass"));
        SettingsWindow window(m_fixture->window(), m_fixture->contexts());
        window.showPage(page);
        QWidget& pane = *window.pane();
        switch (control) {
        case 0:
            pane.findChild<TintSwatch*>(QStringLiteral("violet"))->click();
            // Reads the tint from the defaults instead of asking the swatch, so a swatch that only
            // looked chosen would fail.
            QCOMPARE(currentGlassTint(defaults), GlassTint::Violet);
            break;
        case 1:
            chooseSegment(pane, "bubbleSize", QStringLiteral("large"));
            QCOMPARE(currentBubbleSize(defaults), BubbleSize::Large);
            break;
        case 2:
            chooseSegment(pane, "sensitivity", QStringLiteral("high"));
            QCOMPARE(NotchSettings::swipeSensitivity.value(defaults), QStringLiteral("high"));
            break;
        case 3:
            chooseSegment(pane, "tileSize", QStringLiteral("large"));
            QCOMPARE(ShelfSettings::tileSize.value(defaults), QStringLiteral("large"));
            break;
        case 4:
            // Passed as qint64 because the entry is looked up by its data; the visible text plays
            // no part.
            chooseItem(pane, "limit", qint64(20));
            QCOMPARE(ClipboardSettings::limit.value(defaults), 20);
            break;
        // Resetting takes two clicks: the first brings up a question inside the pane, and only its
        // action button carries out the reset. The braces keep the local variable within this
        // case.
        case 5: {
            pane.findChild<QPushButton*>(QStringLiteral("reset"))->click();
            auto* question = pane.findChild<ConfirmQuestion*>();
            QVERIFY(question);
            question->actionButton()->click();
            QCOMPARE(NotchSettings::design.value(defaults), NotchSettings::design.fallback());
            break;
        }
        }
    }
};

// Registers the class with the test runner. The .moc include must come after the class, because
// Q_OBJECT is used in a source file and the generated code needs the full definition.
KELTO_TEST(SettingsPagesTest)
#include "SettingsPagesTest.moc"
