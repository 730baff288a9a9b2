/*
 * Turns a message into stacked prose and code blocks, draws them, and handles links, selection and
 * copying. A new text is split into blocks, then into parts, and each part becomes a text layout
 * with a place in one arrangement for the current width. That arrangement is a lazily rebuilt
 * cache: painting, hit testing and size questions go through it, and even const methods may fill
 * it in. Short messages are measured exactly at once, while long ones start from estimates that
 * are corrected as parts are laid out. Positions in links and selections count characters of the
 * shown text of one part, not of the raw message.
 */
#include "ui/chat/ChatMessageBody.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelto {

namespace {

constexpr qreal chatBodyCopySpacing = Spacing::xSmall;
constexpr qreal chatBodySecondaryOpacity = 0.6;
// A message up to this long is laid out whole, a block in one piece; a
// longer one in parts of about this long, each when it comes into view.
constexpr qsizetype chatBodyWholeLength = 16 * 1024;
constexpr qsizetype chatBodyPartLength = 4 * 1024;

QString copyTitle() { return L("Kopieren"); }

// The scheme is compared in lower case. An address without a scheme fails the test, so relative
// addresses never open.
bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https");
}

// Line feeds become line separators, which the text layout breaks at; the
// length stays, so the runs' positions hold.
QString layoutText(QString text) {
    // Both characters take one UTF-16 unit, so the replacement shifts nothing.
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// The list starts with one zero, so an empty text still counts as one line. "ab\n" gives 2 and 0,
// the second for the empty line after the feed.
QList<int> lineLengthsOf(const QString& text) {
    QList<int> lengths{0};
    for (const QChar c : text) {
        if (c == u'\n')
            lengths << 0;
        else
            ++lengths.last();
    }
    return lengths;
}

// Where the part of `text` that begins at `start` ends, and where the next
// one begins: at the last line feed within the part's length (which goes
// with neither), else after the last blank in its second half, else at the
// length itself, never between the two halves of a character.
std::pair<qsizetype, qsizetype> partEnd(const QString& text, qsizetype start) {
    // The rest fits. A next start one past the text's size ends the caller's loop, which still
    // accepts a start equal to the size.
    if (text.size() - start <= chatBodyPartLength)
        return {text.size(), text.size() + 1};
    const qsizetype limit = start + chatBodyPartLength;
    // The search may hit the limit itself, since the feed is dropped and the part then has exactly
    // the full length. A feed right at the start gives an empty part, which keeps the blank line
    // and still moves on by one.
    if (const qsizetype feed = text.lastIndexOf(u'\n', limit); feed >= start)
        return {feed, feed + 1};
    // The blank stays with the earlier part, so no character is lost. Searching from one before
    // the limit keeps the part within its length, and a blank in the first half is passed over so
    // that parts don't become needlessly short.
    if (const qsizetype blank = text.lastIndexOf(u' ', limit - 1); blank >= start + chatBodyPartLength / 2)
        return {blank + 1, blank + 1};
    // If the last unit is the first half of a surrogate pair, the part ends one unit sooner and
    // the pair opens the next part.
    const qsizetype end = text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    return {end, end};
}

// Breaks the text into lines stacked from y = 0 and returns their summed height. Formats must be
// set on the layout beforehand, because bold or monospaced runs change where lines break.
qreal laidOut(QTextLayout& layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the height is read, because only then is the line filled.
        // The floor of 1 keeps a zero or negative width from reaching the layout.
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

}  // namespace

ChatMessageBody::ChatMessageBody(Animator& animator, const QString& text, QWidget* parent)
    : ChatMessageBody(animator, text, Actions{}, parent) {}

// The animator is kept by reference and handed to new copy buttons on each change of text, so it
// must outlive the body.
ChatMessageBody::ChatMessageBody(Animator& animator, const QString& text, Actions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)), m_animator(animator) {
    // Without tracking, move events would come only while a button is held, and the pointer's
    // shape would not change over links.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setText(text);
}

ChatMessageBody::~ChatMessageBody() = default;

// The order matters: parts are cut from the new blocks, and everything that indexes the old parts
// (arrangement, heights, selection) is dropped before the buttons are placed, since placing them
// builds the new arrangement.
void ChatMessageBody::setText(const QString& text) {
    m_text = text;
    m_blocks = blocks(text);
    cutIntoParts();
    // This puts the width back to -1, which no widget has, so the next call of current() arranges
    // anew.
    m_arrangement = {};
    m_heights.clear();
    m_selection.reset();
    setAccessibleName(text);
    makeCopyButtons(m_animator);
    placeCopyButtons();
    updateGeometry();
    update();
}

// The length of the whole message decides, not that of a block. Cutting, arranging and the size
// hint must all ask here, since whole parts carry no line lengths to estimate from.
bool ChatMessageBody::laysOutWhole() const { return m_text.size() <= chatBodyWholeLength; }

// Parts are appended in block order with those of one block side by side. place() relies on this
// to walk them with a single index.
void ChatMessageBody::cutIntoParts() {
    m_parts.clear();
    for (qsizetype block = 0; block < m_blocks.size(); ++block) {
        const QString& text = m_blocks[block].text;
        if (laysOutWhole()) {
            m_parts << Part{block, text, {}};
            continue;
        }
        // The loop also runs for a start equal to the size, so an empty block still gets one part.
        // In a long message, a block of 10000 characters without feeds or blanks is cut into 0 to
        // 4096, 4096 to 8192 and 8192 to 10000.
        for (qsizetype start = 0; start <= text.size();) {
            const auto [end, next] = partEnd(text, start);
            const QString part = text.mid(start, end - start);
            m_parts << Part{block, part, lineLengthsOf(part)};
            start = next;
        }
    }
}

// The taller of text and symbol counts, so the row has room for both.
qreal ChatMessageBody::headerHeight() const {
    return std::max(kHeaderStyle.lineHeight(*this), SymbolStyle(kHeaderStyle.points()).side());
}

// Button placement and the language label both use this size, so the label ends where the button's
// room begins.
QSizeF ChatMessageBody::copyLabelSize() const {
    const qreal symbol = SymbolStyle(kHeaderStyle.points()).side();
    return {symbol + chatBodyCopySpacing + kHeaderStyle.lineWidth(copyTitle(), *this), headerHeight()};
}

// Rebuilds one button per code block, in block order. placeCopyButtons() matches buttons to blocks
// by that order alone.
void ChatMessageBody::makeCopyButtons(Animator& animator) {
    qDeleteAll(m_copyButtons);
    m_copyButtons.clear();
    for (const Block& block : std::as_const(m_blocks)) {
        if (!block.isCode())
            continue;
        auto* button = new PressableButton(animator, this);
        button->setLabelSize(copyLabelSize());
        button->setAccessibleName(L("Code kopieren"));
        button->setLabel([this](QPainter& painter, const QRectF& frame) {
            const SymbolStyle symbol(kHeaderStyle.points());
            const QColor ink = Ink::primary(chatBodySecondaryOpacity);
            symbol.draw(painter, QRectF(frame.left(), frame.top(), symbol.side(), frame.height()),
                        QStringLiteral("doc.on.doc"), ink);
            kHeaderStyle.drawLine(painter, frame.adjusted(symbol.side() + chatBodyCopySpacing, 0, 0, 0), copyTitle(),
                                  ink, Qt::AlignLeft | Qt::AlignVCenter);
        });
        // The code comes from the block, not from a part, so a block cut into parts is still
        // copied in one piece. The handler keeps its own copy of the string.
        const QString code = block.text;
        connect(button, &QAbstractButton::clicked, this, [this, code] {
            if (m_actions.copy)
                m_actions.copy(code);
        });
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
        m_copyButtons << button;
    }
}

// Builds a separate arrangement and leaves the cached one alone, so heights for other widths can
// be tried out. Each part gets its width and height first, and place() then derives the positions.
ChatMessageBody::Arrangement ChatMessageBody::arrange(qreal width) const {
    Arrangement arrangement;
    arrangement.width = width;
    for (qsizetype index = 0; index < m_parts.size(); ++index) {
        const bool code = m_blocks[m_parts[index].block].isCode();
        Laid laid;
        laid.width = code ? std::max<qreal>(width - 2 * kCodePadding, 1) : width;
        if (laysOutWhole())
            layPart(index, laid);
        else
            laid.height = estimatedHeight(m_parts[index], laid.width);
        arrangement.parts << laid;
    }
    place(arrangement);
    return arrangement;
}

// The blocks stacked 7 points apart, a code block's parts in its box below
// its label row.
void ChatMessageBody::place(Arrangement& arrangement) const {
    // Only positions are computed here, from heights already known, so this can be run again
    // cheaply whenever one part's height changes.
    const qreal header = headerHeight();
    const qreal width = arrangement.width;
    arrangement.frames.resize(m_blocks.size());
    arrangement.headers.resize(m_blocks.size());
    qreal top = 0;
    qsizetype part = 0;
    for (qsizetype block = 0; block < m_blocks.size(); ++block) {
        if (block > 0)
            top += kBlockSpacing;
        const bool code = m_blocks[block].isCode();
        QPointF at(0, top);
        if (code) {
            arrangement.headers[block] =
                QRectF(kCodePadding, top + kCodePadding, std::max<qreal>(width - 2 * kCodePadding, 1), header);
            at = QPointF(kCodePadding, arrangement.headers[block].bottom() + kCodeSpacing);
        }
        // The part index runs on across blocks and is not reset. Each part starts where the one
        // before it ended, so the cuts inside a block leave no gap.
        for (; part < m_parts.size() && m_parts[part].block == block; ++part) {
            arrangement.parts[part].textAt = at;
            at.ry() += arrangement.parts[part].height;
        }
        // Here at.y() is the bottom of the last part. A code box adds its lower padding, and
        // taking off top turns the position into a height.
        arrangement.frames[block] = QRectF(0, top, width, at.y() + (code ? kCodePadding : 0) - top);
        top = arrangement.frames[block].bottom();
    }
    arrangement.height = top;
}

// Lines of the part's length set in its font, each wrapped as often as its
// characters fill the width.
qreal ChatMessageBody::estimatedHeight(const Part& part, qreal width) const {
    const bool code = m_blocks[part.block].isCode();
    const QFontMetricsF metrics((code ? kCodeStyle : kProseStyle).font(*this));
    // One advance fits every ordinary character of a monospaced font, while prose can only go by
    // an average.
    const qreal character = code ? metrics.horizontalAdvance(u'x') : metrics.averageCharWidth();
    qreal rows = 0;
    // With characters 8 wide and a width of 300, a line of 100 needs 800 / 300, rounded up to 3
    // rows. An empty line still takes 1, so the two together count 4 rows.
    for (const int length : part.lineLengths)
        rows += std::max<qreal>(1, std::ceil(length * character / std::max<qreal>(width, 1)));
    return rows * metrics.height();
}

// Expects laid.width to be set and fills in layout, links and height. It does not touch textAt, so
// the caller must run place() afterwards.
void ChatMessageBody::layPart(qsizetype index, Laid& laid) const {
    const Part& part = m_parts[index];
    if (m_blocks[part.block].isCode()) {
        laid.layout = std::make_shared<QTextLayout>(layoutText(part.text), kCodeStyle.font(*this), this);
        laid.height = laidOut(*laid.layout, laid.width);
        return;
    }
    const QFont font = kProseStyle.font(*this);
    // Inline code takes only the font families from the monospaced design and otherwise keeps the
    // prose font.
    const QStringList codeFamilies = kProseStyle.withDesign(TextStyle::Design::Monospaced).font(*this).families();
    QString text;
    QList<QTextLayout::FormatRange> formats;
    laid.links.clear();
    // The text collected so far gives each run its start. Runs of 4, 4 and 4 characters begin at
    // 0, 4 and 8, and formats and link spans use the same numbers.
    for (const ChatMarkup::Run& run : ChatMarkup::runs(part.text)) {
        QTextCharFormat format;
        if (run.strong)
            format.setFontWeight(QFont::Bold);
        if (run.emphasis)
            format.setFontItalic(true);
        if (run.code)
            format.setFontFamilies(codeFamilies);
        if (run.strikethrough)
            format.setFontStrikeOut(true);
        if (!run.link.isEmpty()) {
            format.setForeground(Ink::blue());
            laid.links << LinkSpan{int(text.size()), int(run.text.size()), run.link};
        }
        formats << QTextLayout::FormatRange{int(text.size()), int(run.text.size()), format};
        text += run.text;
    }
    laid.layout = std::make_shared<QTextLayout>(layoutText(text), font, this);
    // Formats go in before the lines are broken, since they affect the widths.
    laid.layout->setFormats(formats);
    laid.height = laidOut(*laid.layout, laid.width);
}

int ChatMessageBody::laidOutParts() const {
    const QList<Laid>& parts = current().parts;
    return int(std::count_if(parts.begin(), parts.end(), [](const Laid& laid) { return bool(laid.layout); }));
}

// Works on the cached arrangement directly, so current() must have run for this width and the
// index must be in range. The reference to the part survives place(), which resizes only the
// frames and headers.
bool ChatMessageBody::ensureLaid(qsizetype index) const {
    Laid& laid = m_arrangement.parts[index];
    if (laid.layout)
        return false;
    const qreal before = m_arrangement.height;
    layPart(index, laid);
    place(m_arrangement);
    return m_arrangement.height != before;
}

// A new width throws away all finished layouts, since their line breaks no longer fit. The
// returned reference shows the cache itself, so its content changes with the next rebuild.
const ChatMessageBody::Arrangement& ChatMessageBody::current() const {
    if (m_arrangement.width != width())
        m_arrangement = arrange(width());
    return m_arrangement;
}

int ChatMessageBody::heightForWidth(int width) const {
    for (const auto& [knownWidth, height] : m_heights)
        if (knownWidth == width)
            return height;
    // At the body's own width the cached arrangement answers, including heights already corrected
    // by layout. Any other width is arranged just for this answer and discarded.
    const int height = int(std::ceil(width == this->width() ? current().height : arrange(width).height));
    // Up to five widths are remembered, and the oldest makes room for a sixth.
    if (m_heights.size() > 4)
        m_heights.removeFirst();
    m_heights.append({width, height});
    return height;
}

// At its ideal width no prose line wraps and the widest code line fits. The
// lines of a long message are measured by their length.
QSize ChatMessageBody::sizeHint() const {
    qreal widest = 0;
    for (const Part& part : m_parts) {
        const Block& block = m_blocks[part.block];
        const TextStyle& style = block.isCode() ? kCodeStyle : kProseStyle;
        const qreal padding = block.isCode() ? 2 * kCodePadding : 0;
        if (laysOutWhole()) {
            // Prose is measured as written, with its Markdown markers still in it.
            for (const QString& line : part.text.split(u'\n'))
                widest = std::max(widest, style.lineWidth(line, *this) + padding);
            continue;
        }
        const qreal character = QFontMetricsF(style.font(*this)).averageCharWidth();
        for (const int length : part.lineLengths)
            widest = std::max(widest, length * character + padding);
    }
    for (const Block& block : m_blocks) {
        // The label row must also fit: language name, gap, copy button and the padding on both
        // sides.
        if (block.isCode())
            widest = std::max(widest, kHeaderStyle.lineWidth(block.language->isEmpty() ? L("Code") : *block.language,
                                                             *this) +
                                          copyLabelSize().width() + 2 * kCodePadding + kBlockSpacing);
    }
    // Rounding up and adding one leaves slack so that the widest line doesn't wrap through
    // rounding. A widest line of 210.3 gives 212.
    const int width = int(std::ceil(widest)) + 1;
    return {width, heightForWidth(width)};
}

// A layout may make the body narrower than its ideal width, as the text wraps anywhere if it must.
QSize ChatMessageBody::minimumSizeHint() const { return {0, 0}; }

// The buttons are child widgets and don't move with the painted text, so they are set again for
// the new width.
void ChatMessageBody::resizeEvent(QResizeEvent*) { placeCopyButtons(); }

void ChatMessageBody::placeCopyButtons() {
    qsizetype next = 0;
    const QSizeF label = copyLabelSize();
    const Arrangement& arrangement = current();
    for (qsizetype block = 0; block < m_blocks.size(); ++block) {
        if (!m_blocks[block].isCode() || next >= m_copyButtons.size())
            continue;
        const QRectF& header = arrangement.headers[block];
        const QRectF frame(header.right() - label.width(), header.top(), label.width(), header.height());
        // Rounding outward to whole pixels keeps the label from being cut at its edges.
        m_copyButtons[next++]->setGeometry(frame.toAlignedRect());
    }
}

// Only the parts in the exposed area are laid out. One that turns out
// taller or shorter than its estimate moves what follows: the body asks its
// owner for its new height.
void ChatMessageBody::paintEvent(QPaintEvent* event) {
    const QRectF exposed = event->rect();
    // Called for its effect: the loops below index the cached arrangement, which must match the
    // present width.
    current();
    bool resized = false;
    // Goes from top to bottom and reads each frame afresh. Laying out a part moves only what
    // follows it, so each one is tested at its final place.
    for (qsizetype index = 0; index < m_arrangement.parts.size(); ++index) {
        const QRectF frame = m_arrangement.parts[index].frame();
        // ensureLaid() must stand first. The other way round, the first change of height would
        // short-circuit the remaining calls and leave visible parts without a layout.
        if (frame.bottom() >= exposed.top() && frame.top() <= exposed.bottom())
            resized = ensureLaid(index) || resized;
    }
    if (resized) {
        // Remembered heights still rest on the old estimate, and the owner would get them back
        // when it asks again.
        m_heights.clear();
        placeCopyButtons();
        updateGeometry();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // All boxes are drawn before any text, so the tint lies beneath the code.
    for (qsizetype block = 0; block < m_blocks.size(); ++block) {
        if (m_blocks[block].isCode() && m_arrangement.frames[block].intersects(exposed))
            paintCode(painter, block);
    }
    for (qsizetype index = 0; index < m_arrangement.parts.size(); ++index) {
        const Laid& laid = m_arrangement.parts[index];
        if (laid.layout && laid.frame().bottom() >= exposed.top() && laid.frame().top() <= exposed.bottom())
            drawText(painter, index, laid);
    }
}

void ChatMessageBody::drawText(QPainter& painter, qsizetype index, const Laid& laid) const {
    QList<QTextLayout::FormatRange> selections;
    // The selection's block field holds a part index, so it is compared with the part being drawn.
    if (m_selection && m_selection->block == index && !m_selection->isEmpty()) {
        QTextCharFormat selected;
        selected.setBackground(Ink::blue(0.45));
        // Dragging backwards puts the cursor before the anchor. Anchor 12 and cursor 5 give a
        // start of 5 and a length of 7.
        const int start = std::min(m_selection->anchor, m_selection->cursor);
        selections << QTextLayout::FormatRange{start, std::abs(m_selection->cursor - m_selection->anchor), selected};
    }
    // The pen colours runs without a colour of their own, while links keep their blue.
    painter.setPen(Ink::primary(kInkOpacity));
    laid.layout->draw(&painter, laid.textAt, selections);
}

void ChatMessageBody::paintCode(QPainter& painter, qsizetype block) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::primary(kCodeFillOpacity));
    painter.drawRoundedRect(m_arrangement.frames[block], kCodeRadius, kCodeRadius);
    const QString label = m_blocks[block].language->isEmpty() ? L("Code") : *m_blocks[block].language;
    const QRectF labelFrame =
        m_arrangement.headers[block].adjusted(0, 0, -copyLabelSize().width() - kBlockSpacing, 0);
    kHeaderStyle.drawLine(painter, labelFrame, label, Ink::primary(chatBodySecondaryOpacity),
                          Qt::AlignLeft | Qt::AlignVCenter);
}

std::optional<QUrl> ChatMessageBody::linkAt(const QPointF& point) const {
    current();
    for (qsizetype index = 0; index < m_arrangement.parts.size(); ++index) {
        if (!m_arrangement.parts[index].frame().contains(point))
            continue;
        // Links are known only once the part is laid out, so asking about a point may trigger
        // that.
        ensureLaid(index);
        const Laid& laid = m_arrangement.parts[index];
        if (laid.links.isEmpty())
            continue;
        const QPointF local = point - laid.textAt;
        for (int row = 0; row < laid.layout->lineCount(); ++row) {
            const QTextLine line = laid.layout->lineAt(row);
            // The row below owns a shared edge. A point to the right of the text is skipped,
            // because xToCursor() would otherwise settle on the row's last character and report a
            // link there.
            if (local.y() < line.y() || local.y() >= line.y() + line.height() || local.x() > line.naturalTextWidth())
                continue;
            // Asks for the character under the point rather than the nearest gap. A span with
            // start 4 and length 4 then covers cursors 4 to 7.
            const int cursor = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
            for (const LinkSpan& span : laid.links)
                if (cursor >= span.start && cursor < span.start + span.length)
                    return span.url;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<qsizetype, int>> ChatMessageBody::cursorAt(const QPointF& point) const {
    const QList<Laid>& parts = current().parts;
    if (parts.isEmpty())
        return std::nullopt;
    qsizetype index = 0;
    // Stops at the first part that doesn't end above the point. A point above everything gives the
    // first part, one below everything the last.
    while (index + 1 < parts.size() && point.y() > parts[index].frame().bottom())
        ++index;
    ensureLaid(index);
    const Laid& laid = m_arrangement.parts[index];
    const QPointF local = point - laid.textAt;
    if (laid.layout->lineCount() == 0)
        return std::nullopt;
    // The last line is the default, for a point below all the lines.
    QTextLine line = laid.layout->lineAt(laid.layout->lineCount() - 1);
    for (int row = 0; row < laid.layout->lineCount(); ++row) {
        if (local.y() < laid.layout->lineAt(row).y() + laid.layout->lineAt(row).height()) {
            line = laid.layout->lineAt(row);
            break;
        }
    }
    // Here the nearest gap between characters is wanted, so a point beyond a line's end gives a
    // place at that end.
    return std::pair{index, line.xToCursor(local.x())};
}

QString ChatMessageBody::selectedText() const {
    if (!m_selection || m_selection->isEmpty() || m_selection->block >= current().parts.size())
        return {};
    // A change of width may have discarded this part's layout. The stored places still hold,
    // because the shown text is the same at any width.
    ensureLaid(m_selection->block);
    const QString text = m_arrangement.parts[m_selection->block].layout->text();
    const int start = std::min(m_selection->anchor, m_selection->cursor);
    QString selected = text.mid(start, std::abs(m_selection->cursor - m_selection->anchor));
    // Turns the separators from layoutText() back into ordinary line feeds for the clipboard.
    return selected.replace(QChar::LineSeparator, u'\n');
}

void ChatMessageBody::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // An ignored press goes on to the parent widget.
        event->ignore();
        return;
    }
    m_pressedLink = linkAt(event->position());
    m_selection.reset();
    // A press either arms a link or starts a selection, never both. The new selection begins
    // empty, so a plain click just clears the old one.
    m_selecting = !m_pressedLink;
    if (const auto place = cursorAt(event->position()); place && m_selecting)
        m_selection = Selection{place->first, place->second, place->second};
    update();
}

// A link opens on a click: pressed and released on the same link. Only web
// addresses are ever opened, whatever reached the runs.
void ChatMessageBody::mouseReleaseEvent(QMouseEvent* event) {
    m_selecting = false;
    // The pressed link is forgotten whatever happens next, so each press can open at most one
    // address.
    const std::optional<QUrl> pressed = std::exchange(m_pressedLink, std::nullopt);
    // Addresses are compared, not spans, and a release away from any link gives none, which never
    // equals the pressed one.
    if (!pressed || event->button() != Qt::LeftButton || linkAt(event->position()) != pressed)
        return;
    if (isWebAddress(*pressed) && m_actions.openLink)
        m_actions.openLink(*pressed);
}

// Dragging selects within the block where the drag began.
void ChatMessageBody::mouseMoveEvent(QMouseEvent* event) {
    if (m_selecting && m_selection && (event->buttons() & Qt::LeftButton)) {
        if (const auto place = cursorAt(event->position())) {
            ensureLaid(m_selection->block);
            const int end = int(m_arrangement.parts[m_selection->block].layout->text().size());
            // Outside the part where the drag began, the cursor is held at that part's edge. For a
            // drag begun in part 2, a pointer over part 3 selects to the end and one over part 1
            // back to 0.
            m_selection->cursor = place->first == m_selection->block ? place->second
                                  : place->first > m_selection->block ? end
                                                                      : 0;
            update();
        }
    }
    if (linkAt(event->position()))
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::IBeamCursor);
}

void ChatMessageBody::contextMenuEvent(QContextMenuEvent* event) {
    const QString selected = selectedText();
    // With nothing to copy or no way to copy it, the event is left to the parent.
    if (selected.isEmpty() || !m_actions.copy) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    const Actions& actions = m_actions;
    // The text was taken before the menu opened, so the entry copies it even if the selection
    // changes while the menu is up.
    menu.addAction(L("Kopieren"), this, [&actions, selected] { actions.copy(selected); });
    menu.exec(event->globalPos());
}

}  // namespace kelto
