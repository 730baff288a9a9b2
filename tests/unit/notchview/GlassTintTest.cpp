/*
 * Checks three things about the glass look: reading the stored tint, the colours made from it, and
 * the design that is drawn. currentGlassTint() turns the raw text under "notchGlassTint" into a
 * GlassTint, glassTintColor() and nativeGlassTint() turn that and the pill flag into colours, and
 * DesignValues weighs the chosen design against the accessibility settings and compositing. Stored
 * texts are read in a new test home per row, so no row sees another's value.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/notchview/DesignValues.h"
#include "model/notchview/GlassTint.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cmath>

using namespace kelto;

namespace {
// Channels and alpha, compared to the precision a colour keeps.
bool sameColour(const QColor& a, const QColor& b) {
    // 0.002 is less than one step of an 8-bit channel, 1/255 or about 0.004, so a colour off by
    // one such step still fails.
    const auto near = [](float x, float y) { return std::abs(x - y) < 0.002f; };
    return near(a.redF(), b.redF()) && near(a.greenF(), b.greenF()) && near(a.blueF(), b.blueF()) &&
           near(a.alphaF(), b.alphaF());
}
}  // namespace

class GlassTintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheStoredTint_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<GlassTint>("tint");
        QTest::newRow("nothing stored") << QVariant() << GlassTint::None;
        QTest::newRow("blue") << QVariant("blue") << GlassTint::Blue;
        QTest::newRow("green") << QVariant("green") << GlassTint::Green;
        QTest::newRow("a label, not a raw text") << QVariant("Blau") << GlassTint::None;
        QTest::newRow("capitalised") << QVariant("Pink") << GlassTint::None;
        QTest::newRow("not a text") << QVariant(3) << GlassTint::None;
    }
    void readsTheStoredTint() {
        QFETCH(QVariant, stored);
        test::TestHome home;
        Defaults defaults(home.configHome() + "/kelto/defaults.json", test::plainCommandLine);
        // An invalid QVariant stands for nothing stored; set() is skipped, so the key stays
        // absent.
        if (stored.isValid())
            RawDefaults(defaults).set("notchGlassTint", stored);
        QTEST(currentGlassTint(defaults), "tint");
        // Reading never writes the fallback back.
        QCOMPARE(RawDefaults(defaults).storedValue("notchGlassTint"), stored);
    }

    void everyTintRoundTripsInOrder() {
        const QList<GlassTint> tints = allCases<GlassTint>();
        // A tint added to the enum's cases fails here first; its raw text then belongs in the list
        // below.
        QCOMPARE(tints.size(), 6);
        QStringList raws;
        for (const GlassTint tint : tints) {
            raws << toRaw(tint);
            // What toRaw() writes, fromRaw() must read back, or a stored tint would be lost.
            QCOMPARE(fromRaw<GlassTint>(toRaw(tint)), tint);
        }
        // These are the texts the settings hold; with one changed, values stored earlier would no
        // longer be recognised.
        QCOMPARE(raws, (QStringList{"none", "blue", "violet", "pink", "orange", "green"}));
    }

    // The glass view's tint halves the colour for pills and lightens its
    // alpha for the card; native glass darkens even without a tint.
    void tintColours_data() {
        QTest::addColumn<GlassTint>("tint");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<QColor>("glass");   // invalid: no colour
        QTest::addColumn<QColor>("native");
        // Native glass gets black at alpha 0.2 for no tint, where glassTintColor() gives no colour
        // at all.
        const QColor nativeNone = QColor::fromRgbF(0, 0, 0, 0.2f);
        QTest::newRow("none, card") << GlassTint::None << false << QColor() << nativeNone;
        QTest::newRow("none, pill") << GlassTint::None << true << QColor() << nativeNone;
        // Half the card's blue in each channel, 0.05, 0.36 and 1.0 becoming 0.025, 0.18 and 0.5,
        // at an alpha of 0.6.
        const QColor blueBar = QColor::fromRgbF(0.025f, 0.18f, 0.5f, 0.6f);
        QTest::newRow("blue, pill") << GlassTint::Blue << true << blueBar << blueBar;
        // The card keeps the full colour and takes alpha 0.36 in place of 0.6.
        const QColor blueCard = QColor::fromRgbF(0.05f, 0.36f, 1.0f, 0.36f);
        QTest::newRow("blue, card") << GlassTint::Blue << false << blueCard << blueCard;
        const QColor orangeBar = QColor::fromRgbF(0.45f, 0.2f, 0.02f, 0.6f);
        QTest::newRow("orange, pill") << GlassTint::Orange << true << orangeBar << orangeBar;
        const QColor greenCard = QColor::fromRgbF(0.08f, 0.62f, 0.34f, 0.36f);
        QTest::newRow("green, card") << GlassTint::Green << false << greenCard << greenCard;
    }
    void tintColours() {
        QFETCH(GlassTint, tint);
        QFETCH(bool, bar);
        QFETCH(QColor, glass);
        QFETCH(QColor, native);
        const std::optional<QColor> tinted = glassTintColor(tint, bar);
        // The invalid QColor of the "none" rows stands for an empty optional, so both must agree.
        QCOMPARE(tinted.has_value(), glass.isValid());
        if (tinted)
            QVERIFY2(sameColour(*tinted, glass), qPrintable(tinted->name(QColor::HexArgb)));
        QVERIFY2(sameColour(nativeGlassTint(tint, bar), native), qPrintable(nativeGlassTint(tint, bar).name()));
    }

    // Either accessibility setting, or no compositor, draws every design
    // black.
    void glassOnlyWhereAllowed_data() {
        QTest::addColumn<NotchDesign>("design");
        QTest::addColumn<bool>("reduceTransparency");
        QTest::addColumn<bool>("increasedContrast");
        QTest::addColumn<bool>("compositing");
        QTest::addColumn<NotchDesign>("drawn");
        QTest::addColumn<bool>("liquid");
        QTest::addColumn<bool>("smoke");
        // Both liquid designs set liquidAllowed() and the smoke one smokeAllowed(); no row has the
        // two at once.
        QTest::newRow("liquid glass") << NotchDesign::LiquidGlass << false << false << true << NotchDesign::LiquidGlass
                                      << true << false;
        QTest::newRow("liquid fade") << NotchDesign::LiquidFade << false << false << true << NotchDesign::LiquidFade
                                     << true << false;
        QTest::newRow("clear smoke") << NotchDesign::ClearSmoke << false << false << true << NotchDesign::ClearSmoke
                                     << false << true;
        QTest::newRow("black") << NotchDesign::Black << false << false << true << NotchDesign::Black << false << false;
        // One condition is enough: each of the last three rows trips a single one and ends at
        // Black with neither effect allowed.
        QTest::newRow("smoke, reduced transparency")
            << NotchDesign::Smoke << true << false << true << NotchDesign::Black << false << false;
        QTest::newRow("liquid glass, more contrast")
            << NotchDesign::LiquidGlass << false << true << true << NotchDesign::Black << false << false;
        QTest::newRow("liquid fade, no compositor")
            << NotchDesign::LiquidFade << false << false << false << NotchDesign::Black << false << false;
    }
    void glassOnlyWhereAllowed() {
        QFETCH(NotchDesign, design);
        QFETCH(bool, reduceTransparency);
        QFETCH(bool, increasedContrast);
        QFETCH(bool, compositing);
        // The tint is the same in all rows; the expected results vary with the design and the
        // three flags alone.
        const DesignValues look{.design = design,
                                .tint = GlassTint::Blue,
                                .reduceTransparency = reduceTransparency,
                                .increasedContrast = increasedContrast,
                                .compositing = compositing};
        QTEST(look.drawn(), "drawn");
        QTEST(look.liquidAllowed(), "liquid");
        QTEST(look.smokeAllowed(), "smoke");
    }
};

KELTO_TEST(GlassTintTest)
#include "GlassTintTest.moc"
