#include "app/ClickTestRun.h"

#include "core/AtomicFile.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchSectionState.h"
#include "model/panel/PanelWindow.h"
#include "platform/CursorControl.h"
#include "platform/SyntheticInput.h"

#include <QGuiApplication>

namespace kelto {

namespace {

constexpr double clickTestPinSeconds = 1;
constexpr double clickTestGearSeconds = 0.7;
constexpr double clickTestMoveSeconds = 0.1;
constexpr double clickTestDownSeconds = 0.06;
constexpr double clickTestUpSeconds = 0.3;
// The strip clicked: 520 pt about the card's centre, 12 pt in on each side.
constexpr double clickStripHalf = 260;
constexpr double clickStripInset = 12;
constexpr double clickStripWidth = 496;
constexpr double clickGearFromRight = 19;
constexpr double clickGearFromTop = 60;
constexpr double clickTabsFromTop = 90;
constexpr double clickTabMargin = 4;
constexpr double clickTabStep = 8;

}  // namespace

ClickTestRun::ClickTestRun(NotchPanelController& panel, SyntheticInput& input, const QString& reportPath,
                           double pace, QObject* parent)
    : QObject(parent), m_panel(panel), m_input(input), m_reportPath(reportPath), m_steps(pace) {
    connect(&m_steps, &TimedSteps::finished, this, &ClickTestRun::finished);
}

ClickTestRun::Points ClickTestRun::points(const QRectF& qtCard) {
    const double left = qtCard.center().x() - clickStripHalf + clickStripInset;
    const double right = left + clickStripWidth;
    Points points{.gear = QPointF(right - clickGearFromRight, qtCard.top() + clickGearFromTop), .tabs = {}};
    // Each x from its index, not by adding up steps.
    for (int i = 0;; ++i) {
        const double x = left + clickTabMargin + i * clickTabStep;
        if (x >= right - clickTabMargin)
            break;
        points.tabs.append(QPointF(x, qtCard.top() + clickTabsFromTop));
    }
    return points;
}

void ClickTestRun::start() {
    m_steps.clear();
    if (!m_panel.panel() || m_panel.displays().list().isEmpty()) {
        m_steps.start();
        return;
    }
    const NotchDisplays& displays = m_panel.displays();
    m_report.inputAllowed = m_input.isAvailable();
    m_points = points(displays.toQt(m_panel.placement().cardFrame()));
    m_savedPointer = displays.toQt(QRectF(m_panel.services().cursor.location(), QSizeF())).topLeft();
    m_panel.setPinned(true, true);
    m_steps.then(clickTestPinSeconds, [this] {
        m_windowsBefore.clear();
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible())
                m_windowsBefore.append(window);
        }
        followPill();
        tap(m_points.gear);
        m_steps.then(clickTestGearSeconds, [this] { checkGear(); });
    });
    m_steps.start();
}

// The fixed points look for the gear and the tabs in a row 60 and 90 pt
// under the card's top edge; here the tab pill sits under the card. Once
// the open card has laid its pill out, the clicks go to the row the pill
// reported and the gear where the pill put it, the sweep still crossing
// the whole strip.
void ClickTestRun::followPill() {
    const PanelWindow* panel = m_panel.panel();
    if (!panel)
        return;
    m_points = onPill(m_points, m_panel.services().arrangeTargets, panel->frame().topLeft());
}

std::optional<double> ClickTestRun::tabRow(const ArrangeTargets& targets, QPointF windowOrigin) {
    if (!targets.pages().isEmpty())
        return windowOrigin.y() + targets.pages().first().center().y();
    if (const std::optional<QRectF>& gear = targets.gear())
        return windowOrigin.y() + gear->center().y();
    return std::nullopt;
}

ClickTestRun::Points ClickTestRun::onPill(Points points, const ArrangeTargets& targets, QPointF windowOrigin) {
    const std::optional<double> row = tabRow(targets, windowOrigin);
    if (!targets.pages().isEmpty()) {
        // Beside the page tabs the row is no part of the panel: a click
        // there lands on what lies under it and closes the pinned card,
        // and the add item would add a page. Only the points over the
        // page tabs are clicked.
        QRectF tabs;
        for (const QRectF& tab : targets.pages())
            tabs |= tab.translated(windowOrigin);
        points.tabs.removeIf([&tabs](QPointF point) { return point.x() < tabs.left() || point.x() >= tabs.right(); });
    }
    if (const std::optional<QRectF>& gear = targets.gear())
        points.gear = QPointF(windowOrigin.x() + gear->center().x(), *row);
    if (row) {
        for (QPointF& tab : points.tabs)
            tab.setY(*row);
    }
    return points;
}

// One left click: the pointer moves there, presses and lets go.
void ClickTestRun::tap(QPointF point) {
    m_steps.then(0, [this, point] { m_input.mouse(SyntheticInput::Button::Dragged, point); });
    m_steps.then(clickTestMoveSeconds, [this, point] { m_input.mouse(SyntheticInput::Button::Down, point); });
    m_steps.then(clickTestDownSeconds, [this, point] { m_input.mouse(SyntheticInput::Button::Up, point); });
    m_steps.then(clickTestUpSeconds, [] {});
}

// A window of the program that was not visible before the gear click and
// is now: it is put away again (not closed).
void ClickTestRun::checkGear() {
    const PanelWindow* panel = m_panel.panel();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || m_windowsBefore.contains(window))
            continue;
        if (panel && window->handle() && window->winId() == panel->windowId())
            continue;
        m_report.gearOpened = true;
        window->hide();
        break;
    }
    if (!m_panel.chrome().card().pinned()) {
        m_panel.setPinned(true, true);
        m_steps.then(clickTestPinSeconds, [this] { sweep(0); });
    } else {
        m_steps.then(0, [this] { sweep(0); });
    }
}

// Clicks tab point `index` while the card is still pinned; the section
// shown after a click counts as reached when the click changed it.
void ClickTestRun::sweep(int index) {
    if (index >= m_points.tabs.size() || !m_panel.chrome().card().pinned()) {
        m_steps.then(0, [this] { finish(); });
        return;
    }
    m_previousSection = m_panel.chrome().section().name();
    // The pill hangs under the card, whose height follows the page shown:
    // the row is read again before each click.
    if (const PanelWindow* panel = m_panel.panel()) {
        if (const std::optional<double> row = tabRow(m_panel.services().arrangeTargets, panel->frame().topLeft()))
            m_points.tabs[index].setY(*row);
    }
    tap(m_points.tabs.at(index));
    m_steps.then(0, [this, index] {
        const QString section = m_panel.chrome().section().name();
        if (section != m_previousSection && !m_report.reached.contains(section))
            m_report.reached.append(section);
        sweep(index + 1);
    });
}

void ClickTestRun::finish() {
    const QList<NotchPage>& pages = m_panel.services().pages.pages();
    m_report.expected.clear();
    for (qsizetype i = 1; i < pages.size(); ++i)
        m_report.expected.append(pages.at(i).id);
    m_panel.setPinned(false, true);
    m_input.mouse(SyntheticInput::Button::Dragged, m_savedPointer);
    AtomicFile::write(m_reportPath, m_report.text().toUtf8());
}

}  // namespace kelto
