#pragma once

#include "model/shelf/ShelfDropState.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace kelto {

// The shelf's view state that outlives a view: which items are selected and
// where a range selection starts, the items' thumbnails, the names of files
// still arriving, the running action's progress, the notice line and the
// state of a file drag over the notch. Main thread.
class ShelfState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QSet<QUuid>& selection() const { return m_selection; }
    // Publishes only a change.
    void setSelection(const QSet<QUuid>& selection);

    // Start of a range selection; not published.
    std::optional<QUuid> anchor() const { return m_anchor; }
    void setAnchor(std::optional<QUuid> anchor) { m_anchor = anchor; }

    const QHash<QUuid, QImage>& thumbnails() const { return m_thumbnails; }
    void setThumbnail(const QUuid& id, const QImage& image);
    void dropThumbnail(const QUuid& id);

    // Names of files being copied in, one placeholder tile each.
    const QStringList& pending() const { return m_pending; }
    void addPending(const QStringList& names);
    // Takes away the first entry of each name.
    void removePending(const QStringList& names);

    const std::optional<QString>& working() const { return m_working; }
    void setWorking(const std::optional<QString>& working);

    const std::optional<QString>& notice() const { return m_notice; }
    void setNotice(const std::optional<QString>& notice);

    // Drop targets shown without a drag (developer preview).
    bool dropPreview() const { return m_dropPreview; }
    void setDropPreview(bool on);

    ShelfDropState& drop() { return m_drop; }
    const ShelfDropState& drop() const { return m_drop; }

Q_SIGNALS:
    void selectionChanged();
    void thumbnailsChanged();
    void pendingChanged();
    void workingChanged();
    void noticeChanged();
    void dropPreviewChanged();

private:
    QSet<QUuid> m_selection;
    std::optional<QUuid> m_anchor;
    QHash<QUuid, QImage> m_thumbnails;
    QStringList m_pending;
    std::optional<QString> m_working;
    std::optional<QString> m_notice;
    bool m_dropPreview = false;
    ShelfDropState m_drop;
};

}  // namespace kelto
