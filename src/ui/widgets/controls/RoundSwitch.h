#pragma once

#include "ui/kit/PressableButton.h"

#include <QColor>

#include <optional>

namespace kelto {

// A round switch of the controls widget: a disc with a symbol, bright and
// tinted while on, over a title and a detail line. An unknown state draws
// the off look; the switch then takes clicks only when told it may
// (`tappable`), and is drawn at 0.7 when it may and 0.35 when not.
class RoundSwitch : public PressableButton {
    Q_OBJECT

public:
    struct State {
        QString symbol{};
        QString title{};
        QString detail{};
        std::optional<bool> on{};
        QColor tint{};
        // None: clickable exactly when the state is known.
        std::optional<bool> tappable{};

        bool operator==(const State&) const = default;
    };

    explicit RoundSwitch(Animator& animator, QWidget* parent = nullptr);

    void setState(const State& state);
    const State& state() const { return m_state; }
    qreal drawnOpacity() const;

private:
    void paintLabel(QPainter& painter, const QRectF& frame) const;

    State m_state;
};

}  // namespace kelto
