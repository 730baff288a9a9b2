#pragma once

#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"

#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// A small capsule button of the shelf's action bar: a symbol and, when
// given, a title, brighter while the pointer is over it. A chip without a
// title is announced by its help text.
class ShelfChip : public PressableButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 20;
    static constexpr qreal kPadding = Spacing::large;
    static constexpr qreal kSpacing = Spacing::small;

    ShelfChip(Animator& animator, const QString& title, const QString& symbol, const std::optional<QString>& help,
              std::function<void()> run, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    const QString& symbol() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    void paintChip(QPainter& painter, const QRectF& frame) const;
    qreal contentWidth() const;

    QString m_title;
    QString m_symbol;
    bool m_hovering = false;
};

}  // namespace kelto
