/*
 * Plays a script by taking one step at a time, turning it into a verb and calling that verb's
 * handler. Handlers act on the panel at once or queue actions with pauses; the queue is emptied
 * before the next step is taken, so steps never overlap. Pauses return to the event loop through a
 * single-shot timer that calls runNext() again. Pointer steps on named elements share m_pointer,
 * the last point posted in panel coordinates, while click and drag use primary display coordinates
 * and leave it alone. Failures are counted and logged, and end() reports them.
 */
#include "model/harness/ScriptRun.h"

#include "model/harness/ScriptCheck.h"
#include "model/harness/ScriptTargets.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPins.h"
#include "model/panel/PanelWindow.h"

#include <QTimer>

#include <algorithm>

#include <limits>

namespace kelto {

namespace {

using Button = SyntheticInput::Button;

constexpr int clickPauseMs = 70;
constexpr int dragHoldMs = 120;
// The moves take 24 × 16 = 384 ms, so with the 120 ms hold a drag lasts about half a second.
constexpr int dragSteps = 24;
constexpr int dragStepMs = 16;
constexpr int keyPauseMs = 40;
constexpr int holdMs = 800;
constexpr int tapDownMs = 60;
constexpr int releaseMs = 150;
constexpr int addPagePauseMs = 120;

QString buttonName(Button kind) {
    switch (kind) {
    case Button::Down:
        return QStringLiteral("left mouse down");
    case Button::Dragged:
        return QStringLiteral("left mouse dragged");
    case Button::Up:
        return QStringLiteral("left mouse up");
    }
    return {};
}

}  // namespace

ScriptRun::ScriptRun(NotchPanelController& panel, SyntheticInput& input, Options options, QObject* parent)
    : QObject(parent), m_panel(panel), m_input(input), m_options(std::move(options)) {}

ScriptRun::~ScriptRun() = default;

// A call during a run leaves that run as it is and still emits finished().
void ScriptRun::start(const QString& script) {
    if (m_running || !m_panel.panel()) {
        Q_EMIT finished();
        return;
    }
    m_running = true;
    // Set before the first step, since runNext() below performs steps right away and they count on
    // the panel being in script hands.
    m_panel.pins().setScripted(true);
    m_failures = 0;
    m_pointer = {};
    // Read once per run; every screen point of the script is offset by this origin.
    m_primaryOrigin = m_panel.displays().primaryGeometry().topLeft();
    m_steps = ScriptStep::pieces(script);
    runNext();
}

// Runs actions and steps until one pauses; the timer comes back here.
void ScriptRun::runNext() {
    for (;;) {
        if (!m_pending.isEmpty()) {
            // Taken out of the queue before it runs, because the act may itself call next() and
            // replace m_pending.
            const Action action = m_pending.takeFirst();
            // An action without an act is a plain pause.
            if (action.act)
                action.act();
            if (action.pauseMs > 0) {
                // With `this` as context the call is dropped if the run is destroyed during the
                // pause. Returning lets the event loop handle what the step caused.
                QTimer::singleShot(action.pauseMs, Qt::PreciseTimer, this, &ScriptRun::runNext);
                return;
            }
            continue;
        }
        if (m_steps.isEmpty()) {
            end();
            return;
        }
        perform(ScriptStep::parse(m_steps.takeFirst()));
    }
}

void ScriptRun::perform(const ScriptStep& step) {
    // An empty piece, as between two separators, is skipped without a failure.
    if (step.words.isEmpty())
        return;
    if (const std::optional<ScriptVerb> verb = scriptVerb(step))
        perform(*verb, step);
    else
        fail(QStringLiteral("unknown step: ") + step.text);
}

// Words and numbers are read by index here and in the handlers, so a verb may only arrive with the
// counts it needs.
void ScriptRun::perform(ScriptVerb verb, const ScriptStep& step) {
    NotchCardState& card = m_panel.chrome().card();
    PageEditing& editing = m_panel.pageEditing();
    switch (verb) {
    case ScriptVerb::Open:
        return m_panel.setPinned(true, true);
    case ScriptVerb::Close:
        return m_panel.setPinned(false, true);
    case ScriptVerb::HoverOn:
        // Cleared first, so that the instant setting is already off when hovering changes.
        card.setInstant(false);
        return card.setHovering(true);
    case ScriptVerb::HoverOff:
        return card.setHovering(false);
    case ScriptVerb::Page:
        return page(step);
    case ScriptVerb::Wait: {
        // The script gives seconds: 0.25 waits 250 ms, and no number waits 1000 ms.
        const std::optional<qint64> ms = whole(step.numbers.isEmpty() ? 1000.0 : step.numbers.first() * 1000, step);
        // The pause is an int, so a larger count must be refused before the cast below.
        if (ms && *ms > std::numeric_limits<int>::max())
            return fail(QStringLiteral("out of range: ") + step.text);
        // Zero or a negative wait queues nothing and the next step follows at once.
        if (ms && *ms > 0)
            next({{{}, int(*ms)}});
        return;
    }
    case ScriptVerb::Click:
        return click(step);
    case ScriptVerb::Drag:
        return drag(step);
    case ScriptVerb::Edit:
        return edit();
    case ScriptVerb::Toggle:
        return toggle(step);
    case ScriptVerb::Move:
        return move(step);
    case ScriptVerb::Resize:
        return resize(step);
    case ScriptVerb::Commit:
        return editing.commit();
    case ScriptVerb::Cancel:
        return editing.cancel();
    case ScriptVerb::AddPage:
        return addPage();
    case ScriptVerb::DelPage:
        return delPage();
    case ScriptVerb::Key:
        return key(step);
    case ScriptVerb::Press:
        return press(step, false);
    case ScriptVerb::Hold:
        return press(step, true);
    case ScriptVerb::To:
        return to(step);
    case ScriptVerb::ToCell:
        return toCell(step);
    case ScriptVerb::By:
        // Relative to the last panel point: from (100, 50), "by" 20 and -10 glides to (120, 40).
        return glide(m_pointer + QPointF(step.numbers.at(0), step.numbers.at(1)));
    case ScriptVerb::Release:
        return release();
    case ScriptVerb::Tap:
        return tap(step);
    case ScriptVerb::Note:
        return note(QStringLiteral("script: ") + step.text);
    case ScriptVerb::Expect:
        return expect(step);
    }
}

void ScriptRun::end() {
    note(QStringLiteral("script: done, %1 failed").arg(m_failures));
    // This path returns with the script flags still set and without finished(), as the exit
    // function ends the process.
    if (m_options.exitOnEnd && m_options.exit) {
        m_options.exit(m_failures > 0 ? 1 : 0);
        return;
    }
    // Both flags are cleared before finished() goes out, so a receiver can start another script
    // from it.
    m_running = false;
    m_panel.pins().setScripted(false);
    // The controller armed no outside click while the script held the card.
    if (m_panel.chrome().card().pinned())
        m_panel.hover().armOutsideClick();
    Q_EMIT finished();
}

// New actions go in front: with A waiting, adding B and C gives B, C, A. This keeps what an action
// adds ahead of what was queued before it.
void ScriptRun::next(QList<Action> actions) { m_pending = actions + m_pending; }

void ScriptRun::fail(const QString& message) {
    ++m_failures;
    note(QStringLiteral("script: FAIL ") + message);
}

void ScriptRun::note(const QString& line) {
    if (m_options.log)
        m_options.log(line);
}

// An empty result has already been logged and counted, so callers just return and must not report
// it again.
std::optional<qint64> ScriptRun::whole(double number, const ScriptStep& step) {
    const std::optional<qint64> value = ScriptStep::whole(number);
    if (!value)
        fail(QStringLiteral("out of range: ") + step.text);
    return value;
}

// The section's name serves as the page id in every lookup here.
QString ScriptRun::currentPage() const { return m_panel.chrome().section().name(); }

// MARK: panel and page editor

void ScriptRun::page(const ScriptStep& step) {
    const std::optional<qint64> number = whole(step.numbers.first(), step);
    if (!number)
        return;
    // Beyond the pages the card ignores it as it ignores any other.
    const int clamped = int(std::clamp<qint64>(*number, 0, std::numeric_limits<int>::max()));
    m_panel.chrome().section().request(NotchSectionRequest::jump(clamped));
}

// Opens the editor on the stored page that is on show. The false tells begin() apart from the call
// in addPage(), which passes true.
void ScriptRun::edit() {
    const QString id = currentPage();
    const std::optional<NotchPage> shown = m_panel.services().pages.page(id);
    if (!shown)
        return fail(QStringLiteral("edit: no page ") + id);
    m_panel.pageEditing().begin(*shown, false);
}

void ScriptRun::toggle(const ScriptStep& step) {
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(step.words.at(1));
    if (!widget)
        return fail(QStringLiteral("unknown widget: ") + step.text);
    m_panel.pageEditing().toggle(*widget);
}

void ScriptRun::move(const ScriptStep& step) {
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(step.words.at(1));
    if (!widget)
        return fail(QStringLiteral("unknown widget: ") + step.text);
    const std::optional<qint64> by = whole(step.numbers.first(), step);
    if (!by)
        return;
    // No row is wider than a few columns: a larger move goes as far as it can.
    constexpr qint64 farthest = 1000;
    m_panel.pageEditing().moveBy(*widget, int(std::clamp<qint64>(*by, -farthest, farthest)));
}

// Goes one step to the size the editor names as next. An unknown widget and a widget without a
// next size end in the same failure.
void ScriptRun::resize(const ScriptStep& step) {
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(step.words.at(1));
    const std::optional<WidgetSize> size = widget ? m_panel.pageEditing().nextSize(*widget) : std::nullopt;
    if (!size)
        return fail(QStringLiteral("resize: ") + step.text);
    m_panel.pageEditing().resize(*widget, *size);
}

void ScriptRun::addPage() {
    NotchPages& pages = m_panel.services().pages;
    const std::optional<QString> id = pages.add();
    if (!id)
        return fail(QStringLiteral("addpage: the row is full"));
    // Jump and editing are spread over two pauses, so editing begins about 240 ms after the page
    // was added. The id is copied into the lambdas because the local is gone by then, and the page
    // is looked up again each time; if it has vanished, that part is skipped silently.
    next({{{}, addPagePauseMs},
          {[this, &pages, id = *id] {
               if (const std::optional<int> index = pages.index(id))
                   m_panel.chrome().section().request(NotchSectionRequest::jump(*index + 1));
           },
           addPagePauseMs},
          {[this, &pages, id = *id] {
               if (const std::optional<NotchPage> page = pages.page(id))
                   m_panel.pageEditing().begin(*page, true);
           },
           0}});
}

// The removal mark on the edited page takes effect through the commit. It is a toggle, so a page
// already marked would be unmarked. With no page being edited, only the commit runs.
void ScriptRun::delPage() {
    PageEditing& editing = m_panel.pageEditing();
    if (const std::optional<QString> id = editing.pageId())
        editing.toggleRemoval(*id);
    editing.commit();
}

void ScriptRun::expect(const ScriptStep& step) {
    // One snapshot serves both the check and the failure line, so the reported state is the one
    // that was judged.
    const ScriptCheckSubject checked = subject();
    switch (scriptCheck(step.arguments(), step.numbers, checked)) {
    case ScriptCheckResult::Pass:
        return note(QStringLiteral("script: PASS ") + step.text);
    case ScriptCheckResult::Fail:
        return fail(step.text + scriptCheckSummary(checked));
    case ScriptCheckResult::Unknown:
        return fail(QStringLiteral("unknown check: ") + step.text);
    }
}

ScriptCheckSubject ScriptRun::subject() const {
    const NotchCardState& card = m_panel.chrome().card();
    return {.open = card.pinned() || card.hovering(),
            .currentPage = currentPage(),
            .pages = m_panel.services().pages.pages(),
            .editing = m_panel.pageEditing(),
            .defaults = m_panel.defaults()};
}

// MARK: pointer and keys

QPointF ScriptRun::panelToGlobal(QPointF point) const {
    const PanelWindow* window = m_panel.panel();
    // Panel points are relative to the window's current top left corner, so a moved window is
    // followed. Without a window the point passes through unchanged.
    return window ? window->frame().topLeft() + point : point;
}

QPointF ScriptRun::screenToGlobal(QPointF point) const { return m_primaryOrigin + point; }

// Ignores whether the event could be made, unlike sendMouse(), which counts that as a failure.
void ScriptRun::postMouse(Button kind, QPointF panelPoint) { m_input.mouse(kind, panelToGlobal(panelPoint)); }

void ScriptRun::sendMouse(Button kind, QPointF screenPoint) {
    if (!m_input.mouse(kind, screenToGlobal(screenPoint)))
        fail(QStringLiteral("no mouse event for ") + buttonName(kind));
}

std::optional<QPointF> ScriptRun::target(const ScriptStep& step) const {
    return scriptTarget(step.arguments(), m_panel.services().arrangeTargets, currentPage(),
                        m_panel.services().pages.pages());
}

// Both halves are queued, so the button goes up 70 ms after it went down, at the same point.
void ScriptRun::click(const ScriptStep& step) {
    const QPointF point(step.numbers.at(0), step.numbers.at(1));
    next({{[this, point] { sendMouse(Button::Down, point); }, clickPauseMs},
          {[this, point] { sendMouse(Button::Up, point); }, 0}});
}

void ScriptRun::drag(const ScriptStep& step) {
    const QPointF from(step.numbers.at(0), step.numbers.at(1));
    const QPointF to(step.numbers.at(2), step.numbers.at(3));
    QList<Action> actions{{[this, from] { sendMouse(Button::Down, from); }, dragHoldMs}};
    for (int i = 1; i <= dragSteps; ++i) {
        // Evenly spaced points: from x 0 to x 240 each step moves 10, and step 24 lands exactly on
        // the end, where the button is then released.
        const QPointF point = from + (to - from) * i / dragSteps;
        actions.append({[this, point] { sendMouse(Button::Dragged, point); }, dragStepMs});
    }
    actions.append({[this, to] { sendMouse(Button::Up, to); }, 0});
    next(actions);
}

void ScriptRun::key(const ScriptStep& step) {
    const double number = step.numbers.first();
    // Written as a negation so that NaN is refused too. The bounds must hold before the cast,
    // which is undefined for values outside the type; -0.5 passes and becomes 0.
    if (!(number > -1 && number < 65536))
        return fail(QStringLiteral("out of range: ") + step.text);
    const auto code = quint32(number);
    const bool command = step.words.contains(QStringLiteral("cmd"));
    const QString text = step.text;
    // Everything is captured by value, since the step no longer exists when the queued key events
    // run.
    const auto press = [this, code, command, text](bool down) {
        if (!m_input.key(down, code, command))
            fail(QStringLiteral("no key event for ") + text);
    };
    next({{[press] { press(true); }, keyPauseMs}, {[press] { press(false); }, keyPauseMs}});
}

// The button goes down at once, not through the queue, and stays down until a release step.
// Storing the point gives a following glide its start. A hold adds 800 ms before the next step.
void ScriptRun::press(const ScriptStep& step, bool hold) {
    const std::optional<QPointF> point = target(step);
    if (!point)
        return fail(QStringLiteral("no target: ") + step.text);
    postMouse(Button::Down, *point);
    m_pointer = *point;
    if (hold)
        next({{{}, holdMs}});
}

void ScriptRun::to(const ScriptStep& step) {
    const std::optional<QPointF> point = target(step);
    if (!point)
        return fail(QStringLiteral("no target: ") + step.text);
    glide(*point);
}

void ScriptRun::toCell(const ScriptStep& step) {
    const QMap<QString, QRectF>& grids = m_panel.services().arrangeTargets.grids();
    const auto grid = grids.constFind(currentPage());
    if (grid == grids.cend())
        return fail(QStringLiteral("no grid: ") + step.text);
    const std::optional<qint64> column = whole(step.numbers.at(0), step);
    // The row is read only if the column was fine, so a bad step logs one failure, and a valid row
    // implies a valid column.
    const std::optional<qint64> row = column ? whole(step.numbers.at(1), step) : std::nullopt;
    if (!row)
        return;
    // Nothing lifted: no offset (an unset grab is the invalid size).
    const QSizeF lifted = m_panel.services().arrangeDrag.grab();
    const QSizeF grab = lifted.isValid() ? lifted : QSizeF(0, 0);
    // Adding the grab offset puts the lifted widget's corner, not the pointer, on the cell. With
    // the grid at (10, 20), column 2, row 1 and a grab of 5 by 5, the pointer goes to (10 + 162 +
    // 5, 20 + 70 + 5) = (177, 95).
    glide({grid->left() + double(*column) * columnPitch + grab.width(),
           grid->top() + double(*row) * rowPitch + grab.height()});
}

// Lets go where the last press or glide left the pointer, then gives the panel 150 ms before the
// next step.
void ScriptRun::release() {
    postMouse(Button::Up, m_pointer);
    next({{{}, releaseMs}});
}

// Resolves the target once, so the button goes up at the point where it went down even if the
// element moves in the 60 ms between.
void ScriptRun::tap(const ScriptStep& step) {
    const std::optional<QPointF> point = target(step);
    if (!point)
        return fail(QStringLiteral("no target: ") + step.text);
    postMouse(Button::Down, *point);
    m_pointer = *point;
    next({{{}, tapDownMs},
          {[this, point = *point] {
               postMouse(Button::Up, point);
               m_pointer = point;
           },
           releaseMs}});
}

// The start is fixed when the glide is queued, and 14 moves of 18 ms take about 252 ms. m_pointer
// follows each move as it is posted and ends exactly on the target, because the last fraction is
// 14/14.
void ScriptRun::glide(QPointF target) {
    const QPointF start = m_pointer;
    QList<Action> steps;
    for (int i = 1; i <= glideSteps; ++i) {
        const QPointF point = start + (target - start) * i / glideSteps;
        steps.append({[this, point] {
                          postMouse(Button::Dragged, point);
                          m_pointer = point;
                      },
                      glideStepMs});
    }
    next(steps);
}

}  // namespace kelto
