#include "ui/panel/NotchDropView.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace kelto {

NotchDropView::NotchDropView(QWidget* parent) : QWidget(parent) { setAcceptDrops(true); }

QList<QUrl> NotchDropView::files(const QDropEvent& event) {
    QList<QUrl> files;
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.append(url);
    return files;
}

bool NotchDropView::follow(QDropEvent* event) {
    // A drag from this program (its source is known to Qt) is not a drop.
    const QList<QUrl> dragged = event->source() ? QList<QUrl>() : files(*event);
    if (dragged.isEmpty() || !window()) {
        reset();
        event->ignore();
        return false;
    }
    m_incomingSession = true;
    const QPointF local = event->position();
    tracking(dragged, mapToGlobal(local));
    if (!m_announced) {
        m_announced = true;
        entered(dragged);
    }
    moved(local);
    if (takes(*event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        // The entering drag is accepted all the same, so that its moves keep
        // coming; what the source hears is the answer to each move.
        event->setDropAction(Qt::IgnoreAction);
        event->setAccepted(event->type() == QEvent::DragEnter);
    }
    return true;
}

bool NotchDropView::takes(const QDropEvent& event) const {
    return event.possibleActions().testFlag(Qt::CopyAction) && keeps();
}

void NotchDropView::reset() {
    m_incomingSession = false;
    m_announced = false;
    moved(std::nullopt);
    exited();
}

void NotchDropView::dragEnterEvent(QDragEnterEvent* event) { follow(event); }

void NotchDropView::dragMoveEvent(QDragMoveEvent* event) { follow(event); }

void NotchDropView::dragLeaveEvent(QDragLeaveEvent*) { reset(); }

void NotchDropView::dropEvent(QDropEvent* event) {
    const QList<QUrl> dropped = event->source() ? QList<QUrl>() : files(*event);
    // The drop is over before the view hears of the end of the drag, so the
    // drag counts as finished here.
    m_incomingSession = false;
    bool taken = false;
    // Files that the source would delete after handing them over are not
    // taken at all.
    if (!dropped.isEmpty() && event->possibleActions().testFlag(Qt::CopyAction))
        taken = perform(dropped, event->position());
    reset();
    if (taken) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace kelto
