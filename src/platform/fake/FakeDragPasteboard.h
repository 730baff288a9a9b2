#pragma once

#include "platform/DragPasteboard.h"

namespace kelto {

// A drag pasteboard driven by hand: a test begins and ends drags and
// chooses whether the drag's source answers requests for its files.
class FakeDragPasteboard : public DragPasteboard {
    Q_OBJECT

public:
    bool isAvailable() const override { return m_available; }
    int changeCount() const override { return m_changeCount; }
    // Answers one turn of the event loop later with the current drag's
    // files, or, while the source is silent, with nothing once `timeoutMs`
    // has passed.
    void fetchFiles(QObject* context, int timeoutMs, std::function<void(QList<QUrl>)> done) override;

    void setAvailable(bool available) { m_available = available; }
    // A new drag takes the pasteboard, carrying `files` (none for a drag of
    // something else).
    void beginDrag(const QList<QUrl>& files);
    // The drag is over: requests are answered with no files.
    void endDrag() { m_files.clear(); }
    void setSourceAnswers(bool answers) { m_sourceAnswers = answers; }
    int fetchCount() const { return m_fetchCount; }

private:
    bool m_available = true;
    bool m_sourceAnswers = true;
    int m_changeCount = 0;
    int m_fetchCount = 0;
    QList<QUrl> m_files;
};

}  // namespace kelto
