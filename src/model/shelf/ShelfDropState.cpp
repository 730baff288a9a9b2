/*
 * Tracks which actions a drag could use, which one is under the pointer and how many files there
 * are. begin() asks `accepts` once for each action and keeps the answers, so hover() only tests
 * the point against the kept set and the current frames.
 */
#include "model/shelf/ShelfDropState.h"

namespace kelto {

const QList<FileAction>& ShelfDropState::actions() {
    static const QList<FileAction> targets{FileAction::Zip, FileAction::Pdf, FileAction::Shrink,
                                           FileAction::RecognizeText};
    return targets;
}

void ShelfDropState::begin(const QList<QUrl>& files) {
    QSet<FileAction> usable;
    for (const FileAction action : actions())
        if (accepts && accepts(action, files))
            usable.insert(action);
    // An old target counts as a change too, since it is reset below even when the files give the
    // same set and count.
    const bool changes = usable != m_usable || int(files.size()) != m_count || m_target;
    m_usable = usable;
    m_count = int(files.size());
    m_target.reset();
    if (changes)
        Q_EMIT changed();
}

void ShelfDropState::hover(std::optional<QPointF> point) {
    setTarget(point ? targetAt(*point) : std::nullopt);
}

std::optional<FileAction> ShelfDropState::targetAt(QPointF point) const {
    const QMap<FileAction, QRectF> shown = frames();
    for (const FileAction action : actions()) {
        const auto frame = shown.constFind(action);
        if (m_usable.contains(action) && frame != shown.cend() && frame->contains(point))
            return action;
    }
    return std::nullopt;
}

QMap<FileAction, QRectF> ShelfDropState::frames() const {
    // Once a source is registered, the frames from setFrames() are ignored, even if the sources
    // give none.
    if (m_frameSources.isEmpty())
        return m_frames;
    QMap<FileAction, QRectF> shown;
    for (const FrameSource& source : m_frameSources)
        shown.insert(source());
    return shown;
}

void ShelfDropState::preview(bool on, std::optional<FileAction> target) {
    m_usable = on ? QSet<FileAction>{FileAction::Zip, FileAction::Pdf} : QSet<FileAction>{};
    // Previewing Shrink makes Zip, Pdf and Shrink usable.
    if (on && target)
        m_usable.insert(*target);
    m_target = on ? target : std::nullopt;
    m_count = on ? 4 : 0;
    Q_EMIT changed();
}

void ShelfDropState::setTarget(std::optional<FileAction> target) {
    // Pointer moves within one target emit nothing.
    if (target == m_target)
        return;
    m_target = target;
    Q_EMIT changed();
}

}  // namespace kelto
