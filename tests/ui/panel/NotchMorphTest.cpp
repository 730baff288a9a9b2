#include "core/FrameClock.h"
#include "model/panel/NotchChrome.h"
#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// The notch's windows, with what the morph tests look at.
struct Morph : test::NotchWindowsFixture {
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
    // The drawn outline after each of `count` frames.
    QList<QRectF> run(int count) {
        QList<QRectF> seen;
        for (int i = 0; i < count; ++i) {
            frames(1);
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
