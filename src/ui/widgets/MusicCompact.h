#pragma once

#include "model/cards/SpotifyNow.h"
#include "model/pages/WidgetSize.h"

#include <QWidget>

namespace kelto {

class Animator;
class ArtworkStore;
class CachedArtwork;
class SpotifyControlButton;
class SymbolButton;
class WhileShowing;

// The music widget at its four smaller sizes: the cover with a play/pause
// badge at the icon size, the cover with titles and a play/pause button at
// halfSmall, the cover over a play/pause button at tallHalf, and the cover,
// titles and back, play/pause and forward buttons at small. While its page
// is shown the music source polls. Play/pause opens Spotify while it is not
// running.
class MusicCompact : public QWidget {
    Q_OBJECT

public:
    MusicCompact(WidgetSize size, SpotifyNow& spotify, ArtworkStore* artwork, Animator& animator,
                 QWidget* parent = nullptr);

    WidgetSize widgetSize() const { return m_size; }
    // The first title line: the track's title, or what the state says.
    QString titleLine() const;
    // The tooltip text: "title · artist", or what the state says.
    QString hint() const;
    // Where the cover lies; for tests.
    QRectF coverFrame() const;
    QList<SpotifyControlButton*> controls() const { return m_controls; }
    SymbolButton* iconButton() const { return m_iconButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void follow();
    void place();
    void playPause();
    void paintTitles(QPainter& painter, const QRectF& frame) const;
    void paintIconLabel(QPainter& painter, const QRectF& frame) const;
    QRectF titlesFrame() const;
    qreal coverRadius() const;
    SpotifyControlButton* addControl(const QString& symbol, const QString& label, qreal points,
                                     std::function<void()> action);

    const WidgetSize m_size;
    SpotifyNow& m_spotify;
    Animator& m_animator;
    CachedArtwork* m_cover;
    SymbolButton* m_iconButton = nullptr;
    SpotifyControlButton* m_playPause = nullptr;
    QList<SpotifyControlButton*> m_controls;
    WhileShowing* m_showing;
};

}  // namespace kelto
