#pragma once

#include "model/clipboard/ClipboardCardSize.h"
#include "model/clipboard/ClipboardEntry.h"
#include "ui/clipboard/ClipboardViewServices.h"
#include "ui/kit/Spacing.h"

#include <QHash>
#include <QList>
#include <QScrollArea>
#include <QUuid>

#include <functional>
#include <optional>

namespace kelto {

class ClipboardCard;
class MinuteClock;

// The scrolling grid of the clipboard pane's cards, `columns` side by side,
// 8 points apart. The first screenful (three rows of three, or two of two)
// is always built; the cards below are built as they scroll into view and
// dropped when they leave it, so thousands of entries cost only the cards
// on screen. No scroll bar shows; the wheel scrolls.
class ClipboardGrid : public QScrollArea {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = Spacing::large;

    ClipboardGrid(const ClipboardViewServices& services, MinuteClock& clock, std::function<void(QUuid)> expand,
                  QWidget* parent = nullptr);
    ~ClipboardGrid() override;

    void setEntries(const QList<ClipboardEntry>& entries, ClipboardCardSize size);
    void setSelected(std::optional<QUuid> id);
    void setFlashed(std::optional<QUuid> id);

    // Scrolls the card of `id` into view with the least movement.
    void reveal(const QUuid& id);
    void scrollToTop();

    const QList<ClipboardEntry>& entries() const { return m_entries; }
    ClipboardCardSize size() const { return m_size; }
    // Where the card at `index` lies in the grid's content.
    QRectF cardFrame(qsizetype index) const;
    // The card of `id` while it is built.
    ClipboardCard* card(const QUuid& id) const { return m_cards.value(id); }
    qsizetype builtCount() const { return m_cards.size(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void dropAll();
    void drop(ClipboardCard* card);
    qreal contentHeight() const;

    ClipboardViewServices m_services;
    MinuteClock& m_clock;
    std::function<void(QUuid)> m_expand;
    QWidget* m_content;
    QList<ClipboardEntry> m_entries;
    ClipboardCardSize m_size = ClipboardCardSize::Normal;
    QHash<QUuid, ClipboardCard*> m_cards;
    std::optional<QUuid> m_selected;
    std::optional<QUuid> m_flashed;
};

}  // namespace kelto
