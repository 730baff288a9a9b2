/*
 * Stacks the grid, the empty drop area, the drop targets and the notice, and decides which of them
 * show. Changes in the shelf, its state or the dragging flag lead to one recalculation, which sets
 * visibility and text, starts the fade and then lays everything out. The animated value drives
 * only the opacities, so a running fade causes no layout. Resizing and tile changes need only the
 * layout step.
 */
#include "ui/shelf/ShelfPane.h"

#include "core/Localization.h"
#include "core/WorkLog.h"
#include "core/settings/ShelfSettings.h"
#include "model/shelf/NotchShelf.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/Spacing.h"
#include "ui/shelf/DropTargets.h"
#include "ui/shelf/DropZone.h"
#include "ui/shelf/ShelfGrid.h"
#include "ui/shelf/ShelfIcons.h"
#include "ui/shelf/ShelfNotice.h"

#include <QScrollArea>
#include <QScrollBar>

namespace kelto {

namespace {
constexpr qreal paneTopPadding = Spacing::small;
constexpr qreal paneEmptyPadding = Spacing::xSmall;
constexpr double paneFadeSeconds = 0.15;
}  // namespace

// The icon store is declared before the grid, so it exists when the grid receives its reference to
// it.
ShelfPane::ShelfPane(NotchShelf& shelf, const Defaults& defaults, Animator& animator, QWidget* parent)
    : QWidget(parent),
      m_shelf(shelf),
      m_icons(std::make_unique<ShelfIcons>()),
      m_targetsShown(std::make_unique<MotionValue>(animator)),
      m_scroll(new QScrollArea(this)),
      m_grid(new ShelfGrid(shelf, defaults, *m_icons, animator)),
      m_empty(new DropZone(L("Dateien hierher ziehen"), L("Das Original bleibt, wo es ist."), this)),
      m_targets(new DropTargets(shelf.state().drop(), animator, this)),
      m_notice(new ShelfNotice(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAttribute(Qt::WA_TranslucentBackground);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The grid was created without a parent; the scroll area takes ownership here.
    m_scroll->setWidget(m_grid);
    // The scroll area fills what it holds with the window's colour; the
    // tiles lie on the card itself.
    m_grid->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    ShelfState& state = shelf.state();
    connect(&shelf, &NotchShelf::itemsChanged, this, &ShelfPane::follow);
    connect(&state, &ShelfState::pendingChanged, this, &ShelfPane::follow);
    connect(&state, &ShelfState::noticeChanged, this, &ShelfPane::follow);
    connect(&state, &ShelfState::dropPreviewChanged, this, &ShelfPane::follow);
    connect(m_grid, &ShelfGrid::contentChanged, this, &ShelfPane::place);
    // The action bar's size switch changes the tiles.
    ShelfSettings::tileSize.watch(defaults, this, [this] {
        place();
        m_grid->update();
    });
    connect(m_targetsShown.get(), &MotionValue::changed, this, &ShelfPane::fade);
    m_targets->raise();
    m_notice->raise();
    // Starts at the final value and applies it by hand, so the pane opens without a fade and does
    // not depend on a change signal for its first opacities.
    m_targetsShown->setValue(targetsShown() ? 1 : 0);
    fade(m_targetsShown->value());
    follow();
}

ShelfPane::~ShelfPane() = default;

void ShelfPane::setDropping(bool dropping) {
    // Repeated reports of the same state stop here and do not start the fade again.
    if (dropping == m_dropping)
        return;
    m_dropping = dropping;
    follow();
}

void ShelfPane::setDragMoved(std::function<void(QPointF)> dragMoved) {
    m_grid->dragMoved = std::move(dragMoved);
}

bool ShelfPane::targetsShown() const {
    return m_dropping || m_shelf.state().dropPreview();
}

bool ShelfPane::showsEmptyArea() const {
    return m_shelf.items().isEmpty() && m_shelf.state().pending().isEmpty();
}

// Placeholders do not count: with anything on its way the grid shows.
bool ShelfPane::showsNotice() const {
    return m_shelf.items().isEmpty() && m_shelf.state().notice().has_value();
}

// Works everything out afresh from the current state, so it does not matter which signal came or
// in what order. The notice text must be set before the layout, because the bubble's height is
// measured from it.
void ShelfPane::follow() {
    WorkLog::note(QStringLiteral("Ablage: Seite neu berechnet"));
    m_scroll->setVisible(!showsEmptyArea());
    m_empty->setVisible(showsEmptyArea());
    m_notice->setText(showsNotice() ? *m_shelf.state().notice() : QString());
    m_notice->setVisible(showsNotice());
    m_targetsShown->animateTo(targetsShown() ? 1 : 0, Motion::easeOut(paneFadeSeconds));
    place();
}

// The two sides always add up to 1: at 0.25 the targets show a quarter, the grid and the empty
// area three quarters. Both of the latter are set although one is hidden, so a switch between them
// during a fade has the right opacity.
void ShelfPane::fade(qreal shown) {
    m_targets->setShowing(shown);
    m_grid->setShowing(1 - shown);
    m_empty->setShowing(1 - shown);
    // The targets lie above the grid, even when fully faded out; without this they would catch its
    // clicks.
    m_targets->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void ShelfPane::place() {
    const QRect area = rect().adjusted(0, int(paneTopPadding), 0, 0);
    m_scroll->setGeometry(area);
    m_targets->setGeometry(area);
    m_empty->setGeometry(area.adjusted(int(paneEmptyPadding), 0, -int(paneEmptyPadding), -int(paneEmptyPadding)));
    // The scroll area has no frame and no bars: its viewport is the area.
    // Empty space below the tiles belongs to the grid, for clicks and lassos.
    m_grid->resize(area.width(), std::max(area.height(), int(std::ceil(m_grid->contentHeight(area.width())))));
    const int bubble = int(std::ceil(m_notice->bubbleHeight(width())));
    // Stands on the bottom edge at full width; the margin around the bubble is already part of the
    // measured height.
    m_notice->setGeometry(0, height() - bubble, width(), bubble);
}

void ShelfPane::resizeEvent(QResizeEvent*) {
    place();
}

}  // namespace kelto
