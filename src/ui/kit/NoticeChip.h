#pragma once

#include "ui/kit/PressableButton.h"
#include "ui/kit/TextStyle.h"

#include <functional>
#include <optional>

namespace kelto {

// A small capsule action chip: an optional leading symbol and a title shown
// as given, on the tile background, pressable, with a hover plate. A symbol
// name the symbol table does not know is left out, as if none were given.
class NoticeChip : public PressableButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 28;
    static constexpr qreal kPadding = 12;
    static constexpr qreal kSpacing = 5;

    NoticeChip(Animator& animator, const QString& title, const std::optional<QString>& symbol,
               TextStyle::Design design, std::function<void()> run, QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    void paintChip(QPainter& painter, const QRectF& frame) const;
    qreal contentWidth() const;

    QString m_title;
    std::optional<QString> m_symbol;
    TextStyle m_titleStyle;
};

}  // namespace kelto
