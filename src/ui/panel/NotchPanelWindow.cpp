#include "ui/panel/NotchPanelWindow.h"

#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelSurface.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Motion.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/PanelStyle.h"
#include "ui/panel/NotchDropView.h"
#include "ui/panel/NotchView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

namespace kelto {

namespace {
// The window's arrival: it overshoots a little and settles.
const Motion kMove = Motion::curve(Easing::Overshoot, 0.34);

int between(int from, int to, qreal progress) { return from + qRound((to - from) * progress); }
}  // namespace

NotchPanelWindow::NotchPanelWindow(NotchPanelController& controller, const NotchViewServices& services)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
      m_controller(controller),
      m_moveProgress(new MotionValue(services.animator, 1, this)) {
    setWindowTitle(QStringLiteral("kelto"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    PanelStyle::apply(*this);
    m_compositing = controller.surface().compositing();
    setAttribute(Qt::WA_TranslucentBackground, m_compositing);
    m_dropView = new NotchDropView(this);
    m_notchView = new NotchView(controller, services, m_dropView);
    auto* dropLayout = new QVBoxLayout(m_dropView);
    dropLayout->setContentsMargins(0, 0, 0, 0);
    dropLayout->addWidget(m_notchView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dropView);
    wireDrops();
    connect(&controller.chrome(), &NotchChrome::inputPathChanged, this, &NotchPanelWindow::followInputPath);
    connect(m_notchView, &NotchView::drawnBeyondInputChanged, this, &NotchPanelWindow::followMask);
    connect(m_moveProgress, &MotionValue::changed, this, &NotchPanelWindow::followMove);
}

NotchPanelWindow::~NotchPanelWindow() = default;

// Asking winId() of a window that was never shown would make its native
// window; until it is shown it has no id to give.
quint64 NotchPanelWindow::windowId() const {
    return testAttribute(Qt::WA_WState_Created) ? quint64(internalWinId()) : 0;
}

QWindow* NotchPanelWindow::nativeWindow() {
    if (!windowHandle())
        create();
    return windowHandle();
}

// The new transparency is sent at once: the window system keeps requests
// until the program makes its next one, and a program idle after its
// warm-up makes none, so a compositor would keep showing the window as
// transparent until the pointer came by.
void NotchPanelWindow::setOpacity(qreal opacity) {
    setWindowOpacity(opacity);
    QGuiApplication::sync();
}

void NotchPanelWindow::raise() {
    show();
    QWidget::raise();
}

// A new frame in mid-move starts from where the window is.
void NotchPanelWindow::setFrame(const QRectF& frame, bool animated) {
    m_moveFrom = geometry();
    m_moveTo = frame.toAlignedRect();
    m_moveProgress->setValue(0);
    if (animated)
        m_moveProgress->animateTo(1, kMove);
    else
        m_moveProgress->setValue(1);
}

void NotchPanelWindow::followMove(qreal progress) {
    setGeometry(QRect(QPoint(between(m_moveFrom.left(), m_moveTo.left(), progress),
                             between(m_moveFrom.top(), m_moveTo.top(), progress)),
                      QSize(between(m_moveFrom.width(), m_moveTo.width(), progress),
                            between(m_moveFrom.height(), m_moveTo.height(), progress))));
}

void NotchPanelWindow::clearContentFocus() {
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

bool NotchPanelWindow::hasIncomingDrag() const { return m_dropView->incomingSession(); }

void NotchPanelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_controller.surface().applyWindowHints(winId());
    followInputPath();
}

void NotchPanelWindow::paintEvent(QPaintEvent*) {
    // Without a compositing manager there is no transparency to draw on.
    if (!m_compositing)
        QPainter(this).fillRect(rect(), Ink::black());
}

// The region is worked out from the path once per change of the path.
void NotchPanelWindow::followInputPath() {
    const auto& path = m_controller.chrome().inputPath();
    m_inputRegion = path ? QRegion(path->toFillPolygon().toPolygon()) : QRegion();
    if (!windowHandle())
        return;
    m_controller.surface().setInputRegion(winId(), m_inputRegion);
    followMask();
}

// Without a compositing manager nothing of the window is transparent: its
// shape itself is cut to what is drawn, or it would cover the top of the
// screen with a black block. What is drawn is more than what takes the
// pointer. The shape is set again only when it changes: the window system
// takes a new shape as a whole new region, and what is drawn beyond the
// input region is told of on every frame while the pill moves.
void NotchPanelWindow::followMask() {
    if (m_compositing || !windowHandle())
        return;
    QRegion drawn = m_inputRegion + m_notchView->drawnBeyondInput().translated(m_notchView->mapTo(this, QPoint()));
    if (drawn.isEmpty())
        drawn = QRegion(0, 0, 1, 1);
    if (drawn == mask())
        return;
    setMask(drawn);
    ++m_shapeSets;
}

void NotchPanelWindow::wireDrops() {
    NotchFileDrags& drags = m_controller.fileDrags();
    NotchDisplays& displays = m_controller.displays();
    m_dropView->receivingFiles = [&drags] { return drags.receivingFiles(); };
    m_dropView->keeps = [&drags] { return drags.keepsDrops(); };
    m_dropView->perform = [&drags](const QList<QUrl>& files, QPointF point) { return drags.dropped(files, point); };
    m_dropView->tracking = [&drags, &displays](const QList<QUrl>& files, QPointF global) {
        drags.tracking(files, displays.toYUp(global));
    };
    m_dropView->exited = [&drags] { drags.nativeFileDragExited(); };
    m_dropView->entered = [&drags](const QList<QUrl>& files) { drags.entered(files); };
    m_dropView->moved = [&drags](std::optional<QPointF> point) { drags.moved(point); };
}

// Drawn on a transparent image, as a compositing desktop shows it: the
// window's own grab would give the window system's black background around
// the notch wherever no compositor blends it.
QImage NotchPanelWindow::snapshot() {
    QImage image(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio());
    image.fill(Qt::transparent);
    // A window cut to the notch's shape draws the shape's bounding box at the
    // offset it is given.
    const QPoint shapeCorner = mask().isEmpty() ? QPoint() : mask().boundingRect().topLeft();
    render(&image, shapeCorner, QRegion(), QWidget::DrawChildren);
    return image;
}

void NotchPanelWindow::sendMouse(QPointF point, bool down) {
    QWindow* window = windowHandle();
    if (!window)
        return;
    const QPointF global = QPointF(geometry().topLeft()) + point;
    QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, point, point, global,
                      Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

}  // namespace kelto
