/*
 * Delivers files through the event loop, so the callback does not run inside fetchFiles().
 */
#include "platform/fake/FakeDragPasteboard.h"

#include <QTimer>

namespace kelto {

void FakeDragPasteboard::fetchFiles(QObject* context, int timeoutMs, std::function<void(QList<QUrl>)> done) {
    ++m_fetchCount;
    if (!context)
        return;
    if (!m_available || !m_sourceAnswers) {
        QTimer::singleShot(m_available ? qMax(0, timeoutMs) : 0, context, [done = std::move(done)] { done({}); });
        return;
    }
    // The files are copied now, so a drag begun before delivery does not alter this answer.
    QMetaObject::invokeMethod(
        context, [done = std::move(done), files = m_files] { done(files); }, Qt::QueuedConnection);
}

void FakeDragPasteboard::beginDrag(const QList<QUrl>& files) {
    m_files = files;
    ++m_changeCount;
    Q_EMIT changed(m_changeCount);
}

}  // namespace kelto
