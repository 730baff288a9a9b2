/*
 * Keeps live cards for the entries near the visible part of a scrolled list and lets go of the
 * rest. New entries, a scroll and a resize all end in build(), which works out from the scroll bar
 * which rows are wanted, makes or places their cards and drops the others. m_cards holds the built
 * cards by entry id, while positions are computed from m_entries, so an entry without a card still
 * has its place. Selection and flash are kept as ids too, because a card built later has to pick
 * them up.
 */
#include "ui/clipboard/ClipboardGrid.h"

#include "ui/clipboard/ClipboardCard.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace kelto {

ClipboardGrid::ClipboardGrid(const ClipboardViewServices& services, MinuteClock& clock,
                             std::function<void(QUuid)> expand, QWidget* parent)
    : QScrollArea(parent), m_services(services), m_clock(clock), m_expand(std::move(expand)), m_content(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hidden bar still holds the scroll position, which build() and reveal() work from.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    m_content->setAttribute(Qt::WA_TranslucentBackground);
    // The scroll area takes ownership of the content here, and the cards are the content's
    // children.
    setWidget(m_content);
    setWidgetResizable(false);
    // setWidget() gives the content a filled background, which then counts
    // as opaque: the card would not be drawn behind it, and the gaps between
    // the cards would show whatever lay there before (the desktop, on a
    // translucent window).
    m_content->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ClipboardGrid::build);
}

ClipboardGrid::~ClipboardGrid() = default;

void ClipboardGrid::setEntries(const QList<ClipboardEntry>& entries, ClipboardCardSize size) {
    // A card's size is fixed when it is made, so a new size needs new cards throughout.
    if (size != m_size) {
        dropAll();
        m_size = size;
    }
    m_entries = entries;
    // A card whose entry went or changed (its pin) is made anew.
    QHash<QUuid, const ClipboardEntry*> current;
    for (const ClipboardEntry& entry : std::as_const(m_entries))
        current.insert(entry.id, &entry);
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        const ClipboardEntry* entry = current.value(it.key());
        if (!entry || !(*entry == it.value()->entry())) {
            drop(it.value());
            it = m_cards.erase(it);
        } else {
            ++it;
        }
    }
    build();
}

void ClipboardGrid::setSelected(std::optional<QUuid> id) {
    m_selected = id;
    // An empty id equals no card's id, so std::nullopt clears the mark everywhere.
    for (ClipboardCard* card : std::as_const(m_cards))
        card->setSelected(card->entry().id == id);
}

void ClipboardGrid::setFlashed(std::optional<QUuid> id) {
    m_flashed = id;
    for (ClipboardCard* card : std::as_const(m_cards))
        card->setFlashed(card->entry().id == id);
}

qreal ClipboardGrid::contentHeight() const {
    const int columns = ClipboardCardSizes::columns(m_size);
    // Rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
    const qsizetype rows = (m_entries.size() + columns - 1) / columns;
    // Without this, zero rows would come out as minus one gap.
    if (rows == 0)
        return 0;
    return rows * ClipboardCardSizes::cardHeight(m_size) + (rows - 1) * kSpacing;
}

QRectF ClipboardGrid::cardFrame(qsizetype index) const {
    const int columns = ClipboardCardSizes::columns(m_size);
    // A viewport 316 wide with 3 columns and gaps of 8 gives cards (316 - 16) / 3 = 100 wide;
    // index 4 is then row 1, column 1, at x = 108.
    const qreal width = (viewport()->width() - (columns - 1) * kSpacing) / columns;
    const qreal height = ClipboardCardSizes::cardHeight(m_size);
    const qsizetype row = index / columns;
    const qsizetype column = index % columns;
    return QRectF(column * (width + kSpacing), row * (height + kSpacing), std::max<qreal>(width, 0), height);
}

void ClipboardGrid::build() {
    // The content is resized before the scroll position is read, since shorter content can pull
    // the bar back.
    m_content->resize(viewport()->width(), int(std::ceil(contentHeight())));
    const int columns = ClipboardCardSizes::columns(m_size);
    const qreal pitch = ClipboardCardSizes::cardHeight(m_size) + kSpacing;
    const qreal top = verticalScrollBar()->value();
    const qreal bottom = top + viewport()->height();
    // One row above and below the view is kept ready for the wheel.
    const qsizetype firstRow = std::max<qsizetype>(0, qsizetype(std::floor(top / pitch)) - 1);
    // With a pitch of 100, a top of 250 and a view 300 high, rows 1 to 6 are wanted.
    const qsizetype lastRow = qsizetype(std::floor(bottom / pitch)) + 1;
    const qsizetype eager = ClipboardCardSizes::eagerCards(m_size);
    QSet<QUuid> wanted;
    for (qsizetype index = 0; index < m_entries.size(); ++index) {
        const qsizetype row = index / columns;
        if (index >= eager && (row < firstRow || row > lastRow))
            continue;
        const ClipboardEntry& entry = m_entries[index];
        wanted.insert(entry.id);
        ClipboardCard* card = m_cards.value(entry.id);
        if (!card) {
            // The callback keeps its own copy of the id, as `entry` refers into m_entries, which
            // setEntries() replaces.
            const QUuid id = entry.id;
            card = new ClipboardCard(m_services, entry, m_clock, m_size,
                                     [this, id] {
                                         if (m_expand)
                                             m_expand(id);
                                     },
                                     m_content);
            card->setSelected(entry.id == m_selected);
            card->setFlashed(entry.id == m_flashed);
            m_cards.insert(entry.id, card);
        }
        card->setGeometry(cardFrame(index).toAlignedRect());
        card->show();
    }
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (!wanted.contains(it.key())) {
            drop(it.value());
            it = m_cards.erase(it);
        } else {
            ++it;
        }
    }
}

// A card may be dropped from within its own click (a removal), so it goes
// once the event that removed it is over.
void ClipboardGrid::drop(ClipboardCard* card) {
    // The pointer stays in m_cards, so the caller has to erase it; hiding covers the time until
    // the deletion.
    card->hide();
    card->deleteLater();
}

void ClipboardGrid::dropAll() {
    for (ClipboardCard* card : std::as_const(m_cards))
        drop(card);
    m_cards.clear();
}

void ClipboardGrid::reveal(const QUuid& id) {
    for (qsizetype index = 0; index < m_entries.size(); ++index) {
        if (m_entries[index].id != id)
            continue;
        const QRectF frame = cardFrame(index);
        QScrollBar& bar = *verticalScrollBar();
        // In a view 300 high scrolled to 0, a card from 320 to 420 moves the bar to 120. A card
        // already fully in view moves nothing.
        if (frame.top() < bar.value())
            bar.setValue(int(std::floor(frame.top())));
        else if (frame.bottom() > bar.value() + viewport()->height())
            bar.setValue(int(std::ceil(frame.bottom() - viewport()->height())));
        build();
        return;
    }
}

void ClipboardGrid::scrollToTop() {
    verticalScrollBar()->setValue(0);
}

void ClipboardGrid::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Column widths follow the viewport, so each built card needs a new frame.
    build();
}

}  // namespace kelto
