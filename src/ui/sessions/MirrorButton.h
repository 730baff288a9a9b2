#pragma once

#include "ui/kit/PressableButton.h"

#include <QString>

#include <functional>

namespace kelto {

// The session mirror's small icon button: a symbol in a faint capsule 24
// points wide and 22 high, the capsule also taking the pointer. Pressable,
// with `help` as its tooltip and accessible name, focusable only with full
// keyboard access.
class MirrorButton : public PressableButton {
    Q_OBJECT

public:
    static constexpr qreal kWidth = 24;
    static constexpr qreal kHeight = 22;
    static constexpr qreal kFillOpacity = 0.08;
    static constexpr qreal kSymbolOpacity = 0.72;
    static constexpr qreal kSymbolPoints = 10.5;

    MirrorButton(Animator& animator, const QString& symbol, const QString& help, std::function<void()> action,
                 QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }

    QSize sizeHint() const override;

private:
    QString m_symbol;
};

}  // namespace kelto
