#pragma once

#include <QList>
#include <QPointF>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QDropEvent;

namespace kelto {

// The panel's content view: it receives files dragged onto the notch. While
// a file drag is followed it is itself the drop target, so the content's own
// views never take the files. A drag that starts inside this program (a shelf
// item dragged out of the card) is never taken for a file drop.
//
// Files are only ever copied: the drag source is told the drop is taken, as
// a copy, only while it offers a copy and the files would be kept. Else it
// keeps its files, though the drag is still followed (the card opens).
class NotchDropView : public QWidget {
    Q_OBJECT

public:
    explicit NotchDropView(QWidget* parent = nullptr);

    bool incomingSession() const { return m_incomingSession; }

    std::function<bool()> receivingFiles = [] { return false; };
    // Whether files dropped now would be kept.
    std::function<bool()> keeps = [] { return false; };
    std::function<bool(const QList<QUrl>&, QPointF)> perform = [](const QList<QUrl>&, QPointF) { return false; };
    std::function<void(const QList<QUrl>&)> entered = [](const QList<QUrl>&) {};
    std::function<void(std::optional<QPointF>)> moved = [](std::optional<QPointF>) {};
    std::function<void(const QList<QUrl>&, QPointF)> tracking = [](const QList<QUrl>&, QPointF) {};
    std::function<void()> exited = [] {};

    // The local files a drag carries; empty when it carries none.
    static QList<QUrl> files(const QDropEvent& event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool follow(QDropEvent* event);
    // Whether the drop would be taken: as a copy, and kept.
    bool takes(const QDropEvent& event) const;
    void reset();

    bool m_incomingSession = false;
    bool m_announced = false;
};

}  // namespace kelto
