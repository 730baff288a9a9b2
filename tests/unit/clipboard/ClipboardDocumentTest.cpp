/*
 * Checks the JSON form of the clipboard history in both directions. Decoding is all or nothing: it
 * gives a list of entries, or no value as soon as one element is faulty, so callers can tell an
 * empty history from an unreadable one. Encoding is checked by decoding its result again and by
 * looking at the raw keys. The older list of links has a decoder of its own that gives the same
 * kind of entries, and image files get names derived from their content.
 */
#include "core/Dates.h"
#include "model/clipboard/ClipboardDocument.h"
#include "support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kelto;

namespace {

// Has every field that the tests use. It serves as a row of its own and as the healthy neighbour
// of each row's element.
const QByteArray fullElement =
    "{\"id\":\"0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\",\"text\":\"hallo\",\"copied\":700000000.5,"
    "\"pinned\":true,\"app\":\"Terminal\",\"bundle\":\"org.gnome.Terminal\",\"image\":\"ab.png\"}";

// The head is taken by value, so append() changes a copy and the caller can use the same head for
// further rows.
QByteArray joined(QByteArray head, const char* tail) {
    return head.append(tail);
}

}  // namespace

class ClipboardDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsElement_data() {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("hasApp");

        // Has no closing brace yet, so each row can add its fields before it closes the object.
        const QByteArray minimal = "{\"id\":\"0f2b5c1e-7a3d-4e21-9c55-1d2e3f405162\",\"text\":\"x\",\"copied\":1";
        QTest::newRow("all fields") << fullElement << true << true << true;
        QTest::newRow("only required, lower-case id") << joined(minimal, "}") << true << false << false;
        QTest::newRow("null optionals") << joined(minimal, ",\"pinned\":null,\"app\":null,\"image\":null}") << true << false << false;
        QTest::newRow("unknown key") << joined(minimal, ",\"colour\":\"red\"}") << true << false << false;
        QTest::newRow("no copied") << QByteArray("{\"id\":\"0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\",\"text\":\"x\"}")
                                   << false << false << false;
        QTest::newRow("no text") << QByteArray("{\"id\":\"0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\",\"copied\":1}")
                                 << false << false << false;
        // QUuid itself also accepts an id in braces, so the decoder has to be stricter than a
        // plain QUuid::fromString.
        QTest::newRow("id in braces")
            << QByteArray("{\"id\":\"{0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162}\",\"text\":\"x\",\"copied\":1}") << false << false
            << false;
        QTest::newRow("id not a uuid") << QByteArray("{\"id\":\"not-a-uuid\",\"text\":\"x\",\"copied\":1}") << false << false
                                       << false;
        // The inner copy is needed because replace() works in place and would change the text for
        // the rows after it.
        QTest::newRow("copied as text") << joined(QByteArray(minimal).replace("\"copied\":1", "\"copied\":\"1\""), "}") << false << false
                                        << false;
        // An optional field of the wrong type makes the document unreadable, while null, as in a
        // row above, counts as absent.
        QTest::newRow("pinned as number") << joined(minimal, ",\"pinned\":1}") << false << false << false;
        QTest::newRow("app as number") << joined(minimal, ",\"app\":3}") << false << false << false;
        // An image name is joined to the image folder: one that leaves it is
        // no image name.
        QTest::newRow("image outside its folder") << joined(minimal, ",\"image\":\"../../.ssh/id_ed25519\"}") << false
                                                  << false << false;
        QTest::newRow("image as absolute path") << joined(minimal, ",\"image\":\"/etc/shadow\"}") << false << false
                                                << false;
    }

    void readsElement() {
        QFETCH(QByteArray, element);
        QFETCH(bool, readable);
        QFETCH(bool, pinned);
        QFETCH(bool, hasApp);

        // A faulty element spoils the whole document, not just itself.
        const auto entries = ClipboardDocument::decode(QByteArray("[" + fullElement + "," + element + "]"));
        QCOMPARE(entries.has_value(), readable);
        // Nothing was decoded, so there is no entry to look at. The pinned and hasApp columns of
        // such rows are mere fillers.
        if (!readable)
            return;
        QCOMPARE(entries->size(), 2);
        QCOMPARE(entries->at(1).pinned, pinned);
        QCOMPARE(entries->at(1).app.has_value(), hasApp);
    }

    void notAnArrayIsUnreadable_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("broken JSON") << QByteArray("[{");
        QTest::newRow("object") << QByteArray("{\"id\":\"x\"}");
        // A valid array is not enough: its elements have to be objects.
        QTest::newRow("array of numbers") << QByteArray("[1]");
    }

    void notAnArrayIsUnreadable() {
        QFETCH(QByteArray, document);
        QVERIFY(!ClipboardDocument::decode(document));
    }

    void writesBackWhatItRead() {
        const auto entries = ClipboardDocument::decode(QByteArray("[" + fullElement + "]"));
        QVERIFY(entries);
        const ClipboardEntry& entry = entries->first();
        // The document has the id in upper case. QUuid compares values, so the case does not
        // matter here.
        QCOMPARE(entry.id, QUuid::fromString(QStringLiteral("0f2b5c1e-7a3d-4e21-9c55-1d2e3f405162")));
        // The half second has to survive, so the time must not be rounded to whole seconds.
        QCOMPARE(entry.copied, *Dates::fromReferenceSeconds(700000000.5));
        QCOMPARE(entry.image, QStringLiteral("ab.png"));
        // Compares entries, not bytes, so the order of the keys and the spacing may differ from
        // the input.
        QCOMPARE(ClipboardDocument::decode(ClipboardDocument::encode(*entries)), entries);
    }

    void writesPinnedAlwaysAndOptionalsOnlyWhenSet() {
        // Sets only the three required fields and leaves pinned and the optional ones at their
        // defaults.
        const ClipboardEntry entry{QUuid::fromString(QStringLiteral("0f2b5c1e-7a3d-4e21-9c55-1d2e3f405162")),
                                   QStringLiteral("x"), *Dates::fromReferenceSeconds(1)};
        const QByteArray document = ClipboardDocument::encode({entry});
        QVERIFY(!document.contains('\n'));
        const QJsonObject object = QJsonDocument::fromJson(document).array().first().toObject();
        // Ids are written in upper case although this one was built from lower case. QUuid's own
        // text form is lower case, so the encoder has to convert it.
        QCOMPARE(object.value("id").toString(), QStringLiteral("0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162"));
        QCOMPARE(object.value("pinned"), QJsonValue(false));
        QVERIFY(!object.contains("app"));
        QVERIFY(!object.contains("bundle"));
        QVERIFY(!object.contains("image"));
    }

    void readsLegacyLinks() {
        const QByteArray links =
            "[{\"id\":\"0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\",\"url\":\"https://example.org/a?b=1\",\"copied\":5}]";
        // An old link has a url in place of a text. The url becomes the text, and the entry starts
        // unpinned and without an image.
        const auto entries = ClipboardDocument::decodeLinks(links);
        QVERIFY(entries);
        QCOMPARE(entries->size(), 1);
        QCOMPARE(entries->first().text, QStringLiteral("https://example.org/a?b=1"));
        QVERIFY(!entries->first().pinned);
        QVERIFY(!entries->first().image);
        // A url without a scheme is not taken over as text but makes the list unreadable.
        QVERIFY(!ClipboardDocument::decodeLinks(
            "[{\"id\":\"0F2B5C1E-7A3D-4E21-9C55-1D2E3F405162\",\"url\":\"relative/path\",\"copied\":5}]"));
    }

    void namesImagesByContent() {
        // SHA-256 of "abc" begins ba7816bf 8f01cfea 414140de.
        QCOMPARE(ClipboardDocument::imageFileName("abc", QStringLiteral("png")),
                 QStringLiteral("ba7816bf8f01cfea414140de.png"));
        // The first 12 bytes of the hash give 24 hex digits; with the dot and "png" that makes 28
        // characters.
        QCOMPARE(ClipboardDocument::imageFileName("abd", QStringLiteral("png")).size(), 28);
        QVERIFY(ClipboardDocument::imageFileName("abd", QStringLiteral("png")) !=
                ClipboardDocument::imageFileName("abc", QStringLiteral("png")));
    }
};

KELTO_TEST(ClipboardDocumentTest)

#include "ClipboardDocumentTest.moc"
