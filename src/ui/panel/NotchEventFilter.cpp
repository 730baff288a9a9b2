#include "ui/panel/NotchEventFilter.h"

#include "core/Clock.h"
#include "model/pages/ArrangeGesture.h"
#include "model/panel/NotchDisplayCoordinates.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchKeys.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/NotchScrollInput.h"
#include "model/panel/ScrollSample.h"
#include "ui/panel/NotchPanelWindow.h"
#include "ui/panel/TaggedWheelEvent.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace kelto {

namespace {
// One notch of a mouse wheel.
constexpr double kDegreesPerLine = 120;

ScrollPhase phaseOf(Qt::ScrollPhase phase) {
    switch (phase) {
    case Qt::ScrollBegin:
        return ScrollPhase::Began;
    case Qt::ScrollUpdate:
        return ScrollPhase::Changed;
    case Qt::ScrollEnd:
        return ScrollPhase::Ended;
    case Qt::NoScrollPhase:
    case Qt::ScrollMomentum:
        break;
    }
    return ScrollPhase::None;
}
}  // namespace

NotchEventFilter::NotchEventFilter(NotchPanelController& controller, NotchPanelWindow& panel, QObject* parent)
    : QObject(parent), m_controller(controller), m_panel(panel) {
    // Claimed scroll events go back to the panel, tagged, at the end of the
    // event queue.
    connect(&controller.scrolling(), &NotchPanelScrolling::scrollClaimed, this,
            [this](const ScrollSample& event, QPointF point) {
                QWindow* target = m_panel.nativeWindow();
                QCoreApplication::postEvent(target, m_current ? new TaggedWheelEvent(*m_current, NotchScrollInput::tag)
                                                              : taggedWheelAt(event, point, *target));
            });
}

ScrollSample NotchEventFilter::sample(const QWheelEvent& event) {
    ScrollSample sample;
    const QPoint pixels = event.pixelDelta();
    sample.precise = !pixels.isNull();
    if (sample.precise) {
        sample.dx = pixels.x();
        sample.dy = pixels.y();
    } else {
        sample.dx = event.angleDelta().x() / kDegreesPerLine;
        sample.dy = event.angleDelta().y() / kDegreesPerLine;
    }
    if (event.phase() == Qt::ScrollMomentum)
        sample.momentum = ScrollPhase::Changed;
    else
        sample.phase = phaseOf(event.phase());
    // The X server's event times are 32-bit milliseconds that wrap after
    // about 50 days; the arrival on the monotonic clock never goes back.
    sample.time = Clock::system().monotonicSeconds();
    return sample;
}

// A wheel event for a claimed turn that happened over another program's
// window, at the y-up screen point `point`.
TaggedWheelEvent* NotchEventFilter::taggedWheelAt(const ScrollSample& event, QPointF point,
                                                  const QWindow& target) const {
    const QPointF global = m_controller.displays().toQt(QRectF(point, QSizeF(0, 0))).topLeft();
    const QPoint angle(qRound(event.dx * kDegreesPerLine), qRound(event.dy * kDegreesPerLine));
    const QPoint pixels = event.precise ? QPoint(qRound(event.dx), qRound(event.dy)) : QPoint();
    return new TaggedWheelEvent(target.mapFromGlobal(global), global, pixels, angle, NotchScrollInput::tag);
}

bool NotchEventFilter::onPanel(QObject* watched) const {
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window)
        return false;
    QWindow* panel = m_panel.windowHandle();
    return window == panel || (window->transientParent() == panel && panel);
}

bool NotchEventFilter::onPanelItself(QObject* watched) const {
    QWindow* panel = m_panel.windowHandle();
    return panel && watched == panel;
}

// Whether the view at `point` of the panel's content is, or lies inside, a
// control or a text field, which keeps its presses to itself.
bool NotchEventFilter::onControl(QPointF point) const {
    for (QWidget* view = m_panel.childAt(point.toPoint()); view && view != &m_panel; view = view->parentWidget()) {
        if (qobject_cast<QAbstractButton*>(view) || qobject_cast<QLineEdit*>(view) || qobject_cast<QTextEdit*>(view) ||
            qobject_cast<QPlainTextEdit*>(view) || qobject_cast<QAbstractSlider*>(view) ||
            qobject_cast<QComboBox*>(view) || qobject_cast<QAbstractSpinBox*>(view))
            return true;
    }
    return false;
}

// The left button on the panel reaches the arrange gesture before the
// panel's views. True when the event is taken from them.
bool NotchEventFilter::arrangeEvent(QObject* watched, QMouseEvent* event) {
    if (!onPanelItself(watched))
        return false;
    ArrangeGesture::Event arrange{.point = event->position()};
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            return false;
        arrange.kind = ArrangeGesture::Event::Kind::Down;
        arrange.onControl = onControl(event->position());
        break;
    case QEvent::MouseMove:
        if (!(event->buttons() & Qt::LeftButton))
            return false;
        arrange.kind = ArrangeGesture::Event::Kind::Dragged;
        break;
    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::LeftButton)
            return false;
        arrange.kind = ArrangeGesture::Event::Kind::Up;
        break;
    default:
        return false;
    }
    switch (m_controller.arrange().handle(arrange)) {
    case ArrangeGesture::Outcome::Pass:
        return false;
    case ArrangeGesture::Outcome::Swallow:
        return true;
    case ArrangeGesture::Outcome::ReleaseOffWindow:
        releaseOffWindow(*static_cast<QWindow*>(watched), *event);
        return true;
    }
    return false;
}

// The end of a drag goes to the window far outside it, so that the view
// that had the press lets go of it without taking it for a click.
void NotchEventFilter::releaseOffWindow(QWindow& window, const QMouseEvent& release) {
    const QPointF local = ArrangeGesture::offWindow;
    QMouseEvent moved(QEvent::MouseButtonRelease, local, window.mapToGlobal(local), release.button(),
                      release.buttons(), release.modifiers(), release.pointingDevice());
    moved.setTimestamp(release.timestamp());
    QCoreApplication::sendEvent(&window, &moved);
}

bool NotchEventFilter::wheel(QObject* watched, QWheelEvent* event) {
    const ScrollSample scroll = sample(*event);
    if (auto* tagged = dynamic_cast<TaggedWheelEvent*>(event)) {
        if (!m_controller.scrolling().localScroll(scroll, NotchScrollInput::isQueued(tagged->tag())))
            deliverToViews(*tagged);
        return true;
    }
    if (!onPanel(watched))
        return false;
    NotchScrollInput& input = m_controller.scrolling().input();
    if (input.isRunning()) {
        m_current = event;
        const bool taken = input.consume(scroll, event->globalPosition(),
                                         NotchDisplayCoordinates::fromQt(m_controller.displays().qtGeometries()));
        m_current = nullptr;
        if (taken)
            return true;
    }
    return m_controller.scrolling().localScroll(scroll, false);
}

namespace {

bool isTextField(const QWidget* view) {
    if (const auto* line = qobject_cast<const QLineEdit*>(view))
        return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(view))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(view))
        return !rich->isReadOnly();
    return false;
}

}  // namespace

// The text field the open card shows, if any.
QWidget* NotchEventFilter::shownField() const {
    if (!m_controller.chrome().cardOpen())
        return nullptr;
    for (QWidget* view : m_panel.findChildren<QWidget*>()) {
        if (isTextField(view) && view->isVisible() && !view->visibleRegion().isEmpty())
            return view;
    }
    return nullptr;
}

// Text typed while the card shows a text field goes to the field, wherever
// the window put the focus (on the first control as it became active, on
// the next one as the focused field was disabled or hidden); only a control
// the user moved to with Tab keeps what is typed. While the field takes no
// input (a reply is pending) what is typed goes nowhere. True when the key
// is taken from the views.
bool NotchEventFilter::typedOnCard(const QKeyEvent& key) {
    const bool typed = !key.text().isEmpty() && key.text().at(0).isPrint() &&
                       !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    QWidget* focus = QApplication::focusWidget();
    if (!typed || isTextField(focus) || (focus && focus == m_tabbedTo))
        return false;
    QWidget* field = shownField();
    if (!field)
        return false;
    if (!field->isEnabled())
        return true;
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

// The window would hand a copy posted to it only to the view right under the
// pointer, which passes on none that it has no use for (a row of a list), as
// it would a wheel turned by the user. So the copy goes to the view under
// the pointer and up through its parents until one takes it, as a turn of
// the user's wheel does.
void NotchEventFilter::deliverToViews(const QWheelEvent& event) {
    const QPoint point = event.position().toPoint();
    QWidget* view = m_panel.childAt(point);
    for (view = view ? view : &m_panel; view; view = view->parentWidget()) {
        QWheelEvent copy(view->mapFrom(&m_panel, event.position()), event.globalPosition(), event.pixelDelta(),
                         event.angleDelta(), event.buttons(), event.modifiers(), event.phase(), event.inverted(),
                         event.source(), event.pointingDevice());
        copy.setTimestamp(event.timestamp());
        const bool handled = QCoreApplication::sendEvent(view, &copy);
        if ((handled && copy.isAccepted()) || view->isWindow() || view->testAttribute(Qt::WA_NoMousePropagation))
            return;
    }
}

bool NotchEventFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Each press reaches the native window first; widgets see it later.
        if (!qobject_cast<QWindow*>(watched))
            break;
        auto* press = static_cast<QMouseEvent*>(event);
        const bool taken = arrangeEvent(watched, press);
        const Qt::MouseButton button = press->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            m_controller.hover().localPress(onPanel(watched), button == Qt::LeftButton);
        return taken;
    }
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (onPanel(watched))
            m_controller.pointerMovedOverPanel(move->globalPosition());
        return arrangeEvent(watched, move);
    }
    case QEvent::MouseButtonRelease:
        return arrangeEvent(watched, static_cast<QMouseEvent*>(event));
    case QEvent::Enter:
        if (const auto* pointer = dynamic_cast<QSinglePointEvent*>(event); pointer && onPanel(watched))
            m_controller.pointerMovedOverPanel(pointer->globalPosition());
        break;
    case QEvent::Leave:
        if (onPanel(watched))
            m_controller.pointerLeftPanel();
        break;
    case QEvent::KeyPress: {
        // A pop-up of the card (a menu, the timer's editor) takes its keys
        // first: Escape closes the pop-up, not the card under it.
        if (!onPanelItself(watched) || QApplication::activePopupWidget())
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        m_tabbing = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (m_controller.keys().keyPressed({key->key(), key->modifiers(), key->text()}))
            return true;
        return onPanelItself(watched) && typedOnCard(*key);
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* view = qobject_cast<QWidget*>(watched);
        if (view && view->window() == &m_panel)
            m_tabbedTo = m_tabbing && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) ? view
                                                                                                        : nullptr;
        break;
    }
    case QEvent::Wheel:
        if (qobject_cast<QWindow*>(watched))
            return wheel(watched, static_cast<QWheelEvent*>(event));
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // A menu of the program is open: the notch leaves the scroll wheel
        // to it.
        if (qobject_cast<QMenu*>(watched))
            m_controller.scrolling().setMenuTracking(event->type() == QEvent::Show);
        break;
    case QEvent::NativeGesture: {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() != Qt::SwipeNativeGesture || !onPanel(watched))
            break;
        const double dx = gesture->delta().x() != 0 ? gesture->delta().x() : gesture->value();
        return m_controller.scrolling().handleSwipe(dx);
    }
    default:
        break;
    }
    return false;
}

}  // namespace kelto
