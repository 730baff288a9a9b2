/*
 * Draws the row of action targets under a DropZone during a file drag and tells the drag state
 * where they are. The state's changed signal leads to follow, which updates the zone, the
 * accessible name and the picture. In the other direction the state calls the registered frame
 * source, which answers with reportedFrames. Painting and reporting both start from targetFrames,
 * so the two agree on the layout. setShowing drives the fade of the row and the zone together.
 */
#include "ui/shelf/DropTargets.h"

#include "core/Localization.h"
#include "model/shelf/ShelfDropState.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Animator.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/TextRole.h"
#include "ui/shelf/DropZone.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {

constexpr qreal targetsSpacing = Spacing::large;
constexpr qreal targetsPadding = Spacing::xSmall;
constexpr qreal targetsTargetRadius = Radius::card;
constexpr qreal targetsSymbolHeight = 24;
constexpr qreal targetsTargetSpacing = Spacing::medium;
constexpr qreal targetsRiseWhileHidden = 6;
constexpr qreal targetsLitScale = 1.04;
constexpr TextStyle targetsTargetTitleStyle = TextRole::footnote.withWeight(QFont::Medium).withMinimumScale(0.91);

}  // namespace

DropTargets::DropTargets(ShelfDropState& drop, const Animator& animator, QWidget* parent)
    : QWidget(parent), m_drop(drop), m_animator(animator), m_zone(new DropZone(L("Ablegen"), std::nullopt, this)) {
    // The targets are painted, not child widgets, and mouse events pass through to what lies
    // beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&drop, &ShelfDropState::changed, this, &DropTargets::follow);
    // Registered under this pointer, which the destructor uses to take the source out again; the
    // callback would otherwise outlive the view.
    drop.addFrameSource(this, [this] { return reportedFrames(); });
    m_zone->setShowing(m_showing);
    // Takes over the drag state as it is now, without waiting for its next change.
    follow();
}

DropTargets::~DropTargets() {
    m_drop.removeFrameSource(this);
}

void DropTargets::setShowing(qreal showing) {
    if (qFuzzyCompare(showing, m_showing))
        return;
    // From here on the zone and the accessible name must be brought along: shown() flips above
    // 0.5, and describe depends on it.
    m_showing = showing;
    m_zone->setShowing(showing);
    describe();
    update();
}

// Lit wins over usable, so a lit target has full ink even when its action does not fit the files.
qreal DropTargets::inkOpacity(bool usable, bool lit) {
    return lit ? 1.0 : usable ? 0.95 : 0.5;
}

qreal DropTargets::plateOpacity(bool usable, bool lit) {
    return lit ? 0.26 : usable ? 0.13 : 0.065;
}

QMap<FileAction, QRectF> DropTargets::targetFrames() const {
    QMap<FileAction, QRectF> frames;
    const QList<FileAction>& actions = ShelfDropState::actions();
    const qreal inner = width() - 2 * targetsPadding;
    // The gaps come off before the division: four actions share the inner width less three gaps.
    const qreal each = (inner - targetsSpacing * (actions.size() - 1)) / actions.size();
    // Measured from the bottom edge, so the row keeps its height and the zone takes up any change
    // in the view's height.
    const qreal top = height() - targetsPadding - rowHeight;
    for (qsizetype index = 0; index < actions.size(); ++index)
        frames.insert(actions.at(index), QRectF(targetsPadding + index * (each + targetsSpacing), top, each, rowHeight));
    return frames;
}

QMap<FileAction, QRectF> DropTargets::reportedFrames() const {
    // Painting starts just above 0, but frames are given only above 0.5: at 0.3 the row is already
    // faintly visible and reports nothing.
    if (!shown() || !isVisible() || !PageActivity::isActive(*this))
        return {};
    QMap<FileAction, QRectF> frames = targetFrames();
    // These are the resting places. The painted rise and the lit target's enlargement are left
    // out, so the frames hold still during both.
    const QPointF offset = mapTo(window(), QPoint());
    for (QRectF& frame : frames)
        frame.translate(offset);
    return frames;
}

void DropTargets::resizeEvent(QResizeEvent*) {
    // Ends the zone one gap above the row's top in targetFrames. The max below keeps a view too
    // short for both from giving a negative height.
    const qreal zoneHeight = height() - targetsPadding - rowHeight - targetsSpacing;
    m_zone->setGeometry(QRectF(targetsPadding, 0, width() - 2 * targetsPadding, std::max<qreal>(0, zoneHeight)).toRect());
}

void DropTargets::follow() {
    // No target under the drag means a drop would only shelve, so the zone lights up instead.
    m_zone->setLit(!m_drop.target().has_value());
    m_zone->setCount(m_drop.count());
    describe();
    update();
}

// One name has to speak for the whole row. It is emptied while the row is not shown.
void DropTargets::describe() {
    QStringList parts;
    for (const FileAction action : ShelfDropState::actions()) {
        QString part = L("Ablegen und %@", label(action));
        if (!m_drop.usable().contains(action))
            part += QStringLiteral(": ") + L("passt nicht zu diesen Dateien");
        parts << part;
    }
    setAccessibleName(shown() ? parts.join(QStringLiteral(", ")) : QString());
}

void DropTargets::paintEvent(QPaintEvent*) {
    if (m_showing <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplies with the colours' own opacity: a plate of 0.26 at a showing of 0.5 comes out at
    // 0.13.
    painter.setOpacity(m_showing);
    // The row rises into place as it fades in.
    painter.translate(0, targetsRiseWhileHidden * (1 - m_showing));
    const QMap<FileAction, QRectF> frames = targetFrames();
    for (auto frame = frames.cbegin(); frame != frames.cend(); ++frame)
        paintTarget(painter, frame.key(), frame.value());
}

void DropTargets::paintTarget(QPainter& painter, FileAction action, const QRectF& frame) const {
    const bool usable = m_drop.usable().contains(action);
    // An empty target equals no action, so no target is lit while the zone is.
    const bool lit = m_drop.target() == action;
    painter.save();
    if (lit && !m_animator.reducesMotion()) {
        // Scales about the frame's centre: a height of 64 becomes 66.56, 1.28 more at each edge.
        // With reduced motion only the brighter plate and ink mark the target.
        painter.translate(frame.center());
        painter.scale(targetsLitScale, targetsLitScale);
        painter.translate(-frame.center());
    }
    QPainterPath plate;
    plate.addRoundedRect(frame, targetsTargetRadius, targetsTargetRadius);
    painter.fillPath(plate, Ink::white(plateOpacity(usable, lit)));
    const QColor ink = Ink::white(inkOpacity(usable, lit));
    const qreal titleHeight = targetsTargetTitleStyle.lineHeight(*this);
    // Centres symbol, gap and title as one block in the frame.
    const qreal top = frame.center().y() - (targetsSymbolHeight + targetsTargetSpacing + titleHeight) / 2;
    SymbolFont::draw(painter, QRectF(frame.left(), top, frame.width(), targetsSymbolHeight), symbol(action), ink);
    targetsTargetTitleStyle.drawLine(painter,
                              QRectF(frame.left() + 6, top + targetsSymbolHeight + targetsTargetSpacing, frame.width() - 12,
                                     titleHeight),
                              label(action), ink);
    painter.restore();
}

}  // namespace kelto
