#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace kelto {

class ClipboardThumbnails;

// One stored clipboard image: from the thumbnail table when it is there,
// otherwise decoded from its file in the background, with a placeholder
// symbol until it is ready. An image refused for its size keeps the
// placeholder and says so. `fill` crops it to fill the view; otherwise it is
// fitted inside.
class ClipboardImageView : public QWidget {
    Q_OBJECT

public:
    struct Source {
        // The name the picture is kept under in the table.
        QString name;
        // The file to decode when the table has nothing; none shows only
        // what the table holds.
        QString path;
        int longestSide = 640;
        bool keep = true;
        bool fill = false;
        // The corner radius of the rounded frame the picture is clipped to.
        qreal cornerRadius = 0;
    };

    // `thumbnails` may be null: the placeholder then shows for good.
    ClipboardImageView(ClipboardThumbnails* thumbnails, Source source, QWidget* parent = nullptr);

    const QImage& image() const { return m_image; }
    bool isTooLarge() const { return m_tooLarge; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ask();
    void received(const QString& name, const QImage& image);

    QPointer<ClipboardThumbnails> m_thumbnails;
    const Source m_source;
    QImage m_image;
    bool m_asked = false;
    bool m_tooLarge = false;
};

}  // namespace kelto
