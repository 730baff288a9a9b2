#include "core/CappedGet.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/WidgetSettings.h"
#include "model/widgetdata/FaviconStore.h"
#include "model/widgetdata/WidgetPrefs.h"
#include "support/PngHeader.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Makes the image files in memory through Qt's own writers, so the tests need no picture files on
// disk.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // QImage leaves new pixels uninitialised, so they are filled to give the same bytes on each
    // run.
    image.fill(Qt::red);
    return image;
}

// A PNG that declares a picture of 100000 x 100000 pixels, with a correct
// header checksum: a decoder that believed it would ask for 40 GB.
QByteArray pngBomb() {
    // Starts from a valid picture of one pixel, so that the declared size is what sets it apart
    // from a good PNG.
    QByteArray png = encoded(filled(1, 1), "PNG");
    return test::withDeclaredPngSize(png, 100000, 100000);
}

}  // namespace

class WidgetPrefsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Declared after m_home, so it is destroyed before the home that holds its file.
    std::unique_ptr<Defaults> m_defaults;

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
    }

    void bookmark_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("address");
        // An invalid QVariant means that nothing is stored, so this row tests the setting's
        // default.
        QTest::newRow("missing") << QVariant() << QString();
        QTest::newRow("only spaces") << QVariant(" \t ") << QString();
        // Blanks and tabs at both ends are dropped, and an address without a scheme gets https.
        QTest::newRow("bare host with blanks") << QVariant("  example.org\t") << "https://example.org";
        QTest::newRow("space inside is no address") << QVariant(" http://example.org/a b") << QString();
        QTest::newRow("http kept") << QVariant("http://example.org/x") << "http://example.org/x";
        QTest::newRow("file address") << QVariant("file:///tmp/x.html") << "file:///tmp/x.html";
    }
    void bookmark() {
        QFETCH(QVariant, stored);
        QFETCH(QString, address);
        if (stored.isValid())
            WidgetSettings::bookmarkUrl.set(*m_defaults, stored.toString());
        const std::optional<QUrl> url = WidgetPrefs::bookmark(*m_defaults);
        // A missing URL is compared as an empty string, which is what the rows without a usable
        // address expect.
        QCOMPARE(url ? url->toString() : QString(), address);
    }

    void countdown_data() {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("shown");
        QTest::newRow("zero") << 0.0 << "Urlaub" << false;
        QTest::newRow("negative") << -5.0 << "Urlaub" << false;
        // The date is in seconds. In milliseconds this one would not fit into a qint64, so no
        // countdown may come back.
        QTest::newRow("beyond any calendar") << 1e300 << "Urlaub" << false;
        // The half second must survive: 1'800'000'000.5 seconds become 1'800'000'000'500
        // milliseconds.
        QTest::newRow("titled") << 1'800'000'000.5 << "Urlaub" << true;
        QTest::newRow("untitled") << 1'800'000'000.0 << "" << true;
    }
    void countdown() {
        QFETCH(double, date);
        QFETCH(QString, title);
        QFETCH(bool, shown);
        WidgetSettings::countdownDate.set(*m_defaults, date);
        WidgetSettings::countdownTitle.set(*m_defaults, title);
        const std::optional<WidgetPrefs::Countdown> countdown = WidgetPrefs::countdown(*m_defaults);
        QCOMPARE(countdown.has_value(), shown);
        // Without a countdown there is nothing to dereference, and converting 1e300 to qint64
        // below would be undefined.
        if (!shown)
            return;
        // An empty title is replaced by the localized word, so the widget has a heading either
        // way.
        QCOMPARE(countdown->title, title.isEmpty() ? L("Countdown") : title);
        QCOMPARE(countdown->date.toMSecsSinceEpoch(), qint64(date * 1000));
    }

    void zone_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("id");
        QTest::newRow("missing") << QVariant() << "America/New_York";
        QTest::newRow("in the table") << QVariant("Asia/Kolkata") << "Asia/Kolkata";
        // Being a real time zone is not enough: an id outside the widget's own table falls back to
        // New York, as an empty one does.
        QTest::newRow("valid zone not in the table") << QVariant("Europe/Paris") << "America/New_York";
        QTest::newRow("empty") << QVariant("") << "America/New_York";
    }
    void zone() {
        QFETCH(QVariant, stored);
        QFETCH(QString, id);
        if (stored.isValid())
            WidgetSettings::worldZone.set(*m_defaults, stored.toString());
        QCOMPARE(WidgetPrefs::zone(*m_defaults).id, id);
        // Pins the size and order of the table. Adding or moving a zone means changing these two
        // lines as well.
        QCOMPARE(WidgetPrefs::zones().size(), 12);
        QCOMPARE(WidgetPrefs::zones().at(7).label, L("Indien"));
    }

    void iconDecoderLimits_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<int>("side");
        QTest::newRow("small png") << encoded(filled(32, 32), "PNG") << true << 32;
        // 512 x 256 is accepted but shrunk to a width of 128, a quarter of the original.
        QTest::newRow("large png is scaled down") << encoded(filled(512, 256), "PNG") << true << 128;
        QTest::newRow("ico") << encoded(filled(16, 16), "ICO") << true << 16;
        // At 11,000 pixels this has far fewer than the accepted 512 x 256 picture, so it is the
        // length of a side that rules it out, not the area.
        QTest::newRow("too large to decode") << encoded(filled(1100, 10), "PNG") << false << 0;
        QTest::newRow("decompression bomb") << pngBomb() << false << 0;
        QTest::newRow("HTML page") << QByteArray("<html><body>Not found</body></html>") << false << 0;
        // Well-formed SVG is refused too, although it is a picture.
        QTest::newRow("svg") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>")
                             << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
        // The PNG signature and header chunk take 33 bytes, so 40 bytes still declare a size of 32
        // x 32 but hold no complete pixel data.
        QTest::newRow("cut png") << encoded(filled(32, 32), "PNG").left(40) << false << 0;
    }
    void iconDecoderLimits() {
        QFETCH(QByteArray, data);
        QFETCH(bool, decoded);
        QFETCH(int, side);
        const std::optional<QImage> image = FaviconStore::decode(data);
        QCOMPARE(image.has_value(), decoded);
        // Only the width is compared. In the refused rows the side of 0 is a filler that is not
        // looked at.
        if (image)
            QCOMPARE(image->width(), side);
    }

    void onlyLoopbackHttpStandsIn_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("IPv4 loopback") << "http://127.0.0.1:8080" << true;
        QTest::newRow("IPv6 loopback") << "http://[::1]:8080" << true;
        // The host must be a literal loopback address: the name is refused even though it usually
        // leads to the same machine.
        QTest::newRow("localhost by name") << "http://localhost:8080" << false;
        QTest::newRow("another host") << "http://example.org" << false;
        // The scheme counts as well, so https is refused even on a loopback address.
        QTest::newRow("https") << "https://127.0.0.1" << false;
    }
    void onlyLoopbackHttpStandsIn() {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(isLoopbackHttp(QUrl(url)), accepted);
    }
};

KELTO_TEST(WidgetPrefsTest)
#include "WidgetPrefsTest.moc"
