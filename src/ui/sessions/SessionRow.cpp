/*
 * Draws one session as a clickable row: icon, title, a line of details and, for a recently changed
 * session, a badge at the right edge. The widget has no child labels; paintEvent() lays everything
 * out within content() and reads the clock anew, so age and badge are as current as the last
 * paint. The session is a copy taken at construction, while the clock is held by reference and
 * must outlive the row. The static helpers turn a folder or an agent into display text, so other
 * views can name a session in the same way.
 */
#include "ui/sessions/SessionRow.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/clipboard/ClipboardEntry.h"
#include "model/providers/ProviderIcons.h"
#include "model/providers/ProviderKind.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/HoverPlate.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableStyle.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle sessionRowTitleStyle = TextRole::body.withWeight(QFont::Medium);
constexpr TextStyle sessionRowSubtitleStyle = TextRole::caption;
constexpr TextStyle sessionRowBadgeStyle = TextRole::badge.withWeight(QFont::DemiBold);
constexpr qreal sessionRowBadgeGap = Spacing::xSmall;

}  // namespace

// An empty `open` is not connected, as calling an empty std::function would throw; the row then
// still emits clicked() for other listeners.
SessionRow::SessionRow(Animator& animator, const Clock& clock, const ArchiveSession& session,
                       std::optional<QImage> icon, std::function<void()> open, QWidget* parent)
    : QAbstractButton(parent),
      m_clock(clock),
      m_session(session),
      m_icon(std::move(icon)),
      m_press(new PressableStyle(*this, animator)),
      m_plate(new HoverPlate(*this, animator,
                             HoverPlate::Look{Ink::white(kHoverOpacity), TileShape::rounded(kRadius), {}, true})) {
    FullKeyboardAccess::follow(*this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(accessibleLabel());
    if (open)
        connect(this, &QAbstractButton::clicked, this, [open = std::move(open)] { open(); });
}

SessionRow::~SessionRow() = default;

// The bound is exclusive: a change 89 s ago counts as running, one 90 s ago does not. A time after
// `now` gives a negative distance and so counts too, while an invalid time never does.
bool SessionRow::isRunning(const QDateTime& updated, const QDateTime& now) {
    return updated.isValid() && updated.secsTo(now) < kRunningSeconds;
}

// Trailing slashes go first because QFileInfo::fileName() returns nothing for a path that ends in
// one: "/work/demo//" becomes "/work/demo" and yields "demo". The loop stops at one character, so
// "/" survives it and then yields an empty name.
QString SessionRow::projectName(const QString& folder) {
    QString trimmed = folder;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed.isEmpty() ? QString() : QFileInfo(trimmed).fileName();
}

QString SessionRow::agentName(ArchiveAgent agent) { return ProviderKind::of(agent).label(); }

std::optional<QImage> SessionRow::agentIcon(ProviderIcons* icons, ArchiveAgent agent) {
    if (!icons)
        return std::nullopt;
    return icons->image(ProviderKind::of(agent));
}

QColor SessionRow::claudeColor() { return Ink::claude(); }

bool SessionRow::isRunning() const { return isRunning(m_session.updated, m_clock.now()); }

QString SessionRow::subtitle() const {
    return L("%@ · %@ · %@", agentName(m_session.agent), projectName(m_session.folder),
             ClipboardEntry::age(m_session.updated, m_clock.now()));
}

// The running part brings its own comma, so a session at rest leaves no stray separator at the
// end.
QString SessionRow::accessibleLabel() const {
    return L("%@, %@%@", m_session.title, projectName(m_session.folder),
             isRunning() ? L(", läuft gerade") : QString());
}

// The taller of the icon and the two text lines sets the height, rounded up so that fractional
// font metrics don't cut off the text.
QSize SessionRow::sizeHint() const {
    const qreal text =
        sessionRowTitleStyle.lineHeight(*this) + kLineSpacing + sessionRowSubtitleStyle.lineHeight(*this);
    return {280, int(std::ceil(std::max(kIcon, text) + 2 * kVerticalPadding))};
}

// The padded area that both painting and badgeFrame() measure from; using it in both keeps the
// badge aligned with the texts.
QRectF SessionRow::content() const {
    return QRectF(rect()).adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding);
}

// The width is measured from the translated word, so the badge grows leftwards from the right edge
// of the content and the texts make room for it. The frame is computed whether or not the session
// is running; callers check that themselves.
QRectF SessionRow::badgeFrame() const {
    const QRectF area = content();
    const qreal symbol = SymbolStyle(sessionRowBadgeStyle.points()).side();
    const qreal width = symbol + sessionRowBadgeGap + sessionRowBadgeStyle.lineWidth(L("läuft"), *this);
    const qreal height = std::max(symbol, sessionRowBadgeStyle.lineHeight(*this));
    return {area.right() - width, area.center().y() - height / 2, width, height};
}

// The whole row takes the pointer, its empty parts included.
bool SessionRow::hitButton(const QPoint& position) const { return rect().contains(position); }

void SessionRow::paintEvent(QPaintEvent*) {
    // The label can change merely because time passes, when the running part drops out, and
    // nothing but a paint notices that. The comparison avoids announcing an unchanged name to
    // assistive technology on each paint.
    const QString label = accessibleLabel();
    if (accessibleName() != label)
        setAccessibleName(label);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_plate->paint(painter, rect());
    // Applied after the plate is painted, so what the press style does to the painter reaches the
    // icon and the texts but not the plate.
    m_press->apply(painter, QRectF(rect()).center());
    const QRectF area = content();
    paintIcon(painter, QRectF(area.left(), area.center().y() - kIcon / 2, kIcon, kIcon));

    // Read once, so that the space kept free beside the texts and the badge drawn below always
    // agree.
    const bool running = isRunning();
    const qreal textLeft = area.left() + kIcon + kSpacing;
    const qreal textRight = running ? badgeFrame().left() - kMinimumGap : area.right();
    const qreal titleHeight = sessionRowTitleStyle.lineHeight(*this);
    const qreal subtitleHeight = sessionRowSubtitleStyle.lineHeight(*this);
    const qreal top = area.center().y() - (titleHeight + kLineSpacing + subtitleHeight) / 2;
    // In a very narrow row the icon and the badge can leave less than nothing for the texts; the
    // width then stops at 0.
    const qreal width = std::max<qreal>(textRight - textLeft, 0);
    sessionRowTitleStyle.drawLine(painter, QRectF(textLeft, top, width, titleHeight), m_session.title,
                                  Ink::primary(0.92), Qt::AlignLeft | Qt::AlignVCenter);
    sessionRowSubtitleStyle.drawLine(painter,
                                     QRectF(textLeft, top + titleHeight + kLineSpacing, width, subtitleHeight),
                                     subtitle(), Ink::primary(0.5), Qt::AlignLeft | Qt::AlignVCenter);
    if (!running)
        return;
    const QRectF badge = badgeFrame();
    const SymbolStyle symbol(sessionRowBadgeStyle.points());
    symbol.draw(painter, QRectF(badge.left(), badge.center().y() - symbol.side() / 2, symbol.side(), symbol.side()),
                QStringLiteral("circle.fill"), claudeColor());
    sessionRowBadgeStyle.drawLine(painter, badge.adjusted(symbol.side() + sessionRowBadgeGap, 0, 0, 0), L("läuft"),
                                  claudeColor(), Qt::AlignLeft | Qt::AlignVCenter);
}

// A missing or null image falls back to the terminal symbol. Otherwise the image is fitted into
// the frame with its proportions kept and centred: 64 by 32 in a frame of 22 becomes 22 by 11,
// with 5.5 free above and below.
void SessionRow::paintIcon(QPainter& painter, const QRectF& frame) const {
    if (m_icon && !m_icon->isNull()) {
        // save() and restore() keep the smooth scaling hint from reaching the texts painted
        // afterwards.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF fitted = QSizeF(m_icon->size()).scaled(frame.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(frame.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted), *m_icon);
        painter.restore();
        return;
    }
    SymbolStyle(kIcon * 0.75).draw(painter, frame, QStringLiteral("terminal"), Ink::primary(0.85));
}

}  // namespace kelto
