#pragma once

#include "ui/kit/PressableButton.h"

#include <QString>

#include <functional>

namespace kelto {

// One playback button of the music views: a symbol, semibold, white at 0.95
// when lit and 0.4 when not, centred in a fixed frame whose whole rectangle
// takes the pointer; its label is its tooltip and accessible name.
class SpotifyControlButton : public PressableButton {
    Q_OBJECT

public:
    struct Face {
        QString symbol;
        QString label;
        qreal points = 13;
        bool lit = true;
        bool operator==(const Face&) const = default;
    };

    SpotifyControlButton(Animator& animator, const QSizeF& frame, const Face& face, std::function<void()> action,
                         QWidget* parent = nullptr);

    void setFace(const Face& face);
    const Face& face() const { return m_face; }

private:
    Face m_face;
};

}  // namespace kelto
