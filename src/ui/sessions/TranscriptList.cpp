/*
 * Shows a long column of rows while keeping message widgets only near the visible part. arrange()
 * walks the rows by their known or estimated heights, builds and measures the near ones, drops the
 * rest and sets the scroll range, then place() moves the widgets. New messages, a new trailing
 * row, resizing, scrolling and layout requests lead there, some through scrollToEnd(), which
 * repeats it until heights stop changing or its rounds run out. While m_arranging is set, scroll
 * bar moves made by the list itself neither re-enter arrange() nor touch m_followEnd.
 */
#include "ui/sessions/TranscriptList.h"

#include "ui/sessions/MessageView.h"

#include <QEvent>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

namespace kelto {

TranscriptList::TranscriptList(Animator& animator, TextHandoff handoff, QWidget* parent)
    : QAbstractScrollArea(parent), m_animator(animator), m_handoff(std::move(handoff)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
}

TranscriptList::~TranscriptList() = default;

void TranscriptList::setMessages(const QList<ArchiveMessage>& messages) {
    const bool countChanged = messages.size() != m_messages.size();
    QList<int> heights(messages.size(), -1);
    for (qsizetype index = 0; index < std::min(messages.size(), m_messages.size()); ++index) {
        // Equality is checked by position: a message put in at the front shifts the others, which
        // then mostly count as changed and are measured anew.
        if (messages[index] == m_messages[index]) {
            heights[index] = m_heights.value(index, -1);
            continue;
        }
        if (MessageView* row = m_rows.take(int(index)))
            drop(row);
    }
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        if (row.key() >= messages.size()) {
            drop(row.value());
            row = m_rows.erase(row);
        } else {
            ++row;
        }
    }
    // Both lists must keep the same length, since heightOf() uses one index for either.
    m_messages = messages;
    m_heights = heights;
    if (countChanged)
        scrollToEnd();
    else
        arrange();
}

void TranscriptList::setTrailing(QWidget* row) {
    if (row == m_trailing)
        return;
    if (m_trailing)
        drop(m_trailing);
    m_trailing = row;
    m_trailingHeight = -1;
    if (row) {
        // Changing the parent hides a widget, so it has to be shown again.
        row->setParent(viewport());
        row->show();
    }
    if (m_followEnd)
        scrollToEnd();
    else
        arrange();
}

int TranscriptList::rowCount() const { return int(m_messages.size()) + (m_trailing ? 1 : 0); }

// A row never measured counts with a typical height of its kind, so the
// scroll range is about right before the rows are seen.
int TranscriptList::estimate(int index) const {
    if (index >= m_messages.size())
        return m_trailing ? m_trailing->sizeHint().height() : 0;
    switch (m_messages[index].role) {
    case ArchiveMessage::Role::Tool:
        return 14;
    case ArchiveMessage::Role::User:
        return 28;
    case ArchiveMessage::Role::Assistant:
        break;
    }
    return 48;
}

int TranscriptList::heightOf(int index) const {
    if (index >= m_messages.size())
        return m_trailingHeight >= 0 ? m_trailingHeight : estimate(index);
    return m_heights[index] >= 0 ? m_heights[index] : estimate(index);
}

int TranscriptList::contentHeight() const {
    const int count = rowCount();
    int height = 0;
    for (int index = 0; index < count; ++index)
        height += heightOf(index);
    // Gaps lie only between rows: three unmeasured assistant rows give 3 * 48 plus two gaps, and
    // the clamp keeps an empty list at 0.
    return height + std::max(count - 1, 0) * kSpacing;
}

int TranscriptList::measuredRows() const {
    return int(std::count_if(m_heights.begin(), m_heights.end(), [](int height) { return height >= 0; }));
}

QList<MessageView*> TranscriptList::liveRows() const {
    QList<int> indices = m_rows.keys();
    std::sort(indices.begin(), indices.end());
    QList<MessageView*> rows;
    for (int index : indices)
        rows << m_rows.value(index);
    return rows;
}

// A row may go while an event it passed on to the list is still being
// delivered (a wheel turn over it), so it is hidden now and deleted later.
void TranscriptList::drop(QWidget* row) {
    row->hide();
    row->deleteLater();
}

QWidget* TranscriptList::ensureRow(int index) {
    if (index >= m_messages.size())
        return m_trailing;
    if (MessageView* row = m_rows.value(index))
        return row;
    auto* row = new MessageView(m_animator, m_messages[index], m_handoff, viewport());
    row->show();
    m_rows.insert(index, row);
    ++m_built;
    return row;
}

bool TranscriptList::arrange() {
    if (m_arranging)
        return false;
    m_arranging = true;
    const int width = viewport()->width();
    // Heights hold for one width only, so a new width forgets them all.
    if (width != m_width) {
        m_width = width;
        m_heights.fill(-1);
        m_trailingHeight = -1;
    }
    QScrollBar& bar = *verticalScrollBar();
    const int top = bar.value() - kReach;
    const int bottom = bar.value() + viewport()->height() + kReach;
    bool changed = false;
    int shiftAbove = 0;
    QSet<int> near;
    int y = 0;
    const int count = rowCount();
    for (int index = 0; index < count; ++index) {
        int height = heightOf(index);
        // Take a bar value of 1000 and a viewport 600 high: the band runs from 880 to 1720, and a
        // row is built if it touches it. With no width yet nothing is measured.
        if (width > 0 && y + height >= top && y <= bottom) {
            const int measured = ensureRow(index)->heightForWidth(width);
            if (measured != height) {
                // A row ending above the visible top moves what is below it when its height
                // changes: estimated at 48 and measured at 200, it adds 152 to the shift applied
                // to the bar, so the visible text stays still.
                if (y + height <= bar.value())
                    shiftAbove += measured - height;
                changed = true;
            }
            if (index < m_messages.size())
                m_heights[index] = measured;
            else
                m_trailingHeight = measured;
            near.insert(index);
            height = measured;
        }
        y += height + kSpacing;
    }
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        if (near.contains(row.key())) {
            ++row;
            continue;
        }
        drop(row.value());
        row = m_rows.erase(row);
    }
    bar.setPageStep(viewport()->height());
    // The range comes before the shifted value because setValue() clamps to it.
    bar.setRange(0, std::max(contentHeight() - viewport()->height(), 0));
    if (shiftAbove != 0)
        bar.setValue(bar.value() + shiftAbove);
    m_arranging = false;
    place();
    return changed;
}

void TranscriptList::place() {
    const int offset = verticalScrollBar()->value();
    int y = 0;
    const int count = rowCount();
    for (int index = 0; index < count; ++index) {
        const int height = heightOf(index);
        // Rows without a widget still advance y, so the live ones land at their place in the whole
        // content.
        QWidget* row = index < m_messages.size() ? m_rows.value(index) : m_trailing.data();
        if (row)
            row->setGeometry(0, y - offset, m_width, height);
        y += height + kSpacing;
    }
}

void TranscriptList::scrollToEnd() {
    m_followEnd = true;
    QScrollBar& bar = *verticalScrollBar();
    // Measuring the rows at the end changes the range; a few rounds settle it.
    for (int round = 0; round < 6; ++round) {
        bar.setRange(0, std::max(contentHeight() - viewport()->height(), 0));
        // The guard keeps scrollContentsBy() from arranging in mid-move; arrange() follows
        // explicitly and returns false once no height changed.
        m_arranging = true;
        bar.setValue(bar.maximum());
        m_arranging = false;
        if (!arrange())
            break;
    }
    // The last round can still have moved the range or the value, so the end is set once more, and
    // place() is needed because a guarded move shifts no rows.
    m_arranging = true;
    bar.setValue(bar.maximum());
    m_arranging = false;
    place();
}

bool TranscriptList::isAtEnd() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

void TranscriptList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (m_followEnd)
        scrollToEnd();
    else
        arrange();
}

// A row that found its height other than measured (a long reply laid out as
// it came into view) asks to be measured again.
bool TranscriptList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && !m_arranging)
        arrange();
    return QAbstractScrollArea::viewportEvent(event);
}

void TranscriptList::scrollContentsBy(int, int) {
    if (m_arranging)
        return;
    // Judged before arrange(), which may lengthen the range: scrolling away from the end stops the
    // following, and returning to it resumes it.
    m_followEnd = isAtEnd();
    arrange();
}

}  // namespace kelto
