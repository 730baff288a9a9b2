#pragma once

#include "model/shelf/FileAction.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QUrl>

#include <functional>
#include <optional>

namespace kelto {

inline size_t qHash(FileAction action, size_t seed = 0) { return ::qHash(int(action), seed); }

// A file drag over the notch as the shelf's drop targets see it: which of
// the target actions take the dragged files, which target is under the
// pointer, how many files there are, and where the shown targets are (in the
// panel content's coordinates, the space of the points given to hover()).
// Main thread.
class ShelfDropState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The targets in the order they are shown and hit-tested.
    static const QList<FileAction>& actions();

    const QSet<FileAction>& usable() const { return m_usable; }
    std::optional<FileAction> target() const { return m_target; }
    int count() const { return m_count; }

    // Whether an action takes these files; none takes any until the file
    // actions are given.
    std::function<bool(FileAction, const QList<QUrl>&)> accepts;

    // A file drag began with these files.
    void begin(const QList<QUrl>& files);
    // The pointer moved to `point`; none when it left the panel.
    void hover(std::optional<QPointF> point);
    // The first usable target whose shown frame holds `point`.
    std::optional<FileAction> targetAt(QPointF point) const;
    void clearTarget() { setTarget(std::nullopt); }

    // The frames of the targets now shown; empty while none is. Target
    // views give theirs as sources, asked at each use, so they hold wherever
    // their page has slid to; a view that is not shown gives none.
    QMap<FileAction, QRectF> frames() const;
    void setFrames(const QMap<FileAction, QRectF>& frames) { m_frames = frames; }
    using FrameSource = std::function<QMap<FileAction, QRectF>()>;
    void addFrameSource(const void* owner, FrameSource source) { m_frameSources.insert(owner, std::move(source)); }
    void removeFrameSource(const void* owner) { m_frameSources.remove(owner); }

    // The targets as a drag would show them, without a drag (developer
    // preview); off clears them.
    void preview(bool on, std::optional<FileAction> target);

Q_SIGNALS:
    void changed();

private:
    void setTarget(std::optional<FileAction> target);

    QSet<FileAction> m_usable;
    std::optional<FileAction> m_target;
    int m_count = 0;
    QMap<FileAction, QRectF> m_frames;
    QHash<const void*, FrameSource> m_frameSources;
};

}  // namespace kelto
