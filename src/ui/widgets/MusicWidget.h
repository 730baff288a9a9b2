#pragma once

#include "model/pages/WidgetSize.h"

#include <QWidget>

namespace kelto {

class Animator;
class ArtworkStore;
class Clock;
class SpotifyNow;

// The music widget: the large now-playing card at the large sizes, the
// compact faces at the others, all drawn from the one music source.
class MusicWidget : public QWidget {
    Q_OBJECT

public:
    MusicWidget(WidgetSize size, SpotifyNow& spotify, ArtworkStore* artwork, Animator& animator, const Clock& clock,
                QWidget* parent = nullptr);

    WidgetSize widgetSize() const { return m_size; }
    // The SpotifyPage or MusicCompact inside.
    QWidget* content() const { return m_content; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const WidgetSize m_size;
    QWidget* m_content;
};

}  // namespace kelto
