#include "ui/chat/ChatMessageBody.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SymbolStyle.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLine>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelto {

namespace {

constexpr qreal chatBodyCopySpacing = 3;
constexpr qreal chatBodySecondaryOpacity = 0.6;

QString copyTitle() { return L("Kopieren"); }

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https");
}

ChatMessageBody::Actions systemActions() {
    return {[](const QUrl& url) { QDesktopServices::openUrl(url); },
            [](const QString& text) {
                if (QClipboard* clipboard = QGuiApplication::clipboard())
                    clipboard->setText(text);
            }};
}

// Line feeds become line separators, which the text layout breaks at; the
// length stays, so the runs' positions hold.
QString layoutText(QString text) {
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

qreal laidOut(QTextLayout& layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

}  // namespace

ChatMessageBody::ChatMessageBody(Animator& animator, const QString& text, QWidget* parent)
    : ChatMessageBody(animator, text, systemActions(), parent) {}

ChatMessageBody::ChatMessageBody(Animator& animator, const QString& text, Actions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)), m_animator(animator) {
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setText(text);
}

ChatMessageBody::~ChatMessageBody() = default;

void ChatMessageBody::setText(const QString& text) {
    m_text = text;
    m_blocks = blocks(text);
    m_arrangement = {};
    m_heights.clear();
    m_selection.reset();
    setAccessibleName(text);
    makeCopyButtons(m_animator);
    placeCopyButtons();
    updateGeometry();
    update();
}

qreal ChatMessageBody::headerHeight() const {
    return std::max(kHeaderStyle.lineHeight(*this), SymbolStyle(kHeaderStyle.points()).side());
}

QSizeF ChatMessageBody::copyLabelSize() const {
    const qreal symbol = SymbolStyle(kHeaderStyle.points()).side();
    return {symbol + chatBodyCopySpacing + kHeaderStyle.lineWidth(copyTitle(), *this), headerHeight()};
}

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
        const QString code = block.text;
        connect(button, &QAbstractButton::clicked, this, [this, code] {
            if (m_actions.copy)
                m_actions.copy(code);
        });
        button->show();
        m_copyButtons << button;
    }
}

ChatMessageBody::Arrangement ChatMessageBody::arrange(qreal width) const {
    Arrangement arrangement;
    arrangement.width = width;
    qreal top = 0;
    for (const Block& block : m_blocks) {
        if (!arrangement.blocks.isEmpty())
            top += kBlockSpacing;
        arrangement.blocks << (block.isCode() ? layCode(block, top, width) : layProse(block, top, width));
        top = arrangement.blocks.last().frame.bottom();
    }
    arrangement.height = top;
    return arrangement;
}

ChatMessageBody::Laid ChatMessageBody::layProse(const Block& block, qreal top, qreal width) const {
    Laid laid;
    laid.block = block;
    const QFont font = kProseStyle.font(*this);
    const QStringList codeFamilies = kProseStyle.withDesign(TextStyle::Design::Monospaced).font(*this).families();
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const ChatMarkup::Run& run : ChatMarkup::runs(block.text)) {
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
    laid.layout->setFormats(formats);
    const qreal height = laidOut(*laid.layout, width);
    laid.frame = QRectF(0, top, width, height);
    laid.textAt = laid.frame.topLeft();
    return laid;
}

ChatMessageBody::Laid ChatMessageBody::layCode(const Block& block, qreal top, qreal width) const {
    Laid laid;
    laid.block = block;
    const qreal inner = std::max<qreal>(width - 2 * kCodePadding, 1);
    laid.layout = std::make_shared<QTextLayout>(layoutText(block.text), kCodeStyle.font(*this), this);
    const qreal codeHeight = laidOut(*laid.layout, inner);
    laid.header = QRectF(kCodePadding, top + kCodePadding, inner, headerHeight());
    laid.textAt = QPointF(kCodePadding, laid.header.bottom() + kCodeSpacing);
    laid.frame = QRectF(0, top, width, laid.textAt.y() + codeHeight + kCodePadding - top);
    return laid;
}

const ChatMessageBody::Arrangement& ChatMessageBody::current() const {
    if (m_arrangement.width != width())
        m_arrangement = arrange(width());
    return m_arrangement;
}

int ChatMessageBody::heightForWidth(int width) const {
    for (const auto& [knownWidth, height] : m_heights)
        if (knownWidth == width)
            return height;
    const int height = int(std::ceil(width == this->width() ? current().height : arrange(width).height));
    if (m_heights.size() > 4)
        m_heights.removeFirst();
    m_heights.append({width, height});
    return height;
}

// At its ideal width no prose line wraps and the widest code line fits.
QSize ChatMessageBody::sizeHint() const {
    qreal widest = 0;
    for (const Block& block : m_blocks) {
        const TextStyle& style = block.isCode() ? kCodeStyle : kProseStyle;
        const qreal padding = block.isCode() ? 2 * kCodePadding : 0;
        for (const QString& line : block.text.split(u'\n'))
            widest = std::max(widest, style.lineWidth(line, *this) + padding);
        if (block.isCode())
            widest = std::max(widest, kHeaderStyle.lineWidth(block.language->isEmpty() ? L("Code") : *block.language,
                                                             *this) +
                                          copyLabelSize().width() + 2 * kCodePadding + kBlockSpacing);
    }
    const int width = int(std::ceil(widest)) + 1;
    return {width, heightForWidth(width)};
}

QSize ChatMessageBody::minimumSizeHint() const { return {0, 0}; }

void ChatMessageBody::resizeEvent(QResizeEvent*) { placeCopyButtons(); }

void ChatMessageBody::placeCopyButtons() {
    qsizetype next = 0;
    const QSizeF label = copyLabelSize();
    for (const Laid& laid : current().blocks) {
        if (!laid.block.isCode() || next >= m_copyButtons.size())
            continue;
        const QRectF frame(laid.header.right() - label.width(), laid.header.top(), label.width(), laid.header.height());
        m_copyButtons[next++]->setGeometry(frame.toAlignedRect());
    }
}

void ChatMessageBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<Laid>& blocks = current().blocks;
    for (qsizetype index = 0; index < blocks.size(); ++index) {
        if (blocks[index].block.isCode())
            paintCode(painter, blocks[index]);
        drawText(painter, index, blocks[index]);
    }
}

void ChatMessageBody::drawText(QPainter& painter, qsizetype index, const Laid& laid) const {
    QList<QTextLayout::FormatRange> selections;
    if (m_selection && m_selection->block == index && !m_selection->isEmpty()) {
        QTextCharFormat selected;
        selected.setBackground(Ink::blue(0.45));
        const int start = std::min(m_selection->anchor, m_selection->cursor);
        selections << QTextLayout::FormatRange{start, std::abs(m_selection->cursor - m_selection->anchor), selected};
    }
    painter.setPen(Ink::primary(kInkOpacity));
    laid.layout->draw(&painter, laid.textAt, selections);
}

void ChatMessageBody::paintCode(QPainter& painter, const Laid& laid) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::primary(kCodeFillOpacity));
    painter.drawRoundedRect(laid.frame, kCodeRadius, kCodeRadius);
    const QString label = laid.block.language->isEmpty() ? L("Code") : *laid.block.language;
    const QRectF labelFrame = laid.header.adjusted(0, 0, -copyLabelSize().width() - kBlockSpacing, 0);
    kHeaderStyle.drawLine(painter, labelFrame, label, Ink::primary(chatBodySecondaryOpacity),
                          Qt::AlignLeft | Qt::AlignVCenter);
}

std::optional<QUrl> ChatMessageBody::linkAt(const QPointF& point) const {
    for (const Laid& laid : current().blocks) {
        if (laid.links.isEmpty() || !laid.frame.contains(point))
            continue;
        const QPointF local = point - laid.textAt;
        for (int index = 0; index < laid.layout->lineCount(); ++index) {
            const QTextLine line = laid.layout->lineAt(index);
            if (local.y() < line.y() || local.y() >= line.y() + line.height() || local.x() > line.naturalTextWidth())
                continue;
            const int cursor = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
            for (const LinkSpan& span : laid.links)
                if (cursor >= span.start && cursor < span.start + span.length)
                    return span.url;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<qsizetype, int>> ChatMessageBody::cursorAt(const QPointF& point) const {
    const QList<Laid>& blocks = current().blocks;
    if (blocks.isEmpty())
        return std::nullopt;
    qsizetype index = 0;
    while (index + 1 < blocks.size() && point.y() > blocks[index].frame.bottom())
        ++index;
    const Laid& laid = blocks[index];
    const QPointF local = point - laid.textAt;
    if (laid.layout->lineCount() == 0)
        return std::nullopt;
    QTextLine line = laid.layout->lineAt(laid.layout->lineCount() - 1);
    for (int row = 0; row < laid.layout->lineCount(); ++row) {
        if (local.y() < laid.layout->lineAt(row).y() + laid.layout->lineAt(row).height()) {
            line = laid.layout->lineAt(row);
            break;
        }
    }
    return std::pair{index, line.xToCursor(local.x())};
}

QString ChatMessageBody::selectedText() const {
    if (!m_selection || m_selection->isEmpty() || m_selection->block >= current().blocks.size())
        return {};
    const QString text = current().blocks[m_selection->block].layout->text();
    const int start = std::min(m_selection->anchor, m_selection->cursor);
    QString selected = text.mid(start, std::abs(m_selection->cursor - m_selection->anchor));
    return selected.replace(QChar::LineSeparator, u'\n');
}

void ChatMessageBody::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressedLink = linkAt(event->position());
    m_selection.reset();
    m_selecting = !m_pressedLink;
    if (const auto place = cursorAt(event->position()); place && m_selecting)
        m_selection = Selection{place->first, place->second, place->second};
    update();
}

// A link opens on a click: pressed and released on the same link. Only web
// addresses are ever opened, whatever reached the runs.
void ChatMessageBody::mouseReleaseEvent(QMouseEvent* event) {
    m_selecting = false;
    const std::optional<QUrl> pressed = std::exchange(m_pressedLink, std::nullopt);
    if (!pressed || event->button() != Qt::LeftButton || linkAt(event->position()) != pressed)
        return;
    if (isWebAddress(*pressed) && m_actions.openLink)
        m_actions.openLink(*pressed);
}

// Dragging selects within the block where the drag began.
void ChatMessageBody::mouseMoveEvent(QMouseEvent* event) {
    if (m_selecting && m_selection && (event->buttons() & Qt::LeftButton)) {
        if (const auto place = cursorAt(event->position())) {
            const Laid& laid = current().blocks[m_selection->block];
            const int end = int(laid.layout->text().size());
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
    if (selected.isEmpty() || !m_actions.copy) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    const Actions& actions = m_actions;
    menu.addAction(L("Kopieren"), this, [&actions, selected] { actions.copy(selected); });
    menu.exec(event->globalPos());
}

}  // namespace kelto
