/*
 * Lays out and paints one provider's row and derives its texts, colours and tooltip from the card
 * last given. setRow() stores the card, the shown windows and the icon, then feeds the child
 * figure and places it; paintEvent() later reads the same stored state. The layout runs from the
 * outside in: content() bounds the row, figureFrame() takes the trailing end, middleFrame() gets
 * what lies between badge and figure, and gaugeFrames() stacks the gauges there. The title line is
 * then hung above the first gauge.
 */
#include "ui/widgets/agents/NativeAgentRow.h"

#include "core/Localization.h"
#include "model/usage/AgentAllowance.h"
#include "ui/widgets/agents/AgentInk.h"
#include "ui/widgets/agents/AllowanceFigure.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/RowPlate.h"
#include "ui/kit/TextRole.h"
#include "ui/slots/AllowanceBars.h"

#include <QLocale>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle agentRowNameStyle = TextRole::title3.withWeight(QFont::DemiBold);
constexpr TextStyle agentRowDetailStyle = TextRole::detail;
constexpr TextStyle agentRowMonogramStyle = TextRole::body.withWeight(QFont::DemiBold);

// Two or more shown windows mean a longer headline, so they get the crowded style; none or one
// gets the normal one.
TextStyle figureStyle(qsizetype windowCount) {
    return (windowCount >= 2 ? TextRole::crowdedAllowance : TextRole::allowance)
        .withWeight(QFont::DemiBold)
        .withMonospacedDigits()
        .withMinimumScale(0.7);
}

}  // namespace

NativeAgentRow::NativeAgentRow(Animator& animator, const Clock& clock, QWidget* parent)
    : QAbstractButton(parent),
      m_plate(new RowPlate(*this, animator)),
      m_figure(new AllowanceFigure(clock, figureStyle(0), this)) {
    // Until the first setRow() the figure has the style for no windows, from figureStyle(0) above.
    FullKeyboardAccess::follow(*this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NativeAgentRow::setRow(const ProviderStatus& status, const QList<UsageWindow>& windows,
                            const std::optional<QImage>& icon) {
    // The state is stored first because figureColor() and subtitle() below read the members, not
    // the arguments.
    m_status = status;
    m_windows = windows;
    m_icon = icon;
    m_figure->setStyle(figureStyle(windows.size()));
    m_figure->setStatus(status);
    m_figure->setNormal(AgentAllowance::headline(windows, status.headline));
    m_figure->setInk(figureColor());
    // The figure is a widget of its own, so the painter opacity set in paintEvent() doesn't reach
    // it and staleness has to be passed on here.
    m_figure->setFade(status.stale ? kStaleOpacity : 1);
    QString help = subtitle();
    // Counts the card's windows, not the shown ones: the hint about scrolling must also appear
    // while just one of them is chosen.
    if (status.windows.size() >= 2)
        help += L(" · scrollen wechselt zwischen beiden Limits, 5 h und Woche");
    setToolTip(plainToolTip(help));
    // Read after setStatus() and setNormal(), so that the name spoken by screen readers carries
    // the new figure.
    setAccessibleName(status.label + QStringLiteral(", ") + m_figure->text());
    // Must follow the setters above, since the frame depends on the figure's ideal width for its
    // new style and text.
    placeFigure();
    update();
}

// Windows without a share are skipped, so 0.4, none and 0.7 give 0.7. The card's own share counts
// only if no shown window has one, and the result may still be empty.
std::optional<double> NativeAgentRow::fraction() const {
    std::optional<double> largest;
    for (const UsageWindow& window : m_windows)
        if (window.fraction && (!largest || *window.fraction > *largest))
            largest = window.fraction;
    return largest ? largest : m_status.fraction;
}

// One blocked window among those shown is enough to mark the whole row as blocked.
bool NativeAgentRow::isBlocked() const {
    return m_status.blocked || std::any_of(m_windows.begin(), m_windows.end(), [](const UsageWindow& window) {
               return window.blocked;
           });
}

// The order ranks the states: a needed sign-in hides a block, and a block hides the warning. A
// missing share counts as 0 and so never warns by itself.
QColor NativeAgentRow::figureColor() const {
    if (m_status.signIn)
        return AgentInk::accent();
    if (isBlocked())
        return AgentInk::exhausted();
    if (fraction().value_or(0) >= AgentAllowance::kWarningShare)
        return AgentInk::warning();
    return Ink::primary(0.85);
}

// Below the warning share and not blocked, the gauge keeps the provider's own colour even while a
// sign-in is wanted, unlike figureColor(). Past that first test the row is blocked or at the
// warning share, which is why the last line needs to tell only those two apart.
QColor NativeAgentRow::gaugeColor() const {
    if (!isBlocked() && fraction().value_or(0) < AgentAllowance::kWarningShare)
        return AllowanceBars::color(m_status.id);
    if (m_status.signIn)
        return AgentInk::accent();
    return isBlocked() ? AgentInk::exhausted() : AgentInk::warning();
}

QString NativeAgentRow::resetText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QLocale locale = Localization::locale();
    return locale.toString(local.date(), QStringLiteral("ddd")) + u' ' +
           locale.toString(local.time(), QLocale::ShortFormat);
}

// Each window gives "label: headline", followed by its reset time if it has one: "frei ab" for a
// blocked window, "neu ab" for one still usable. Without windows the card's detail stands in, with
// the request to click if a sign-in is needed.
QString NativeAgentRow::subtitle() const {
    QString text;
    if (m_windows.isEmpty()) {
        text = m_status.detail;
        if (m_status.signIn)
            text += L(" · klicken");
    } else {
        QStringList parts;
        for (const UsageWindow& window : m_windows) {
            QString part = window.label + QStringLiteral(": ") + window.headline;
            if (window.resets) {
                const QString reset = resetText(*window.resets);
                part += QStringLiteral(" · ") + (window.blocked ? L("frei ab %@", reset) : L("neu ab %@", reset));
            }
            parts << part;
        }
        text = parts.join(QStringLiteral(" · "));
    }
    if (m_status.stale)
        text += L(" · letzter Stand");
    return text;
}

QSize NativeAgentRow::sizeHint() const { return {280, int(kHeight)}; }

QRectF NativeAgentRow::content() const { return RowPlate::contentWithin(rect()); }

// Exactly one window must be shown of a card that has several. paintDots() relies on this when it
// takes the first of m_windows without checking for an empty list.
bool NativeAgentRow::showsDots() const { return m_status.windows.size() > 1 && m_windows.size() == 1; }

QRectF NativeAgentRow::figureFrame() const {
    const QRectF area = content();
    // The dots sit at the trailing edge, so the figure moves in by one dot and a gap when they
    // show.
    const qreal right = area.right() - (showsDots() ? kDot + kSpacing : 0);
    const qreal ideal = std::max(kFigureMinimumWidth, std::ceil(m_figure->idealWidth()));
    // The figure gets its ideal width up to 35 % of the row but at least 52. In an area 280 wide
    // the limit is 98: an ideal of 120 is cut to 98, one of 70 stays 70, and one of 40 was already
    // raised to 52.
    const qreal width = std::min(ideal, std::max(kFigureMinimumWidth, area.width() * 0.35));
    return {right - width, area.top(), width, area.height()};
}

QRectF NativeAgentRow::middleFrame() const {
    const QRectF area = content();
    const qreal left = area.left() + kBadge + kSpacing;
    // Clamped at 0 so that a very narrow row yields an empty middle instead of a negative width.
    return {left, area.top(), std::max<qreal>(figureFrame().left() - kSpacing - left, 0), area.height()};
}

// Depends on both the figure's text and the row's width, hence the calls from setRow() and from
// resizeEvent().
void NativeAgentRow::placeFigure() { m_figure->setGeometry(figureFrame().toAlignedRect()); }

void NativeAgentRow::resizeEvent(QResizeEvent*) { placeFigure(); }

QList<QRectF> NativeAgentRow::gaugeFrames() const {
    const QRectF middle = middleFrame();
    // At least one frame is returned even without windows, so paintEvent() may use first() and has
    // a place for the card's own bar.
    const qsizetype count = std::max<qsizetype>(m_windows.size(), 1);
    const qreal height = count == 1 ? kSingleGauge : kSeveralGauges;
    const qreal gauges = count * height + (count - 1) * kGaugeSpacing;
    const qreal line = std::max(agentRowNameStyle.lineHeight(*this), agentRowDetailStyle.lineHeight(*this));
    // Title line, gap and gauges are centred as one block. Half the block above the centre is its
    // top; adding the line and the gap gives the top of the first gauge.
    qreal top = middle.center().y() - (line + kLineSpacing + gauges) / 2 + line + kLineSpacing;
    QList<QRectF> frames;
    for (qsizetype index = 0; index < count; ++index) {
        frames << QRectF(middle.left(), top, middle.width(), height);
        top += height + kGaugeSpacing;
    }
    return frames;
}

QString NativeAgentRow::windowLabels() const {
    if (!m_windows.isEmpty()) {
        QStringList labels;
        for (const UsageWindow& window : m_windows)
            labels << window.label;
        return labels.join(QStringLiteral(" · "));
    }
    if (m_status.signIn)
        return L("anmelden");
    return m_status.detail;
}

void NativeAgentRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = content();
    m_plate->paint(painter, area);
    // Set after the plate is painted, so a stale reading fades the badge, title, gauges and dots
    // but not the hover plate.
    painter.setOpacity(m_status.stale ? kStaleOpacity : 1);
    paintBadge(painter, QRectF(area.left(), area.center().y() - kBadge / 2, kBadge, kBadge));
    const QList<QRectF> gauges = gaugeFrames();
    const QRectF middle = middleFrame();
    // The title's frame ends one gap above the first gauge, and paintTitleLine() aligns its text
    // to that bottom edge.
    paintTitleLine(painter, QRectF(middle.left(), middle.top(), middle.width(),
                                   gauges.first().top() - kLineSpacing - middle.top()));
    const QColor tint = gaugeColor();
    if (m_windows.isEmpty()) {
        AllowanceBars::paintBar(painter, gauges.first(), tint, fraction(), kShortestFill);
    } else {
        // gaugeFrames() returns one frame per shown window in the same order, so one index serves
        // both lists.
        for (qsizetype index = 0; index < m_windows.size(); ++index)
            AllowanceBars::paintBar(painter, gauges[index], tint, m_windows[index].fraction, kShortestFill);
    }
    if (showsDots())
        paintDots(painter);
}

void NativeAgentRow::paintBadge(QPainter& painter, const QRectF& frame) const {
    if (m_icon && !m_icon->isNull()) {
        // Keeps the smooth scaling hint to the icon alone; the monogram path below has no need of
        // it.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(frame, *m_icon);
        painter.restore();
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::primary(0.12));
    painter.drawEllipse(frame);
    agentRowMonogramStyle.drawLine(painter, frame, m_status.monogram, Ink::primary(0.85));
}

// The name, then the window labels (or the card's request or detail) in
// what room is left.
void NativeAgentRow::paintTitleLine(QPainter& painter, const QRectF& frame) const {
    // Must be the same height as in gaugeFrames(), or the title would no longer be centred
    // together with the gauges.
    const qreal lineHeight = std::max(agentRowNameStyle.lineHeight(*this), agentRowDetailStyle.lineHeight(*this));
    const QRectF line(frame.left(), frame.bottom() - lineHeight, frame.width(), lineHeight);
    // The name has priority and may take the whole line; the labels are dropped when no room is
    // left after it and the gap.
    const qreal nameWidth = std::min(agentRowNameStyle.lineWidth(m_status.label, *this), line.width());
    agentRowNameStyle.drawLine(painter, QRectF(line.left(), line.top(), nameWidth, line.height()), m_status.label,
                               Ink::primary(0.95), Qt::AlignLeft | Qt::AlignVCenter);
    const QString labels = windowLabels();
    const qreal rest = line.width() - nameWidth - kLineSpacing;
    if (labels.isEmpty() || rest <= 0)
        return;
    agentRowDetailStyle.drawLine(painter,
                                 QRectF(line.left() + nameWidth + kLineSpacing, line.top(), rest, line.height()),
                                 labels, Ink::primary(0.55), Qt::AlignLeft | Qt::AlignVCenter);
}

// One dot per window of the card, the shown one bright.
void NativeAgentRow::paintDots(QPainter& painter) const {
    const qsizetype count = m_status.windows.size();
    const qreal height = count * kDot + (count - 1) * kDotSpacing;
    const QRectF area = content();
    qreal top = area.center().y() - height / 2;
    painter.setPen(Qt::NoPen);
    for (const UsageWindow& window : m_status.windows) {
        painter.setBrush(Ink::primary(window.id == m_windows.first().id ? 0.8 : 0.22));
        painter.drawEllipse(QRectF(area.right() - kDot, top, kDot, kDot));
        top += kDot + kDotSpacing;
    }
}

}  // namespace kelto
