#pragma once

#include "ui/kit/PressableButton.h"

#include <QString>

#include <optional>

namespace kelto {

// One item of the tab pill: a symbol, or while Ctrl is held the page's
// number, bright on the current page and dimmed otherwise, over a capsule
// hover plate that stays dark on the current page.
class TabItem : public PressableButton {
    Q_OBJECT

public:
    struct Face {
        QString symbol;
        // Shown instead of the symbol.
        std::optional<int> number;
        bool current = false;

        bool operator==(const Face&) const = default;
    };

    TabItem(Animator& animator, const QString& help, QWidget* parent = nullptr);

    const Face& face() const { return m_face; }
    void setFace(const Face& face);

private:
    void paintFace(QPainter& painter, const QRectF& frame) const;

    Face m_face;
};

}  // namespace kelto
