/*
 * Paints the notch's cards, pills, rims and shadows into clear off-screen images and checks their
 * pixels, or checks the colours, gradient stops and rectangles behind them. A `_data` slot fills a
 * table, and the slot of the same name runs once per row, its QTEST lines comparing against the
 * named column. The card tests start from `card()`, change the inputs in question and paint
 * through `painted()`. CardBacking is an object that keeps its shadow pictures between paints and
 * counts how often it makes them, so a test that reads the counts depends on how long its backing
 * lives.
 */
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "ui/kit/ShadowPicture.h"
#include "ui/surfaces/CardBacking.h"
#include "ui/surfaces/CardSurface.h"
#include "ui/surfaces/GlassFade.h"
#include "ui/surfaces/GlassLayer.h"
#include "ui/surfaces/GlassMaterial.h"
#include "ui/surfaces/NotchBand.h"
#include "ui/surfaces/NotchRim.h"
#include "ui/surfaces/NotchSeam.h"
#include "ui/surfaces/PillSurface.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

using namespace kelto;

Q_DECLARE_METATYPE(PillSurface::Part)

namespace {

// The card spans x 40 to 560 and y 0 to 180, which leaves 40 pixels free at either side and 80
// below. The shadow and the pixels that must stay clear are looked up there.
const QSize canvas(600, 260);

// What `paint` leaves on a transparent panel: the alpha is what the
// compositor blends over the desktop.
QImage painted(const std::function<void(QPainter&)>& paint, QSize size = canvas) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before painting; otherwise
    // the alpha checks would read leftovers.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

// An open top-edge card, 520 × 180 below a 32-point band.
SurfaceInputs card(NotchDesign design, qreal open, GlassTint tint = GlassTint::None) {
    SurfaceInputs in;
    in.frame = QRectF(40, 0, 520, 180);
    in.shape = NotchShape{.topRadius = 12, .bottomRadius = 22, .edge = NotchEdge::Top};
    in.open = open;
    in.band = 32;
    in.look.design = design;
    in.look.tint = tint;
    return in;
}

QColor black(qreal opacity) { return QColor::fromRgbF(0, 0, 0, float(opacity)); }

// Alpha must be exactly 255, while the three colour channels may add up to 5, which leaves room
// for rounding when layers are blended.
bool isOpaqueBlack(QRgb pixel) { return qAlpha(pixel) == 255 && qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 6; }

// Every pixel left clear.
bool untouched(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

}  // namespace

// The glass stacks, the fades and the surfaces of the notch as painted on a
// transparent panel.
class SurfacesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Native glass is the regular material under the tint; smoked glass a
    // thinner material darkened by pill and clearness, then the tint.
    void glassLayerFills_data() {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<GlassTint>("tint");
        QTest::addColumn<bool>("pill");
        QTest::addColumn<bool>("native");
        QTest::addColumn<QList<QColor>>("fills");
        const QColor regular = materialWash(GlassMaterial::Regular);
        const QColor thin = materialWash(GlassMaterial::Thin);
        const QColor ultraThin = materialWash(GlassMaterial::UltraThin);
        // The result of `baseColor` is dereferenced without a check, so the tints used here must
        // have a base colour. GlassTint::None appears only in rows that expect no tint fill.
        QColor bluePill = *baseColor(GlassTint::Blue);
        bluePill.setAlphaF(0.4f);
        QColor pinkCard = *baseColor(GlassTint::Pink);
        pinkCard.setAlphaF(0.28f);
        QTest::newRow("native, untinted: plain material")
            << false << GlassTint::None << false << true << QList<QColor>{regular};
        QTest::newRow("native pill, blue") << false << GlassTint::Blue << true << true
                                           << QList<QColor>{regular, bluePill};
        QTest::newRow("clear pill") << true << GlassTint::None << true << false
                                    << QList<QColor>{ultraThin, black(0.5)};
        QTest::newRow("pill") << false << GlassTint::None << true << false << QList<QColor>{thin, black(0.6)};
        QTest::newRow("clear card") << true << GlassTint::None << false << false
                                    << QList<QColor>{ultraThin, black(0.08)};
        QTest::newRow("card, pink") << false << GlassTint::Pink << false << false
                                    << QList<QColor>{thin, black(0.25), pinkCard};
    }
    void glassLayerFills() {
        QFETCH(bool, clear);
        QFETCH(GlassTint, tint);
        QFETCH(bool, pill);
        QFETCH(bool, native);
        // The lists are compared in order as well as in content: material first, then the
        // darkening, then the tint. A pink smoked card, for example, gives the thin wash, black at
        // 0.25 and pink at 0.28, while a native pill goes from its material straight to the tint.
        QTEST(GlassLayer::fills({.clear = clear, .tint = tint, .pill = pill, .native = native}), "fills");
    }

    void fadeStops() {
        // With a span, the fade is solid up to the span's start and reaches the given opacity at
        // its end. Here two black stops at 0 and 0.12 are followed by twelve more, the last at
        // 0.95 with opacity 0.06.
        const QGradientStops spanned = GlassFade::stops(0.06, GlassFade::Span{0.12, 0.95});
        QCOMPARE(spanned.size(), 14);
        QCOMPARE(spanned.first(), QGradientStop(0, black(1)));
        QCOMPARE(spanned.at(1), QGradientStop(0.12, black(1)));
        QCOMPARE(spanned.last().first, 0.95);
        // Both sides pass through QColor, which rounds its channels, so the expected 0.06 is
        // rounded in the same way before the comparison.
        QCOMPARE(spanned.last().second.alphaF(), black(0.06).alphaF());
        // Starts at 2 because stops 0 and 1 are both full black; from there each stop must be
        // strictly fainter than the one before, so the fade has no plateau.
        for (int i = 2; i < spanned.size(); ++i)
            QVERIFY(spanned.at(i).second.alphaF() < spanned.at(i - 1).second.alphaF());

        // Without a span the stops sit at fixed places, and the fade ends at 0.84 with the opacity
        // asked for, 0.62.
        const QGradientStops fixed = GlassFade::stops(0.62, std::nullopt);
        QCOMPARE(fixed, (QGradientStops{{0, black(1)}, {0.45, black(1)}, {0.58, black(0.86)}, {0.70, black(0.72)},
                                        {0.84, black(0.62)}}));
    }

    void bandStops_data() {
        QTest::addColumn<qreal>("band");
        QTest::addColumn<qreal>("soften");
        QTest::addColumn<qreal>("solidEnd");
        QTest::addColumn<qreal>("thickness");
        // The solid part ends at band / (band + soften): 10 and 30 give 10 / 40 = 0.25, with a
        // thickness of 40. When both are zero that quotient has no value, and 1 is expected in its
        // place.
        QTest::newRow("nothing at all") << 0.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("solid only") << 32.0 << 0.0 << 1.0 << 32.0;
        QTest::newRow("a quarter solid") << 10.0 << 30.0 << 0.25 << 40.0;
        QTest::newRow("tail only") << 0.0 << 20.0 << 0.0 << 20.0;
    }
    void bandStops() {
        QFETCH(qreal, band);
        QFETCH(qreal, soften);
        QFETCH(qreal, solidEnd);
        QFETCH(qreal, thickness);
        QCOMPARE(NotchBand::stops(band, soften),
                 (QGradientStops{{0, Qt::black}, {solidEnd, Qt::black}, {1, Qt::transparent}}));
        // The container's offset of 10 and 20 shows whether the band follows its edge rather than
        // the origin. The right edge lies at 10 + 300 = 310, so a trailing band 40 thick starts at
        // x 270 and keeps the full height of 200.
        const QRectF container(10, 20, 300, 200);
        QCOMPARE(NotchBand::rect(NotchEdge::Top, container, band, soften).height(), thickness);
        QCOMPARE(NotchBand::rect(NotchEdge::Trailing, container, band, soften),
                 QRectF(310 - thickness, 20, thickness, 200));
    }

    // A band without a tail is solid to its end, not a gradient that merges
    // its last two stops.
    void solidBandIsBlackThroughout() {
        // The band covers y 80 to 99 of a 100-point square. The samples at 81 and 99 lie just
        // inside its two ends, and the one at 78 lies just outside, where nothing may be painted.
        const QImage image =
            painted([](QPainter& p) { NotchBand::paint(p, NotchEdge::Bottom, QRectF(0, 0, 100, 100), 20, 0); });
        QVERIFY(isOpaqueBlack(image.pixel(50, 81)));
        QVERIFY(isOpaqueBlack(image.pixel(50, 99)));
        QCOMPARE(qAlpha(image.pixel(50, 78)), 0);
    }

    // Closed, every design is opaque black; open, the black design stays
    // black and the glass designs let the backdrop through below the band.
    void cardSurfaceAndBody_data() {
        QTest::addColumn<NotchDesign>("design");
        QTest::addColumn<qreal>("open");
        QTest::addColumn<bool>("reduceTransparency");
        QTest::addColumn<bool>("translucent");
        QTest::newRow("black, open") << NotchDesign::Black << 1.0 << false << false;
        QTest::newRow("smoke, closed") << NotchDesign::Smoke << 0.0 << false << false;
        QTest::newRow("liquid glass, closed") << NotchDesign::LiquidGlass << 0.0 << false << false;
        QTest::newRow("smoke, open") << NotchDesign::Smoke << 1.0 << false << true;
        QTest::newRow("clear smoke, open") << NotchDesign::ClearSmoke << 1.0 << false << true;
        QTest::newRow("liquid glass, open") << NotchDesign::LiquidGlass << 1.0 << false << true;
        QTest::newRow("liquid fade, open") << NotchDesign::LiquidFade << 1.0 << false << true;
        QTest::newRow("liquid fade, open, reduced transparency") << NotchDesign::LiquidFade << 1.0 << true << false;
    }
    void cardSurfaceAndBody() {
        QFETCH(NotchDesign, design);
        QFETCH(qreal, open);
        QFETCH(bool, reduceTransparency);
        QFETCH(bool, translucent);
        SurfaceInputs in = card(design, open);
        in.look.reduceTransparency = reduceTransparency;
        // The backing is painted first and the surface over it, so a pixel shows both together. An
        // opaque result may therefore come from either of them, but a translucent one needs both
        // to let the backdrop through.
        CardBacking backing;
        const QImage image = painted([&](QPainter& p) {
            backing.paint(p, in);
            CardSurface::paint(p, in);
        });
        QVERIFY(isOpaqueBlack(image.pixel(300, 10)));  // in the band
        // Ten points above the card's lower edge and well below the 32-point band, so the band's
        // own black does not reach into this sample.
        const QRgb lower = image.pixel(300, 170);
        if (translucent)
            QVERIFY2(qAlpha(lower) < 250, qPrintable(QColor::fromRgba(lower).name(QColor::HexArgb)));
        else
            QVERIFY(isOpaqueBlack(lower));
        // Nothing outside the outline but the shadow, which is off here.
        QCOMPARE(qAlpha(image.pixel(20, 100)), 0);
    }

    // The tint colours the smoked card's glass: against the untinted card,
    // its own channel gains most.
    void tintShowsOnTheSmokedCard_data() {
        QTest::addColumn<GlassTint>("tint");
        QTest::addColumn<int>("strongest");  // 0 red, 1 green, 2 blue
        QTest::newRow("orange") << GlassTint::Orange << 0;
        QTest::newRow("green") << GlassTint::Green << 1;
        QTest::newRow("blue") << GlassTint::Blue << 2;
    }
    void tintShowsOnTheSmokedCard() {
        QFETCH(GlassTint, tint);
        QFETCH(int, strongest);
        const auto channels = [](GlassTint withTint) {
            // Only the surface is painted, without a backing, so the pixel holds the glass alone.
            // The sample lies five points above the card's lower edge.
            const QRgb pixel = painted([&](QPainter& p) {
                                   CardSurface::paint(p, card(NotchDesign::Smoke, 1, withTint));
                               }).pixel(300, 175);
            return QList<int>{qRed(pixel), qGreen(pixel), qBlue(pixel)};
        };
        // The plain card is the baseline because its glass already has a colour of its own. The
        // difference per channel leaves what the tint adds, and a gain may be negative where the
        // tint darkens a channel.
        const QList<int> plain = channels(GlassTint::None);
        const QList<int> tinted = channels(tint);
        QList<int> gain;
        for (int i = 0; i < 3; ++i)
            gain << tinted[i] - plain[i];
        QVERIFY2(gain[strongest] > 5, qPrintable(QString("gain %1 %2 %3").arg(gain[0]).arg(gain[1]).arg(gain[2])));
        for (int i = 0; i < 3; ++i)
            if (i != strongest)
                QVERIFY(gain[strongest] > gain[i]);
    }

    // The shadow falls below the card only while it is open and asked for,
    // and only where a compositing manager shows what lies beside the
    // outline.
    void shadowOnlyWhenAskedAndOpen_data() {
        QTest::addColumn<bool>("shadowOn");
        QTest::addColumn<qreal>("open");
        QTest::addColumn<bool>("compositing");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("asked, open") << true << 1.0 << true << true;
        QTest::newRow("asked, closed") << true << 0.0 << true << false;
        QTest::newRow("not asked, open") << false << 1.0 << true << false;
        QTest::newRow("asked, open, no compositor") << true << 1.0 << false << false;
    }
    void shadowOnlyWhenAskedAndOpen() {
        QFETCH(bool, shadowOn);
        QFETCH(qreal, open);
        QFETCH(bool, compositing);
        SurfaceInputs in = card(NotchDesign::Black, open);
        in.shadowOn = shadowOn;
        in.look.compositing = compositing;
        CardBacking backing;
        const QImage image = painted([&](QPainter& p) { backing.paint(p, in); });
        // Six points below the card's lower edge at 180, so only the shadow can put alpha here.
        // More than 20 of 255 counts as a shadow.
        const int below = qAlpha(image.pixel(300, 186));
        QTEST(below > 20, "shadow");
        // The backing paints the card's black body too, and that must be there in every row,
        // whether or not a shadow goes with it.
        QVERIFY(isOpaqueBlack(image.pixel(300, 170)));
        // A shadow nobody sees costs no blur.
        QTEST(backing.shadowRenders() == 1, "shadow");
    }

    // The shadow is laid out from one small blurred picture, and looks as
    // if the whole outline had been blurred, on the edges and the corners.
    void theShadowLooksBlurredWhole_data() {
        QTest::addColumn<bool>("floating");
        QTest::addColumn<qreal>("scale");
        // A glass card half open shows the shadow through its body.
        QTest::addColumn<NotchDesign>("design");
        QTest::addColumn<qreal>("open");
        QTest::newRow("attached to the top edge") << false << 1.0 << NotchDesign::Black << 1.0;
        QTest::newRow("attached, twice the pixels") << false << 2.0 << NotchDesign::Black << 1.0;
        QTest::newRow("floating") << true << 1.0 << NotchDesign::Black << 1.0;
        QTest::newRow("glass, half open") << false << 1.0 << NotchDesign::LiquidGlass << 0.5;
        QTest::newRow("glass, half open, twice the pixels") << false << 2.0 << NotchDesign::LiquidGlass << 0.5;
    }
    void theShadowLooksBlurredWhole() {
        QFETCH(bool, floating);
        QFETCH(qreal, scale);
        QFETCH(NotchDesign, design);
        QFETCH(qreal, open);
        SurfaceInputs in = card(design, open);
        in.shadowOn = true;
        // Moved down by 20 so that the shadow above the card, which a floating one shows, also
        // falls inside the image.
        in.frame = QRectF(40, 20, 520, 180);
        in.shape.floating = floating;
        // A floating card touches no edge, so its upper corners get the same radius of 22 as its
        // lower ones.
        if (floating)
            in.shape.topRadius = 22;
        const QSize size(600, 260);
        // Enlarges the image and the painter by the same factor, so the drawing code keeps its
        // coordinates. At scale 2 the image is 1200 × 520 pixels and the card is still 520 × 180
        // points.
        const auto scaled = [&](const std::function<void(QPainter&)>& paint) {
            return painted([&](QPainter& p) {
                p.scale(scale, scale);
                paint(p);
            }, size * scale);
        };
        CardBacking backing;
        const QImage laidOut = scaled([&](QPainter& p) { backing.paint(p, in); });
        const qreal margin = CardBacking::shadowRadius * 2;
        // The reference is built the costly way: the full outline is blurred in one picture that
        // has a margin of twice the shadow radius on every side, so that the blur can run out
        // before the picture's border.
        const QImage blurred = shadowPicture(in.shape.path(QRectF(QPointF(margin, margin), in.frame.size())),
                                             in.frame.size() + QSizeF(2 * margin, 2 * margin), scale,
                                             CardBacking::shadowRadius / 2);
        const QImage whole = scaled([&](QPainter& p) {
            // The body's opacity applies to shadow and body alike, and the shadow's strength is
            // multiplied on top of it. The save and restore confine that second factor to the
            // shadow; without them the body would be filled too faintly.
            p.setOpacity(CardBacking::bodyOpacity(in));
            p.save();
            p.setOpacity(p.opacity() * CardBacking::shadowStrength(in));
            // Taking the margin off again puts the blurred outline exactly on the card's frame,
            // and the drop then moves it down.
            p.drawImage(in.frame.topLeft() + QPointF(-margin, -margin + CardBacking::shadowDrop), blurred);
            p.restore();
            p.fillPath(in.outline(), Qt::black);
        });
        // Shadow and body are both black, so comparing alpha is enough. The largest difference
        // over the whole image counts, not the average, so a visible seam at one corner would fail
        // the test; 3 steps of 255 are allowed.
        int worst = 0;
        for (int y = 0; y < laidOut.height(); ++y)
            for (int x = 0; x < laidOut.width(); ++x)
                worst = std::max(worst, std::abs(qAlpha(laidOut.pixel(x, y)) - qAlpha(whole.pixel(x, y))));
        QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
    }

    // Blurring is costly: a whole open/close motion, its outline a new size
    // and form on every frame, blurs the shadow once, and makes the strips
    // of its sides a few times as the card grows; the next motion makes
    // nothing.
    void aWholeMorphBlursTheShadowOnce() {
        // One backing serves both motions, since the pictures it keeps are what is being tested. A
        // new one per frame would start its counts at zero again.
        CardBacking backing;
        QImage image = painted([](QPainter&) {});
        QPainter painter(&image);
        const auto morph = [&] {
            // Runs 31 frames from closed to open, both ends included. The card stays centred on x
            // 300 while it grows from 180 × 32 to 520 × 180; at frame 15 it is 350 × 106, starts
            // at x 125 and has radii of 9 and 18.
            for (int frame = 0; frame <= 30; ++frame) {
                const qreal open = frame / 30.0;
                SurfaceInputs in = card(NotchDesign::Black, open);
                in.shadowOn = true;
                in.frame = QRectF(300 - (180 + 340 * open) / 2, 0, 180 + 340 * open, 32 + 148 * open);
                in.shape.topRadius = 6 + 6 * open;
                in.shape.bottomRadius = 14 + 8 * open;
                // The frames are painted over one another in the same image, which does no harm
                // because only the counters are read.
                backing.paint(painter, in);
            }
        };
        morph();
        QCOMPARE(backing.shadowRenders(), 1);
        const int strips = backing.stripRenders();
        QVERIFY2(strips >= 1 && strips <= 3, qPrintable(QString::number(strips)));
        // The second motion passes through the same sizes as the first, so both counters must
        // stand still.
        morph();
        QCOMPARE(backing.shadowRenders(), 1);
        QCOMPARE(backing.stripRenders(), strips);
    }

    void rimOnlyForSmokedGlass_data() {
        QTest::addColumn<NotchDesign>("design");
        QTest::addColumn<bool>("increasedContrast");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("smoke") << NotchDesign::Smoke << false << true;
        QTest::newRow("clear smoke") << NotchDesign::ClearSmoke << false << true;
        QTest::newRow("smoke, more contrast") << NotchDesign::Smoke << true << false;
        QTest::newRow("black") << NotchDesign::Black << false << false;
        QTest::newRow("liquid glass") << NotchDesign::LiquidGlass << false << false;
    }
    void rimOnlyForSmokedGlass() {
        QFETCH(NotchDesign, design);
        QFETCH(bool, increasedContrast);
        SurfaceInputs in = card(design, 1);
        in.look.increasedContrast = increasedContrast;
        // The rim is painted by itself on a clear image, so any pixel with alpha means that it was
        // drawn.
        const QImage image = painted([&](QPainter& p) { NotchRim::paint(p, in); });
        QTEST(!untouched(image), "drawn");
    }

    void rimGradientRunsFromTheEdge() {
        // The gradient runs along the middle of the rectangle, from the edge the notch sits on to
        // the opposite side. For a trailing notch in 100 × 50 that is from (100, 25) to (0, 25).
        const QLinearGradient trailing = NotchRim::gradient(NotchEdge::Trailing, QRectF(0, 0, 100, 50));
        QCOMPARE(trailing.start(), QPointF(100, 25));
        QCOMPARE(trailing.finalStop(), QPointF(0, 25));
        QVERIFY(qAbs(trailing.stops().last().second.alphaF() - 0.3f) < 0.002f);
        // The rim's opacity goes by the open state: 0.55 when closed and full when open.
        QCOMPARE(NotchRim::opacity(0), 0.55);
        QCOMPARE(NotchRim::opacity(1), 1.0);
    }

    void seamIgnoresTheOpenState_data() {
        QTest::addColumn<NotchEdge>("edge");
        QTest::addColumn<QRectF>("line");
        // The seam is one point thick, lies just inside the card's edge and is shortened by the
        // top radius at both ends: 40 + 12 = 52 and 520 − 24 = 496. The bottom edge is shortened
        // by the same 12, not by the bottom radius of 22. Along the sides the length is 180 − 24 =
        // 156.
        QTest::newRow("top") << NotchEdge::Top << QRectF(52, 0, 496, 1);
        QTest::newRow("bottom") << NotchEdge::Bottom << QRectF(52, 179, 496, 1);
        QTest::newRow("leading") << NotchEdge::Leading << QRectF(40, 12, 1, 156);
        QTest::newRow("trailing") << NotchEdge::Trailing << QRectF(559, 12, 1, 156);
    }
    void seamIgnoresTheOpenState() {
        QFETCH(NotchEdge, edge);
        SurfaceInputs in = card(NotchDesign::Smoke, 0);
        in.shape.edge = edge;
        QTEST(NotchSeam::rect(in), "line");
        in.open = 1;
        QTEST(NotchSeam::rect(in), "line");
        // A floating card does not join a screen edge, so there is no seam to cover and the
        // rectangle is empty.
        in.shape.floating = true;
        QVERIFY(NotchSeam::rect(in).isEmpty());
    }

    // Live glass is in the still layer, black and smoked pills in the
    // fading one.
    void pillLayers_data() {
        QTest::addColumn<NotchDesign>("design");
        QTest::addColumn<PillSurface::Part>("part");
        QTest::addColumn<bool>("drawn");
        // Each row asks for one part alone, so a part that does not belong to the design must
        // leave the image clear. Drawing a pill in both parts would blend it twice where the two
        // layers are shown together.
        QTest::newRow("liquid, fading") << NotchDesign::LiquidGlass << PillSurface::Part::Fading << false;
        QTest::newRow("liquid, still") << NotchDesign::LiquidFade << PillSurface::Part::Still << true;
        QTest::newRow("black, still") << NotchDesign::Black << PillSurface::Part::Still << false;
        QTest::newRow("black, fading") << NotchDesign::Black << PillSurface::Part::Fading << true;
        QTest::newRow("smoke, still") << NotchDesign::Smoke << PillSurface::Part::Still << false;
        QTest::newRow("smoke, all") << NotchDesign::Smoke << PillSurface::Part::All << true;
    }
    void pillLayers() {
        QFETCH(NotchDesign, design);
        QFETCH(PillSurface::Part, part);
        const QImage image = painted([&](QPainter& p) {
            PillSurface::paint(p, QRectF(10, 10, 80, 24), part, DesignValues{.design = design});
        }, QSize(100, 44));
        QTEST(!untouched(image), "drawn");
    }

    void pillLooks() {
        const auto pill = [](const DesignValues& look) {
            return painted(
                [&](QPainter& p) { PillSurface::paint(p, QRectF(10, 10, 80, 24), PillSurface::Part::All, look); },
                QSize(100, 44));
        };
        // Black: an opaque capsule with a faint white hairline inside its edge.
        const QImage blackPill = pill({});
        // Default DesignValues give the black design. The sample is the middle of the pill, which
        // spans x 10 to 90 and y 10 to 34.
        QVERIFY(isOpaqueBlack(blackPill.pixel(50, 22)));
        QVERIFY(qGray(blackPill.pixel(50, 10)) > 10);
        // The round end has a radius of 12 around (22, 22). The centre of this pixel is about 14.8
        // away from there, so it lies outside the capsule though inside its rectangle.
        QCOMPARE(qAlpha(blackPill.pixel(11, 11)), 0);  // outside the round end
        // Reduced transparency turns a glass pill into the black one.
        QCOMPARE(pill({.design = NotchDesign::LiquidGlass, .tint = GlassTint::Blue, .reduceTransparency = true}),
                 blackPill);
        // A tinted live pill shows its hue.
        const QRgb blue = pill({.design = NotchDesign::LiquidGlass, .tint = GlassTint::Blue}).pixel(50, 22);
        // The margin of 40 over red asks for a clearly visible hue, not just a slight cast.
        QVERIFY(qBlue(blue) > qRed(blue) + 40);
    }

    void clearSmokePillCover_data() {
        QTest::addColumn<NotchDesign>("design");
        QTest::addColumn<GlassTint>("tint");
        QTest::addColumn<qreal>("cover");
        // Only clear smoke gets a cover, and a tint halves it from 0.7 to 0.35. Plain smoke has
        // none, so its value is 0.
        QTest::newRow("clear smoke") << NotchDesign::ClearSmoke << GlassTint::None << 0.7;
        QTest::newRow("clear smoke, blue") << NotchDesign::ClearSmoke << GlassTint::Blue << 0.35;
        QTest::newRow("smoke") << NotchDesign::Smoke << GlassTint::None << 0.0;
    }
    void clearSmokePillCover() {
        QFETCH(NotchDesign, design);
        QFETCH(GlassTint, tint);
        QTEST(PillSurface::smokeCover(DesignValues{.design = design, .tint = tint}), "cover");
    }

};

KELTO_TEST(SurfacesTest)
#include "SurfacesTest.moc"
