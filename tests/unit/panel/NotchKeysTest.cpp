/*
 * Feeds synthetic key presses and modifier changes to the panel's key handler and checks both its
 * answer and its side effects. The boolean from keyPressed is the contract under test: true means
 * the key was used, false leaves it for something else, such as a text field. Each test builds its
 * own fixture, puts the card into a state (pinned, hovered, typing, or showing sessions or the
 * shelf), then sends keys, because the same key is accepted or refused depending on that state.
 */
#include "support/PanelFixture.h"
#include "core/settings/RawDefaults.h"
#include "support/TestRegistry.h"

#include "model/panel/NotchChrome.h"
#include "model/panel/NotchKeys.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;
using kelto::test::PanelFixture;

namespace {
// The third member is value-initialised, so these tests drive the handler by key code and
// modifiers alone.
NotchKeyPress key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {code, modifiers, {}}; }
}  // namespace

class NotchKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Both an edit and a pin are active, so one Escape must undo only one layer. The first press
    // clears the edited page and leaves the card pinned; the second unpins it.
    void escapeEndsTheEditFirstThenClosesTheCard() {
        PanelFixture f;
        f.controller().setPinned(true, true);
        f.editing().begin(NotchPage(QStringLiteral("start"), {NotchWidget::Timer}), false);
        QVERIFY(f.controller().keys().keyPressed(key(Qt::Key_Escape)));
        QVERIFY(!f.editing().pageId());
        QVERIFY(f.card().pinned());
        QVERIFY(f.controller().keys().keyPressed(key(Qt::Key_Escape)));
        QVERIFY(!f.card().pinned());
    }

    // The card is pinned, so Escape would otherwise close it; typing has to win, with the key
    // refused and the pin kept.
    void escapeWhileTypingReachesTheField() {
        PanelFixture f;
        f.controller().setPinned(true, true);
        f.card().setTyping(true);
        QVERIFY(!f.controller().keys().keyPressed(key(Qt::Key_Escape)));
        QVERIFY(f.card().pinned());
    }

    void ctrlWithANumberJumpsToAnExistingPage_data() {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<bool>("digitsOn");
        QTest::addColumn<bool>("used");
        QTest::newRow("third of three") << int(Qt::Key_3) << true << true;
        QTest::newRow("fourth of three") << int(Qt::Key_4) << true << false;
        QTest::newRow("zero") << int(Qt::Key_0) << true << false;
        QTest::newRow("setting off") << int(Qt::Key_3) << false << false;
    }

    void ctrlWithANumberJumpsToAnExistingPage() {
        QFETCH(int, keyCode);
        QFETCH(bool, digitsOn);
        QFETCH(bool, used);
        PanelFixture f;
        RawDefaults(f.defaults()).set(QStringLiteral("notchCommandDigits"), digitsOn);
        // Fixes the page count at three, making Ctrl+3 the last valid jump and Ctrl+4 the first
        // one out of range.
        f.controller().keys().pageCount = [] { return 3; };
        f.controller().setPinned(true, true);
        QSignalSpy requests(&f.chrome().section(), &NotchSectionState::requested);
        QCOMPARE(f.controller().keys().keyPressed(key(keyCode, Qt::ControlModifier)), used);
        // A refused digit must also stay silent: returning false while still emitting a request
        // would turn the page anyway.
        QCOMPARE(requests.size(), used ? 1 : 0);
        if (used)
            QCOMPARE(requests.at(0).at(0).value<NotchSectionRequest>(), NotchSectionRequest::jump(3));
    }

    void numberKeysPickASessionOnlyWithoutModifiers() {
        PanelFixture f;
        f.chrome().section().setShowingSessions(true);
        QVERIFY(f.controller().keys().keyPressed(key(Qt::Key_2)));
        QVERIFY(f.controller().keys().keyPressed(key(Qt::Key_2)));
        // The same digit is pressed twice because a repeat must still register; the state ends at
        // {2, 2}.
        QCOMPARE(f.chrome().keyboard().sessionKey(), (NotchKeyboardState::WheelStep{2, 2}));
        QVERIFY(!f.controller().keys().keyPressed(key(Qt::Key_0)));
        QVERIFY(!f.controller().keys().keyPressed(key(Qt::Key_2, Qt::ShiftModifier)));
        f.card().setTyping(true);
        QVERIFY(!f.controller().keys().keyPressed(key(Qt::Key_2)));
    }

    void holdingCtrlIsPublishedOnlyOverTheOpenCard() {
        PanelFixture f;
        NotchKeys& keys = f.controller().keys();
        keys.modifiersChanged(Qt::ControlModifier);
        QVERIFY(!f.chrome().keyboard().commandHeld());
        // Ctrl is released before hovering starts, so the next call is a fresh press rather than a
        // repeat of one already held.
        keys.modifiersChanged(Qt::NoModifier);
        f.card().setHovering(true);
        keys.modifiersChanged(Qt::ControlModifier);
        QVERIFY(f.chrome().keyboard().commandHeld());
        // Taken as a baseline so that only the release is measured: it must add exactly one clear,
        // while hovering stays true.
        const int cleared = f.window().clearedResponders;
        keys.modifiersChanged(Qt::NoModifier);
        QVERIFY(!f.chrome().keyboard().commandHeld());
        QCOMPARE(f.window().clearedResponders, cleared + 1);
        QVERIFY(f.card().hovering());
    }

    void shelfKeysActOnTheSelection() {
        PanelFixture f;
        NotchKeys& keys = f.controller().keys();
        QStringList calls;
        // Captured by reference, so flipping it later changes what the handler sees without
        // installing a new callback.
        bool selection = false;
        keys.selectAllOnShelf = [&] { calls.append("all"); };
        keys.shelfHasSelection = [&] { return selection; };
        keys.quickLookShelfSelection = [&] { calls.append("look"); };
        keys.removeShelfSelection = [&] { calls.append("remove"); };
        f.chrome().section().setShowingShelf(true);
        f.controller().setPinned(true, true);
        QVERIFY(keys.keyPressed(key(Qt::Key_A, Qt::ControlModifier)));
        // With nothing selected, Space and Backspace are refused and log nothing, which the final
        // comparison of calls confirms.
        QVERIFY(!keys.keyPressed(key(Qt::Key_Space)));
        QVERIFY(!keys.keyPressed(key(Qt::Key_Backspace)));
        selection = true;
        QVERIFY(keys.keyPressed(key(Qt::Key_Space)));
        QVERIFY(keys.keyPressed(key(Qt::Key_Delete, Qt::ControlModifier)));
        QVERIFY(!keys.keyPressed(key(Qt::Key_B, Qt::ControlModifier)));
        QCOMPARE(calls, (QStringList{"all", "look", "remove"}));
    }

    // A card opened by hover alone must not let Backspace remove shelf items. The same key is
    // refused after the open delay and accepted once a local press has been reported, so removed
    // ends at 1.
    void deleteNeedsACardTheUserTurnedTo() {
        PanelFixture f;
        NotchKeys& keys = f.controller().keys();
        int removed = 0;
        keys.shelfHasSelection = [] { return true; };
        keys.removeShelfSelection = [&] { ++removed; };
        f.chrome().section().setShowingShelf(true);
        f.moveTo(f.triggerCentre());
        f.passOpenDelay();
        QVERIFY(f.card().hovering());
        QVERIFY(!keys.keyPressed(key(Qt::Key_Backspace)));
        f.controller().hover().localPress(true, true);
        QVERIFY(keys.keyPressed(key(Qt::Key_Backspace)));
        QCOMPARE(removed, 1);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated .moc has to be included after its
// definition.
KELTO_TEST(NotchKeysTest)
#include "NotchKeysTest.moc"
