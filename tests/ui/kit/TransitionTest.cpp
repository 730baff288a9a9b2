#include "support/TestRegistry.h"
#include "ui/kit/Transition.h"
#include "ui/kit/TransitionSnapshot.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

using namespace kelto;

Q_DECLARE_METATYPE(Transition)
Q_DECLARE_METATYPE(Transition::Phase)
Q_DECLARE_METATYPE(Transition::Look)

namespace {

// A parent with one child of a plain colour at (20, 10), 40 × 20.
struct Tile {
    QWidget parent;
    QWidget* child = new QWidget(&parent);

    explicit Tile(const QColor& color) {
        parent.resize(100, 60);
        child->setGeometry(20, 10, 40, 20);
        paint(color);
    }
    void paint(const QColor& color) {
        QPalette palette = child->palette();
        palette.setColor(QPalette::Window, color);
        child->setPalette(palette);
        child->setAutoFillBackground(true);
    }
};

QImage drawn(const TransitionSnapshot& snapshot, const Transition::Look& look) {
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    snapshot.paint(painter, look);
    return image;
}

}  // namespace

class TransitionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looks_data() {
        using Look = Transition::Look;
        QTest::addColumn<Transition>("transition");
        QTest::addColumn<Transition::Phase>("phase");
        QTest::addColumn<qreal>("shown");
        QTest::addColumn<Look>("expected");
        const auto in = Transition::Phase::Insertion;
        const auto out = Transition::Phase::Removal;
        const Transition tiles = Transition::asymmetric(Transition::opacity().combined(Transition::scale(0.8)),
                                                        Transition::opacity().combined(Transition::scale(0.9)));
        const Transition reveal = Transition::opacity()
                                      .combined(Transition::move({0, -6}))
                                      .combined(Transition::scale(0.97, {0.5, 0}));
        QTest::newRow("fade, hidden") << Transition::opacity() << in << 0.0 << Look{0, {1, 1}, {0.5, 0.5}, {}};
        QTest::newRow("fade, halfway") << Transition::opacity() << out << 0.5 << Look{0.5, {1, 1}, {0.5, 0.5}, {}};
        QTest::newRow("fade, shown") << Transition::opacity() << in << 1.0 << Look{};
        QTest::newRow("tile coming in") << tiles << in << 0.0 << Look{0, {0.8, 0.8}, {0.5, 0.5}, {}};
        QTest::newRow("tile going out") << tiles << out << 0.0 << Look{0, {0.9, 0.9}, {0.5, 0.5}, {}};
        QTest::newRow("tile going out, halfway") << tiles << out << 0.5 << Look{0.5, {0.95, 0.95}, {0.5, 0.5}, {}};
        QTest::newRow("reveal, halfway") << reveal << in << 0.5 << Look{0.5, {0.985, 0.985}, {0.5, 0}, {0, -3}};
        QTest::newRow("swell about the top") << Transition::scale(QSizeF(1.07, 1.12), {0.5, 0}) << in << 0.0
                                             << Look{1, {1.07, 1.12}, {0.5, 0}, {}};
        QTest::newRow("identity") << Transition::identity() << out << 0.0 << Look{};
    }
    void looks() {
        QFETCH(Transition, transition);
        QFETCH(Transition::Phase, phase);
        QFETCH(qreal, shown);
        QFETCH(Transition::Look, expected);
        const Transition::Look look = transition.look(shown, phase);
        QVERIFY(qFuzzyCompare(1 + look.opacity, 1 + expected.opacity));
        QCOMPARE(look.scale, expected.scale);
        QCOMPARE(look.anchor, expected.anchor);
        QCOMPARE(look.offset, expected.offset);
    }

    // The picture is taken once: the content may change or go while its
    // picture is drawn with each frame's look, at the content's place.
    void snapshotDrawsTheContentAsItWas() {
        Tile tile(Qt::red);
        const TransitionSnapshot snapshot(*tile.child);
        QCOMPARE(snapshot.geometry(), QRect(20, 10, 40, 20));
        QCOMPARE(snapshot.picture().devicePixelRatio(), tile.child->devicePixelRatioF());
        tile.paint(Qt::blue);
        delete tile.child;

        const QImage plain = drawn(snapshot, {});
        QCOMPARE(plain.pixelColor(20, 10), QColor(Qt::red));
        QCOMPARE(plain.pixelColor(59, 29), QColor(Qt::red));
        QCOMPARE(plain.pixelColor(19, 10).alpha(), 0);
        QCOMPARE(plain.pixelColor(60, 29).alpha(), 0);

        const QImage faded = drawn(snapshot, {0.5, {1, 1}, {0.5, 0.5}, {}});
        QVERIFY(qAbs(faded.pixelColor(40, 20).alpha() - 128) <= 2);

        // Halved about the top centre: 20 × 10 from (30, 10).
        const QImage shrunk = drawn(snapshot, {1, {0.5, 0.5}, {0.5, 0}, {}});
        QCOMPARE(shrunk.pixelColor(31, 11), QColor(Qt::red));
        QCOMPARE(shrunk.pixelColor(48, 18), QColor(Qt::red));
        QCOMPARE(shrunk.pixelColor(25, 11).alpha(), 0);
        QCOMPARE(shrunk.pixelColor(40, 25).alpha(), 0);

        const QImage lifted = drawn(snapshot, {1, {1, 1}, {0.5, 0.5}, {0, -6}});
        QCOMPARE(lifted.pixelColor(40, 4), QColor(Qt::red));
        QCOMPARE(lifted.pixelColor(40, 25).alpha(), 0);

        QCOMPARE(drawn(snapshot, {0, {1, 1}, {0.5, 0.5}, {}}), drawn(TransitionSnapshot(), {}));
    }

    // Drawn on a surface of twice the density, the picture covers the
    // content's place in logical pixels.
    void snapshotCoversItsPlaceAtAnyDensity() {
        Tile tile(Qt::red);
        TransitionSnapshot snapshot(*tile.child);
        QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        snapshot.paint(painter, {});
        painter.end();
        QCOMPARE(image.pixelColor(40, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(119, 59), QColor(Qt::red));
        QCOMPARE(image.pixelColor(120, 59).alpha(), 0);
    }
};

KELTO_TEST(TransitionTest)
#include "TransitionTest.moc"
