#include "model/clipboard/ClipboardEntry.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

ClipboardEntry textEntry(const QString& content) {
    return {QUuid::createUuid(), content, QDateTime::currentDateTimeUtc()};
}

ClipboardEntry imageEntry(const QString& title) {
    ClipboardEntry entry = textEntry(title);
    entry.image = QStringLiteral("0123456789abcdef01234567.png");
    return entry;
}

using EntryKind = ClipboardEntry::Kind;

}  // namespace

Q_DECLARE_METATYPE(ClipboardEntry)
Q_DECLARE_METATYPE(ClipboardEntry::Kind)

// What a clipboard card shows of an entry: its kind, link, the two card
// lines and the colour of a colour code.
class ClipboardEntryTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kindsAndLines_data() {
        QTest::addColumn<ClipboardEntry>("entry");
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("meta");  // "-" for none

        QTest::newRow("link with blanks around it")
            << textEntry(QStringLiteral("  \n https://www.example.com/docs/a%20b?q=x%2By \r\n")) << EntryKind::Link
            << QStringLiteral("example.com") << QStringLiteral("/docs/a b?q=x+y");
        QTest::newRow("link without a path") << textEntry(QStringLiteral("http://example.org")) << EntryKind::Link
                                             << QStringLiteral("example.org") << QStringLiteral("-");
        QTest::newRow("link with a lone slash") << textEntry(QStringLiteral("https://example.org/")) << EntryKind::Link
                                                << QStringLiteral("example.org") << QStringLiteral("-");
        QTest::newRow("link with a query and no path")
            << textEntry(QStringLiteral("https://example.org?a=1")) << EntryKind::Link << QStringLiteral("example.org")
            << QStringLiteral("?a=1");
        QTest::newRow("address with a space in it")
            << textEntry(QStringLiteral("https://example.org/a b")) << EntryKind::Text
            << QStringLiteral("https://example.org/a b") << QStringLiteral("23 Zeichen");
        QTest::newRow("address broken over two lines")
            << textEntry(QStringLiteral("https://example.org/\nmore")) << EntryKind::Text
            << QStringLiteral("https://example.org/\nmore") << QStringLiteral("2 Zeilen");
        QTest::newRow("mail address") << textEntry(QStringLiteral("mailto:a@example.org")) << EntryKind::Text
                                      << QStringLiteral("mailto:a@example.org") << QStringLiteral("20 Zeichen");
        QTest::newRow("file address") << textEntry(QStringLiteral("file:///etc/passwd")) << EntryKind::Text
                                      << QStringLiteral("file:///etc/passwd") << QStringLiteral("18 Zeichen");
        QTest::newRow("colour code") << textEntry(QStringLiteral("#ff8800")) << EntryKind::Color << QStringLiteral("#ff8800")
                                     << QStringLiteral("7 Zeichen");
        QTest::newRow("image titled like a colour") << imageEntry(QStringLiteral("#fff")) << EntryKind::Image
                                                    << QStringLiteral("#fff") << QStringLiteral("-");
        QTest::newRow("image titled like a link") << imageEntry(QStringLiteral("https://example.org/x")) << EntryKind::Image
                                                  << QStringLiteral("https://example.org/x") << QStringLiteral("-");
        QTest::newRow("only spaces") << textEntry(QStringLiteral("     ")) << EntryKind::Text << QString()
                                     << QStringLiteral("5 Zeichen");
        QTest::newRow("spaces on two lines") << textEntry(QStringLiteral("  \n  ")) << EntryKind::Text << QString()
                                             << QStringLiteral("2 Zeilen");
        QTest::newRow("three lines, blank ones dropped")
            << textEntry(QStringLiteral("\n  one \r\n\r\n\ttwo\t\u2028three")) << EntryKind::Text
            << QStringLiteral("one\ntwo") << QStringLiteral("3 Zeilen");
        QTest::newRow("a long line is cut")
            << textEntry(QString(300, u'x')) << EntryKind::Text << QString(119, u'x') + QChar(0x2026)
            << QStringLiteral("300 Zeichen");
        QTest::newRow("120 characters stay whole")
            << textEntry(QString(120, u'y')) << EntryKind::Text << QString(120, u'y') << QStringLiteral("120 Zeichen");
        QTest::newRow("characters as people see them")
            << textEntry(QStringLiteral("e\u0301\U0001F1E9\U0001F1EA")) << EntryKind::Text
            << QStringLiteral("e\u0301\U0001F1E9\U0001F1EA") << QStringLiteral("2 Zeichen");
    }
    void kindsAndLines() {
        QFETCH(ClipboardEntry, entry);
        QFETCH(EntryKind, kind);
        QFETCH(QString, preview);
        QFETCH(QString, meta);
        QCOMPARE(entry.kind(), kind);
        QCOMPARE(entry.url().has_value(), kind == EntryKind::Link);
        QCOMPARE(entry.preview(), preview);
        QCOMPARE(entry.meta().value_or(QStringLiteral("-")), meta);
    }

    // A huge copied text costs only what its first lines need for the card.
    void hugeTextPreviewsItsStart() {
        QString huge = QStringLiteral("first line\n");
        huge += QString(50 * 1024 * 1024, u'z');
        const ClipboardEntry entry = textEntry(huge);
        QCOMPARE(entry.kind(), EntryKind::Text);
        QCOMPARE(entry.preview(), QStringLiteral("first line\n") + QString(119, u'z') + QChar(0x2026));
        QCOMPARE(entry.meta(), QStringLiteral("2 Zeilen"));
    }

    void colourCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        QTest::newRow("three digits") << QStringLiteral("#fff") << true << 1.0 << 1.0 << 1.0;
        QTest::newRow("widened digits") << QStringLiteral("#0a8") << true << 0.0 << 170 / 255.0 << 136 / 255.0;
        QTest::newRow("six with blanks") << QStringLiteral(" \n#00FF00 \t") << true << 0.0 << 1.0 << 0.0;
        QTest::newRow("eight: alpha ignored") << QStringLiteral("#11223344") << true << 17 / 255.0 << 34 / 255.0
                                              << 51 / 255.0;
        QTest::newRow("no hash") << QStringLiteral("ff8800") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("four digits") << QStringLiteral("#ffff") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("five digits") << QStringLiteral("#fffff") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("seven digits") << QStringLiteral("#fffffff") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("beyond f") << QStringLiteral("#ffg") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("full-width digits") << QStringLiteral("#\uFF11\uFF12\uFF13") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0 << 0.0 << 0.0;
    }
    void colourCodes() {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        const std::optional<ClipboardEntry::Rgb> colour = ClipboardEntry::parseHex(code);
        QCOMPARE(colour.has_value(), valid);
        if (!valid) {
            QVERIFY(textEntry(code).kind() != EntryKind::Color);
            return;
        }
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        QCOMPARE(colour->red, red);
        QCOMPARE(colour->green, green);
        QCOMPARE(colour->blue, blue);
    }

    void inkOnAColour() {
        QVERIFY(ClipboardEntry::readableInk({1, 1, 1}));
        QVERIFY(!ClipboardEntry::readableInk({0, 0, 0}));
        QVERIFY(ClipboardEntry::readableInk(*ClipboardEntry::parseHex(QStringLiteral("#ff8800"))));
        QVERIFY(!ClipboardEntry::readableInk(*ClipboardEntry::parseHex(QStringLiteral("#000080"))));
    }

    void spokenLabelReadsInOrder() {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        ClipboardEntry link = textEntry(QStringLiteral("https://www.example.com/a?b=c"));
        link.copied = now.addSecs(-120);
        link.pinned = true;
        link.app = QStringLiteral("Browser");
        QCOMPARE(link.spoken(now),
                 QStringLiteral("Link, example.com/a?b=c, aus Browser, vor 2 Min., angeheftet"));
        ClipboardEntry lines = textEntry(QStringLiteral("one\ntwo"));
        lines.copied = now;
        lines.app = QString();
        QCOMPARE(lines.spoken(now), QStringLiteral("Text, one two, gerade eben"));
    }
};

KELTO_TEST(ClipboardEntryTextTest)
#include "ClipboardEntryTextTest.moc"
