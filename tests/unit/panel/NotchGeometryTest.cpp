/*
 * Checks the arithmetic that places the notch panel, its card, the closed band and the hover zone
 * on a display, and the settings and enumerations that feed it. Rows name their display, placement
 * and presentation as text; helpers turn the names into fake displays and enum values, and
 * Settings supplies a separate store for each row. Rectangles are in y-up points, so a frame's top
 * is y plus height, until toScreenCoordinates turns them y-down. Metrics lead to the band's size,
 * the band to the trigger zone, so a changed measure shows up in several tables. Label tests also
 * switch the installed language.
 */
#include "core/Defaults.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/SideWidth.h"
#include "model/panel/NotchDisplay.h"
#include "model/panel/NotchEdge.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchMotion.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchPresentation.h"
#include "model/panel/NotchTrigger.h"
#include "platform/fake/FakeDesktopMotion.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using namespace kelto;

namespace {

// --- Fake displays, in y-up points ------------------------------------------

// A desktop monitor without a camera housing: a 32 pt top bar, a 48 pt dock
// at the bottom and a 60 pt launcher on the left.
NotchDisplay desktopDisplay() {
    NotchDisplay display;
    display.frame = QRectF(0, 0, 1920, 1080);
    // The top is 48 + 1000 = 1048, which leaves 32 pt of the 1080 for the bar, and the left edge
    // starts after the launcher's 60 pt.
    display.visibleFrame = QRectF(60, 48, 1860, 1000);
    display.id = 11;
    return display;
}

// A laptop panel with a 192 × 38 pt camera housing between two menu-bar
// areas, under a menu bar `menuBar` pt high.
NotchDisplay housingDisplay(qreal menuBar = 37) {
    NotchDisplay display;
    display.frame = QRectF(0, 0, 1512, 982);
    // With the default the bar is 37 pt high, 1 pt less than the housing. Rows can thereby tell
    // which of the two heights a result was built on.
    display.visibleFrame = QRectF(0, 0, 1512, 982 - menuBar);
    display.safeAreaTopInset = 38;
    // The left area ends at x = 660 and the right one starts at 852; the gap of 192 pt between
    // them is the housing's width.
    display.auxiliaryTopLeftArea = QRectF(0, 944, 660, 38);
    display.auxiliaryTopRightArea = QRectF(852, 944, 660, 38);
    display.id = 22;
    return display;
}

// Maps the display names used in the rows to fake displays. "none" gives an empty optional, and
// another unknown name stops a build with assertions.
std::optional<NotchDisplay> displayNamed(const QString& name) {
    if (name == "desktop")
        return desktopDisplay();
    if (name == "housing")
        return housingDisplay();
    if (name == "housing under a tall menu bar")
        return housingDisplay(44);
    if (name == "inset without areas") {
        // Keeps the top inset but has no gap to measure a housing from; the next display has the
        // gap without the inset. Together they show that a housing needs both.
        NotchDisplay display = housingDisplay();
        display.auxiliaryTopLeftArea.reset();
        display.auxiliaryTopRightArea.reset();
        return display;
    }
    if (name == "areas without inset") {
        NotchDisplay display = housingDisplay();
        display.safeAreaTopInset = 0;
        return display;
    }
    if (name == "above left of primary") {
        NotchDisplay display;
        // Negative x and a y above the primary catch arithmetic that assumes an origin of zero.
        // The top is 1080 + 1024 = 2104 and the visible top 2080, so the bar is 24 pt high.
        display.frame = QRectF(-1280, 1080, 1280, 1024);
        display.visibleFrame = QRectF(-1280, 1080, 1280, 1000);
        return display;
    }
    if (name == "tiny") {
        NotchDisplay display;
        display.frame = QRectF(0, 0, 320, 240);
        // Visible frame and frame are equal, so there is no bar to take a height from.
        display.visibleFrame = display.frame;
        return display;
    }
    if (name == "huge right of primary") {
        NotchDisplay display;
        display.frame = QRectF(1920, 0, 7680, 4320);
        display.visibleFrame = QRectF(1920, 0, 7680, 4295);
        return display;
    }
    Q_ASSERT(name == "none");
    return std::nullopt;
}

// Gives the display as the pointer the geometry functions expect, null for none. The pointer leads
// into the caller's optional, so the tests keep that in a local variable for the whole call.
const NotchDisplay* pointerTo(const std::optional<NotchDisplay>& display) {
    return display ? &*display : nullptr;
}

// Rows must use exact raw names; the assertion catches a typing mistake in a table before an empty
// optional is dereferenced.
NotchPlacement placementNamed(const QString& raw) {
    const std::optional<NotchPlacement> placement = fromRaw<NotchPlacement>(raw);
    Q_ASSERT(placement);
    return *placement;
}

NotchPresentation presentationNamed(const QString& raw) {
    const std::optional<NotchPresentation> presentation = fromRaw<NotchPresentation>(raw);
    Q_ASSERT(presentation);
    return *presentation;
}

// A settings store of its own in a fresh home.
class Settings {
public:
    Settings()
        : m_defaults(m_home.configHome() + "/kelto/defaults.json", test::plainCommandLine) {}

    Defaults& defaults() { return m_defaults; }

    // An empty text leaves the key unset.
    void store(const QString& key, const QString& value) {
        if (!value.isEmpty())
            RawDefaults(m_defaults).set(key, value);
    }

private:
    // Must stay declared before the store, whose constructor argument is a path inside this home.
    // Members are built in this order and destroyed in reverse.
    test::TestHome m_home;
    Defaults m_defaults;
};

}  // namespace

class NotchGeometryTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private Q_SLOTS:
    // Runs after each row, also when a check has left the test early, so an installed language
    // cannot change the texts of a later test.
    void cleanup() { m_language.remove(); }

    // --- Measuring the notch -------------------------------------------------

    void metrics_data() {
        // The expected columns follow from each other in most rows: chin is one wing beside the
        // hole, usually the height plus 4 pt, multiplied by the side width's factor. A floating
        // island has the fixed values 34 and 75 instead.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<QString>("sideWidth");
        QTest::addColumn<qreal>("hole");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("chin");
        QTest::addColumn<QSizeF>("notch");
        QTest::addColumn<bool>("floating");
        const QSizeF none(0, 0);
        // Without a display there is nothing to measure, so 32 and 43 are fixed, and even "wider"
        // changes neither.
        QTest::newRow("no display, attached: fixed band")
            << "none" << "center" << "notch" << "wider" << 0.0 << 32.0 << 43.0 << none << false;
        QTest::newRow("no display, automatic: island")
            << "none" << "center" << "automatic" << "" << 0.0 << 34.0 << 75.0 << none << true;
        QTest::newRow("no housing, automatic: island")
            << "desktop" << "center" << "automatic" << "" << 0.0 << 34.0 << 75.0 << none << true;
        QTest::newRow("island ignores the side width")
            << "desktop" << "sideLeft" << "island" << "wider" << 0.0 << 34.0 << 75.0 << none << true;
        QTest::newRow("no housing, attached: menu-bar high band")
            << "desktop" << "center" << "notch" << "" << 0.0 << 32.0 << 36.0 << none << false;
        // With no bar the height stops at 24. The wing would be 24 + 4 = 28 and is raised to its
        // minimum of 30.
        QTest::newRow("no menu bar: 24 pt floor and smallest wing")
            << "tiny" << "right" << "notch" << "" << 0.0 << 24.0 << 30.0 << none << false;
        // The hole is the 192 pt housing plus 4. The height is the housing's 38, as the menu bar
        // has only 37, and the wing is 38 + 4 = 42.
        QTest::newRow("housing at center")
            << "housing" << "center" << "automatic" << "" << 196.0 << 38.0 << 42.0 << QSizeF(192, 38) << false;
        // The taller of bar and housing sets the height, now 44, and the wing grows to 48, while
        // the measured notch keeps its 38.
        QTest::newRow("housing under a taller menu bar")
            << "housing under a tall menu bar" << "center" << "notch" << "" << 196.0 << 44.0 << 48.0
            << QSizeF(192, 38) << false;
        // Only the wing is scaled: 42 × 0.8 = 33.6. Hole and height stay as they were.
        QTest::newRow("housing, narrow sides")
            << "housing" << "center" << "automatic" << "narrow" << 196.0 << 38.0 << 33.6 << QSizeF(192, 38)
            << false;
        QTest::newRow("housing, island")
            << "housing" << "center" << "island" << "" << 0.0 << 34.0 << 75.0 << none << true;
        // The housing counts only at the center place. At the left the band takes the bar's height
        // of 37, with a wing of 41 and no hole.
        QTest::newRow("housing not measured at top left")
            << "housing" << "left" << "automatic" << "" << 0.0 << 37.0 << 41.0 << none << false;
        QTest::newRow("bottom band")
            << "housing" << "bottom" << "notch" << "" << 0.0 << 30.0 << 34.0 << none << false;
        // Away from the top the bar's height has no effect: the band is 30 thick, and the wing is
        // 34 × 1.3 = 44.2.
        QTest::newRow("side band, wide sides")
            << "housing" << "sideRight" << "automatic" << "wide" << 0.0 << 30.0 << 44.2 << none << false;
        QTest::newRow("unknown side width reads as normal")
            << "housing" << "bottomRight" << "automatic" << "huge" << 0.0 << 30.0 << 34.0 << none << false;
        // With an inset but no areas, automatic still chooses the attached form, though there is
        // no hole to leave free and the height falls back to the bar's 37.
        QTest::newRow("inset without areas: attached, no hole")
            << "inset without areas" << "center" << "automatic" << "" << 0.0 << 37.0 << 41.0 << none << false;
        QTest::newRow("areas without inset: island")
            << "areas without inset" << "center" << "automatic" << "" << 0.0 << 34.0 << 75.0 << none << true;
    }
    void metrics() {
        QFETCH(QString, display);
        QFETCH(QString, placement);
        QFETCH(QString, presentation);
        QFETCH(QString, sideWidth);
        QFETCH(qreal, hole);
        QFETCH(qreal, height);
        QFETCH(qreal, chin);
        QFETCH(QSizeF, notch);
        QFETCH(bool, floating);
        Settings settings;
        // Metrics gets the presentation as an argument, so only the side width has to be in the
        // store.
        settings.store("notchSideWidth", sideWidth);
        const std::optional<NotchDisplay> screen = displayNamed(display);
        const NotchMetrics measured = NotchGeometry::metrics(pointerTo(screen), placementNamed(placement),
                                                             presentationNamed(presentation), settings.defaults());
        QCOMPARE(measured.hole, hole);
        QCOMPARE(measured.height, height);
        QCOMPARE(measured.chin, chin);
        QCOMPARE(measured.notch, notch);
        QCOMPARE(measured.floating, floating);
    }

    // --- The panel window and its card ---------------------------------------

    void panelFrame_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<QRectF>("frame");
        // The card ends 14 pt inside the display at the left and right places.
        QTest::newRow("top left") << "desktop" << "left" << "notch" << QRectF(-26, 626, 600, 454);
        // Attached panels touch the display's real top, 626 + 454 = 1080, and cover the bar. The
        // 600 pt are centred: 960 - 300 = 660.
        QTest::newRow("top center") << "desktop" << "center" << "notch" << QRectF(660, 626, 600, 454);
        // The card is 520 wide inside the 600 pt panel, 40 pt from either side. Ending it at 1920
        // - 14 = 1906 puts the card at 1386 and the panel at 1346, so the panel itself reaches
        // past the display.
        QTest::newRow("top right") << "desktop" << "right" << "notch" << QRectF(1346, 626, 600, 454);
        // At the bottom the panel stands on the visible frame, above the dock's 48 pt, while at
        // the top it ignores the visible frame.
        QTest::newRow("bottom left") << "desktop" << "bottomLeft" << "notch" << QRectF(-26, 48, 600, 454);
        QTest::newRow("bottom") << "desktop" << "bottom" << "notch" << QRectF(660, 48, 600, 454);
        QTest::newRow("bottom right") << "desktop" << "bottomRight" << "notch" << QRectF(1346, 48, 600, 454);
        // Side panels start at the visible edge, x = 60, but are centred on the whole display's
        // height: 540 - 494 / 2 = 293. The dock does not move them.
        QTest::newRow("side left") << "desktop" << "sideLeft" << "notch" << QRectF(60, 293, 560, 494);
        QTest::newRow("side right") << "desktop" << "sideRight" << "notch" << QRectF(1360, 293, 560, 494);
        // Islands float 10 pt off their edge, at the top below the menu bar.
        QTest::newRow("island top") << "desktop" << "right" << "automatic" << QRectF(1346, 584, 600, 454);
        QTest::newRow("island bottom") << "desktop" << "bottom" << "island" << QRectF(660, 58, 600, 454);
        QTest::newRow("island side left") << "desktop" << "sideLeft" << "automatic" << QRectF(70, 293, 560, 494);
        QTest::newRow("island side right") << "desktop" << "sideRight" << "island" << QRectF(1350, 293, 560, 494);
        QTest::newRow("housing attached") << "housing" << "center" << "automatic" << QRectF(456, 528, 600, 454);
        // The island hangs below the larger of housing and menu bar: 982 - 38 - 10 - 454 = 480.
        // Using the 37 pt bar would give 481.
        QTest::newRow("housing, island below it") << "housing" << "center" << "island" << QRectF(456, 480, 600, 454);
        // Now the bar is the larger one: 982 - 44 - 10 - 454 = 474.
        QTest::newRow("island below a menu bar taller than the housing")
            << "housing under a tall menu bar" << "left" << "island" << QRectF(-26, 474, 600, 454);
        // The middle is -1280 + 640 = -640, so x is -940, and y is 2080 - 10 - 454 = 1616 from the
        // visible top.
        QTest::newRow("display above left of primary")
            << "above left of primary" << "center" << "automatic" << QRectF(-940, 1616, 600, 454);
        QTest::newRow("display above left, right place")
            << "above left of primary" << "right" << "notch" << QRectF(-574, 1650, 600, 454);
        // The panel keeps its size and is not moved back onto the display: 160 - 300 = -140 and
        // 240 - 454 = -214.
        QTest::newRow("tiny display: panel wider and taller than it")
            << "tiny" << "center" << "notch" << QRectF(-140, -214, 600, 454);
        QTest::newRow("huge display right of primary")
            << "huge right of primary" << "center" << "automatic" << QRectF(5460, 3831, 600, 454);
        // A missing display acts like an empty one at the origin: the island's top is 10 pt below
        // 0, so y is -10 - 454 = -464.
        QTest::newRow("no display, island") << "none" << "center" << "automatic" << QRectF(-300, -464, 600, 454);
        QTest::newRow("no display, attached") << "none" << "bottom" << "notch" << QRectF(-300, 0, 600, 454);
    }
    void panelFrame() {
        QFETCH(QString, display);
        QFETCH(QString, placement);
        QFETCH(QString, presentation);
        QFETCH(QRectF, frame);
        const std::optional<NotchDisplay> screen = displayNamed(display);
        QCOMPARE(NotchGeometry::panelFrame(pointerTo(screen), placementNamed(placement),
                                           presentationNamed(presentation)),
                 frame);
    }

    void cardFrame_data() {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("top left: 14 pt inside the display") << "left" << "notch" << QRectF(14, 626, 520, 454);
        // The right edge is 1386 + 520 = 1906, 14 pt inside the display.
        QTest::newRow("bottom right: ends 14 pt inside")
            << "bottomRight" << "notch" << QRectF(1386, 48, 520, 454);
        // Nothing is stored for the presentation, so it is automatic, and a display without a
        // housing then gets the island, 10 pt below the bar.
        QTest::newRow("top island") << "center" << "" << QRectF(700, 584, 520, 454);
        // At the sides the card fills the panel's 560 pt width but not its height: the panel spans
        // y 293 to 787, the card 306 to 747.
        QTest::newRow("side right island") << "sideRight" << "island" << QRectF(1350, 306, 560, 441);
        QTest::newRow("side left") << "sideLeft" << "notch" << QRectF(60, 306, 560, 441);
    }
    void cardFrame() {
        QFETCH(QString, placement);
        QFETCH(QString, presentation);
        QFETCH(QRectF, frame);
        Settings settings;
        // Unlike panelFrame, this function reads the presentation from the settings, so it has to
        // be stored before the call.
        settings.store("notchPresentation", presentation);
        const NotchDisplay display = desktopDisplay();
        QCOMPARE(NotchGeometry::cardFrame(&display, placementNamed(placement), settings.defaults()), frame);
    }

    // --- The camera housing and the closed band --------------------------------

    void hardwareNotchRect_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<bool>("found");
        // Expected wherever a housing is found: the gap between the two top areas, from x 660 to
        // 852, and as high as the inset.
        const QRectF housing(660, 944, 192, 38);
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("automatic") << "housing" << "center" << "automatic" << true << housing;
        QTest::newRow("attached") << "housing" << "center" << "notch" << true << housing;
        // A stored text that names no presentation must not hide the housing.
        QTest::newRow("unknown presentation reads as automatic") << "housing" << "center" << "floating" << true
                                                                 << housing;
        // A housing is reported only at the center place, with a presentation other than island,
        // and on a display that has both the inset and the areas. The remaining rows each drop one
        // of these conditions.
        QTest::newRow("island") << "housing" << "center" << "island" << false << QRectF();
        QTest::newRow("top left") << "housing" << "left" << "notch" << false << QRectF();
        QTest::newRow("bottom") << "housing" << "bottom" << "notch" << false << QRectF();
        QTest::newRow("no housing, attached") << "desktop" << "center" << "notch" << false << QRectF();
        QTest::newRow("inset without areas") << "inset without areas" << "center" << "notch" << false << QRectF();
        QTest::newRow("areas without inset") << "areas without inset" << "center" << "notch" << false << QRectF();
        QTest::newRow("no display") << "none" << "center" << "notch" << false << QRectF();
    }
    void hardwareNotchRect() {
        QFETCH(QString, display);
        QFETCH(QString, placement);
        QFETCH(QString, presentation);
        QFETCH(bool, found);
        QFETCH(QRectF, rect);
        Settings settings;
        settings.store("notchPresentation", presentation);
        const std::optional<NotchDisplay> screen = displayNamed(display);
        const std::optional<QRectF> housing =
            NotchGeometry::hardwareNotchRect(pointerTo(screen), placementNamed(placement), settings.defaults());
        QCOMPARE(housing.has_value(), found);
        // The optional is empty in the other rows, so the rectangle may be compared only when one
        // was expected and found.
        if (found)
            QCOMPARE(*housing, rect);
    }

    void restingFrame_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<QRectF>("frame");
        // The width is the hole and two wings, 196 + 2 × 42 = 280, centred on 756, which gives x =
        // 616.
        QTest::newRow("around the housing") << "housing" << "center" << "" << QRectF(616, 944, 280, 38);
        // With no housing the island starts the menu bar plus 10 pt below the top.
        QTest::newRow("island top center") << "desktop" << "center" << "" << QRectF(885, 1004, 150, 34);
        // The band is centred in the panel, not under the right corner: the panel's middle is 1346
        // + 300 = 1646, and 1646 - 75 = 1571.
        QTest::newRow("island top right, centred in the panel")
            << "desktop" << "right" << "" << QRectF(1571, 1004, 150, 34);
        // The panel starts at x = -26, yet its middle, 274, is on the display, and so is the whole
        // 72 pt band: 274 - 36 = 238.
        QTest::newRow("attached top left stays on the display")
            << "desktop" << "left" << "notch" << QRectF(238, 1048, 72, 32);
        QTest::newRow("attached bottom left") << "desktop" << "bottomLeft" << "notch" << QRectF(240, 48, 68, 30);
        QTest::newRow("island bottom") << "desktop" << "bottom" << "" << QRectF(885, 58, 150, 34);
        // At a side the band is turned: its thickness of 30 becomes the width and the two wings,
        // 68, the height, centred on y = 540.
        QTest::newRow("attached side left") << "desktop" << "sideLeft" << "notch" << QRectF(60, 506, 30, 68);
        QTest::newRow("attached side right") << "desktop" << "sideRight" << "notch" << QRectF(1890, 506, 30, 68);
        QTest::newRow("island side left") << "desktop" << "sideLeft" << "island" << QRectF(70, 465, 34, 150);
        // 10 pt off the right edge: 1920 - 10 - 34 = 1876.
        QTest::newRow("island side right") << "desktop" << "sideRight" << "" << QRectF(1876, 465, 34, 150);
        QTest::newRow("display above left of primary")
            << "above left of primary" << "center" << "" << QRectF(-715, 2036, 150, 34);
    }
    void restingFrame() {
        QFETCH(QString, display);
        QFETCH(QString, placement);
        QFETCH(QString, presentation);
        QFETCH(QRectF, frame);
        Settings settings;
        settings.store("notchPresentation", presentation);
        const std::optional<NotchDisplay> screen = displayNamed(display);
        QCOMPARE(NotchGeometry::restingFrame(pointerTo(screen), placementNamed(placement), settings.defaults()),
                 frame);
    }

    // The hover logic measures the band with restingFrame, the view draws it
    // with shapeFrame: both must agree at every place, or hovering the drawn
    // band does nothing.
    void restingFrameMatchesTheDrawnBand_data() {
        // The rows are the product of four displays with all placements and presentations, so a
        // newly added enum case is tested without a change here.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("presentation");
        for (const char* display : {"desktop", "housing", "above left of primary", "none"})
            for (const NotchPlacement placement : allCases<NotchPlacement>())
                for (const NotchPresentation presentation : allCases<NotchPresentation>())
                    QTest::addRow("%s %s %s", display, qPrintable(toRaw(placement)), qPrintable(toRaw(presentation)))
                        << display << toRaw(placement) << toRaw(presentation);
    }
    void restingFrameMatchesTheDrawnBand() {
        QFETCH(QString, display);
        QFETCH(QString, placement);
        QFETCH(QString, presentation);
        Settings settings;
        settings.store("notchPresentation", presentation);
        // A width other than normal shows whether both ways of computing the band read this
        // setting.
        settings.store("notchSideWidth", "wide");
        const std::optional<NotchDisplay> screen = displayNamed(display);
        const NotchPlacement place = placementNamed(placement);
        // The metrics take the presentation as an argument, the two frame functions read it from
        // the store. Both must be the same value, or the sizes would differ for that reason alone.
        const NotchMetrics measured =
            NotchGeometry::metrics(pointerTo(screen), place, presentationNamed(presentation), settings.defaults());
        // The edge decides whether the size is given lying or standing.
        const QSizeF size = NotchGeometry::restingSize(measured, edge(place));
        QCOMPARE(NotchGeometry::restingFrame(pointerTo(screen), place, settings.defaults()),
                 NotchGeometry::shapeFrame(size, pointerTo(screen), place, settings.defaults()));
    }

    // --- The hover trigger zone ----------------------------------------------

    void triggerScreenRect_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<qreal>("span");
        QTest::addColumn<qreal>("depth");
        QTest::addColumn<QRectF>("zone");
        // Around a housing the zone is the whole resting band, so the two fractions of 0.3 must
        // have no effect.
        QTest::newRow("housing: whole band, housing high, span and depth ignored")
            << "housing" << "center" << "" << 0.3 << 0.3 << QRectF(616, 944, 280, 38);
        // The band is 150 × 34 at (885, 1004). Half the span is 75, centred at x = 922.5. Half the
        // depth is 17, and to keep the top edge at 1038 the zone starts at y = 1021.
        QTest::newRow("island top: centred, top on the band's top")
            << "desktop" << "center" << "" << 0.5 << 0.5 << QRectF(922.5, 1021, 75, 17);
        QTest::newRow("attached top: span along, depth across")
            << "desktop" << "center" << "notch" << 1.0 << 0.5 << QRectF(924, 1064, 72, 16);
        QTest::newRow("island bottom: bottom on the band's bottom")
            << "desktop" << "bottom" << "" << 0.5 << 0.5 << QRectF(922.5, 58, 75, 17);
        // At a side the axes change roles: depth 0.5 makes the 30 pt thickness 15, span 0.5 makes
        // the 68 pt length 34, and that is centred from y = 523.
        QTest::newRow("side left: left on the band's left")
            << "desktop" << "sideLeft" << "notch" << 0.5 << 0.5 << QRectF(60, 523, 15, 34);
        // The zone stays on the display's edge, so its x moves: 1920 - 0.4 × 30 = 1908.
        QTest::newRow("side right: depth across, span along")
            << "desktop" << "sideRight" << "notch" << 1.0 << 0.4 << QRectF(1908, 506, 12, 68);
        // The island's band begins at y = 982 - 38 - 10 - 34 = 900. A span of 0.6 gives 90 pt
        // around the middle at 756, hence x = 711.
        QTest::newRow("housing island: no housing, fractions apply")
            << "housing" << "center" << "island" << 0.6 << 1.0 << QRectF(711, 900, 90, 34);
    }
    void triggerScreenRect() {
        QFETCH(QString, display);
        QFETCH(QString, placement);
        QFETCH(QString, presentation);
        QFETCH(qreal, span);
        QFETCH(qreal, depth);
        QFETCH(QRectF, zone);
        Settings settings;
        settings.store("notchPresentation", presentation);
        const std::optional<NotchDisplay> screen = displayNamed(display);
        QCOMPARE(NotchGeometry::triggerScreenRect(pointerTo(screen), placementNamed(placement),
                                                  NotchTrigger{span, depth}, settings.defaults()),
                 zone);
    }

    // Both fractions are kept within 0.3 and 1.0, bounds included, so the zone can neither vanish
    // nor outgrow the band.
    void triggerFractionsAreClamped_data() {
        QTest::addColumn<qreal>("span");
        QTest::addColumn<qreal>("depth");
        QTest::addColumn<qreal>("clampedSpan");
        QTest::addColumn<qreal>("clampedDepth");
        constexpr qreal infinity = std::numeric_limits<qreal>::infinity();
        QTest::newRow("inside") << 0.65 << 0.3 << 0.65 << 0.3;
        QTest::newRow("bounds") << 1.0 << 0.3 << 1.0 << 0.3;
        QTest::newRow("too small and too large") << 0.1 << 2.0 << 0.3 << 1.0;
        QTest::newRow("negative and zero") << -1.0 << 0.0 << 0.3 << 0.3;
        QTest::newRow("infinities") << infinity << -infinity << 1.0 << 0.3;
        // Comparisons with NaN are false, so bounds checks alone need not catch it. Here the
        // result must be the full 1.0, and the valid depth beside it stays unchanged.
        QTest::newRow("not a number") << std::nan("") << 0.5 << 1.0 << 0.5;
    }
    void triggerFractionsAreClamped() {
        QFETCH(qreal, span);
        QFETCH(qreal, depth);
        QFETCH(qreal, clampedSpan);
        QFETCH(qreal, clampedDepth);
        QCOMPARE(NotchTrigger::clamped(span, depth), (NotchTrigger{clampedSpan, clampedDepth}));
    }

    // --- Choosing a display and leaving y-up coordinates ----------------------

    void screen_data() {
        QTest::addColumn<int>("displayCount");
        // An empty optional, the id 0 and an id no display has are three different inputs that
        // must all lead to the primary, the first in the list.
        QTest::addColumn<std::optional<quint32>>("id");
        QTest::addColumn<int>("chosen");  // -1: none
        QTest::newRow("no id: primary") << 2 << std::optional<quint32>() << 0;
        QTest::newRow("second display") << 2 << std::optional<quint32>(22) << 1;
        QTest::newRow("unknown id: primary") << 2 << std::optional<quint32>(99) << 0;
        QTest::newRow("no choice stored: primary") << 2 << std::optional<quint32>(0) << 0;
        // Without displays even the primary is missing, and the answer is a null pointer.
        QTest::newRow("no displays") << 0 << std::optional<quint32>(22) << -1;
    }
    void screen() {
        QFETCH(int, displayCount);
        QFETCH(std::optional<quint32>, id);
        QFETCH(int, chosen);
        const QList<NotchDisplay> displays =
            QList<NotchDisplay>{desktopDisplay(), housingDisplay()}.first(displayCount);
        // The result points into the list passed in, which the address comparison below relies on;
        // the list must outlive the pointer.
        const NotchDisplay* display = NotchGeometry::screen(displays, id);
        if (chosen < 0)
            QCOMPARE(display, nullptr);
        else
            QCOMPARE(display, &displays.at(chosen));
    }

    void toScreenCoordinates_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("primary");
        QTest::addColumn<QRectF>("expected");
        // y is flipped about the primary's top edge: 1080 - (626 + 454) = 0.
        QTest::newRow("top of the primary")
            << QRectF(660, 626, 600, 454) << QRectF(0, 0, 1920, 1080) << QRectF(660, 0, 600, 454);
        QTest::newRow("bottom of the primary")
            << QRectF(660, 48, 600, 454) << QRectF(0, 0, 1920, 1080) << QRectF(660, 578, 600, 454);
        // Here the primary's own y in Qt coordinates matters: 1024 + 1080 - (1080 + 1024) = 0.
        QTest::newRow("display above the primary")
            << QRectF(0, 1080, 1280, 1024) << QRectF(0, 1024, 1920, 1080) << QRectF(0, 0, 1280, 1024);
        // The primary's x is added too, -1280 + 1280 = 0, and y becomes 1080 - (56 + 1024) = 0.
        QTest::newRow("display left of the primary")
            << QRectF(-1280, 56, 1280, 1024) << QRectF(1280, 0, 1920, 1080) << QRectF(0, 0, 1280, 1024);
    }
    void toScreenCoordinates() {
        QFETCH(QRectF, rect);
        QFETCH(QRectF, primary);
        QFETCH(QRectF, expected);
        QCOMPARE(NotchGeometry::toScreenCoordinates(rect, primary), expected);
    }

    void displayIdIsStableAndNeverZero_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<quint32>("id");
        // The same monitor must keep its id from one launch to the next.
        QTest::newRow("known monitor") << "HDMI-1" << "SN12345" << quint32(1714183133);
        // These bytes hash to 0, which would read as "no display chosen".
        QTest::newRow("hash of zero") << "eDP-1" << "AJ6QE67" << quint32(1);
    }
    void displayIdIsStableAndNeverZero() {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(quint32, id);
        QCOMPARE(notchDisplayId(name, serial), id);
    }

    void displayIdKeepsNameAndSerialApart() {
        // Both pairs read "DP-12" when simply joined, so the boundary between name and serial has
        // to enter the hash.
        QVERIFY(notchDisplayId("DP-1", "2") != notchDisplayId("DP-12", ""));
        QVERIFY(notchDisplayId("DP-1", "A") != notchDisplayId("DP-2", "A"));
    }

    // --- Stored settings -----------------------------------------------------

    void presentationFromSettings_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing stored") << QVariant() << "automatic";
        QTest::newRow("notch") << QVariant("notch") << "notch";
        QTest::newRow("island") << QVariant("island") << "island";
        QTest::newRow("automatic") << QVariant("automatic") << "automatic";
        QTest::newRow("other case") << QVariant("Island") << "automatic";
        // A stored value need not be text; one of another type must fall back to automatic as
        // well.
        QTest::newRow("a number") << QVariant(qint64(2)) << "automatic";
    }
    void presentationFromSettings() {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        Settings settings;
        // Written without the store helper, which takes only text, so that a number and an invalid
        // QVariant can be passed on too.
        RawDefaults(settings.defaults()).set("notchPresentation", stored);
        QCOMPARE(toRaw(currentNotchPresentation(settings.defaults())), expected);
    }

    void usesIsland_data() {
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<bool>("hasHardware");
        QTest::addColumn<bool>("island");
        // Only automatic looks at the hardware, taking the island where there is no housing. The
        // other two presentations give the same answer in both of their rows.
        QTest::newRow("automatic with housing") << "automatic" << true << false;
        QTest::newRow("automatic without") << "automatic" << false << true;
        QTest::newRow("notch with housing") << "notch" << true << false;
        QTest::newRow("notch without") << "notch" << false << false;
        QTest::newRow("island with housing") << "island" << true << true;
        QTest::newRow("island without") << "island" << false << true;
    }
    void usesIsland() {
        QFETCH(QString, presentation);
        QFETCH(bool, hasHardware);
        QFETCH(bool, island);
        // The namespace is needed because this test method has the same name and would otherwise
        // be found first.
        QCOMPARE(kelto::usesIsland(presentationNamed(presentation), hasHardware), island);
    }

    void sideWidthFromSettings_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("nothing stored") << "" << "normal" << 1.0;
        QTest::newRow("narrow") << "narrow" << "narrow" << 0.8;
        QTest::newRow("wide") << "wide" << "wide" << 1.3;
        QTest::newRow("wider") << "wider" << "wider" << 1.6;
        // Raw names are matched by case, so "Wide" is unknown and gives the normal width, not the
        // factor 1.3.
        QTest::newRow("unknown") << "Wide" << "normal" << 1.0;
    }
    void sideWidthFromSettings() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(qreal, factor);
        Settings settings;
        settings.store("notchSideWidth", stored);
        const SideWidth width = currentSideWidth(settings.defaults());
        QCOMPARE(toRaw(width), expected);
        QCOMPARE(kelto::factor(width), factor);
    }

    void reducedMotion_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("desktopReduces");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("always reduced") << "reduced" << false << true;
        QTest::newRow("system, desktop reduces") << "system" << true << true;
        QTest::newRow("system, desktop animates") << "system" << false << false;
        // Only the exact text "reduced" overrides the desktop. An unknown text acts like "system",
        // so the result here comes from desktopReduces.
        QTest::newRow("unknown follows the desktop") << "off" << true << true;
        QTest::newRow("nothing stored") << "" << false << false;
    }
    void reducedMotion() {
        QFETCH(QString, stored);
        QFETCH(bool, desktopReduces);
        QFETCH(bool, reduced);
        Settings settings;
        settings.store("notchMotion", stored);
        QCOMPARE(NotchMotion::reduced(settings.defaults(), desktopReduces), reduced);
    }

    // Asked again, NotchMotion follows the desktop's setting as it changes,
    // unless the stored choice reduces motion anyway.
    void reducedMotionFollowsTheDesktop() {
        Settings settings;
        FakeDesktopMotion desktop;
        // This overload takes the desktop object rather than a bool and has to ask it on each
        // call; a remembered first answer would fail the next checks.
        QVERIFY(!NotchMotion::reduced(settings.defaults(), desktop));
        desktop.setReduceMotion(true);
        QVERIFY(NotchMotion::reduced(settings.defaults(), desktop));
        desktop.setReduceMotion(false);
        QVERIFY(!NotchMotion::reduced(settings.defaults(), desktop));
        // The desktop still allows animation at this point, so true can only come from the stored
        // choice. Storing "system" afterwards gives the decision back to the desktop.
        settings.store("notchMotion", "reduced");
        QVERIFY(NotchMotion::reduced(settings.defaults(), desktop));
        settings.store("notchMotion", "system");
        QVERIFY(!NotchMotion::reduced(settings.defaults(), desktop));
    }

    void hoverAnimationStopsWhilePagesMove() {
        // An empty result means no animation at all, so a caller has to handle it apart from the
        // 150 ms one.
        QCOMPARE(NotchMotion::hover(true), std::nullopt);
        const std::optional<NotchMotion::Animation> animation = NotchMotion::hover(false);
        QVERIFY(animation);
        QCOMPARE(animation->durationMs, 150);
        QCOMPARE(animation->curve, QEasingCurve::OutQuad);
    }

    // --- Enumerations ----------------------------------------------------------

    void placements_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<bool>("vertical");
        // Columns are raw name, German label, English label and edge. The rows must stand in the
        // order of allCases, as the row number is used as an index into it.
        const char* rows[][5] = {
            {"left", "Oben links", "Top left", "top"},
            {"center", "Oben Mitte (Notch)", "Top centre (notch)", "top"},
            {"right", "Oben rechts", "Top right", "top"},
            {"bottomLeft", "Unten links", "Bottom left", "bottom"},
            {"bottom", "Unten Mitte", "Bottom centre", "bottom"},
            {"bottomRight", "Unten rechts", "Bottom right", "bottom"},
            {"sideLeft", "Linke Kante", "Left edge", "leading"},
            {"sideRight", "Rechte Kante", "Right edge", "trailing"},
        };
        int position = 0;
        for (const auto& row : rows) {
            // The last two rows, 6 and 7, are the side places. This has to be computed before the
            // position is increased in the row below.
            const bool vertical = position >= 6;
            QTest::newRow(row[0]) << position++ << row[0] << QString::fromUtf8(row[1]) << row[2] << row[3]
                                  << vertical;
        }
    }
    void placements() {
        QFETCH(int, position);
        QFETCH(QString, raw);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QFETCH(QString, edge);
        QFETCH(bool, vertical);
        const QList<NotchPlacement> all = allCases<NotchPlacement>();
        // Guards the index below, and makes a ninth placement fail until it gets a row here.
        QCOMPARE(all.size(), 8);
        const NotchPlacement placement = all.at(position);
        QCOMPARE(toRaw(placement), raw);
        QCOMPARE(fromRaw<NotchPlacement>(raw), placement);
        // The local variable hides the function of the same name, hence the namespace.
        QCOMPARE(toRaw(kelto::edge(placement)), edge);
        QCOMPARE(fromRaw<NotchEdge>(edge), kelto::edge(placement));
        QCOMPARE(isVertical(kelto::edge(placement)), vertical);
        // Positions 0 to 2 belong to the top group, 3 to 5 to the bottom group and the rest to the
        // sides, so the three lists must follow the enum's order.
        const QList<NotchPlacement> sameGroup = position < 3 ? topPlacements()
                                              : position < 6 ? bottomPlacements()
                                                             : sidePlacements();
        QVERIFY(sameGroup.contains(placement));
        // With no catalogue installed the labels are the German texts. This must come before the
        // first comparison, and the English catalogue after it, since label answers in the
        // language installed at the time of the call.
        m_language.remove();
        QCOMPARE(label(placement), german);
        // The return value names the language actually installed; if that failed, the English
        // comparison would mean nothing.
        QCOMPARE(m_language.install({QStringLiteral("en")}), QStringLiteral("en"));
        QCOMPARE(label(placement), english);
    }

    void sideWidthLabels_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("narrow") << "narrow" << "Schmal" << "Narrow";
        QTest::newRow("normal") << "normal" << "Normal" << "Normal";
        QTest::newRow("wide") << "wide" << "Breit" << "Wide";
        QTest::newRow("wider") << "wider" << "Sehr breit" << "Very wide";
    }
    void sideWidthLabels() {
        QFETCH(QString, raw);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const std::optional<SideWidth> width = fromRaw<SideWidth>(raw);
        // Stops the test before the optional is dereferenced, in case a raw name has changed.
        QVERIFY(width);
        QCOMPARE(toRaw(*width), raw);
        m_language.remove();
        QCOMPARE(label(*width), german);
        QCOMPARE(m_language.install({QStringLiteral("en")}), QStringLiteral("en"));
        QCOMPARE(label(*width), english);
    }

    void otherTextsAreNoCase_data() {
        QTest::addColumn<QString>("raw");
        // Matching must be exact: no default for an empty text, no change of case and no trimming.
        // "top" is the raw name of an edge, but not of a placement.
        QTest::newRow("empty") << "";
        QTest::newRow("capital") << "Center";
        QTest::newRow("lower case") << "bottomleft";
        QTest::newRow("edge name") << "top";
        QTest::newRow("trailing space") << "left ";
    }
    void otherTextsAreNoCase() {
        QFETCH(QString, raw);
        // Each text is tried on all three enumerations, so a new case whose raw name equals one of
        // these texts would fail here.
        QCOMPARE(fromRaw<NotchPlacement>(raw), std::nullopt);
        QCOMPARE(fromRaw<NotchPresentation>(raw), std::nullopt);
        QCOMPARE(fromRaw<SideWidth>(raw), std::nullopt);
    }
};

KELTO_TEST(NotchGeometryTest)
#include "NotchGeometryTest.moc"
