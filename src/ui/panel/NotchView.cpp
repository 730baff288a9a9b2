#include "ui/panel/NotchView.h"

#include "core/WorkLog.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/cards/SpotifyNow.h"
#include "model/notchview/NotchLayout.h"
#include "model/notchview/StripFollowing.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/PageMotion.h"
#include "model/alerts/NotificationMirror.h"
#include "ui/alerts/AlertBubble.h"
#include "model/shelf/NotchShelf.h"
#include "ui/kit/Animator.h"
#include "ui/kit/TileShape.h"
#include "ui/pages/LiftedWidget.h"
#include "ui/pages/PageStrip.h"
#include "model/notchview/PillSize.h"
#include "ui/panel/PageFollowing.h"
#include "ui/panel/PeekHint.h"
#include "ui/pill/PillArrange.h"
#include "ui/pill/PillBlob.h"
#include "ui/pill/TabPill.h"
#include "ui/slots/SlotArranging.h"
#include "ui/slots/SideBand.h"
#include "ui/slots/TimerBar.h"
#include "model/notchview/SidePlaces.h"
#include "model/chat/NotchModel.h"
#include "model/sessions/AgentSessions.h"
#include "model/timer/FocusTimer.h"
#include "model/controls/HighAlert.h"
#include "core/settings/SlotSettings.h"
#include "ui/surfaces/CardSurface.h"
#include "ui/surfaces/NotchRim.h"
#include "ui/surfaces/NotchSeam.h"
#include "ui/surfaces/PillSurface.h"
#include "model/notchview/GlassTint.h"
#include "model/notchview/NotchDesign.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/panel/PanelWindow.h"
#include "platform/DesktopContrast.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace kelto {

namespace {

// The page strip: 91 points above the card's extra height, 484 wide, 8
// below the band, each page 520 to the right of the one before.
constexpr qreal stripWidth = 484;
constexpr qreal stripBaseHeight = 91;
constexpr qreal stripTop = 8;

qreal mix(qreal from, qreal to, qreal t) { return from + (to - from) * t; }

}  // namespace

NotchView::NotchView(NotchPanelController& controller, const NotchViewServices& services, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_services(services),
      m_pages(services.pages),
      m_alerts(services.alerts),
      m_mirror(services.mirror),
      m_animator(services.animator),
      m_along(m_animator),
      m_across(m_animator),
      m_openness(m_animator),
      m_content(m_animator, 0),
      m_shake(m_animator),
      m_swell(m_animator) {
    for (MotionValue* value : {&m_along, &m_across, &m_openness, &m_shake, &m_swell})
        connect(value, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    connect(&m_content, &Reveal::changed, this, qOverload<>(&QWidget::update));
    setAttribute(Qt::WA_TranslucentBackground);
    m_following = std::make_unique<PageFollowing>(controller, m_pages, services.shelf, m_animator, m_section, m_card);
    NotchChrome& chrome = controller.chrome();
    m_bubble = new AlertBubble(m_alerts, m_mirror, controller.defaults(), controller.services().clock, m_animator,
                               this);
    const NotchPanelServices& panel = controller.services();
    m_sideBand = new SideBand(
        services.slotSources, m_animator,
        SlotArranging{&controller.pageEditing(), &panel.arrangeDrag, &panel.arrangeTargets, &controller.defaults()},
        this);
    m_sideBand->activated = [this](NotchSlot kind) { activateSlot(kind); };
    if (services.slotSources.timer && services.slotSources.clock)
        m_timerBar = new TimerBar(*services.slotSources.timer, *services.slotSources.clock, m_animator, this);
    followSidePlaceSources();
    const PageViews pageViews{.editing = controller.pageEditing(),
                              .pages = m_pages,
                              .defaults = controller.defaults(),
                              .animator = m_animator,
                              .makeView = services.widgetViews,
                              .drag = &panel.arrangeDrag,
                              .targets = &panel.arrangeTargets};
    m_strip = new PageStrip(pageViews, chrome.pages(), this);
    m_strip->hide();
    m_lifted = new LiftedWidget(pageViews, *m_strip, this);
    connect(&m_content, &Reveal::settled, this, &NotchView::follow);
    m_peek = new PeekHint(m_animator, this);
    connect(m_peek, &PeekHint::changed, this, qOverload<>(&QWidget::update));
    m_pill = new TabPill(m_animator,
                         {m_pages, m_section, chrome.pages(), chrome.keyboard(), controller.defaults(),
                          PillArrange::Sources{controller.pageEditing(), panel.arrangeDrag, panel.arrangeTargets}},
                         {[this](const QString& id) { m_following->select(id, true); },
                          [this] { m_following->addPage(); }, services.showSettings,
                          [this](const QString& id) { m_following->editPage(id); }},
                         this);
    connect(&m_pill->content().blob(), &PillBlob::drawnChanged, this, &NotchView::drawnBeyondInputChanged);
    // The alert bubble is the top layer: nothing laid out under the closed
    // band takes its clicks.
    m_bubble->raise();
    connect(&m_pages, &NotchPages::pagesChanged, this, &NotchView::follow);
    for (const auto* setting : {&NotchSettings::design, &NotchSettings::glassTint})
        setting->watch(controller.defaults(), this, [this] { followDesign(); });
    NotchSettings::shadow.watch(controller.defaults(), this, [this] { update(); });
    if (services.contrast)
        connect(services.contrast, &DesktopContrast::increasedContrastChanged, this, &NotchView::followDesign);
    NotchSettings::showGear.watch(controller.defaults(), this, [this] { follow(); });
    for (auto signal : {&NotchCardState::hoveringChanged, &NotchCardState::pinnedChanged,
                        &NotchCardState::typingChanged, &NotchCardState::editingChanged,
                        &NotchCardState::presentingChanged})
        connect(&chrome.card(), signal, this, &NotchView::follow);
    for (auto signal : {&NotchDragState::droppingChanged, &NotchDragState::fileDragChanged})
        connect(&chrome.drag(), signal, this, &NotchView::follow);
    connect(&chrome.drag(), &NotchDragState::droppingChanged, this, [this](bool dropping) {
        if (dropping && m_controller.chrome().cardOpen())
            m_following->droppingStarted();
    });
    // Each refused drop shakes the notch three times.
    connect(&chrome.drag(), &NotchDragState::refusalsChanged, this, [this](int refusals) {
        m_shake.animateTo(refusals, Motion::linear(0.42).whenReduced(Motion::instant()));
    });
    if (services.shelf)
        connect(services.shelf, &NotchShelf::landed, this, &NotchView::followLanding);
    connect(&chrome, &NotchChrome::metricsChanged, this, &NotchView::follow);
    connect(&m_card, &CardHeight::extraChanged, this, &NotchView::follow);
    connect(&m_section, &SectionState::shownChanged, this, qOverload<>(&QWidget::update));
    connect(&m_section, &SectionState::currentChanged, this, &NotchView::followPageActivity);
    connect(&m_alerts, &AlertCenter::currentChanged, this, &NotchView::follow);
    connect(&m_alerts, &AlertCenter::listOpenChanged, this, &NotchView::follow);
    connect(&m_alerts, &AlertCenter::listShowsAllChanged, this, &NotchView::follow);
    connect(&m_mirror, &NotificationMirror::itemsChanged, this, &NotchView::follow);
    NotchSettings::bubbleSize.watch(controller.defaults(), this, [this] { follow(); });
    connect(&chrome.pages(), &PageMotion::xChanged, this, [this] {
        m_stripPicture = {};
        update();
    });
    services.animator.setPageStrip(&chrome.pages());
    const NotchLayout notch = layout();
    m_shapeMetrics = notch.inputs().metrics;
    followShape(notch);
    followPill(notch);
    followAlert(notch);
    followDesign();
}

// The pages go with this view's base, after its own members: a page that
// tells the card something on its way out (a pop-up it closes) must not
// reach this view any more.
NotchView::~NotchView() { disconnect(&m_controller.chrome().card(), nullptr, this, nullptr); }

// What every change of the notch's state is followed by: the card opens on
// its page or remembers it, the outline moves, the alert bubble comes or
// goes, the hit area is reported anew and the notch repainted.
void NotchView::follow() {
    WorkLog::note(QStringLiteral("NotchView: Wurzel neu berechnet"));
    // What the pages show may have changed with it.
    m_stripPicture = {};
    followOpening();
    followPageActivity();
    const NotchLayout notch = layout();
    followShape(notch);
    followPill(notch);
    followSidePlaces(notch);
    followStrip(notch);
    followAlert(notch);
    reportOutline(notch);
    update();
}

// The band's places follow their settings and the activities that may take
// them over.
void NotchView::followSidePlaceSources() {
    const Defaults& defaults = m_controller.defaults();
    const SettingFamilyKey* const families[] = {&SlotSettings::kind, &SlotSettings::automatic, &SlotSettings::large};
    for (const SettingFamilyKey* family : families)
        family->watch(defaults, this, [this](const QString&) { follow(); });
    watchSettings(defaults, this, {&SlotSettings::blocked, &NotchSettings::activityOverride}, [this] { follow(); });
    const SlotSources& sources = m_services.slotSources;
    if (sources.timer) {
        for (auto signal : {&FocusTimer::endChanged, &FocusTimer::justFinishedChanged})
            connect(sources.timer, signal, this, &NotchView::follow);
    }
    if (sources.model)
        connect(sources.model, &NotchModel::workingChanged, this, &NotchView::follow);
    if (sources.highAlert)
        connect(sources.highAlert, &HighAlert::changed, this, &NotchView::follow);
    if (sources.spotify) {
        connect(sources.spotify, &SpotifyNow::stateChanged, this, &NotchView::follow);
        // The music source listens from now on, so the music can take a
        // place while no music widget is shown.
        sources.spotify->watch(false);
    }
    if (m_services.sessions) {
        SessionActivity& activity = m_services.sessions->activity();
        connect(&activity, &SessionActivity::workingChanged, this, &NotchView::follow);
        connect(&activity, &SessionActivity::finishedChanged, this, &NotchView::follow);
    }
}

void NotchView::followSidePlaces(const NotchLayout& notch) {
    const NotchLayoutInputs& in = notch.inputs();
    const SlotSources& sources = m_services.slotSources;
    SidePlaces::Activities now;
    if (sources.timer) {
        now.timerRunning = sources.timer->running();
        now.timerJustFinished = sources.timer->justFinished();
    }
    now.keepingAwake = sources.highAlert && sources.highAlert->isActive();
    if (sources.spotify) {
        const SpotifyNow::Track* track = sources.spotify->state().currentTrack();
        now.musicPlaying = track && track->playing;
    }
    if (m_services.sessions) {
        const SessionActivity& activity = m_services.sessions->activity();
        now.sessionsBusy = activity.working() > 0 || activity.finished();
    }
    NotchChrome& chrome = m_controller.chrome();
    SideBand::State state{.places = SidePlaces(SidePlaces::Settings::read(m_controller.defaults()), now),
                          .edge = in.edge,
                          .metrics = in.metrics,
                          .open = in.expanded,
                          .instant = chrome.card().instant(),
                          .editing = chrome.card().editing()};
    const bool working = sources.model && sources.model->working();
    if (NotchSettings::activityOverride.value(m_controller.defaults()) && (working || chrome.drag().dropping()))
        state.mark = chrome.drag().dropping() ? QStringLiteral("tray.and.arrow.down.fill") : sources.model->glyph();
    const int band = int(std::ceil(in.metrics.height));
    switch (in.edge) {
    case NotchEdge::Top: m_sideBand->setGeometry(0, 0, width(), band); break;
    case NotchEdge::Bottom: m_sideBand->setGeometry(0, height() - band, width(), band); break;
    case NotchEdge::Leading: m_sideBand->setGeometry(0, 0, band, height()); break;
    case NotchEdge::Trailing: m_sideBand->setGeometry(width() - band, 0, band, height()); break;
    }
    m_sideBand->follow(state);
    followTimerBar(notch, state.places.timerAsBar());
}

// The timer as a bar stands 3 points under the closed band, on the top
// edge only, as wide as the band less its rounding.
void NotchView::followTimerBar(const NotchLayout& notch, bool asBar) {
    if (!m_timerBar)
        return;
    const NotchLayoutInputs& in = notch.inputs();
    const QSizeF resting = notch.shapeSize(0);
    const QPointF origin = notch.shapeOrigin(resting);
    m_timerBar->setGeometry(QRectF(0, origin.y() + resting.height() + 3, width(), 3).toAlignedRect());
    m_timerBar->follow(asBar && !in.expanded && in.edge == NotchEdge::Top, resting.width() - 28);
}

// A tap on a place beside the open card goes to the page holding the
// matching widget, or, already there, to what the reading stands for.
void NotchView::activateSlot(NotchSlot kind) {
    if (const std::optional<NotchWidget> widget = SidePlaces::widgetFor(kind)) {
        for (const NotchPage& page : m_pages.pages()) {
            if (!page.widgets.contains(*widget))
                continue;
            if (page.id != m_following->heading()) {
                m_following->show(page.id);
                return;
            }
            break;
        }
    }
    const SlotSources& sources = m_services.slotSources;
    if (sources.model && SidePlaces::widgetFor(kind) == NotchWidget::Agents)
        sources.model->openAgent(sources.model->primary());
    if (sources.spotify && kind == NotchSlot::Spotify)
        sources.spotify->open();
}

// The pill stands by the card at the height its page gives it, not where
// the opening card's edge is on its way.
void NotchView::followPill(const NotchLayout& notch) {
    const NotchLayoutInputs& in = notch.inputs();
    m_pill->place(notch.pillFrame(notch.shapeSize(m_card.extra())), in.edge);
    m_pill->setOpen(in.expanded, m_controller.chrome().card().instant());
    m_peek->setVertical(isVertical(in.edge));
    m_peek->setShown(in.fileDrag && !in.expanded);
}

NotchLayout NotchView::layout() const {
    const NotchChrome& chrome = m_controller.chrome();
    NotchLayoutInputs inputs;
    inputs.edge = kelto::edge(m_controller.placement().place());
    inputs.metrics = chrome.metrics();
    inputs.expanded = chrome.cardOpen();
    inputs.fileDrag = chrome.drag().fileDrag();
    inputs.alertPresent = m_alerts.current().has_value();
    inputs.listOpen = m_alerts.listOpen();
    inputs.listShowsAll = m_alerts.listShowsAll();
    inputs.mirroredCount = int(m_mirror.items().size());
    inputs.bubbleSize = currentBubbleSize(m_controller.defaults());
    inputs.pillWidth =
        PillSize::width(int(m_pages.pages().size()), NotchSettings::showGear.value(m_controller.defaults()));
    return NotchLayout(inputs);
}

// The open/close motion moves the two lengths with springs of their own;
// a file drag and a change of the band ease; the card's height following
// the strip moves the outline frame by frame, without a motion of its own.
void NotchView::followShape(const NotchLayout& notch) {
    const NotchLayoutInputs& in = notch.inputs();
    const QSizeF size = notch.shapeSize(m_card.extra());
    const bool vertical = isVertical(in.edge);
    const qreal along = vertical ? size.height() : size.width();
    const qreal across = vertical ? size.width() : size.height();
    const bool instant = m_controller.chrome().card().instant();
    if (in.expanded != m_shapeExpanded) {
        const Motion reduced = Motion::easeOut(in.expanded ? 0.18 : 0.14);
        m_alongMotion = Motion::spring(in.expanded ? 0.09 : 0.17, 1).whenReduced(reduced);
        m_acrossMotion =
            (in.expanded ? Motion::spring(0.3, 0.84) : Motion::spring(0.17, 1)).whenReduced(reduced);
        m_openness.animateTo(in.expanded ? 1 : 0, instant ? Motion::instant() : m_acrossMotion);
        m_content.setShown(in.expanded, instant);
    } else if (in.fileDrag != m_shapeFileDrag) {
        m_alongMotion = m_acrossMotion = Motion::spring(0.3, 0.84).whenReduced(Motion::easeOut(0.18));
    } else if (in.metrics != m_shapeMetrics) {
        m_alongMotion = m_acrossMotion = Motion::easeOut(0.15);
    } else if (!m_along.isMoving() && !m_across.isMoving()) {
        m_alongMotion = m_acrossMotion = Motion::instant();
    }
    m_shapeExpanded = in.expanded;
    m_shapeFileDrag = in.fileDrag;
    m_shapeMetrics = in.metrics;
    m_along.animateTo(along, instant ? Motion::instant() : m_alongMotion);
    m_across.animateTo(across, instant ? Motion::instant() : m_acrossMotion);
}

// Files landing on the shelf swell the closed notch for a moment.
void NotchView::followLanding() {
    if (m_controller.chrome().cardOpen() || m_animator.reducesMotion())
        return;
    m_swell.animateTo(1, Motion::easeOut(0.1));
    QTimer::singleShot(100, this, [this] { m_swell.animateTo(0, Motion::spring(0.32, 0.55)); });
}

QRectF NotchView::drawnFrame(const NotchLayout& notch) const {
    const bool vertical = isVertical(notch.inputs().edge);
    const QSizeF size =
        vertical ? QSizeF(m_across.value(), m_along.value()) : QSizeF(m_along.value(), m_across.value());
    return {notch.shapeOrigin(size), size};
}

// The corners turn from the band's to the card's with the opening.
NotchShape NotchView::drawnShape(const NotchLayout& notch) const {
    const NotchLayoutInputs& in = notch.inputs();
    const NotchShape closed = NotchShape::forState(false, in.metrics, in.edge);
    const NotchShape open = NotchShape::forState(true, in.metrics, in.edge);
    NotchShape shape = open;
    shape.topRadius = std::max(0.0, mix(closed.topRadius, open.topRadius, m_openness.value()));
    shape.bottomRadius = std::max(0.0, mix(closed.bottomRadius, open.bottomRadius, m_openness.value()));
    return shape;
}

QPainterPath NotchView::outline(const NotchLayout& notch) const {
    return drawnShape(notch).path(drawnFrame(notch));
}

QPainterPath NotchView::drawnOutline() const { return outline(layout()); }

QRegion NotchView::drawnBeyondInput() const {
    const PillBlob& blob = m_pill->content().blob();
    const QRectF frame = blob.drawnFrame();
    if (!m_controller.chrome().cardOpen() || frame.isEmpty())
        return {};
    const QPainterPath capsule = TileShape::capsule().path(frame.translated(blob.mapTo(this, QPoint())));
    return QRegion(capsule.toFillPolygon().toPolygon());
}

// Opening the card shows its start page and takes the alert beside the
// notch away; closing it remembers the page.
void NotchView::followOpening() {
    const bool open = m_controller.chrome().cardOpen();
    if (open == m_wasOpen)
        return;
    m_wasOpen = open;
    followCompositing();
    if (open) {
        m_following->cardOpened();
        if (m_alerts.current())
            m_alerts.dismiss();
    } else {
        m_following->cardClosed();
    }
}

// The current page's views work while the card is open; every other
// page's, and all while it is closed, rest.
void NotchView::followPageActivity() {
    m_strip->setActivePage(m_controller.chrome().cardOpen() ? m_section.current() : QString());
}

void NotchView::reportOutline(const NotchLayout& notch) {
    m_controller.chrome().setInputPath(notch.hitShape(m_card.extra()));
}

void NotchView::resizeEvent(QResizeEvent*) { reportOutline(layout()); }

void NotchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const NotchLayout notch = layout();
    paintNotch(painter, notch);
    followBlur(notch);
}

// The outline with what it holds, shaken by refused drops and swollen by
// landing files.
void NotchView::paintNotch(QPainter& painter, const NotchLayout& notch) {
    painter.save();
    const QRectF frame = drawnFrame(notch);
    painter.translate(7 * std::sin(m_shake.value() * 6 * std::numbers::pi), 0);
    if (const qreal swell = m_swell.value(); swell != 0) {
        const QPointF top(frame.center().x(), frame.top());
        painter.translate(top);
        painter.scale(1 + 0.07 * swell, 1 + 0.12 * swell);
        painter.translate(-top);
    }
    const SurfaceInputs surface{.frame = frame,
                                .shape = drawnShape(notch),
                                .open = std::clamp(m_openness.value(), 0.0, 1.0),
                                .band = notch.inputs().metrics.height,
                                .shadowOn = NotchSettings::shadow.value(m_controller.defaults()),
                                .look = m_look};
    m_backing.paint(painter, surface);
    painter.save();
    painter.setClipPath(surface.outline(), Qt::IntersectClip);
    CardSurface::paint(painter, surface);
    if (m_content.progress() > 0)
        paintStrip(painter, notch, frame);
    m_peek->paint(painter, PeekHint::frame(frame, notch.inputs().edge, notch.inputs().metrics.height));
    painter.restore();
    NotchRim::paint(painter, surface);
    NotchSeam::paint(painter, surface);
    painter.restore();
}

DesignValues NotchView::designValues() const {
    const Defaults& defaults = m_controller.defaults();
    return {.design = currentNotchDesign(defaults),
            .tint = currentGlassTint(defaults),
            .increasedContrast = m_services.contrast && m_services.contrast->increasedContrast(),
            .compositing = m_controller.surface().compositing()};
}

// The pill's backgrounds follow the design; so does the glass's blur.
void NotchView::followDesign() {
    applyLook();
    follow();
}

void NotchView::applyLook() {
    const DesignValues look = designValues();
    m_look = look;
    m_pill->setBackdrop({
        .still = [look](QPainter& painter, const QRectF& frame) {
            PillSurface::paint(painter, frame, PillSurface::Part::Still, look);
        },
        .fading = [look](QPainter& painter, const QRectF& frame) {
            PillSurface::paint(painter, frame, PillSurface::Part::Fading, look);
        },
        .blob = [look](QPainter& painter, const QRectF& frame) {
            PillSurface::paint(painter, frame, PillSurface::Part::All, look);
        },
    });
}

// A compositing manager started or ended since the design was last
// followed: asked at each opening and closing, not on every frame.
void NotchView::followCompositing() {
    if (m_controller.surface().compositing() != m_look.compositing)
        applyLook();
}

// Glass is frosted where the compositor can blur behind the window: over
// the drawn outline and, while the card is open, the tab pill.
void NotchView::followBlur(const NotchLayout& notch) {
    QRegion region;
    if (m_look.drawn() != NotchDesign::Black) {
        region = QRegion(outline(notch).toFillPolygon().toPolygon());
        if (notch.inputs().expanded)
            region += notch.pillFrame(notch.shapeSize(m_card.extra())).toAlignedRect();
    }
    if (region == m_blurRegion)
        return;
    m_blurRegion = region;
    if (const quint64 window = m_controller.surface().window() ? m_controller.surface().window()->windowId() : 0)
        m_controller.surface().setBlurRegion(window, region);
}

// The pages below the band: 484 wide, 8 below it, as high as the card's
// extra height and the strip's base.
QRectF NotchView::stripFrame(const NotchLayout& notch, const QRectF& frame) const {
    const NotchLayoutInputs& in = notch.inputs();
    const qreal band = in.metrics.height;
    QRectF content = frame;
    switch (in.edge) {
    case NotchEdge::Top: content.setTop(frame.top() + band); break;
    case NotchEdge::Bottom: content.setBottom(frame.bottom() - band); break;
    case NotchEdge::Leading: content.setLeft(frame.left() + band); break;
    case NotchEdge::Trailing: content.setRight(frame.right() - band); break;
    }
    return {content.center().x() - stripWidth / 2, content.top() + stripTop, stripWidth,
            m_card.extra() + stripBaseHeight};
}

// The live pages stand in the open card once their content has come in;
// while it comes or goes they are drawn as a picture (paintStrip).
void NotchView::followStrip(const NotchLayout& notch) {
    const bool live = notch.inputs().expanded && m_content.isShown() && !m_content.isMoving();
    m_strip->setGeometry(stripFrame(notch, drawnFrame(notch)).toAlignedRect());
    m_strip->setVisible(live);
}

// While the card's content comes in or goes, the pages come down into place
// and grow from just under full size, drawn from a picture of the strip.
void NotchView::paintStrip(QPainter& painter, const NotchLayout& notch, const QRectF& frame) {
    if (m_strip->isVisible() || m_strip->size().isEmpty())
        return;
    // The scale the view is drawn at, a device's pixel ratio and any scale
    // of a picture being taken included, in quarter steps.
    const qreal ratio = std::max<qreal>(1, std::round(painter.deviceTransform().m11() * 4) / 4);
    const QPixmap& picture = stripPicture(ratio);
    const QRectF strip = stripFrame(notch, frame);
    painter.save();
    Transition::apply(painter, m_content.look(), strip);
    painter.setClipRect(strip, Qt::IntersectClip);
    if (m_content.look().scale != QSizeF(1, 1))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(strip.topLeft(), picture);
    painter.restore();
}

// The strip painted once at `ratio` pixels per point for the frames of one
// opening or closing: painting the pages' views again on every frame would
// cost more than the rest of the frame together.
const QPixmap& NotchView::stripPicture(qreal ratio) {
    const QSize pixels = (QSizeF(m_strip->size()) * ratio).toSize();
    if (!m_stripPicture.isNull() && m_stripPicture.devicePixelRatio() == ratio && m_stripPicture.size() == pixels)
        return m_stripPicture;
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    m_strip->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    m_stripPicture = picture;
    return m_stripPicture;
}

// The bubble is drawn in the panel beyond the resting band, which hides it
// while it slides out from under the band.
void NotchView::followAlert(const NotchLayout& notch) {
    const QRect layer = notch.alertLayerClip().toRect();
    m_bubble->setGeometry(layer);
    m_bubble->follow({notch.alertShowing(), notch.bubbleFrame().translated(-layer.topLeft()),
                      notch.bubbleCornerRadius(), notch.inputs().bubbleSize, notch.inputs().edge == NotchEdge::Bottom});
}

}  // namespace kelto
