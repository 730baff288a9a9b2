/*
 * Simulates file drags towards the notch and checks when the card opens, who takes the files and
 * when the drag counts as over. There are two ways in: the global pointer together with the
 * pasteboard, driven by dragFrom and release, and the panel window's own events, driven by
 * tracking and dropped. Both end in the chrome's drag state and in the accept and postAlert hooks,
 * which DragFixture replaces with recorders. Results that need the event loop or the watch are
 * awaited with QTRY_VERIFY; the others must hold at once.
 */
#include "support/PanelFixture.h"
#include "support/TestRegistry.h"

#include "model/alerts/NotchAlert.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchFileDrags.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;
using kelto::test::PanelFixture;

namespace {
const QList<QUrl> kFiles{QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))};

// A panel with a shelf page (or none) whose shelf records what it takes.
struct DragFixture {
    // Replaces the hooks before a drag begins. The recording hooks capture this, so a fixture has
    // to stay where it was built.
    explicit DragFixture(bool withShelf, bool shelfTakes = true) {
        NotchFileDrags& drags = f.controller().fileDrags();
        drags.hasShelf = [withShelf] { return withShelf; };
        drags.shelfPageExtra = [withShelf]() -> std::optional<qreal> {
            return withShelf ? std::optional<qreal>(118) : std::nullopt;
        };
        // Records the files even when it then refuses them, so a test of a refusal has to look at
        // the return value of dropped, not at accepted.
        drags.accept = [this, shelfTakes](const QList<QUrl>& files, std::optional<QString>) {
            accepted.append(files);
            return shelfTakes;
        };
        drags.postAlert = [this](const NotchAlert& alert) { alerts.append(alert.title); };
        // A short interval, so that the watch runs while a QTRY_VERIFY is waiting.
        drags.setWatchInterval(10);
    }
    NotchFileDrags& drags() { return f.controller().fileDrags(); }
    // A file drag from another program, followed by the global pointer.
    void dragFrom(QPointF start, QPointF to) {
        // The order follows a real drag: the button goes down first, then files appear on the
        // pasteboard, and only then does the pointer travel to its goal.
        f.moveTo(start);
        f.press(start);
        f.pasteboard().beginDrag(kFiles);
        f.moveTo(to);
    }

    PanelFixture f;
    QList<QUrl> accepted;
    QStringList alerts;
};
}  // namespace

class NotchFileDragsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFileDragNearTheNotchOpensTheCardAndStaysUntilWellOutside() {
        DragFixture d(true);
        const QRectF approach = d.drags().approachZone();
        // Aims 2 pt inside the edge of the zone, so that the edge region counts too and not just
        // its centre.
        d.dragFrom(d.f.farAway(), {approach.center().x(), approach.y() + 2});
        QTRY_VERIFY(d.f.chrome().drag().fileDrag());
        QVERIFY(d.f.chrome().drag().dropping());
        QVERIFY(d.f.chrome().cardOpen());
        // Inside the shelf frame but beyond the approach zone: still open.
        const QRectF shelf = d.drags().shelfDropFrame();
        d.f.moveTo({shelf.x() + 4, shelf.y() + 4});
        QVERIFY(d.f.chrome().drag().dropping());
        // Opening and closing use different areas: a drag must enter the approach zone to open the
        // card, but has to leave the larger shelf frame to close it. 20 pt beyond the corner is
        // outside.
        d.f.moveTo({shelf.x() - 20, shelf.y() - 20});
        QVERIFY(!d.f.chrome().drag().dropping());
    }

    void aPlainPressAndDragIsNoFileDrag() {
        DragFixture d(true);
        // The spy must be in place before the press to catch a drag that begins and ends in
        // between.
        QSignalSpy began(&d.f.chrome().drag(), &NotchDragState::fileDragChanged);
        const QPointF near = d.drags().approachZone().center();
        d.f.moveTo(d.f.farAway());
        d.f.press(d.f.farAway());
        d.f.moveTo(near);
        // A drag source answers a turn of the event loop later at the earliest:
        // by then the pasteboard has been asked, or nothing is coming.
        QCoreApplication::sendPostedEvents();
        QVERIFY(began.isEmpty());
        QVERIFY(!d.f.chrome().drag().fileDrag());
        // Without a new pasteboard drag the files must not even be fetched.
        QCOMPARE(d.f.pasteboard().fetchCount(), 0);
    }

    void aDropOnTheCardLandsOnTheShelfAndKeepsItOpen() {
        DragFixture d(true);
        d.drags().tracking(kFiles, d.f.controller().placement().cardFrame().center());
        QVERIFY(d.f.chrome().drag().fileDrag());
        QVERIFY(d.drags().dropped(kFiles, QPointF(300, 100)));
        QCOMPARE(d.accepted, kFiles);
        // The hover state holds the card open once the drop has ended the dropping state.
        QVERIFY(d.f.card().hovering());
        QVERIFY(!d.f.chrome().drag().dropping());
    }

    void aDropTheShelfRefusesIsNotReportedAsDone() {
        // The second argument makes the accept hook return false.
        DragFixture d(true, false);
        d.drags().tracking(kFiles, d.f.controller().placement().cardFrame().center());
        QVERIFY(!d.drags().dropped(kFiles, QPointF(300, 100)));
        QCOMPARE(d.alerts.size(), 1);
    }

    void withoutAShelfTheDropIsRefusedOnce() {
        DragFixture d(false);
        const QPointF over = d.drags().approachZone().center();
        d.dragFrom(d.f.farAway(), over);
        // Wait for the watch to notice the drag first; otherwise the drop would be tested before
        // the shelfless state exists.
        QTRY_VERIFY(d.drags().shelfless());
        QVERIFY(!d.f.chrome().drag().fileDrag());
        // The window's drop refuses; the end of the drag must not refuse again.
        QVERIFY(!d.drags().dropped(kFiles, QPointF(300, 100)));
        d.f.release(over);
        QCOMPARE(d.f.chrome().drag().refusals(), 1);
        QCOMPARE(d.alerts, QStringList{QStringLiteral("Du hast keine Ablage")});
        QVERIFY(d.accepted.isEmpty());
    }

    void aReleaseOverThePanelThatTheWindowMissedIsKept() {
        DragFixture d(true);
        const QPointF over = d.f.controller().placement().panelFrame().center();
        d.dragFrom(d.f.farAway(), over);
        QTRY_VERIFY(d.f.chrome().drag().fileDrag());
        // No call to dropped comes before this release, so the files can only reach the shelf
        // through the global pointer's path.
        d.f.release(over);
        QCOMPARE(d.accepted, kFiles);
        QVERIFY(!d.f.chrome().drag().fileDrag());
        // Dropping may end a little later than the file drag itself, hence the wait.
        QTRY_VERIFY(!d.f.chrome().drag().dropping());
    }

    void aReleaseBesideTheNotchIsNotTaken() {
        DragFixture d(true);
        const QRectF approach = d.drags().approachZone();
        const QRectF panel = d.f.controller().placement().panelFrame();
        // In the approach zone's margin but outside the panel window.
        const QPointF beside(approach.center().x(), panel.y() + panel.height() + 2);
        // Both conditions must hold for the point to test anything: near enough for a drag, yet
        // outside the window that could take a drop.
        QVERIFY(approach.contains(beside));
        QVERIFY(!panel.contains(beside));
        d.dragFrom(d.f.farAway(), {approach.center().x(), approach.y() + approach.height() - 1});
        QTRY_VERIFY(d.f.chrome().drag().fileDrag());
        d.f.moveTo(beside);
        // Cleared by hand, so that the release happens with a file drag under way but no drop in
        // progress.
        d.f.chrome().drag().setDropping(false);
        d.f.release(beside);
        QVERIFY(d.accepted.isEmpty());
    }

    void theWatchEndsADragWhoseReleaseWasMissed() {
        DragFixture d(true);
        // The drag comes from the window's events alone. The test sends neither a press nor a
        // release, so only the watch can end it.
        d.drags().tracking(kFiles, d.f.controller().placement().cardFrame().center());
        QVERIFY(d.f.chrome().drag().fileDrag());
        QTRY_VERIFY(!d.f.chrome().drag().fileDrag());
    }

    void aShelfItemDraggedOutOfTheShelfFrameHoldsTheCard() {
        DragFixture d(true);
        d.f.controller().setPinned(true, false);
        d.f.chrome().drag().shelfItemMoved(d.drags().shelfDropFrame().center());
        // Moving within the shelf frame is not yet dragging out; the hold begins only when the
        // item is beyond the frame.
        QCOMPARE(d.f.controller().pins().dragOutHold(), DragOutHold::None);
        d.f.chrome().drag().shelfItemMoved(d.f.farAway());
        QCOMPARE(d.f.controller().pins().dragOutHold(), DragOutHold::Holding);
    }
};

KELTO_TEST(NotchFileDragsTest)
#include "NotchFileDragsTest.moc"
