/*
 * Follows file drags to the notch by two roads, the window's own drop messages and the global
 * pointer with the drag pasteboard, and offers the files to accept. Both roads meet in
 * beginFileDrag() and updateFileDragLocation(), which set the shared NotchDragState, and
 * fileDragEnded() resets it. pressed() has to come before fileDragMoved(), which ignores moves
 * without a press. Without a shelf the notch does not grow, and a drop on it is refused with an
 * alert.
 */
#include "model/panel/NotchFileDrags.h"

#include "model/shell/HapticFeedback.h"
#include "core/Defaults.h"
#include "core/DragLog.h"
#include "core/Localization.h"
#include "model/alerts/NotchAlert.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchEdge.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelFocus.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/panel/PanelWindow.h"
#include "platform/DragPasteboard.h"

namespace kelto {

namespace {
constexpr int kWatchMs = 250;
constexpr int kCleanUpMs = 200;
constexpr int kFetchTimeoutMs = 1000;
constexpr qreal kShelfWidth = 520;
constexpr qreal kShelfChrome = 148;
constexpr qreal kShelflessHeight = 266;

}  // namespace

NotchFileDrags::NotchFileDrags(NotchPanelController& controller) : m_controller(controller) {
    m_watch.setInterval(kWatchMs);
    // Notices a release that no message reported. beginFileDrag() starts the timer and
    // fileDragEnded() stops it.
    connect(&m_watch, &QTimer::timeout, this, [this] {
        if (!m_controller.surface().buttonHeld())
            fileDragEnded();
    });
}

NotchDragState& NotchFileDrags::dragState() const { return m_controller.chrome().drag(); }

bool NotchFileDrags::receivingFiles() const { return dragState().fileDrag() || dragState().nativeFileDrag(); }

// Where a drag makes the card open: larger than the resting notch, and more so along its edge than
// away from it. A resting size of 200 × 32 at the top asks for a 276 × 62 shape, whose frame then
// grows by 28 on each side.
QRectF NotchFileDrags::approachZone() const {
    const NotchPanelPlacement& placement = m_controller.placement();
    const NotchEdge placementEdge = edge(placement.place());
    const QSizeF resting = NotchGeometry::restingSize(m_controller.chrome().metrics(), placementEdge);
    const bool horizontal = placementEdge == NotchEdge::Top || placementEdge == NotchEdge::Bottom;
    const QSizeF size = horizontal ? QSizeF(resting.width() + 76, resting.height() + 30)
                                   : QSizeF(resting.width() + 30, resting.height() + 76);
    return NotchGeometry::shapeFrame(size, placement.display(), placement.place(), m_controller.defaults())
        .adjusted(-28, -28, 28, 28);
}

// The height follows the page that has the shelf: an extra of 100 gives 100 + 148 = 248. Without
// such an extra the fixed height is used.
QRectF NotchFileDrags::shelfDropFrame() const {
    const std::optional<qreal> extra = shelfPageExtra();
    const qreal height = extra ? *extra + kShelfChrome : kShelflessHeight;
    const NotchPanelPlacement& placement = m_controller.placement();
    return NotchGeometry::shapeFrame(QSizeF(kShelfWidth, height), placement.display(), placement.place(),
                                     m_controller.defaults());
}

// MARK: drop view

void NotchFileDrags::tracking(const QList<QUrl>& files, QPointF screenPoint) {
    dragState().setNativeFileDrag(true);
    m_dragFiles = files;
    // beginFileDrag() returns false when there is no shelf, and the pointer is then not followed,
    // so the card does not open for the drag.
    if (dragState().fileDrag() || beginFileDrag())
        updateFileDragLocation(screenPoint);
}

void NotchFileDrags::entered(const QList<QUrl>& files) { dropBegan(files); }

void NotchFileDrags::moved(std::optional<QPointF> contentPoint) { dropHovered(contentPoint); }

void NotchFileDrags::nativeFileDragExited() {
    // A drag that leaves with the button up has been released, so it ends here instead of waiting
    // for the timer.
    if (!m_controller.surface().buttonHeld()) {
        fileDragEnded();
        return;
    }
    const QPointF pointer = m_controller.surface().pointerLocation();
    // The pointer is still inside the panel, so this exit does not count as leaving.
    if (NotchGeometry::containsClosed(m_controller.placement().panelFrame(), pointer))
        return;
    // fileDrag stays set: the button is still held, and fileDragMoved() can go on following the
    // pointer outside the panel.
    dragState().setNativeFileDrag(false);
    dragState().setDropping(false);
}

bool NotchFileDrags::keepsDrops() const { return hasShelf() && accept; }

bool NotchFileDrags::dropped(const QList<QUrl>& files, QPointF contentPoint) {
    NotchChrome& chrome = m_controller.chrome();
    if (!hasShelf()) {
        refuse();
        return false;
    }
    // Read before clearDropTarget() resets the target.
    const std::optional<QString> action = dropTargetAt(contentPoint);
    clearDropTarget();
    if (action)
        DragLog::note(QStringLiteral("dropped on quick action ") + *action);
    if (accept && accept(files, action)) {
        // Tells fileDragEnded() that the files have been taken, so it does not offer them a second
        // time.
        m_nativeDropCompleted = true;
        // Hovering is set before dropping is cleared; in the other order cardOpen() could be false
        // for a moment.
        chrome.card().setHovering(true);
        dragState().setDropping(false);
        DragLog::note(QStringLiteral("dropped on the card (") + chrome.section().name() + QStringLiteral(")"));
        return true;
    }
    notTaken();
    return false;
}

// The files stay where they were; the user is told.
void NotchFileDrags::notTaken() {
    // Keeps rescueUnclaimedDrop() from showing the same alert again for this drag.
    m_refusedThisDrag = true;
    DragLog::note(QStringLiteral("file drop not taken; the shelf did not accept the files"));
    NotchAlert alert;
    alert.symbol = QStringLiteral("tray");
    alert.title = L("Die Ablage hat die Dateien nicht angenommen");
    alert.tint = NotchAlert::Tint::Orange;
    postAlert(alert);
}

// MARK: global pointer

void NotchFileDrags::pressed() {
    // The count at the press is the baseline: fileDragMoved() looks for files only once the
    // pasteboard's count differs from it.
    m_dragBaseline = m_controller.services().dragPasteboard.changeCount();
    m_buttonDown = true;
}

void NotchFileDrags::fileDragMoved() {
    if (!m_buttonDown || !m_controller.surface().visible())
        return;
    if (!dragState().fileDrag()) {
        // One request at a time; moves made before the answer are ignored.
        if (m_fetching)
            return;
        DragPasteboard& pasteboard = m_controller.services().dragPasteboard;
        if (pasteboard.changeCount() == m_dragBaseline)
            return;
        // Taken over at once, so an answer without files does not lead to a new request at the
        // next move.
        m_dragBaseline = pasteboard.changeCount();
        // Asking the drag source for its files takes a round trip; the drag
        // is picked up when the answer comes.
        m_fetching = true;
        pasteboard.fetchFiles(this, kFetchTimeoutMs, [this](QList<QUrl> files) {
            m_fetching = false;
            // By the time of the answer the button may be up, or tracking() may have begun the
            // drag already; the answer is then dropped.
            if (files.isEmpty() || !m_buttonDown || dragState().fileDrag())
                return;
            m_dragFiles = files;
            // The pointer may have moved during the round trip, so its location is read afresh.
            if (beginFileDrag())
                updateFileDragLocation(m_controller.surface().pointerLocation());
        });
        return;
    }
    updateFileDragLocation(m_controller.surface().pointerLocation());
}

bool NotchFileDrags::beginFileDrag() {
    m_nativeDropCompleted = false;
    m_refusedThisDrag = false;
    m_shelfless = !hasShelf();
    if (!m_shelfless) {
        m_controller.chrome().card().setInstant(false);
        dragState().setFileDrag(true);
        DragLog::note(QStringLiteral("file drag began — notch grows"));
    }
    // Runs without a shelf too, because the refusal in fileDragEnded() depends on noticing the
    // release.
    m_watch.start();
    return !m_shelfless;
}

void NotchFileDrags::updateFileDragLocation(QPointF p) {
    // Opening and leaving use different zones: approachZone() decides until the card is open for
    // the drop, dropZone() from then on.
    const QRectF zone = dragState().dropping() ? dropZone() : approachZone();
    const bool over = NotchGeometry::containsClosed(zone, p);
    // Only a crossing goes further, so the haptic feedback comes once per entry and not at each
    // move.
    if (over == dragState().dropping())
        return;
    dragState().setDropping(over);
    if (!over) {
        DragLog::note(QStringLiteral("left the card"));
        return;
    }
    m_controller.services().haptics.give();
    DragLog::note(QStringLiteral("over the notch — card opens"));
    if (DragLog::file()) {
        QTimer::singleShot(400, this, [this] {
            DragLog::note(QStringLiteral("showing: ") + m_controller.chrome().section().name());
        });
    }
}

void NotchFileDrags::fileDragEnded() {
    PanelWindow* panel = m_controller.panel();
    // The window is still busy with the drag. Nothing is reset and the timer keeps running, so a
    // later tick tries again.
    if (panel && panel->hasIncomingDrag())
        return;
    const QPointF pointer = m_controller.surface().pointerLocation();
    // Has to run before the resets below, since it reads the dropping flag and m_dragFiles.
    if (!m_nativeDropCompleted && dragState().fileDrag() && !m_shelfless)
        rescueUnclaimedDrop(pointer);
    dragState().setNativeFileDrag(false);
    m_buttonDown = false;
    m_watch.stop();
    if (m_shelfless) {
        m_shelfless = false;
        // Skipped when dropped() has refused this drag already, and when the release was away from
        // the notch.
        if (!m_refusedThisDrag && NotchGeometry::containsClosed(approachZone(), pointer))
            refuse();
    }
    if (dragState().fileDrag()) {
        dragState().setFileDrag(false);
        DragLog::note(QStringLiteral("file drag ended"));
    }
    m_nativeDropCompleted = false;
    m_refusedThisDrag = false;
    m_dragFiles.clear();
    // dropping is left set until the clean-up, so the card stays open for that moment.
    scheduleCleanUp();
}

// A release that the window's drop messages never saw still lands on the
// shelf, but only over the open card or the panel itself: a release beside
// the notch is the user letting go elsewhere.
void NotchFileDrags::rescueUnclaimedDrop(QPointF pointer) {
    const bool overCard = dragState().dropping() && NotchGeometry::containsClosed(dropZone(), pointer);
    const bool overPanel = NotchGeometry::containsClosed(m_controller.placement().panelFrame(), pointer);
    if (!(overCard || overPanel) || m_dragFiles.isEmpty())
        return;
    // No content point is known on this road, so the files go to the shelf without a quick action.
    if (accept && accept(m_dragFiles, std::nullopt)) {
        m_nativeDropCompleted = true;
        DragLog::note(QStringLiteral("drop kept from the drag pasteboard"));
    } else if (!m_refusedThisDrag) {
        notTaken();
    }
}

void NotchFileDrags::scheduleCleanUp() {
    QTimer::singleShot(kCleanUpMs, this, [this] {
        // A new drag began during the delay; its own end schedules another clean-up.
        if (dragState().fileDrag() || dragState().nativeFileDrag())
            return;
        // Cleared before cardOpen() is asked, because dropping alone would make the card count as
        // open and take the focus.
        dragState().setDropping(false);
        if (m_controller.chrome().cardOpen())
            m_controller.focus().take();
        else
            m_controller.focus().giveBack();
    });
}

void NotchFileDrags::refuse() {
    // Set before the release is handled in fileDragEnded(), which would otherwise refuse the same
    // drop once more.
    m_refusedThisDrag = true;
    DragLog::note(QStringLiteral("dropped on the notch, but no page has a shelf"));
    m_controller.services().haptics.give();
    dragState().addRefusal();
    NotchAlert alert;
    alert.symbol = QStringLiteral("tray");
    alert.title = L("Du hast keine Ablage");
    alert.subtitle = L("Füge das Ablage-Widget auf einer Seite hinzu.");
    alert.tint = NotchAlert::Tint::Orange;
    alert.duration = 4.5;
    postAlert(alert);
}

void NotchFileDrags::shelfDragMoved(QPointF p) {
    const NotchChrome& chrome = m_controller.chrome();
    // Only a card open by hovering or pinning is held, and only once the item has left the shelf's
    // frame.
    if ((chrome.card().hovering() || chrome.card().pinned()) && !NotchGeometry::containsClosed(shelfDropFrame(), p))
        m_controller.holdForDragOut();
}

}  // namespace kelto
