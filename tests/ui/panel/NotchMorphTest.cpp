#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "core/FrameClock.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "ui/panel/NotchPanelWindow.h"
#include "ui/panel/NotchView.h"

#include <QTest>

using namespace kelto;

namespace {

// The program's windows over fake services, the panel past its warm-up,
// its motion on the manual clock.
struct Morph {
    test::ServicesFixture fixture;
    AppServices& services = fixture.services();
    AppWindows windows{services};
    NotchPanelController& panel = services.model().notchPanel();
    bool warmedUp = false;

    Morph() {
        services.model().setUsageRound(test::ServicesFixture::quietUsageRound());
        services.model().start();
        fixture.clock().advance(5.0);
        warmedUp = QTest::qWaitFor([this] { return !panel.hover().warmingUp(); });
        run(60);
    }

    NotchView& view() { return dynamic_cast<NotchPanelWindow&>(*panel.panel()).notchView(); }
    QRectF drawn() { return view().drawnOutline().boundingRect(); }
    void hover(bool hovering) {
        panel.chrome().card().setInstant(false);
        panel.chrome().card().setHovering(hovering);
    }
    // The open card at rest, centred under the top edge.
    QRectF openCard() {
        const qreal width = view().width();
        return {(width - 520) / 2, 0, 520, view().card().extra() + 148};
    }
    // The drawn outline after each of `frames` frames.
    QList<QRectF> run(int frames) {
        QList<QRectF> seen;
        for (int i = 0; i < frames; ++i) {
            fixture.clock().advance(1.0 / 60);
            QCoreApplication::processEvents();
            seen.append(drawn());
        }
        return seen;
    }
};

}  // namespace

class NotchMorphTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Opening, the card widens almost at once and drops down with a slight
    // overshoot; at rest it is exactly the outline that takes the pointer.
    void theCardWidensFirstAndDropsWithAnOvershoot() {
        Morph m;
        QVERIFY(m.warmedUp);
        const QRectF closed = m.drawn();
        m.hover(true);
        const QRectF target = m.openCard();
        QCOMPARE(m.drawn(), closed);  // nothing moves before the first frame
        const QList<QRectF> frames = m.run(90);
        const QRectF early = frames.at(5);  // a tenth of a second in
        QVERIFY2(early.width() > 500, qPrintable(QString::number(early.width())));
        QVERIFY2(early.height() < target.height() - 20, qPrintable(QString::number(early.height())));
        const auto tallest = std::ranges::max(frames, {}, &QRectF::height);
        QVERIFY(tallest.height() > target.height() + 0.5);
        QCOMPARE(frames.last(), target);
    }

    // Closing is critically damped: the card never shrinks past the band;
    // closed and at rest, nothing asks for frames any more.
    void closingNeverUndershootsTheBand() {
        Morph m;
        QVERIFY(m.warmedUp);
        const QRectF closed = m.drawn();
        m.hover(true);
        m.run(90);
        m.hover(false);
        const QList<QRectF> frames = m.run(90);
        for (const QRectF& frame : frames) {
            QVERIFY(frame.height() >= closed.height() - 0.01);
            QVERIFY(frame.width() >= closed.width() - 0.01);
        }
        QCOMPARE(frames.last(), closed);
        QVERIFY(!m.services.frames().isRunning());
    }

    // Pinning the card open jumps there.
    void anInstantChangeDoesNotMove() {
        Morph m;
        QVERIFY(m.warmedUp);
        m.panel.setPinned(true, false);
        QCOMPARE(m.drawn(), m.openCard());
    }
};

KELTO_TEST(NotchMorphTest)
#include "NotchMorphTest.moc"
