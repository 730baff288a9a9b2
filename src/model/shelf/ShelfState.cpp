/*
 * Each setter stores the new value before it emits, so a slot that reads the state back sees the
 * change.
 */
#include "model/shelf/ShelfState.h"

namespace kelto {

// The comparison also ends a loop in which a slot sets the same selection again.
void ShelfState::setSelection(const QSet<QUuid>& selection) {
    if (selection == m_selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

// Publishes even for an equal image, since images are not compared.
void ShelfState::setThumbnail(const QUuid& id, const QImage& image) {
    m_thumbnails.insert(id, image);
    Q_EMIT thumbnailsChanged();
}

void ShelfState::dropThumbnail(const QUuid& id) {
    if (m_thumbnails.remove(id))
        Q_EMIT thumbnailsChanged();
}

void ShelfState::addPending(const QStringList& names) {
    if (names.isEmpty())
        return;
    m_pending += names;
    Q_EMIT pendingChanged();
}

void ShelfState::removePending(const QStringList& names) {
    bool removed = false;
    // removeOne stands left of the || so that it runs for each name; the other way round, the
    // first hit would skip the rest. Pending a, a, b without a, b leaves a.
    for (const QString& name : names)
        removed = m_pending.removeOne(name) || removed;
    if (removed)
        Q_EMIT pendingChanged();
}

void ShelfState::setWorking(const std::optional<QString>& working) {
    if (working == m_working)
        return;
    m_working = working;
    Q_EMIT workingChanged();
}

void ShelfState::setNotice(const std::optional<QString>& notice) {
    if (notice == m_notice)
        return;
    m_notice = notice;
    Q_EMIT noticeChanged();
}

void ShelfState::setDropPreview(bool on) {
    if (on == m_dropPreview)
        return;
    m_dropPreview = on;
    Q_EMIT dropPreviewChanged();
}

}  // namespace kelto
