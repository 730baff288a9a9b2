#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace kelto {

class WorkPool;

// The small copies of the clipboard history's images, kept for the life of
// the program under a name its caller chooses (the image's file name for the
// cards' shared thumbnails). Every picture is decoded on `pool`, never on the
// main thread, and within ClipboardPicture's limits. Main thread only.
class ClipboardThumbnails : public QObject {
    Q_OBJECT

public:
    // The longest side of the shared thumbnails that a new image gets.
    static constexpr int sharedPixels = 640;

    // `pool` must outlive the table.
    explicit ClipboardThumbnails(WorkPool& pool, QObject* parent = nullptr);

    // Starts the shared thumbnail of a newly copied image from its bytes,
    // unless the table holds `name` already.
    void store(const QByteArray& data, const QString& name);
    std::optional<QImage> cached(const QString& name) const;
    // Whether a picture of `name` was refused for its size.
    bool isTooLarge(const QString& name) const { return m_tooLarge.contains(name); }
    // Asks for the picture of `name`: from the table, from the decode that
    // store() began, or decoded from `path` at most `longestSide` pixels
    // long (and kept under `name` when `keep`). ready() tells when it came,
    // at once when the table holds it.
    void load(const QString& name, const QString& path, int longestSide, bool keep);
    bool isMaking(const QString& name) const { return m_making.contains(name); }

Q_SIGNALS:
    // The picture asked for under `name`; a null image when there is none
    // (see isTooLarge for why).
    void ready(const QString& name, const QImage& image);

private:
    WorkPool& m_pool;
    QHash<QString, QImage> m_cache;
    QSet<QString> m_making;
    QSet<QString> m_tooLarge;
};

}  // namespace kelto
