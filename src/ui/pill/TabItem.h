#pragma once

#include "ui/kit/PressableButton.h"

#include <QPixmap>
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

    // While another view draws the item (rocked, scaled or lifted while the
    // pages are arranged), the item keeps its place, pointer and focus but
    // paints nothing itself.
    void setDrawnElsewhere(bool elsewhere);
    bool isDrawnElsewhere() const { return m_drawnElsewhere; }
    // The item as it looks now, as large as the item; taken anew only when
    // its look changed since the last picture.
    const QPixmap& picture();

Q_SIGNALS:
    // While drawn elsewhere: the item's look differs from its last picture.
    void lookChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the item's drawing depends on.
    struct Look {
        Face face;
        bool checked = false;
        bool plateEnabled = false;
        qreal plate = 0;
        qreal press = 1;
        QSize size;
        qreal ratio = 1;

        bool operator==(const Look&) const = default;
    };

    void paintFace(QPainter& painter, const QRectF& frame) const;
    Look look() const;

    Face m_face;
    bool m_drawnElsewhere = false;
    bool m_takingPicture = false;
    QPixmap m_picture;
    std::optional<Look> m_pictureLook;
};

}  // namespace kelto
