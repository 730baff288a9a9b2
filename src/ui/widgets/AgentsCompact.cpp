/*
 * Builds a compact form of the agents widget from clickable buttons, with each shown provider's
 * live value laid over its button as a separate child. A change of the providers, the primary
 * provider or the window choice runs rebuild(), which discards the old buttons, lets one build
 * function fill the lists of buttons, figures and cards, and then calls place(). Resizing runs
 * place() alone. The paint callbacks keep a copy of their card but ask shown() for the chosen
 * window at each paint. Placement pairs the lists by position, so they must be filled in step.
 */
#include "ui/widgets/AgentsCompact.h"

#include "core/Localization.h"
#include "model/chat/NotchModel.h"
#include "model/notchview/AgentWindowChoice.h"
#include "model/pages/WidgetFrame.h"
#include "model/usage/AgentAllowance.h"
#include "ui/widgets/agents/AgentInk.h"
#include "ui/widgets/agents/AgentsPage.h"
#include "ui/widgets/agents/AllowanceFigure.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolButton.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/ValueRing.h"
#include "ui/slots/AllowanceBars.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle compactRingValue =
    TextRole::label.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.5);
constexpr TextStyle compactHalfValue = TextRole::halfAllowance.withWeight(QFont::DemiBold)
                                          .withMonospacedDigits()
                                          .withMinimumScale(AgentsCompact::kHalfValueMinimumScale);
// A value of words under the name: the value's size at its smallest, cut at
// its end.
constexpr TextStyle compactHalfWords =
    TextStyle(TextRole::halfAllowance.points() * AgentsCompact::kHalfValueMinimumScale, QFont::DemiBold)
        .withMonospacedDigits();
// The gap between the text block and the bar.
constexpr qreal compactHalfTitleBar = 5;
// The gap between the name and a value of words under it; it counts only when the value stands
// there.
constexpr qreal compactHalfTitleWords = 2;
constexpr TextStyle compactSmallValue =
    TextRole::body.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.7);
constexpr qreal compactIconRingLine = 3.5;
constexpr qreal compactTallRingLine = 4;
constexpr qreal compactRingValuePadding = Spacing::xSmall;

// The icon form's ring and the tall form's ring carry the value over their
// centre, 3 points in from either side.
QRectF ringValueFrame(const QRectF& ring) {
    return ring.adjusted(compactRingValuePadding, 0, -compactRingValuePadding, 0);
}

}  // namespace

AgentsCompact::AgentsCompact(WidgetSize size, const AgentsContext& context, QWidget* parent)
    : QWidget(parent), m_size(size), m_context(context) {
    // Headlines, accessible names and click targets are fixed when a form is built, so each of
    // these changes needs a full rebuild, not just a repaint.
    connect(&context.status, &NotchModel::providersChanged, this, &AgentsCompact::rebuild);
    connect(&context.status, &NotchModel::primaryChanged, this, &AgentsCompact::rebuild);
    connect(&context.window, &AgentWindowChoice::labelChanged, this, &AgentsCompact::rebuild);
    rebuild();
}

// Rounded up so that a fractional tile size never loses part of a point.
QSize AgentsCompact::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Agents, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

AgentsCompact::Shown AgentsCompact::shown(const ProviderStatus& status) const {
    // A window without a share of its own keeps its headline but borrows the card's share, so the
    // ring or bar still has something to show.
    if (const std::optional<UsageWindow> window = m_context.window.window(status))
        return {window->headline, window->fraction ? window->fraction : status.fraction};
    return {status.headline, status.fraction};
}

QColor AgentsCompact::tint(const ProviderStatus& status) const {
    const std::optional<double> fraction = shown(status).fraction;
    // Tested before the warning, since a share of 1 passes both tests. A blocked provider is red
    // even when no share is known.
    if (status.blocked || (fraction && *fraction >= 1))
        return SizeInk::red();
    // With the threshold at 0.85, a share of 0.9 is amber and 0.8 keeps the provider's colour; an
    // unknown share never warns.
    if (fraction && *fraction >= AgentAllowance::kWarningShare)
        return AgentInk::warning();
    return AllowanceBars::color(status.id);
}

// Returns a copy, so the result stays usable when the model's list changes. Empty only when there
// are no providers at all, which rebuild() takes as the sign to build the settings button.
std::optional<ProviderStatus> AgentsCompact::single() const {
    const NotchModel& notch = m_context.status;
    if (notch.providers().isEmpty())
        return std::nullopt;
    for (const ProviderStatus& status : notch.providers())
        if (status.id == notch.primary().rawValue())
            return status;
    return notch.providers().first();
}

// The form is made anew from the cards; the old buttons go once the event
// that changed the cards has been handled, which may be one of their clicks.
void AgentsCompact::rebuild() {
    // Hidden at once, because deletion waits for the event loop and the old form would otherwise
    // stay visible under the new one. The figures are children of these buttons and are deleted
    // with them, so clearing their list is enough.
    for (PressableButton* button : std::as_const(m_buttons)) {
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    m_figures.clear();
    m_statuses.clear();
    const std::optional<ProviderStatus> status = single();
    if (!status)
        buildEmpty();
    else if (m_size == WidgetSize::Icon)
        buildIcon(*status);
    else if (m_size == WidgetSize::HalfSmall)
        buildHalf(*status);
    else if (m_size == WidgetSize::TallHalf)
        buildTall(*status);
    else
        buildSmall();
    // Geometry comes before showing, so no button appears at its default position. Showing is
    // needed because a child added to an already visible widget stays hidden until asked.
    place();
    for (PressableButton* button : std::as_const(m_buttons))
        button->show();
}

// Appends the button and its card together; place() relies on both having the same index. The
// caller adds the figure, as its style differs from form to form.
PressableButton* AgentsCompact::addButton(const ProviderStatus& status) {
    auto* button = new PressableButton(m_context.animator, this);
    const AgentsContext& context = m_context;
    // Holds copies of the context and the card, so a click does not depend on lists that rebuild()
    // clears.
    connect(button, &QAbstractButton::clicked, this, [context, status] { AgentsPage::open(context, status); });
    m_buttons << button;
    m_statuses << status;
    return button;
}

AllowanceFigure* AgentsCompact::addFigure(QWidget& host, const ProviderStatus& status, const TextStyle& style) {
    auto* figure = new AllowanceFigure(m_context.clock, style, &host);
    // The figure covers part of its button; letting the mouse through keeps that part clickable.
    figure->setAttribute(Qt::WA_TransparentForMouseEvents);
    figure->setStatus(status);
    // Only the text for a provider with allowance left; the status set above lets the figure
    // replace it when the allowance is used up.
    figure->setNormal(shown(status).headline);
    figure->setInk(SizeInk::primary());
    figure->setFade(status.stale ? kStaleOpacity : 1);
    m_figures << figure;
    return figure;
}

// Adds neither a card nor a figure. place() recognises the form by its empty card list and gives
// the single button the whole tile.
void AgentsCompact::buildEmpty() {
    const AgentsContext& context = m_context;
    auto* button = new SymbolButton(
        m_context.animator, L("Anbieter einrichten"), [context] { AgentsPage::showProviderSettings(context); },
        [](QPainter& painter, const QRectF& frame) {
            SymbolRole::placeholder.draw(painter, frame, QStringLiteral("gauge.with.dots.needle.33percent"), Ink::white(0.5));
        },
        this);
    m_buttons << button;
}

void AgentsCompact::buildIcon(const ProviderStatus& status) {
    const Shown values = shown(status);
    const AgentsContext& context = m_context;
    // Registers its button and card by hand instead of through addButton(), because this form uses
    // a SymbolButton that takes its click action and painter when constructed.
    auto* button = new SymbolButton(
        m_context.animator, status.label + QStringLiteral(" · ") + values.headline,
        [context, status] { AgentsPage::open(context, status); },
        [this, status](QPainter& painter, const QRectF& frame) {
            painter.setOpacity(status.stale ? kStaleOpacity : 1);
            paintRing(painter, frame, status, compactIconRingLine);
        },
        this);
    button->setAccessibleName(status.label + QStringLiteral(", ") + values.headline);
    m_buttons << button;
    m_statuses << status;
    // The number is a child widget above the ring, so the ring's own painter leaves it out.
    addFigure(*button, status, compactRingValue)->setTextAlignment(Qt::AlignCenter);
}

void AgentsCompact::buildHalf(const ProviderStatus& status) {
    PressableButton* button = addButton(status);
    button->setAccessibleName(status.label + QStringLiteral(", ") + shown(status).headline);
    AllowanceFigure* figure = addFigure(*button, status, compactHalfValue);
    // The number keeps to white while the provider's own colour shows, and
    // takes the amber or red of a warning.
    const QColor tinted = tint(status);
    // The tint is compared with the provider's own colour to tell whether a warning applies; any
    // difference means amber or red, and the number takes it.
    figure->setInk(tinted == AllowanceBars::color(status.id) ? SizeInk::primary() : tinted);
    button->setLabel([this, status, figure](QPainter& painter, const QRectF& frame) {
        painter.setOpacity(status.stale ? kStaleOpacity : 1);
        const HalfParts parts = halfParts(frame, status, *figure);
        paintAppIcon(painter, parts.icon, status);
        SizeInk::title.drawWrapped(painter, parts.title, status.label, SizeInk::primary(),
                                   Qt::AlignLeft | Qt::AlignTop, kHalfTitleLines);
        paintBar(painter, parts.bar, status);
    });
}

// The icon, then the name over the bar, then the value, which may shrink to
// fit its share of the row. A value that does not fit even so is words (a
// state, not a figure): it stands between the name and the bar instead,
// across the column, at its smallest size.
AgentsCompact::HalfParts AgentsCompact::halfParts(const QRectF& frame, const ProviderStatus& status,
                                                  const AllowanceFigure& figure) const {
    HalfParts parts;
    parts.icon = QRectF(frame.left(), frame.center().y() - kHalfIcon / 2, kHalfIcon, kHalfIcon);
    const qreal left = parts.icon.right() + kSpacing;
    // In a frame 160 wide the value may take 64. An ideal width of 80 shrinks to 56 at the
    // smallest scale, so it stays beside the name and gets 64; one of 100 would still need 70 and
    // goes under the name.
    const qreal valueRoom = std::floor(frame.width() * kHalfValueShare);
    parts.valueBeside = figure.idealWidth() * kHalfValueMinimumScale <= valueRoom;
    const qreal valueWidth = parts.valueBeside ? std::min(std::ceil(figure.idealWidth()), valueRoom) : 0;
    const qreal right = parts.valueBeside ? frame.right() - valueWidth - kSpacing : frame.right();
    // With the value at 64 the column runs from 26 + 8 = 34 to 160 - 64 - 8 = 88, so 54 wide. A
    // very narrow frame ends at 0 instead of a negative width.
    const qreal width = std::max<qreal>(right - left, 0);
    const qreal titleHeight = SizeInk::title.wrappedSize(status.label, width, *this, kHalfTitleLines).height();
    // The height of the whole text column, with `words` including its gap to the name.
    const auto rowHeight = [&](qreal words) { return titleHeight + words + compactHalfTitleBar + kBarHeight; };
    qreal wordsHeight = 0;
    if (!parts.valueBeside) {
        // Two lines of words where the row has the height for them.
        const qreal two = compactHalfWords.wrappedSize(figure.text(), width, *this, kHalfWordsLines).height();
        // With a name 16 high and words 20 high, two lines need 16 + 2 + 20 + 5 + 5 = 48. In a
        // lower row the words get one line.
        parts.wordsLines = rowHeight(compactHalfTitleWords + two) <= frame.height() ? kHalfWordsLines : 1;
        wordsHeight = compactHalfTitleWords + (parts.wordsLines > 1 ? two : compactHalfWords.lineHeight(*this));
    }
    // The column is centred as a block, so a second line of name or words moves the name up as
    // well as the bar down.
    const qreal top = frame.center().y() - rowHeight(wordsHeight) / 2;
    parts.title = QRectF(left, top, width, titleHeight);
    parts.bar = QRectF(left, parts.title.bottom() + wordsHeight + compactHalfTitleBar, width, kBarHeight);
    // Beside the name the value gets the row's full height and is centred by its alignment. Under
    // the name the gap, already part of wordsHeight, is taken off again to leave the text's own
    // height.
    parts.value = parts.valueBeside
                      ? QRectF(frame.right() - valueWidth, frame.top(), valueWidth, frame.height())
                      : QRectF(left, parts.title.bottom() + compactHalfTitleWords, width, wordsHeight - compactHalfTitleWords);
    return parts;
}

void AgentsCompact::buildTall(const ProviderStatus& status) {
    PressableButton* button = addButton(status);
    const Shown values = shown(status);
    button->setHelp(L("%@ · %@", status.label, values.headline));
    button->setAccessibleName(status.label + QStringLiteral(", ") + values.headline);
    addFigure(*button, status, compactRingValue)->setTextAlignment(Qt::AlignCenter);
    button->setLabel([this, status](QPainter& painter, const QRectF& frame) {
        painter.setOpacity(status.stale ? kStaleOpacity : 1);
        const qreal labelHeight = SizeInk::detail.lineHeight(*this);
        // Ring, gap and name are centred as one block. placeTall() repeats this formula to put the
        // number over the ring, so the two must change together.
        const qreal top = frame.center().y() - (kTallRing + kSpacing + labelHeight) / 2;
        paintRing(painter, QRectF(frame.center().x() - kTallRing / 2, top, kTallRing, kTallRing), status,
                  compactTallRingLine);
        // A long name may shrink to 0.8 of its size to fit the tile's width.
        SizeInk::detail.withMinimumScale(0.8).drawLine(
            painter, QRectF(frame.left(), top + kTallRing + kSpacing, frame.width(), labelHeight), status.label,
            SizeInk::secondary());
    });
}

void AgentsCompact::buildSmall() {
    // Takes the first three in the model's order; a shorter list simply gives fewer rows. The
    // primary provider gets no special place here.
    const QList<ProviderStatus> providers = m_context.status.providers().mid(0, kSmallMostRows);
    for (const ProviderStatus& status : providers) {
        PressableButton* button = addButton(status);
        const Shown values = shown(status);
        button->setHelp(L("%@ · %@", status.label, values.headline));
        button->setAccessibleName(status.label + QStringLiteral(", ") + values.headline);
        addFigure(*button, status, compactSmallValue);
        button->setLabel([this, status](QPainter& painter, const QRectF& frame) {
            painter.setOpacity(status.stale ? kStaleOpacity : 1);
            const QRectF icon(frame.left(), frame.center().y() - kSmallIcon / 2, kSmallIcon, kSmallIcon);
            paintAppIcon(painter, icon, status);
            const qreal left = icon.right() + kSpacing;
            // Keeps the value's column free: in a row 160 wide the bar runs from 20 + 8 = 28 to
            // 160 - 38 - 8 = 114.
            const qreal right = frame.right() - kSmallValueWidth - kSpacing;
            paintBar(painter,
                     QRectF(left, frame.center().y() - kBarHeight / 2, std::max<qreal>(right - left, 0), kBarHeight),
                     status);
        });
    }
}

void AgentsCompact::resizeEvent(QResizeEvent*) { place(); }

void AgentsCompact::place() {
    if (m_buttons.isEmpty())
        return;
    // The empty and icon forms share this path: one button fills the tile, and a figure is placed
    // only if the form has one.
    if (m_statuses.isEmpty() || m_size == WidgetSize::Icon) {
        m_buttons.first()->setGeometry(rect());
        // In the button's own coordinates, as the figure is its child.
        if (!m_figures.isEmpty())
            m_figures.first()->setGeometry(ringValueFrame(m_buttons.first()->labelFrame()).toAlignedRect());
        return;
    }
    if (m_size == WidgetSize::HalfSmall)
        placeHalf();
    else if (m_size == WidgetSize::TallHalf)
        placeTall();
    else
        placeSmall();
}

void AgentsCompact::placeHalf() {
    PressableButton& button = *m_buttons.first();
    button.setGeometry(rect());
    AllowanceFigure& figure = *m_figures.first();
    // The figure is laid out at its own size first: the parts depend on its
    // width at that size.
    figure.setStyle(compactHalfValue);
    const HalfParts parts = halfParts(button.labelFrame(), m_statuses.first(), figure);
    figure.setStyle(parts.valueBeside ? compactHalfValue : compactHalfWords);
    // Stays at the default of 1 when the value stands beside the name, which also undoes two lines
    // set by an earlier layout.
    figure.setLines(parts.wordsLines);
    figure.setTextAlignment(parts.valueBeside ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignTop);
    figure.setGeometry(parts.value.toAlignedRect());
}

void AgentsCompact::placeTall() {
    m_buttons.first()->setGeometry(rect());
    const qreal labelHeight = SizeInk::detail.lineHeight(*this);
    const qreal top = height() / 2.0 - (kTallRing + kSpacing + labelHeight) / 2;
    // Worked out from this widget's size but used inside the button; the two coordinate systems
    // agree because the button covers the whole widget.
    const QRectF ring(width() / 2.0 - kTallRing / 2, top, kTallRing, kTallRing);
    m_figures.first()->setGeometry(ringValueFrame(ring).toAlignedRect());
}

// The rows stand together in the middle of the tile, 8 points apart.
void AgentsCompact::placeSmall() {
    const qsizetype count = m_buttons.size();
    // Three rows take 3 * 24 + 2 * 8 = 88, so in a tile 120 high they start at 16, 48 and 80.
    qreal top = height() / 2.0 - (count * kSmallRowHeight + (count - 1) * kSpacing) / 2;
    for (qsizetype index = 0; index < count; ++index) {
        m_buttons[index]->setGeometry(QRectF(0, top, width(), kSmallRowHeight).toAlignedRect());
        // Relative to the row's button, hence a top of 0 in every row. The index is valid because
        // buildSmall() adds exactly one figure per button.
        m_figures[index]->setGeometry(
            QRectF(width() - kSmallValueWidth, 0, kSmallValueWidth, kSmallRowHeight).toAlignedRect());
        top += kSmallRowHeight + kSpacing;
    }
}

// Share and tint are looked up at paint time through the window choice, not stored when the form
// is built.
void AgentsCompact::paintRing(QPainter& painter, const QRectF& frame, const ProviderStatus& status,
                              qreal line) const {
    ValueRing{shown(status).fraction, tint(status), QString(), line}.paint(painter, frame);
}

void AgentsCompact::paintAppIcon(QPainter& painter, const QRectF& frame, const ProviderStatus& status) const {
    // A missing or null image falls through to the monogram drawn below.
    if (const std::optional<QImage> icon = AgentsPage::icon(m_context, status.id); icon && !icon->isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The image keeps its proportions: one of 64 by 32 in a frame of 26 by 26 becomes 26 by
        // 13, centred by the lines below.
        QSizeF fitted = icon->size().scaled(frame.size().toSize(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(frame.center());
        painter.drawImage(target, *icon);
        painter.restore();
        return;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.12));
    painter.drawEllipse(frame);
    // The letters scale with the disc: 0.42 * 26 gives a size of 10.92 on the single row, and 0.42
    // * 20 gives 8.4 in the list.
    TextStyle(0.42 * frame.width(), QFont::DemiBold).drawLine(painter, frame, status.monogram, SizeInk::primary());
    painter.restore();
}

void AgentsCompact::paintBar(QPainter& painter, const QRectF& frame, const ProviderStatus& status) const {
    // Colour and length follow the same share, so a bar that reaches the warning threshold turns
    // amber with the length that caused it.
    AllowanceBars::paintBar(painter, frame, tint(status), shown(status).fraction, kShortestFill);
}

}  // namespace kelto
