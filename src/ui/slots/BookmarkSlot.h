#pragma once

#include "ui/slots/SlotView.h"

#include <QUrl>

#include <functional>
#include <optional>

namespace kelto {

class Animator;
class Defaults;
class FaviconStore;
class PressableButton;

// The bookmarked site beside the notch: its icon (a globe until the icon has
// arrived or when there is none) as a button that opens the site; a faint
// bookmark sign while no address is set. The address setting is read at
// every redraw. This view takes its own click.
class BookmarkSlot : public SlotView {
    Q_OBJECT

public:
    using Opener = std::function<void(const QUrl& address)>;

    // `favicons`, `defaults` and `animator` must outlive the view; `open`
    // hands the address to the desktop.
    BookmarkSlot(FaviconStore& favicons, const Defaults& defaults, Animator& animator, Opener open,
                 const SlotStyle& style, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The button that opens the site; hidden while no address is set.
    PressableButton& button() const { return *m_button; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void follow() override;

private:
    void drawLabel(QPainter& painter, const QRectF& frame);
    qreal labelSide() const { return style().base + 5; }

    FaviconStore& m_favicons;
    const Defaults& m_defaults;
    Opener m_open;
    PressableButton* m_button = nullptr;
    std::optional<QUrl> m_address;
};

}  // namespace kelto
