/*
 * Renders the keep-awake mark onto black and judges it by single pixels and small areas: the
 * ring's colour, the cup's colour and what is lit outside. Before each test init builds a rig with
 * its own clock and alert, and a 90 × 70 mark on top of them. The tests switch the alert or move
 * the clock and then take a new picture, since an earlier picture doesn't follow the change.
 */
#include "support/HighAlertRig.h"
#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/SymbolFont.h"
#include "ui/slots/HighAlertMark.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace kelto;

namespace {

// Amber: much red, some green, hardly any blue.
bool isAmber(QRgb pixel) {
    // The factors test the hue: (200, 120, 40) passes as 200 > 156 and 120 > 80, while white (200,
    // 200, 200) fails at 200 > 260. The floor of 20 drops near-black pixels, whose ratios mean
    // little.
    return qRed(pixel) > 20 && qRed(pixel) > 1.3 * qGreen(pixel) && qGreen(pixel) > 2 * qBlue(pixel);
}

// The brightest pixel of an area.
QRgb brightestIn(const QImage& image, const QRect& area) {
    QRgb brightest = qRgb(0, 0, 0);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > qGray(brightest))
                brightest = image.pixel(x, y);
    return brightest;
}

}  // namespace

// The keep-awake mark as it draws the store's state.
class HighAlertMarkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::HighAlertRig> m_rig;
    // Points into m_rig, as does m_alert, so both hold only until cleanup resets the rig.
    ManualClock* m_clock = nullptr;
    HighAlert* m_alert = nullptr;
    std::unique_ptr<HighAlertMark> m_mark;

    // A point on the ring's line at `degrees` clockwise from twelve o'clock.
    QPoint onRing(qreal degrees) const {
        const QRectF frame = m_mark->markFrame();
        // Half a line inside the frame's edge is the middle of the stroke: a frame 54 wide and a
        // line of 3 give 27 - 1.5 = 25.5. The cosine is subtracted because y grows downwards.
        const qreal radius = frame.width() / 2 - m_mark->line() / 2;
        const qreal angle = qDegreesToRadians(degrees);
        return QPointF(frame.center().x() + radius * std::sin(angle), frame.center().y() - radius * std::cos(angle))
            .toPoint();
    }

    QRect cupArea() const {
        const QRectF frame = m_mark->markFrame();
        // For a frame of 54 the square is 22.68 wide. Its corners lie about 16 from the centre,
        // short of the ring's inner edge at 24, so ring pixels can't count as the cup.
        const qreal cup = frame.width() * 0.42;
        return QRectF(frame.center() - QPointF(cup / 2, cup / 2), QSizeF(cup, cup)).toAlignedRect();
    }

    QImage picture() const { return test::renderedOnBlack(*m_mark); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(SymbolFont::load()); }

    void init() {
        m_rig = std::make_unique<test::HighAlertRig>(QDateTime::fromSecsSinceEpoch(1'800'000'000 - 20, Qt::UTC));
        m_clock = &m_rig->clock;
        m_alert = &m_rig->alert;
        m_mark = std::make_unique<HighAlertMark>(*m_alert, *m_clock, SlotStyle::of(false, false, false));
        m_mark->setMark(54, 3);
        m_mark->resize(90, 70);
    }

    void cleanup() {
        m_mark.reset();
        m_rig.reset();
    }

    void aSideSlotMarkIsTwentyPointsAtMost() {
        HighAlertMark mark(*m_alert, *m_clock, SlotStyle::of(true, true, false));
        QCOMPARE(mark.sizeHint(), QSize(20, 20));
        QCOMPARE(mark.line(), 2.0);
        mark.resize(40, 16);
        QCOMPARE(mark.markFrame(), QRectF(12, 0, 16, 16));
    }

    void offIsADimRingAndADimWhiteCup() {
        const QImage image = picture();
        const QRgb top = image.pixel(onRing(0));
        QVERIFY(isAmber(top));
        QVERIFY2(qRed(top) < 80, "the track is dim while off");
        const QRgb cup = brightestIn(image, cupArea());
        QVERIFY2(qAbs(qRed(cup) - qBlue(cup)) < 10 && qRed(cup) > 80 && qRed(cup) < 140, "a dim white cup");
        // Nothing is drawn outside the mark's square.
        const QRect frame = m_mark->markFrame().toAlignedRect();
        // A lit area inside the frame leaves the union equal to the frame; one that sticks out
        // makes it larger.
        QCOMPARE(test::brightArea(image, 10).united(frame), frame);
    }

    void withoutALimitTheRingAndCupAreFullAmber() {
        m_alert->turnOn(std::nullopt);
        const QImage image = picture();
        for (const qreal degrees : {0.0, 90.0, 180.0, 270.0})
            QVERIFY2(isAmber(image.pixel(onRing(degrees))) && qRed(image.pixel(onRing(degrees))) > 200,
                     qPrintable(QString("bright amber at %1°").arg(degrees)));
        QVERIFY(isAmber(brightestIn(image, cupArea())));
        QVERIFY(!m_mark->isTicking());
    }

    // Half of an hour gone: the arc runs from the top clockwise to the bottom.
    void aTimedKeepAwakeShrinksItsArc() {
        m_mark->show();
        m_alert->turnOn(3600);
        QVERIFY(m_mark->isTicking());
        QVERIFY(qRed(picture().pixel(onRing(270))) > 200);
        // 1800 of 3600 s leave half the ring, 0 to 180 degrees. 170 keeps clear of the arc's very
        // end, and 270 was bright before, so its darkness comes from the time passed.
        m_clock->advance(1800);
        const QImage image = picture();
        QVERIFY(qRed(image.pixel(onRing(90))) > 200);
        QVERIFY(qRed(image.pixel(onRing(170))) > 200);
        QVERIFY2(qRed(image.pixel(onRing(270))) < 100, "only the track is left on the left");
        QVERIFY(isAmber(brightestIn(image, cupArea())));

        m_alert->turnOff();
        QVERIFY(!m_mark->isTicking());
    }
};

KELTO_TEST(HighAlertMarkTest)
#include "HighAlertMarkTest.moc"
