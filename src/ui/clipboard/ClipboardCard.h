#pragma once

#include "model/clipboard/ClipboardCardSize.h"
#include "model/clipboard/ClipboardEntry.h"
#include "ui/clipboard/ClipboardViewServices.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QMimeData>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace kelto {

class ClipboardImageView;
class ClockTimer;
class HoverPlate;
class MinuteClock;
class PressableButton;

// One card of the clipboard pane: the entry's age, pin mark and source icon
// over its text, link, colour (a swatch filling the card) or image, and a
// row with its kind and a button that opens it whole. Clicking the card puts
// the entry back on the clipboard and shows "Kopiert" for 1.2 s. While the
// pointer is over it, buttons to open the link, pin and remove replace the
// age and icons; the same actions are offered by its context menu and, by
// name, to screen readers. The card can be dragged out as the image file,
// the link or the text.
class ClipboardCard : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qreal kCornerRadius = Radius::card;
    static constexpr qreal kHorizontalPadding = Spacing::xLarge;
    static constexpr qreal kVerticalPadding = Spacing::large;
    static constexpr qreal kHeaderHeight = 16;
    static constexpr qreal kChipHeight = 18;
    static constexpr qreal kActionSide = 20;
    static constexpr double kTickSeconds = 1.2;
    static constexpr int kToolTipCharacters = 400;

    ClipboardCard(const ClipboardViewServices& services, const ClipboardEntry& entry, MinuteClock& clock,
                  ClipboardCardSize size, std::function<void()> expand, QWidget* parent = nullptr);
    ~ClipboardCard() override;

    const ClipboardEntry& entry() const { return m_entry; }
    void setSelected(bool selected);
    void setFlashed(bool flashed);
    bool isSelected() const { return m_selected; }
    // The chip shows "Kopiert": just copied here, or flashed by the pane.
    bool showsCopied() const { return m_copied || m_flashed; }
    bool isHovering() const;

    // The hover buttons, left to right (open only for a link).
    QList<PressableButton*> actions() const;
    PressableButton& expandButton() const { return *m_expand; }
    ClipboardImageView* imageView() const { return m_image; }

    // Puts the entry back on the clipboard and shows the tick.
    void copyWithTick();
    // The menu of the card's actions, as its context menu shows it.
    std::unique_ptr<QMenu> makeMenu();
    // What a drag of the card offers.
    QMimeData* dragContent() const;

    // The whole text up to 400 characters, else its first 399 and "…".
    static QString toolTipText(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PressableButton* action(const QString& symbol, const QString& help, std::function<void()> run);
    void place();
    void follow();
    void openLink();
    void togglePin();
    void remove();
    void describe();
    QColor ink() const;
    std::optional<ClipboardEntry::Rgb> swatch() const;
    QRectF innerFrame() const;
    QRectF bodyFrame() const;
    QRectF chipFrame() const;
    void paintHeader(QPainter& painter, const QColor& ink, qreal opacity) const;
    void paintBody(QPainter& painter, const QColor& ink) const;
    void paintKindChip(QPainter& painter, const QRectF& frame) const;
    qreal kindChipWidth() const;

    ClipboardViewServices m_services;
    const ClipboardEntry m_entry;
    MinuteClock& m_clock;
    const ClipboardCardSize m_size;
    std::function<void()> m_expandAction;
    bool m_selected = false;
    bool m_flashed = false;
    bool m_copied = false;
    std::optional<QImage> m_icon;
    HoverPlate* m_plate;
    PressableButton* m_open = nullptr;
    PressableButton* m_pin;
    PressableButton* m_remove;
    PressableButton* m_expand;
    ClipboardImageView* m_image = nullptr;
    std::unique_ptr<ClockTimer> m_tick;
    std::optional<QPoint> m_pressedAt;
};

}  // namespace kelto
