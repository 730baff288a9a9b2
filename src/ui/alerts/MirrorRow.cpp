/*
 * Paints one mirrored notification and turns clicks into two outcomes: the sender is opened, or
 * the item leaves the mirror. The constructor copies the item, fetches its icon once and builds
 * the buttons and the accessible text, so a changed item needs a new row. Painting runs from plate
 * to icon to texts, and textColumn keeps the texts out of the room placeButtons gives the buttons;
 * the two must agree on padding, button size and gaps. Pointer and accessibility actions alike end
 * in open or remove. The mirror, alert centre, clock and animator are held by reference and must
 * outlive the row.
 */
#include "ui/alerts/MirrorRow.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotchAlertTint.h"
#include "model/alerts/NotificationMirror.h"
#include "model/clipboard/ClipboardEntry.h"
#include "ui/kit/HoverPlate.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileShape.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal kRowPadding = Spacing::group;
constexpr qreal kRowSpacing = Spacing::xLarge;
constexpr qreal kIcon = 30;
constexpr qreal kIconRadius = Radius::smallPlus;
constexpr qreal kIconSymbolPoints = 13;
constexpr qreal kRowLineSpacing = Spacing::hairline;
constexpr qreal kMetaSpacing = Spacing::small;
constexpr qreal kAction = 24;
constexpr qreal kActionSpacing = Spacing::tiny;
constexpr qreal kActionSymbolPoints = 11;
constexpr qreal kPlateRadius = Radius::xLarge;
constexpr qreal kPlateInset = Spacing::medium;
constexpr qreal kRestingActions = 0.55;
// The icon is drawn 30 points wide, so 64 pixels still cover a display at double scale, which
// needs 60.
constexpr int kIconPixels = 64;

const TextStyle appStyle = TextRole::caption.withWeight(QFont::Medium);
const TextStyle ageStyle = TextRole::caption;
const TextStyle titleStyle = TextRole::callout.withWeight(QFont::DemiBold);
const TextStyle detailStyle = TextRole::detail;

HoverPlate::Look rowPlateLook() {
    // The row lights and darkens at once.
    return {Ink::white(0.18), TileShape::rounded(kPlateRadius), QMarginsF(-kPlateInset, 0, -kPlateInset, 0), false};
}

}  // namespace

MirrorRow::MirrorRow(const MirroredNotification& item, bool hidePreview, NotificationMirror& mirror,
                     AlertCenter& alerts, const Clock& clock, Animator& animator, QWidget* parent)
    : QWidget(parent),
      m_item(item),
      m_hidePreview(hidePreview),
      m_mirror(mirror),
      m_alerts(alerts),
      m_clock(clock),
      m_animator(animator),
      m_plate(new HoverPlate(*this, animator, rowPlateLook())),
      m_icon(mirror.appIcon(item, kIconPixels)) {
    // Without an application id m_openButton stays null; placeButtons skips it and textColumn
    // gives its room to the texts.
    const bool appKnown = !m_item.appId.isEmpty();
    if (appKnown)
        m_openButton = makeAction(QStringLiteral("arrow.up.forward.app"), L("In %@ öffnen", m_item.app),
                                  [this] { open(); });
    m_removeButton = makeAction(QStringLiteral("xmark"), L("Aus keltos Liste entfernen — die Mitteilung selbst bleibt"),
                                [this] { remove(); });
    setAccessibleName(accessibleLabel(m_item, m_hidePreview));
    // Both are offered even where no application is known to open.
    NamedActions::set(*this, {{L("In %@ öffnen", m_item.app), [this] { open(); }},
                              {L("Entfernen"), [this] { remove(); }}});
    setFixedHeight(int(kHeight));
}

QString MirrorRow::accessibleLabel(const MirroredNotification& item, bool hidePreview) {
    QString second;
    if (hidePreview) {
        second = QStringLiteral("Mitteilung");
    } else {
        QStringList parts;
        // Empty parts are dropped before joining, so a title "Hi" without a body gives "Hi" and
        // not "Hi, ".
        for (const QString& part : {item.title, item.body}) {
            if (!part.isEmpty())
                parts << part;
        }
        second = parts.join(QStringLiteral(", "));
    }
    return L("%@: %@", item.app, second);
}

PressableButton* MirrorRow::makeAction(const QString& symbol, const QString& help, std::function<void()> run) {
    auto* button = new PressableButton(m_animator, this);
    button->setHelp(help);
    button->setFixedSize(int(kAction), int(kAction));
    button->addHoverPlate(Ink::primary(1));
    // The actions stand back until the pointer is on the row.
    button->setLabel([this, symbol](QPainter& painter, const QRectF& frame) {
        // Asks the row's plate, not the button's own, so both buttons brighten together wherever
        // on the row the pointer is.
        painter.setOpacity(m_plate->isHovering() ? 1 : kRestingActions);
        SymbolStyle(kActionSymbolPoints).draw(painter, frame, symbol, Ink::white(0.85));
    });
    // With the row as context, the connection ends with the row, whose pointer the callbacks
    // capture.
    connect(button, &QAbstractButton::clicked, this, std::move(run));
    return button;
}

// Reached from the button, a click on the row and the accessibility action; the list closes
// whichever was used.
void MirrorRow::open() {
    m_mirror.open(m_item);
    m_alerts.closeList();
}

// Edits a copy of the mirror's current items and hands the whole list back. Matching by id rather
// than by position keeps this right when the list has changed since the row was made; if the id is
// already gone, the same items are set again.
void MirrorRow::remove() {
    QList<MirroredNotification> items = m_mirror.items();
    items.removeIf([this](const MirroredNotification& other) { return other.id == m_item.id; });
    m_mirror.setItems(std::move(items));
}

// Qt puts off the resize event of a hidden widget until it is shown, so the buttons are placed
// here directly. On a visible row the event may place them again, with the same result.
void MirrorRow::place(const QRect& frame) {
    setGeometry(frame);
    placeButtons();
}

void MirrorRow::resizeEvent(QResizeEvent*) { placeButtons(); }

// Works from the right edge inwards, so the remove button keeps its place whether or not there is
// an open button. In a row 300 wide, with a padding of 10 and a gap of 4, remove would start at
// 266 and open at 238.
void MirrorRow::placeButtons() {
    const qreal centre = height() / 2.0;
    qreal right = width() - kRowPadding;
    for (PressableButton* button : {m_removeButton, m_openButton}) {
        if (!button)
            continue;
        button->move(int(std::lround(right - kAction)), int(std::lround(centre - kAction / 2)));
        right -= kAction + kActionSpacing;
    }
}

// The space between icon and buttons, over the full height. Two buttons take 48 points plus one
// gap, a single one 24 and no gap. A row too narrow for both sides gives width 0, never a negative
// one.
QRectF MirrorRow::textColumn() const {
    const qreal left = kRowPadding + kIcon + kRowSpacing;
    const int actions = m_openButton ? 2 : 1;
    const qreal right = width() - kRowPadding - actions * kAction - (actions - 1) * kActionSpacing - kRowSpacing;
    return {left, 0, std::max<qreal>(0, right - left), qreal(height())};
}

void MirrorRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_plate->paint(painter, rect());
    paintIcon(painter, QRectF(kRowPadding, (height() - kIcon) / 2, kIcon, kIcon));
    paintTexts(painter, textColumn());
}

// The sender's own icon, or a grey tile with a bell when it is unknown.
void MirrorRow::paintIcon(QPainter& painter, const QRectF& frame) const {
    if (!m_icon.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(frame, m_icon);
        painter.restore();
        return;
    }
    // The placeholder's grey is the white alert tile's.
    const NotchAlertTintGradient colours = gradient(NotchAlertTint::White);
    QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    painter.fillPath(TileShape::rounded(kIconRadius).path(frame), fill);
    SymbolStyle(kIconSymbolPoints).draw(painter, frame, QStringLiteral("bell.fill"), Ink::white(1));
}

// An untitled notification shows the sender's name here as well as in the line above, so the title
// line is not left blank.
QString MirrorRow::titleLine() const {
    if (m_hidePreview)
        return L("Mitteilung");
    return m_item.title.isEmpty() ? m_item.app : m_item.title;
}

// The subtitle shows only when there is no body. An empty result makes paintTexts drop the third
// line altogether.
QString MirrorRow::detailLine() const {
    if (m_hidePreview)
        return {};
    return m_item.body.isEmpty() ? m_item.subtitle : m_item.body;
}

void MirrorRow::paintTexts(QPainter& painter, const QRectF& column) const {
    const QPaintDevice& device = *painter.device();
    const QString detail = detailLine();
    const qreal metaHeight = appStyle.lineHeight(device);
    const qreal titleHeight = titleStyle.lineHeight(device);
    // The detail's height includes the gap above it, so a missing detail takes both away and the
    // other two lines stay centred. With line heights of 12, 16 and 12 and a gap of 2, the block
    // is 44 tall and starts at 3 in a 50-point row; without the detail it is 30 tall and starts at
    // 10.
    const qreal detailHeight = detail.isEmpty() ? 0 : kRowLineSpacing + detailStyle.lineHeight(device);
    qreal y = column.center().y() - (metaHeight + kRowLineSpacing + titleHeight + detailHeight) / 2;

    const QString age = QStringLiteral("\u00B7 ") + ClipboardEntry::age(m_item.date, m_clock.now());
    // The age is measured first and keeps its width up to the whole column; a long sender name
    // gets what is left.
    const qreal ageWidth = std::min(ageStyle.lineWidth(age, device), column.width());
    const qreal appWidth =
        std::clamp<qreal>(appStyle.lineWidth(m_item.app, device), 0, column.width() - ageWidth - kMetaSpacing);
    const QRectF appFrame(column.left(), y, appWidth, metaHeight);
    appStyle.drawLine(painter, appFrame, m_item.app, Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
    // With no sender name the age moves to the column's edge, without the gap that would separate
    // the two.
    const qreal ageLeft = m_item.app.isEmpty() ? column.left() : appFrame.right() + kMetaSpacing;
    ageStyle.drawLine(painter, QRectF(ageLeft, y, ageWidth, metaHeight), age, Ink::white(0.55),
                      Qt::AlignLeft | Qt::AlignVCenter);
    y += metaHeight + kRowLineSpacing;
    titleStyle.drawLine(painter, QRectF(column.left(), y, column.width(), titleHeight), titleLine(), Ink::white(1),
                        Qt::AlignLeft | Qt::AlignVCenter);
    y += titleHeight + kRowLineSpacing;
    if (!detail.isEmpty())
        detailStyle.drawLine(painter, QRectF(column.left(), y, column.width(), detailHeight - kRowLineSpacing), detail,
                             Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
}

// A click on the row outside its buttons opens the sender; the buttons
// take their own clicks.
void MirrorRow::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Arrives here because the press was accepted. Acting on release lets the user back out by
// dragging off the row before letting go; other buttons go to the base class.
void MirrorRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kelto
