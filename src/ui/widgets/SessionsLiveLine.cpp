/*
 * Paints one session row as a button, from a copy of the session taken at construction. Nothing
 * here refreshes that copy, so a changed state needs a new row. paintEvent() lays out from both
 * ends inwards: the icon on the left, the number badge on the right, and the two text lines in
 * what is left between them.
 */
#include "ui/widgets/SessionsLiveLine.h"

#include "core/Localization.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/PressableStyle.h"
#include "ui/kit/Radius.h"
#include "ui/kit/RowPlate.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/WidgetInk.h"
#include "ui/widgets/SessionsOpening.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal sessionsLiveLineDot = 6;
constexpr qreal sessionsLiveLineStatusGap = Spacing::smallPlus;
constexpr qreal sessionsLiveLineLineGap = Spacing::hairline;
constexpr qreal sessionsLiveLineBadgeGap = Spacing::small;
constexpr qreal sessionsLiveLineBadgeRadius = Radius::small;

}  // namespace

// The compact row starts its text 22 + 6 = 28 from the content's left edge, the full one 30 + 10 =
// 40.
SessionsLiveLine::Measures SessionsLiveLine::measures(bool compact) {
    if (compact)
        return {22, 6, 12, 10, QSizeF(16, 18)};
    return {30, 10, WidgetInk::title.points(), 11, QSizeF(20, 20)};
}

SessionsLiveLine::SessionsLiveLine(Animator& animator, ProviderIcons* icons, const AgentSession& session, int number,
                         bool compact, QWidget* parent)
    : QAbstractButton(parent),
      m_icons(icons),
      m_session(session),
      m_number(number),
      m_measures(measures(compact)),
      m_plate(new RowPlate(*this, animator)),
      m_press(new PressableStyle(*this, animator)) {
    FullKeyboardAccess::follow(*this);
    setToolTip(plainToolTip(L("Zu dieser Sitzung wechseln")));
    // The format ends in a comma and a space because the state word is joined on as the last item.
    setAccessibleName(L("%@, %@ in %@, ", session.project(), session.agent, session.host) +
                      SessionsOpening::stateWord(session));
}

void SessionsLiveLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = RowPlate::contentWithin(rect());
    m_plate->paint(painter, area);
    // Applied after the plate, so whatever it changes on the painter touches only the icon, badge
    // and text drawn below.
    m_press->apply(painter, area.center());
    const Measures& m = m_measures;
    SessionsOpening::paintAgentIcon(painter, QRectF(area.left(), area.center().y() - m.icon / 2, m.icon, m.icon),
                                    m_icons, SessionsOpening::agentOf(m_session));

    const QRectF badge(area.right() - m.badge.width(), area.center().y() - m.badge.height() / 2, m.badge.width(),
                       m.badge.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.12));
    painter.drawRoundedRect(badge, sessionsLiveLineBadgeRadius, sessionsLiveLineBadgeRadius);
    TextRole::footnote.withWeight(QFont::DemiBold)
        .withMonospacedDigits()
        .drawLine(painter, badge, L("%lld", qint64(m_number)), WidgetInk::secondary());

    const qreal left = area.left() + m.icon + m.spacing;
    // Long project names give way to the badge: the text ends a gap before it, and a row too
    // narrow for both gets a width of zero, not a negative one.
    const qreal width = std::max<qreal>(badge.left() - sessionsLiveLineBadgeGap - left, 0);
    const TextStyle title(m.titlePoints, QFont::DemiBold);
    const TextStyle status(m.statusPoints, QFont::Medium);
    const qreal titleLine = title.lineHeight(*this);
    const qreal statusLine = status.lineHeight(*this);
    // Both lines and the gap between them are centred as one block, so different font sizes keep
    // the row balanced.
    const qreal top = area.center().y() - (titleLine + sessionsLiveLineLineGap + statusLine) / 2;
    title.drawLine(painter, QRectF(left, top, width, titleLine), m_session.project(), WidgetInk::primary(),
                   Qt::AlignLeft | Qt::AlignVCenter);

    // The state word keeps its width; the host after it is what is cut.
    const QRectF line(left, top + titleLine + sessionsLiveLineLineGap, width, statusLine);
    const QColor tint = m_session.busy ? Ink::orange() : Ink::green();
    painter.setBrush(tint);
    painter.drawEllipse(
        QRectF(line.left(), line.center().y() - sessionsLiveLineDot / 2, sessionsLiveLineDot, sessionsLiveLineDot));
    const QString word = SessionsOpening::stateWord(m_session);
    const qreal wordLeft = line.left() + sessionsLiveLineDot + sessionsLiveLineStatusGap;
    const qreal wordWidth = status.lineWidth(word, *this);
    status.drawLine(painter, QRectF(wordLeft, line.top(), wordWidth, line.height()), word, tint,
                    Qt::AlignLeft | Qt::AlignVCenter);
    // The host gets what the measured word leaves over, down to zero: with a line ending at 200
    // and the host starting at 150, it has 50.
    const qreal hostLeft = wordLeft + wordWidth + sessionsLiveLineStatusGap;
    status.drawLine(painter, QRectF(hostLeft, line.top(), std::max<qreal>(line.right() - hostLeft, 0), line.height()),
                    QStringLiteral("· ") + m_session.host, WidgetInk::secondary(), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
