/*
 * Lights and darkens hover plates with hand-made pointer events, and presses and clicks kit
 * buttons, checking the level, scale or pixels that result. A small host widget paints its plate,
 * so a rendered image shows what a user would see. Time comes from a manual clock: a fade moves on
 * after the test advances it, and QTRY_COMPARE then runs the event loop until the value arrives.
 * Checks made without advancing the clock show what switches at once.
 */
#include "KitPixels.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "model/panel/PageMotion.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeHaptics.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/kit/CardSizeSwitch.h"
#include "ui/kit/HoverPlate.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SymbolButton.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace kelto;

namespace {

// A 60 × 30 widget whose content sits 4 points in from each edge, with a
// white plate behind it.
class PlateHost : public QWidget {
public:
    // The host hands the plate itself and the motion's animator by reference. The tests declare
    // the motion before the host, so the host and its plate are destroyed first.
    PlateHost(test::ManualMotion& motion, const QMarginsF& outset)
        : plate(*this, motion.animator, Qt::white, outset, false) {
        resize(60, 30);
    }
    PlateHost(const HoverPlate::Look& look, test::ManualMotion& motion) : plate(*this, motion.animator, look) {
        resize(60, 30);
    }
    // For the 60 × 30 host this is the rectangle from (4, 4) to (56, 26), 52 × 22 in size. The
    // pixel (30, 15) that the tests read lies near its middle.
    QRectF content() const { return QRectF(rect()).adjusted(4, 4, -4, -4); }

    HoverPlate plate;

protected:
    // Paints nothing but the plate, so any brightness in a render over black comes from it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        plate.paint(painter, content());
    }
};

// sendEvent delivers at once, so the plate has reacted by the time this returns, with no window
// shown and no real pointer. The three points are the local, scene and global positions.
void enter(QWidget& widget) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&widget, &event);
}

void leave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace

class HoverAndPressTest : public QObject {
    Q_OBJECT

    test::ManualMotion m_motion;

private Q_SLOTS:
    void thePlateFadesInAndOutWithThePointer() {
        test::ManualMotion motion;
        ManualClock& clock = motion.clock;
        PlateHost host(motion, {});
        QCOMPARE(test::greyAt(test::renderedOnBlack(host), 30, 15), 0);
        enter(host);
        QVERIFY(host.plate.isHovering());
        QVERIFY(host.plate.level() < 1);  // fading, not there at once
        // Long enough for the fade to end. The grey then expected is 255 × 0.1 = 25.5, so about
        // 26, with two levels of slack for rounding.
        clock.advance(0.2);
        QTRY_COMPARE(host.plate.level(), 1.0);
        // White at 0.1 over black.
        QVERIFY(qAbs(test::greyAt(test::renderedOnBlack(host), 30, 15) - 26) <= 2);
        leave(host);
        clock.advance(0.2);
        QTRY_COMPARE(host.plate.level(), 0.0);
    }

    // A plate that does not fade lights and darkens with no frame between.
    void aPlateThatDoesNotFadeSwitchesAtOnce() {
        test::ManualMotion motion;
        PlateHost host(HoverPlate::Look{.lit = Qt::white, .shape = TileShape::rounded(6), .outset = {}, .fades = false},
                       motion);
        // The clock is not advanced in this test, so a level of exactly 1 or 0 cannot come from a
        // fade that has run.
        enter(host);
        QCOMPARE(host.plate.level(), 1.0);
        leave(host);
        QCOMPARE(host.plate.level(), 0.0);
    }

    // While the page strip its animator was given is dragged, a plate
    // switches without a fade; a strip that moves elsewhere (another panel's)
    // holds no plate back.
    void aPlateSwitchesAtOnceWhileItsPageStripMoves() {
        test::TestHome home;
        Defaults defaults(home.path("defaults.json"), test::plainCommandLine);
        FakeHaptics haptics;
        HapticFeedback feedback(defaults, haptics);
        test::ManualMotion motion;
        // Both strips share the frames and the clock. What tells them apart is that `strip` alone
        // is handed to the animator further down.
        PageMotion strip(400, defaults, motion.frames, motion.clock, feedback);
        PageMotion elsewhere(400, defaults, motion.frames, motion.clock, feedback);
        elsewhere.began();
        PlateHost host(motion, {});
        enter(host);
        QVERIFY(host.plate.level() < 1);
        // Darkens the plate fully again, so that the second half also starts from level 0.
        leave(host);
        motion.clock.advance(0.2);
        QTRY_COMPARE(host.plate.level(), 0.0);

        // The host already exists here, so the plate has to ask its animator about the strip at
        // the time of the hover, not when it is built.
        motion.animator.setPageStrip(&strip);
        strip.setCount(2);
        strip.began();
        enter(host);
        QCOMPARE(host.plate.level(), 1.0);
    }

    void aDisabledPlateNeverLights() {
        test::ManualMotion motion;
        PlateHost host(motion, {});
        host.plate.setEnabled(false);
        enter(host);
        QVERIFY(!host.plate.isLit());
        QCOMPARE(host.plate.level(), 0.0);
        // Enabling lights the plate without a new enter event and without a fade, so the pointer's
        // presence is remembered while the plate is disabled.
        host.plate.setEnabled(true);
        QCOMPARE(host.plate.level(), 1.0);  // the pointer is still there
    }

    void theOutsetGrowsThePlateOnEachEdge() {
        test::ManualMotion motion;
        ManualClock& clock = motion.clock;
        PlateHost host(motion, QMarginsF(4, 4, 4, 4));
        // The content is 52 × 22, so 4 points on each edge make a frame of 60 × 30, which is the
        // whole host.
        QCOMPARE(host.plate.frame(host.content()).size(), host.content().size() + QSizeF(8, 8));
        enter(host);
        clock.advance(0.2);
        QTRY_COMPARE(host.plate.level(), 1.0);
        const QImage image = test::renderedOnBlack(host);
        // The content starts at 4, so both pixels at 1 would stay black without the outset. A
        // fully lit plate gives about 26, well above 10.
        QVERIFY(test::greyAt(image, 1, 15) > 10);   // in the outset, left of the content
        QVERIFY(test::greyAt(image, 30, 1) > 10);   // above the content
    }

    void leavingTheApplicationDarkensThePlateAtOnce() {
        test::ManualMotion motion;
        ManualClock& clock = motion.clock;
        PlateHost host(motion, {});
        enter(host);
        clock.advance(0.2);
        QTRY_COMPARE(host.plate.level(), 1.0);
        // The signal is emitted by hand and no leave event follows, so the plate must drop its
        // hover state from this signal alone.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(host.plate.level(), 0.0);
        QVERIFY(!host.plate.isHovering());
    }

    void pressingShrinksTheLabelAndReleasingRestoresIt() {
        test::ManualMotion motion;
        ManualClock& clock = motion.clock;
        PressableButton button(motion.animator);
        button.resize(40, 40);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
        // Read before the clock moves: the press eases towards 0.97 and does not jump there.
        QVERIFY(button.pressStyle().scale() > 0.97);
        clock.advance(0.13);  // past the 0.12 s press, to the next frame
        QTRY_COMPARE(button.pressStyle().scale(), 0.97);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 20));
        clock.advance(0.13);  // past the 0.12 s press, to the next frame
        QTRY_COMPARE(button.pressStyle().scale(), 1.0);
    }

    // The button is 200 × 100 with its centre at (100, 50), and the circle has a radius of 20. A
    // point 18 to the right is inside. A point 18 left and 18 up is about 25.5 away, so it is
    // outside the circle although it lies in the square around it.
    void aSymbolButtonTakesClicksOnlyInItsCircle_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("runs");
        QTest::newRow("centre") << QPoint(100, 50) << true;
        QTest::newRow("inside the circle's edge") << QPoint(100 + 18, 50) << true;
        QTest::newRow("corner of the 40-point square") << QPoint(100 - 18, 50 - 18) << false;
        QTest::newRow("elsewhere in the tile") << QPoint(10, 10) << false;
    }
    void aSymbolButtonTakesClicksOnlyInItsCircle() {
        QFETCH(QPoint, at);
        int runs = 0;
        SymbolButton button(m_motion.animator, "Neu laden", [&runs] { ++runs; }, {});
        button.resize(200, 100);
        QTest::mouseClick(&button, Qt::LeftButton, {}, at);
        // QTEST compares the value with the row's "runs" column, so a row expecting false passes
        // when the action did not run.
        QTEST(runs == 1, "runs");
        QCOMPARE(button.toolTip(), QStringLiteral("Neu laden"));
    }

    void buttonsTakeFocusOnlyWithFullKeyboardAccess() {
        QStyleHints* hints = QGuiApplication::styleHints();
        // The setting belongs to the whole application, so the old value is kept for the last line
        // of the test.
        const Qt::TabFocusBehavior before = hints->tabFocusBehavior();
        SymbolButton symbol(m_motion.animator, "Hilfe", {}, {});
        NoticeChip chip(m_motion.animator, "Widgets wählen", std::nullopt, TextStyle::Design::Default, {});
        CardSizeSwitch sizes(m_motion.animator, 28, "square.grid.2x2", "rectangle.grid.2x2");
        const QList<QWidget*> buttons{&symbol, &chip, &sizes.smallSegment(), &sizes.largeSegment()};
        // The buttons already exist when the setting changes, so their focus policy has to follow
        // it and cannot be fixed when they are built.
        hints->setTabFocusBehavior(Qt::TabFocusTextControls);
        for (QWidget* button : buttons)
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        hints->setTabFocusBehavior(Qt::TabFocusAllControls);
        for (QWidget* button : buttons)
            QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        hints->setTabFocusBehavior(before);
    }

    // Qt shows a tool tip that looks like rich text as markup, so the help is escaped there: `<b>`
    // becomes `&lt;b&gt;`. The accessible name is plain text and keeps the help as given.
    void helpThatLooksLikeMarkupShowsAsWritten() {
        PressableButton button(m_motion.animator);
        button.setHelp(QStringLiteral("<b>Projekt</b> & Co"));
        QCOMPARE(button.accessibleName(), QStringLiteral("<b>Projekt</b> & Co"));
        QVERIFY(button.toolTip().contains(QStringLiteral("&lt;b&gt;Projekt&lt;/b&gt; &amp; Co")));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included after the class is
// complete.
KELTO_TEST(HoverAndPressTest)
#include "HoverAndPressTest.moc"
