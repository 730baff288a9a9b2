/*
 * Shows the running sessions at each widget size and opens one on a click. Large sizes hand
 * everything to a child list; the others build their faces from buttons whose labels are painted
 * by this class's paint methods. At those sizes a change of the session list arrives at follow(),
 * which refreshes texts, or rebuilds the rows at small, and asks for a repaint. The ring, the half
 * face and focusFirst() read the store when they run, whereas a row keeps the session it was built
 * with.
 */
#include "ui/widgets/SessionsSizes.h"

#include "core/Localization.h"
#include "model/pages/WidgetFrame.h"
#include "model/sessions/AgentSessions.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolButton.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/ValueRing.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/SessionsOpening.h"
#include "ui/widgets/SessionsWidget.h"

#include <QPainter>

#include <algorithm>
#include <utility>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle sessionsCountStyle = TextRole::count.withWeight(QFont::DemiBold).withMonospacedDigits();
constexpr TextStyle sessionsRowStyle = TextRole::callout.withWeight(QFont::DemiBold);
constexpr TextStyle sessionsTallSummaryStyle = SizeInk::detail.withMinimumScale(0.75);
constexpr SymbolStyle sessionsEmptySymbol = SymbolRole::feature;
constexpr qreal sessionsEmptySpacing = Spacing::medium;

}  // namespace

SessionsSizes::SessionsSizes(WidgetSize size, const SessionsContext& context, QWidget* parent)
    : QWidget(parent), m_size(size), m_context(context) {
    // The list is on its own from here: no signal, watch or button is set up, which is why place()
    // and paintEvent() check m_list first.
    if (isLarge(size)) {
        m_list = new SessionsWidget(size, context, this);
        return;
    }
    switch (size) {
    case WidgetSize::Icon:
    case WidgetSize::TallHalf: m_buttons << makeRingButton(); break;
    case WidgetSize::HalfSmall: {
        auto* face = new PressableButton(context.animator, this);
        face->setLabel([this](QPainter& painter, const QRectF& frame) { paintHalf(painter, frame); });
        connect(face, &QAbstractButton::clicked, this, &SessionsSizes::focusFirst);
        m_buttons << face;
        break;
    }
    default: break;
    }
    connect(&context.sessions, &AgentSessions::sessionsChanged, this, &SessionsSizes::follow);
    m_showing = SessionsOpening::watchWhileShowing(*this, context.sessions, &context.defaults);
    // Fills the names, tips and rows for the sessions already there; the signal covers only later
    // changes.
    follow();
}

// The watch's stop reaches only the stores; it is let go here all the same,
// before the faces it might outlive.
SessionsSizes::~SessionsSizes() { delete m_showing; }

const QList<AgentSession>& SessionsSizes::sessions() const { return m_context.sessions.sessions(); }

int SessionsSizes::working() const {
    return int(std::count_if(sessions().begin(), sessions().end(), [](const AgentSession& s) { return s.busy; }));
}

// A single busy session outweighs the waiting ones: three sessions with one busy give "1
// arbeitet", three idle ones "alle warten", a lone idle one "wartet".
QString SessionsSizes::summary() const {
    if (sessions().isEmpty())
        return L("Keine Sitzung");
    if (const int busy = working(); busy >= 1)
        return L("%lld arbeitet", busy);
    return sessions().size() == 1 ? L("wartet") : L("alle warten");
}

// Prefers the first session that is working and falls back to the first of the list, which exists
// because the empty case has returned.
void SessionsSizes::focusFirst() {
    const QList<AgentSession>& all = sessions();
    if (all.isEmpty())
        return;
    const auto busy = std::find_if(all.begin(), all.end(), [](const AgentSession& s) { return s.busy; });
    SessionsOpening::open(m_context.mirror, busy != all.end() ? *busy : all.first());
}

SymbolButton* SessionsSizes::makeRingButton() {
    auto* button = new SymbolButton(
        m_context.animator, QString(), [this] { focusFirst(); },
        [this](QPainter& painter, const QRectF& frame) { paintRing(painter, frame); }, this);
    return button;
}

void SessionsSizes::follow() {
    const QString count = QString::number(sessions().size());
    // Calling first() relies on the constructor having made exactly one button at each of the
    // three named sizes.
    switch (m_size) {
    case WidgetSize::Icon:
    case WidgetSize::TallHalf:
        m_buttons.first()->setHelp(summary());
        m_buttons.first()->setAccessibleName(L("Sitzungen: %lld, ", qint64(sessions().size())) + summary());
        break;
    case WidgetSize::HalfSmall:
        m_buttons.first()->setAccessibleName(
            QStringList{count, sessions().size() == 1 ? L("Sitzung") : L("Sitzungen"), summary()}.join(u' '));
        break;
    default: rebuildRows(); break;
    }
    // The ring and half labels read the sessions only while painting, so buttons that were not
    // rebuilt need a repaint to show new numbers.
    for (PressableButton* button : std::as_const(m_buttons))
        button->update();
    update();
}

void SessionsSizes::rebuildRows() {
    // qDeleteAll() frees the rows but leaves their pointers in the list, so the clear() must
    // follow before new rows go in.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    const QList<AgentSession> shown = sessions().mid(0, kMostRows);
    for (const AgentSession& session : shown) {
        auto* row = new PressableButton(m_context.animator, this);
        // The session is captured by value: the store's list may change while the row is alive,
        // and the label and the click must not refer into it.
        row->setLabel([this, session](QPainter& painter, const QRectF& frame) { paintRow(painter, frame, session); });
        row->setToolTip(L("%@ in %@ · ", session.agent, session.host) + SessionsOpening::stateWord(session));
        row->setAccessibleName(session.project() + QStringLiteral(", ") + SessionsOpening::stateWord(session));
        connect(row, &QAbstractButton::clicked, this, [this, session] {
            SessionsOpening::open(m_context.mirror, session);
        });
        // A child added to a parent that is already visible stays hidden until it is shown.
        row->show();
        m_buttons << row;
    }
    // New rows have no geometry yet, and a changed session list brings no resize event, so they
    // are placed here.
    place();
}

QSize SessionsSizes::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Sessions, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void SessionsSizes::resizeEvent(QResizeEvent*) { place(); }

// Centres ring, gap and text line vertically as one column and returns the line's part. place()
// works back up from this top to find the ring, so a change to the column moves both together.
QRectF SessionsSizes::tallSummaryFrame() const {
    const qreal line = SizeInk::detail.lineHeight(*this);
    const qreal top = (height() - (kTallRing + kTallSpacing + line)) / 2 + kTallRing + kTallSpacing;
    return {0, top, qreal(width()), line};
}

void SessionsSizes::place() {
    if (m_list) {
        m_list->setGeometry(rect());
        return;
    }
    switch (m_size) {
    case WidgetSize::Icon:
    case WidgetSize::HalfSmall: m_buttons.first()->setGeometry(rect()); break;
    case WidgetSize::TallHalf:
        m_buttons.first()->setGeometry(
            QRectF(0, tallSummaryFrame().top() - kTallSpacing - kTallRing, width(), kTallRing).toAlignedRect());
        break;
    default:
        // Rows stack from the top at a fixed step: row 0 at 0, row 2 at two row heights plus two
        // spacings. toAlignedRect() rounds outwards, so a fractional row is not cut.
        for (qsizetype index = 0; index < m_buttons.size(); ++index)
            m_buttons[index]->setGeometry(
                QRectF(0, index * (kRowHeight + kRowSpacing), width(), kRowHeight).toAlignedRect());
        break;
    }
}

void SessionsSizes::paintRing(QPainter& painter, const QRectF& frame) const {
    const int busy = working();
    const QColor tint = busy >= 1 ? Ink::orange() : Ink::white(0.5);
    ValueRing{std::nullopt, tint, QString::number(sessions().size()), kIconLine}.paint(painter, frame);
    if (busy < 1)
        return;
    const qreal side = std::min(frame.width(), frame.height());
    // The dot sits in the corner of the largest centred square, not of the frame. In a 60 by 40
    // frame the square spans 10 to 50, so the dot's right edge is at 49 and its top at 1.
    const QRectF square(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::orange());
    painter.drawEllipse(QRectF(square.right() - kIconDot - 1, square.top() + 1, kIconDot, kIconDot));
    painter.restore();
}

void SessionsSizes::paintHalf(QPainter& painter, const QRectF& frame) const {
    const bool busy = working() >= 1;
    const QRectF area = frame.adjusted(kHalfPadding, 0, -kHalfPadding, 0);
    const QString count = L("%lld", qint64(sessions().size()));
    // Rounded up so the count has room for its full width; the words beside it start after it,
    // whatever the number of digits.
    const qreal countWidth = std::ceil(sessionsCountStyle.lineWidth(count, *this));
    sessionsCountStyle.drawLine(painter, QRectF(area.left(), area.top(), countWidth, area.height()), count,
                                busy ? Ink::orange() : SizeInk::primary(), Qt::AlignLeft | Qt::AlignVCenter);
    const qreal left = area.left() + countWidth + kHalfSpacing;
    const qreal titleLine = SizeInk::title.lineHeight(*this);
    const qreal detailLine = SizeInk::detail.lineHeight(*this);
    const qreal top = area.center().y() - (titleLine + detailLine) / 2;
    const qreal width = std::max<qreal>(area.right() - left, 0);
    SizeInk::title.drawLine(painter, QRectF(left, top, width, titleLine),
                            sessions().size() == 1 ? L("Sitzung") : L("Sitzungen"), SizeInk::primary(),
                            Qt::AlignLeft | Qt::AlignVCenter);
    SizeInk::detail.drawLine(painter, QRectF(left, top + titleLine, width, detailLine), summary(),
                             busy ? Ink::orange() : SizeInk::secondary(), Qt::AlignLeft | Qt::AlignVCenter);
}

void SessionsSizes::paintRow(QPainter& painter, const QRectF& frame, const AgentSession& session) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(session.busy ? Ink::orange() : Ink::green());
    painter.drawEllipse(QRectF(frame.left(), frame.center().y() - kRowDot / 2, kRowDot, kRowDot));
    painter.restore();
    const qreal left = frame.left() + kRowDot + kRowGap;
    sessionsRowStyle.drawLine(painter,
                              QRectF(left, frame.top(), std::max<qreal>(frame.right() - left, 0), frame.height()),
                              session.project(), SizeInk::primary(), Qt::AlignLeft | Qt::AlignVCenter);
}

void SessionsSizes::paintEmptySmall(QPainter& painter) const {
    const qreal symbol = sessionsEmptySymbol.side();
    const qreal title = SizeInk::title.lineHeight(*this);
    const qreal top = (height() - (symbol + sessionsEmptySpacing + title)) / 2;
    sessionsEmptySymbol
        .draw(painter, QRectF(0, top, width(), symbol), QStringLiteral("rectangle.stack"), Ink::white(0.45));
    SizeInk::title.drawLine(painter, QRectF(0, top + symbol + sessionsEmptySpacing, width(), title), L("Keine Sitzung"),
                            SizeInk::primary());
}

void SessionsSizes::paintEvent(QPaintEvent*) {
    if (m_list)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Icon and halfSmall are painted wholly by their button. Only what lies outside the buttons is
    // drawn here: the summary under the tall ring, and the empty notice at small, when there are
    // no rows to cover it.
    if (m_size == WidgetSize::TallHalf)
        sessionsTallSummaryStyle.drawLine(painter, tallSummaryFrame(), summary(),
                                          working() >= 1 ? Ink::orange() : SizeInk::secondary());
    else if (m_size == WidgetSize::Small && sessions().isEmpty())
        paintEmptySmall(painter);
}

}  // namespace kelto
