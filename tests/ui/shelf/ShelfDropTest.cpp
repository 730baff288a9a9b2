#include "app/ShelfWiring.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/FrameClock.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/AlertScheduler.h"
#include "model/alerts/NotificationMirror.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/DragOut.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/shelf/NotchShelf.h"
#include "model/shell/HapticFeedback.h"
#include "model/shell/Prefs.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/X11Client.h"
#include "support/XdndSource.h"
#include "ui/kit/Animator.h"
#include "ui/panel/NotchEventFilter.h"
#include "ui/panel/NotchPanelWindow.h"

#include <QDBusConnection>
#include <QFile>
#include <QTest>

#include <memory>

using namespace kelto;

// Files dragged from another program onto the notch on a virtual X server
// land on the real shelf as copies; the drag source is told of a copy only.
class ShelfDropTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<PlatformServices> m_platform;
    FakeProcessActivities m_activities;
    FrameClock m_frames{Clock::system()};
    Animator m_animator{m_frames, Clock::system()};
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<HapticFeedback> m_haptics;
    WidgetOffers m_offers;
    std::unique_ptr<PageEditing> m_editing;
    std::unique_ptr<NotchPages> m_pages;
    ArrangeDrag m_arrangeDrag;
    ArrangeTargets m_arrangeTargets;
    DragOut m_dragOut;
    std::unique_ptr<AlertScheduler> m_alertScheduler;
    std::unique_ptr<AlertCenter> m_alerts;
    std::unique_ptr<NotificationMirror> m_mirror;
    std::unique_ptr<NotchDisplays> m_displays;
    FakePasteboard m_pasteboard;
    WorkPool m_pool{QStringLiteral("drops"), 1};
    std::unique_ptr<NotchShelf> m_shelf;
    std::unique_ptr<NotchPanelController> m_controller;
    std::unique_ptr<NotchEventFilter> m_events;
    NotchPanelWindow* m_window = nullptr;

    QPointF qt(QPointF yUp) const { return m_displays->toQt(QRectF(yUp, QSizeF(0, 0))).topLeft(); }

    // Drags `uris` onto the notch offering `action` and drops them; returns
    // whether the source was told the drop was taken as a copy.
    bool dropOnTheNotch(const QByteArray& uris, const char* action) {
        test::XdndSource source(uris);
        if (!source.connected())
            return false;
        const xcb_window_t target = xcb_window_t(m_window->winId());
        const QPoint notch = qt(m_controller->placement().triggerZone().center()).toPoint();
        source.enter(target);
        for (const QPoint step : {notch, notch + QPoint(4, 0)}) {
            const qsizetype answered = source.statuses().size() + 1;
            source.moveTo(target, step, action);
            if (!QTest::qWaitFor([&] { return source.statuses().size() == answered; }))
                return false;
        }
        source.drop(target);
        if (!QTest::qWaitFor([&] { return source.finished().has_value(); }))
            return false;
        return source.finished()->accepted && source.finished()->action == source.atom("XdndActionCopy");
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_platform = std::make_unique<PlatformServices>(makeLinuxPlatform(QDBusConnection::sessionBus()));
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        Prefs::registerDefaults(*m_defaults);
        m_haptics = std::make_unique<HapticFeedback>(*m_defaults, *m_platform->haptics);
        RawDefaults(*m_defaults).set(QStringLiteral("notchOpenDelay"), 0.1);
        m_editing = std::make_unique<PageEditing>(m_offers);
        m_pages = std::make_unique<NotchPages>(*m_defaults, *m_editing, m_offers);
        m_alertScheduler = std::make_unique<AlertScheduler>(Clock::system());
        m_alerts = std::make_unique<AlertCenter>(*m_alertScheduler, *m_haptics);
        m_mirror = std::make_unique<NotificationMirror>(*m_defaults, Clock::system(), *m_alerts,
                                                        *m_platform->notificationMonitor, nullptr);
        m_displays = std::make_unique<NotchDisplays>(*m_platform->displayList);
        m_shelf = std::make_unique<NotchShelf>(m_home->dataHome() + QStringLiteral("/kelto/Ablage"), *m_defaults,
                                               Clock::system(), m_pasteboard, m_pool);
        const NotchPanelServices services{*m_defaults,
                                          *m_displays,
                                          Clock::system(),
                                          m_frames,
                                          *m_editing,
                                          *m_haptics,
                                          *m_platform->globalInput,
                                          *m_platform->cursorControl,
                                          *m_platform->windowFocus,
                                          *m_platform->applicationWindows,
                                          *m_platform->dragPasteboard,
                                          *m_platform->panelWindowHints,
                                          m_activities,
                                          *m_platform->desktopMotion,
                                          *m_pages,
                                          m_arrangeDrag,
                                          m_arrangeTargets,
                                          m_dragOut};
        m_controller = std::make_unique<NotchPanelController>(NotchPlacement::Center, std::nullopt, NotchTrigger{},
                                                              services);
        m_controller->hover().setWarmUpDurations(10, 10);
        NotchFileDrags& drags = m_controller->fileDrags();
        drags.hasShelf = [] { return true; };
        ShelfWiring::wireDrops(drags, *m_shelf);
        test::X11Client pointer;
        QVERIFY(pointer.connected());
        pointer.movePointer(QPoint(5, 900));
        pointer.sync();
        m_controller->show([this](NotchPanelController& controller) {
            auto window = std::make_unique<NotchPanelWindow>(
                controller,
                NotchViewServices{.pages = *m_pages, .alerts = *m_alerts, .mirror = *m_mirror, .animator = m_animator});
            m_window = window.get();
            m_events = std::make_unique<NotchEventFilter>(controller, *window);
            QCoreApplication::instance()->installEventFilter(m_events.get());
            return window;
        });
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY(!m_controller->hover().warmingUp());
        QTRY_VERIFY(m_controller->chrome().inputPath().has_value());
    }

    void cleanup() {
        m_events.reset();
        m_controller.reset();
        m_shelf.reset();
        m_pool.drain();
        m_displays.reset();
        m_mirror.reset();
        m_alerts.reset();
        m_alertScheduler.reset();
        m_pages.reset();
        m_editing.reset();
        m_haptics.reset();
        m_defaults.reset();
        m_platform.reset();
        m_home.reset();
    }

    // Two files, one with a line break in its name, and one that is gone:
    // the two are copied onto the shelf, the gone one is told; the
    // originals stay.
    void droppedFilesAreShelvedAsCopies() {
        m_home->writeFile("Desktop/report.txt", "report");
        m_home->writeFile("Desktop/two\nlines.txt", "two lines");
        const QString report = m_home->path("Desktop/report.txt");
        const QString twoLines = m_home->path("Desktop/two\nlines.txt");
        const QByteArray uris = QUrl::fromLocalFile(report).toEncoded() + "\r\n" +
                                QUrl::fromLocalFile(twoLines).toEncoded() + "\r\n" +
                                QUrl::fromLocalFile(m_home->path("Desktop/gone.txt")).toEncoded() + "\r\n";

        QVERIFY(dropOnTheNotch(uris, "XdndActionCopy"));

        QTRY_COMPARE(m_shelf->items().size(), 2);
        QCOMPARE(m_shelf->items().at(0).fileName(), "report.txt");
        QCOMPARE(m_shelf->items().at(1).fileName(), "two\nlines.txt");
        QFile copy(m_shelf->items().at(1).path);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), "two lines");
        QVERIFY(QFile::exists(report));
        QVERIFY(QFile::exists(twoLines));
        QVERIFY(m_shelf->state().notice().has_value());
    }

    // A source that would delete what it hands over is never told its
    // files were taken, and nothing lands.
    void aMoveIsNotTaken() {
        m_home->writeFile("Desktop/moved.txt", "moved");
        const QByteArray uris = QUrl::fromLocalFile(m_home->path("Desktop/moved.txt")).toEncoded() + "\r\n";

        QVERIFY(!dropOnTheNotch(uris, "XdndActionMove"));

        test::finishWork(m_pool);
        QVERIFY(m_shelf->items().isEmpty());
    }
};

KELTO_TEST_X11(ShelfDropTest)
#include "ShelfDropTest.moc"
