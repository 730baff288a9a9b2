/*
 * Shows one clipboard entry as a clickable card with a header, a body that depends on the kind of
 * entry, and a row of chips at the bottom. The entry and the size come in through the constructor;
 * later the copied tick, the selection, the flash and hovering change the look. place() positions
 * the child widgets from the same frame functions that the painting uses, so the two have to stay
 * in step. The buttons, the context menu and the accessibility actions end in the same few
 * methods, of which togglePin() and remove() may cost the card its life.
 */
#include "ui/clipboard/ClipboardCard.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "core/WorkLog.h"
#include "model/clipboard/ClipboardAppIcons.h"
#include "model/clipboard/ClipboardSwatch.h"
#include "model/clipboard/MinuteClock.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/panel/DragOut.h"
#include "ui/clipboard/ClipboardImageView.h"
#include "ui/clipboard/ClipboardKindSymbol.h"
#include "ui/clipboard/ClipboardTextLines.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/HoverPlate.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/PanelStyle.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {

constexpr TextStyle cardAgeStyle = TextRole::label.withWeight(QFont::Medium).withDesign(TextStyle::Design::Rounded);
constexpr SymbolStyle cardPinSymbol = SymbolRole::chip;
constexpr qreal cardIconSide = 16;
constexpr qreal cardHeaderSpacing = Spacing::small;
constexpr SymbolStyle cardActionSymbol = SymbolRole::label;
constexpr qreal cardActionSpacing = Spacing::tiny;
constexpr qreal cardBodyTopPadding = Spacing::small;
constexpr qreal cardImagePadding = Spacing::small;
// The rounding of a picture inside the card, off the scale.
constexpr qreal cardImageCornerRadius = 13;
constexpr TextStyle cardLinkHostStyle = TextRole::headline.withWeight(QFont::DemiBold).withDesign(TextStyle::Design::Rounded);
constexpr TextStyle cardLinkPathStyle = TextRole::label.withDesign(TextStyle::Design::Rounded);
constexpr qreal cardLinkSpacing = Spacing::tiny;
constexpr TextStyle cardNormalTextStyle = TextRole::footnote.withDesign(TextStyle::Design::Rounded);
constexpr TextStyle cardLargeTextStyle = TextRole::body.withDesign(TextStyle::Design::Rounded);
constexpr TextStyle cardSwatchStyle = TextRole::title3.withWeight(QFont::DemiBold).withDesign(TextStyle::Design::Rounded);
constexpr SymbolStyle cardChipSymbol = SymbolRole::chip;
constexpr TextStyle cardChipStyle = TextRole::label.withWeight(QFont::DemiBold).withDesign(TextStyle::Design::Rounded);
constexpr qreal cardChipPadding = Spacing::large;
constexpr qreal cardChipSpacing = Spacing::small;
constexpr SymbolStyle cardExpandSymbol = SymbolRole::disclosure;
constexpr QSizeF cardExpandSize(26, 18);
// White over the card's 13 % fill that gives the 18 % of a hovered card.
constexpr qreal cardHoverLift = 0.0575;

QString cardExpandHelp(const ClipboardEntry& entry) {
    return entry.isImage() ? L("Groß ansehen") : L("Ganz lesen");
}

QPainterPath cardCardShape(const QRectF& frame) {
    QPainterPath path;
    path.addRoundedRect(frame, ClipboardCard::kCornerRadius, ClipboardCard::kCornerRadius);
    return path;
}

}  // namespace

ClipboardCard::ClipboardCard(const ClipboardViewServices& services, const ClipboardEntry& entry, MinuteClock& clock,
                             ClipboardCardSize size, std::function<void()> expand, QWidget* parent)
    : QAbstractButton(parent),
      m_services(services),
      m_entry(entry),
      m_clock(clock),
      m_size(size),
      m_expandAction(std::move(expand)),
      m_plate(new HoverPlate(*this, services.animator,
                             HoverPlate::Look{Ink::white(cardHoverLift), TileShape::rounded(kCornerRadius), {}, true})),
      m_tick(services.clock.makeTimer()) {
    WorkLog::note(QStringLiteral("Kopiert: Zeile neu gezeichnet"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setToolTip(plainToolTip(toolTipText(entry.text)));
    connect(this, &QAbstractButton::clicked, this, &ClipboardCard::copyWithTick);
    connect(m_tick.get(), &ClockTimer::timeout, this, [this] {
        m_copied = false;
        place();
        update();
    });

    // Created only for entries with a link, which is why actions() tests the pointer before
    // listing it.
    if (m_entry.url())
        m_open = action(QStringLiteral("arrow.up.right"), L("Im Browser öffnen"), [this] { openLink(); });
    // Symbol and help text are picked once; that is enough, because a changed pin makes the pane
    // build new cards.
    m_pin = m_entry.pinned ? action(QStringLiteral("pin.slash"), L("Nicht mehr anheften"), [this] { togglePin(); })
                           : action(QStringLiteral("pin"), L("Anheften — bleibt oben und wird nie entfernt"),
                                    [this] { togglePin(); });
    m_remove = action(QStringLiteral("xmark"), L("Aus der Liste entfernen"), [this] { remove(); });

    m_expand = new PressableButton(services.animator, this);
    m_expand->setShape(TileShape::capsule());
    m_expand->setHelp(cardExpandHelp(m_entry));
    m_expand->setLabel([](QPainter& painter, const QRectF& frame) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink::black(0.55));
        painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        cardExpandSymbol.draw(painter, frame, QStringLiteral("arrow.up.left.and.arrow.down.right"), Ink::white(0.92));
    });
    FullKeyboardAccess::follow(*m_expand);
    connect(m_expand, &QAbstractButton::clicked, this, [this] {
        if (m_expandAction)
            m_expandAction();
    });

    // Only image entries get this view. The entry holds just a file name, which is resolved inside
    // the store's image folder; the normal size asks for a filled frame, the large one does not.
    if (m_entry.image) {
        const QString folder = services.clipboard.imageFolder();
        m_image = new ClipboardImageView(
            services.thumbnails,
            {.name = *m_entry.image,
             .path = QDir(folder).filePath(*m_entry.image),
             .longestSide = ClipboardCardSizes::imagePixels(size),
             .keep = true,
             .fill = size == ClipboardCardSize::Normal,
             .cornerRadius = cardImageCornerRadius},
            this);
    }

    if (services.icons) {
        // The icon may not be there yet, so the card also listens for ready() and then asks for it
        // again. Until then paintHeader() leaves the icon out.
        m_icon = services.icons->image(m_entry.bundle, m_entry.app);
        const std::optional<QString> key = ClipboardAppIcons::key(m_entry.bundle, m_entry.app);
        connect(services.icons, &ClipboardAppIcons::ready, this, [this, key](const QString& ready) {
            // The signal names the key whose icon arrived, so the card has to filter for its own.
            // An empty key is unequal to every string, so an entry without one ignores all these
            // signals.
            if (key != ready)
                return;
            m_icon = m_services.icons->image(m_entry.bundle, m_entry.app);
            update();
        });
    }
    connect(m_plate, &HoverPlate::hoveringChanged, this, &ClipboardCard::follow);
    // The age in the header and the spoken name both depend on the current time, so they are
    // renewed together.
    connect(&clock, &MinuteClock::changed, this, [this] {
        describe();
        update();
    });
    describe();
    // Sets the mouse handling of the action buttons for the start, without waiting for the first
    // change of hovering.
    follow();
}

ClipboardCard::~ClipboardCard() = default;

// The button fades in with the card's hover level, while the header is painted at one minus that
// level. Actions and header can therefore share one strip: at level 0.3 the buttons are drawn at
// 0.3 and the age, pin and icon at 0.7.
PressableButton* ClipboardCard::action(const QString& symbol, const QString& help, std::function<void()> run) {
    auto* button = new PressableButton(m_services.animator, this);
    button->setHelp(help);
    button->addHoverPlate(Ink::primary(1));
    button->setLabel([this, symbol](QPainter& painter, const QRectF& frame) {
        painter.setOpacity(m_plate->level());
        cardActionSymbol.draw(painter, frame, symbol, Ink::primary(0.8));
    });
    FullKeyboardAccess::follow(*button);
    connect(button, &QAbstractButton::clicked, this, std::move(run));
    return button;
}

// Listed from left to right as they stand on the card; place() relies on this order.
QList<PressableButton*> ClipboardCard::actions() const {
    QList<PressableButton*> list;
    if (m_open)
        list << m_open;
    list << m_pin << m_remove;
    return list;
}

bool ClipboardCard::isHovering() const {
    return m_plate->isHovering();
}

void ClipboardCard::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    describe();
    update();
}

void ClipboardCard::setFlashed(bool flashed) {
    if (flashed == m_flashed)
        return;
    m_flashed = flashed;
    place();
    update();
}

QString ClipboardCard::toolTipText(const QString& text) {
    const QString head = Text::graphemePrefix(text, kToolTipCharacters + 1);
    if (head.size() == text.size())
        return text;
    // One place is kept for the ellipsis: with a limit of 300, a cut text has 299 graphemes and
    // the sign. Cutting by graphemes also keeps emoji and combined characters whole.
    return Text::graphemePrefix(head, kToolTipCharacters - 1) + QChar(0x2026);
}

void ClipboardCard::copyWithTick() {
    m_services.clipboard.copy(m_entry);
    m_copied = true;
    // A second copy within the tick does not lengthen it.
    if (!m_tick->isActive())
        m_tick->start(kTickSeconds);
    // The copied label and the kind label may differ in width, so the expand button next to the
    // chip has to move when the tick starts and again when it ends.
    place();
    update();
}

// Does nothing when the entry has no link or the services bring no opener, so the callers need not
// check for an opener first.
void ClipboardCard::openLink() {
    if (const std::optional<QUrl> link = m_entry.url(); link && m_services.openLink)
        m_services.openLink(*link);
}

// The store changes its list at once; the pane then rebuilds its cards, so
// nothing here may run after these calls.
void ClipboardCard::togglePin() {
    m_services.clipboard.togglePin(m_entry);
}

void ClipboardCard::remove() {
    m_services.clipboard.remove(m_entry);
}

// Sets the name anew on each call, because spoken() takes the current time. The named actions
// match the context menu except for copying, which the description assigns to pressing the card
// itself.
void ClipboardCard::describe() {
    setAccessibleName(m_entry.spoken(m_clock.now()));
    setAccessibleDescription(L("Kopiert den Eintrag"));
    QList<NamedActions::Action> named{{cardExpandHelp(m_entry), [this] {
                                           if (m_expandAction)
                                               m_expandAction();
                                       }}};
    if (m_entry.url())
        named.append({L("Im Browser öffnen"), [this] { openLink(); }});
    named.append({m_entry.pinned ? L("Nicht mehr anheften") : L("Anheften"), [this] { togglePin(); }});
    named.append({L("Entfernen"), [this] { remove(); }});
    NamedActions::set(*this, named);
}

void ClipboardCard::follow() {
    const bool hovering = m_plate->isHovering();
    // Away from the pointer the buttons fade out but still lie on the card. Letting mouse events
    // through sends a click there to the card, which copies, instead of pinning or removing the
    // entry through a button nobody sees.
    for (PressableButton* button : actions())
        button->setAttribute(Qt::WA_TransparentForMouseEvents, !hovering);
    update();
}

// An image entry never counts as a colour, whatever its text says; for the others parseHex()
// decides. The background, the ink and the body all ask this method, so they agree on what the
// card shows.
std::optional<ClipboardEntry::Rgb> ClipboardCard::swatch() const {
    if (m_entry.image)
        return std::nullopt;
    return ClipboardEntry::parseHex(m_entry.text);
}

// Black needs both a colour and a true readableInk(); a card without a colour gets white.
QColor ClipboardCard::ink() const {
    const std::optional<ClipboardEntry::Rgb> color = swatch();
    return color && ClipboardEntry::readableInk(*color) ? Ink::black(1) : Ink::white(1);
}

QRectF ClipboardCard::innerFrame() const {
    return QRectF(rect()).adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding);
}

QRectF ClipboardCard::chipFrame() const {
    const QRectF inner = innerFrame();
    return QRectF(inner.left(), inner.bottom() - kChipHeight, inner.width(), kChipHeight);
}

// The body is what the header and the chip row leave over. On a card too low for both, the height
// stops at 0: if they need 44 and the inner frame has 40, the result is 0 and not -4.
QRectF ClipboardCard::bodyFrame() const {
    const QRectF inner = innerFrame();
    return QRectF(inner.left(), inner.top() + kHeaderHeight, inner.width(),
                  std::max<qreal>(0, inner.height() - kHeaderHeight - kChipHeight));
}

// Adds up what paintKindChip() draws: padding, symbol, gap, text, padding. The text has to be
// chosen as it is there, or the label would not match its capsule.
qreal ClipboardCard::kindChipWidth() const {
    const QString text = showsCopied() ? L("Kopiert") : ClipboardEntry::label(m_entry.kind());
    return cardChipPadding * 2 + cardChipSymbol.side() + cardChipSpacing + cardChipStyle.lineWidth(text, *this);
}

void ClipboardCard::place() {
    const QRectF inner = innerFrame();
    const qreal headerCentre = inner.top() + kHeaderHeight / 2;
    qreal right = inner.right();
    const QList<PressableButton*> buttons = actions();
    // Runs backwards from the right edge, so the last action, removing, gets the outermost place.
    // Each earlier one moves left by one side plus the spacing; with a side of 20 and a spacing of
    // 2, the right edges lie 0, 22 and 44 from the edge.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        (*it)->setGeometry(QRectF(right - kActionSide, headerCentre - kActionSide / 2, kActionSide, kActionSide)
                               .toAlignedRect());
        right -= kActionSide + cardActionSpacing;
    }
    const QRectF chips = chipFrame();
    // Chip and expand button are centred as one group. With a chip of 70, a gap of 4 and the
    // button's 26, the total is 100; in a row centred at 80 the group starts at 30 and the button
    // at 104.
    const qreal total = kindChipWidth() + cardChipSpacing + cardExpandSize.width();
    const qreal left = chips.center().x() - total / 2;
    m_expand->setGeometry(QRectF(QPointF(left + total - cardExpandSize.width(), chips.top()), cardExpandSize).toAlignedRect());
    if (m_image)
        m_image->setGeometry(bodyFrame().adjusted(0, cardImagePadding, 0, -cardImagePadding).toAlignedRect());
}

void ClipboardCard::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    place();
}

QSize ClipboardCard::sizeHint() const {
    return QSize(160, int(ClipboardCardSizes::cardHeight(m_size)));
}

// Tests the painted shape and not the rectangle, so a click in the empty area outside a rounded
// corner does not count as a click on the card.
bool ClipboardCard::hitButton(const QPoint& position) const {
    return cardCardShape(rect()).contains(position);
}

void ClipboardCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    const QRectF inset = frame.adjusted(0.5, 0.5, -0.5, -0.5);
    const std::optional<ClipboardEntry::Rgb> color = swatch();
    // A colour entry fills the whole card with its colour and gets neither the hover plate nor the
    // thin border, so the colour shows unmixed.
    if (color) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(swatchColor(*color));
        painter.drawPath(cardCardShape(frame));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink::white(0.13));
        painter.drawPath(cardCardShape(frame));
        // The plate's white lies over the fill: at full hover that makes 0.13 + 0.87 × 0.0575,
        // about 0.18.
        m_plate->paint(painter, frame);
        painter.setPen(QPen(Ink::white(0.14), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inset, kCornerRadius - 0.5, kCornerRadius - 0.5);
    }
    if (m_selected) {
        painter.setPen(QPen(Ink::white(1), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
    }
    const QColor cardInk = ink();
    paintHeader(painter, cardInk, 1 - m_plate->level());
    paintBody(painter, cardInk);
    const QRectF chips = chipFrame();
    // The same sum as in place(). The expand button is a widget of its own, so if only one of the
    // two places changes, chip and button overlap or drift apart.
    const qreal total = kindChipWidth() + cardChipSpacing + cardExpandSize.width();
    paintKindChip(painter, QRectF(chips.center().x() - total / 2, chips.top(), kindChipWidth(), kChipHeight));
}

// Fills the strip from the right: the icon, then the pin, then the age in the room left over. Each
// item drawn moves `right` inwards, so a missing icon or pin leaves no hole.
void ClipboardCard::paintHeader(QPainter& painter, const QColor& ink, qreal opacity) const {
    const QRectF inner = innerFrame();
    const QRectF header(inner.left(), inner.top(), inner.width(), kHeaderHeight);
    painter.save();
    painter.setOpacity(opacity);
    qreal right = header.right();
    if (m_icon) {
        const QRectF icon(right - cardIconSide, header.center().y() - cardIconSide / 2, cardIconSide, cardIconSide);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(icon, *m_icon);
        right = icon.left() - cardHeaderSpacing;
    }
    if (m_entry.pinned) {
        const QRectF pin(right - cardPinSymbol.side(), header.center().y() - cardPinSymbol.side() / 2, cardPinSymbol.side(),
                         cardPinSymbol.side());
        QColor pinInk = ink;
        pinInk.setAlphaF(0.7f);
        cardPinSymbol.draw(painter, pin, QStringLiteral("pin.fill"), pinInk);
        right = pin.left();
    }
    QColor ageInk = ink;
    ageInk.setAlphaF(0.62f);
    // On a very narrow card icon and pin can use up the strip; the width for the age then stops at
    // 0 instead of turning negative.
    cardAgeStyle.drawLine(painter, QRectF(header.left(), header.top(), std::max<qreal>(0, right - 4 - header.left()), kHeaderHeight),
                      ClipboardEntry::age(m_entry.copied, m_clock.now()), ageInk, Qt::AlignLeft | Qt::AlignVCenter);
    painter.restore();
}

void ClipboardCard::paintBody(QPainter& painter, const QColor& ink) const {
    // The picture is shown by the child view that place() lays over the body, so there is nothing
    // to paint here.
    if (m_entry.image)
        return;
    const QRectF body = bodyFrame();
    // Tested ahead of the kind, so a text that parses as a colour is shown as one, in capitals and
    // in the ink that suits the fill.
    if (swatch()) {
        cardSwatchStyle.drawLine(painter, body, m_entry.preview().toUpper(), ink);
        return;
    }
    const QRectF text = body.adjusted(0, cardBodyTopPadding, 0, 0);
    if (m_entry.kind() == ClipboardEntry::Kind::Link) {
        // Measured with the same style, width and limit of 2 as the drawing below, because the
        // second line of information hangs directly under the host. A host that needs less height
        // pulls that line up.
        const qreal hostHeight = ClipboardTextLines::height(m_entry.preview(), cardLinkHostStyle, text.width(), 2, *this);
        ClipboardTextLines::draw(painter, text, m_entry.preview(), cardLinkHostStyle, Ink::white(0.95), 2);
        if (const std::optional<QString> meta = m_entry.meta()) {
            const QFont font = cardLinkPathStyle.font(*this);
            const QFontMetricsF metrics(font, const_cast<ClipboardCard*>(this));
            // The text on this line is shortened in the middle, so its beginning and its end both
            // stay readable.
            const QRectF line(text.left(), text.top() + hostHeight + cardLinkSpacing, text.width(), metrics.height());
            painter.save();
            painter.setFont(font);
            painter.setPen(Ink::white(0.55));
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(*meta, Qt::ElideMiddle, line.width()));
            painter.restore();
        }
        return;
    }
    // The large card draws from the full text, the normal one from the preview, each with its own
    // style and limit.
    if (m_size == ClipboardCardSize::Large)
        ClipboardTextLines::draw(painter, text, m_entry.text, cardLargeTextStyle, Ink::white(0.95), 10);
    else
        ClipboardTextLines::draw(painter, text, m_entry.preview(), cardNormalTextStyle, Ink::white(0.95), 3);
}

void ClipboardCard::paintKindChip(QPainter& painter, const QRectF& frame) const {
    const bool done = showsCopied();
    const QString symbol = done ? QStringLiteral("checkmark") : clipboardKindSymbol(m_entry.kind());
    const QString text = done ? L("Kopiert") : ClipboardEntry::label(m_entry.kind());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::black(0.55));
    painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
    const QRectF symbolFrame(frame.left() + cardChipPadding, frame.center().y() - cardChipSymbol.side() / 2, cardChipSymbol.side(),
                             cardChipSymbol.side());
    cardChipSymbol.draw(painter, symbolFrame, symbol, Ink::white(0.92));
    // In a frame as wide as kindChipWidth() the paddings, the symbol and the gap cancel out, and
    // exactly the measured text width remains. The extra 1 keeps rounding from leaving the text
    // short of room.
    cardChipStyle.drawLine(painter,
                       QRectF(symbolFrame.right() + cardChipSpacing, frame.top(),
                              frame.right() - cardChipPadding - symbolFrame.right() - cardChipSpacing + 1, frame.height()),
                       text, Ink::white(0.92), Qt::AlignLeft | Qt::AlignVCenter);
    painter.restore();
}

// --- Menu and drag -----------------------------------------------------------

std::unique_ptr<QMenu> ClipboardCard::makeMenu() {
    // Built without a parent, so the menu belongs to the caller and does not go away with the
    // card.
    auto menu = std::make_unique<QMenu>();
    PanelStyle::apply(*menu);
    const auto item = [&](const QString& text, auto run) {
        // With the card as the context object, the connection ends when the card is destroyed; a
        // menu that is still open then no longer calls into it.
        connect(menu->addAction(text), &QAction::triggered, this, run);
    };
    item(L("Kopieren"), [this] { copyWithTick(); });
    item(cardExpandHelp(m_entry), [this] {
        if (m_expandAction)
            m_expandAction();
    });
    if (m_entry.url())
        item(L("Öffnen"), [this] { openLink(); });
    item(m_entry.pinned ? L("Nicht mehr anheften") : L("Anheften"), [this] { togglePin(); });
    menu->addSeparator();
    item(L("Entfernen"), [this] { remove(); });
    return menu;
}

void ClipboardCard::contextMenuEvent(QContextMenuEvent* event) {
    // A chosen action may remove this card and with it the menu's owner,
    // so the menu deletes itself once closed.
    QMenu* menu = makeMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns at once, unlike exec(), so this handler is no longer running when a chosen
    // action removes the card.
    menu->popup(event->globalPos());
}

// Builds a new object on each call and leaves it to the caller; in mouseMoveEvent() the QDrag
// takes it over.
QMimeData* ClipboardCard::dragContent() const {
    auto* content = new QMimeData;
    if (m_entry.image) {
        const QString path = QDir(m_services.clipboard.imageFolder()).filePath(*m_entry.image);
        // Only a file that still exists is offered. If it is gone, the entry falls through to the
        // link or text branch below, so the drag still has content.
        if (QFileInfo(path).isFile()) {
            content->setUrls({QUrl::fromLocalFile(path)});
            return content;
        }
    }
    if (const std::optional<QUrl> link = m_entry.url()) {
        // The address goes along as a URL and as text, so that targets which accept only text can
        // take it too.
        content->setUrls({*link});
        content->setText(link->toString());
    } else {
        content->setText(m_entry.text);
    }
    return content;
}

void ClipboardCard::mousePressEvent(QMouseEvent* event) {
    // The starting point from which mouseMoveEvent() measures the drag distance; other buttons do
    // not start a drag.
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
    QAbstractButton::mousePressEvent(event);
}

void ClipboardCard::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking also delivers moves without a pressed button, and a stored point alone does
    // not prove that the button is still down, so both are tested. The distance adds both
    // directions: 6 across and 5 down make 11, which starts a drag if the platform's limit is 10.
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance()) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    // Cleared first, so that further moves of the same press cannot start a second drag.
    m_pressedAt.reset();
    // A button that is no longer down emits no click on release, so dragging an entry out does not
    // copy it as well.
    setDown(false);
    // Has to come before exec(), which returns only when the drag is over.
    if (m_services.dragOut)
        m_services.dragOut->begin();
    auto* drag = new QDrag(this);
    drag->setMimeData(dragContent());
    drag->exec(Qt::CopyAction);
}

}  // namespace kelto
