/*
 * Checks that a battery message is decoded completely or not at all. The helpers build a JSON
 * document around one valid reading, and a row changes a single property of it, so a refusal can
 * be traced to that property. `decode` receives the current time as an argument; a fixed time
 * makes the age limits exact to the second. The last two tests cover the size limit and the way
 * from a message to bytes and back.
 */
#include "core/Dates.h"
#include "model/batteries/BatteryMessage.h"
#include "support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kelto;

namespace {

// The readings' default `observedAt` is the same number, so an unchanged reading is exactly 0 s
// old.
const QDateTime messageNow = *Dates::fromReferenceSeconds(800'000'000);

QJsonObject messageReadingObject(const QString& id, double observedAt = 800'000'000) {
    return {{"id", id}, {"name", "Telefon"}, {"kind", "iphone"}, {"percent", 80}, {"charging", false},
            {"observedAt", observedAt}};
}

QByteArray messageDocumentWith(const QJsonArray& readings, const QJsonValue& version = 1) {
    return QJsonDocument(QJsonObject{{"version", version}, {"readings", readings}}).toJson(QJsonDocument::Compact);
}

// An undefined value removes the key, which is how a row asks for a missing field.
QByteArray messageOneReadingWith(const QString& key, const QJsonValue& value) {
    QJsonObject object = messageReadingObject("p");
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return messageDocumentWith({object});
}

}  // namespace

class BatteryMessageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodeAcceptsOnlyWholeGoodDocuments_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("accepted");

        QJsonArray eight;
        for (int index = 0; index < 8; ++index)
            eight.append(messageReadingObject(QString("r%1").arg(index)));
        QJsonArray nine = eight;
        // The ids run from r0 to r7 and then r9, so nine readings fail on their number and not on
        // a repeated id.
        nine.append(messageReadingObject("r9"));
        // Fifty characters of two UTF-8 bytes each make exactly 100 bytes. With "x" added it is
        // 101 bytes but only 51 characters, so a limit that counted characters would let it pass.
        const QString twoByte(50, QChar(0x00E4));

        QTest::newRow("one reading") << messageDocumentWith({messageReadingObject("p")}) << true;
        QTest::newRow("eight readings") << messageDocumentWith(eight) << true;
        QTest::newRow("nine readings") << messageDocumentWith(nine) << false;
        QTest::newRow("no reading") << messageDocumentWith({}) << false;
        QTest::newRow("version 2") << messageDocumentWith({messageReadingObject("p")}, 2) << false;
        QTest::newRow("version as text") << messageDocumentWith({messageReadingObject("p")}, "1") << false;
        // The second reading is 1000 s older, still fresh enough, so the repeated id alone
        // decides; the newer one is not picked.
        QTest::newRow("same id twice") << messageDocumentWith({messageReadingObject("p"), messageReadingObject("p", 799'999'000)}) << false;
        // One id has the composed letter, the other an e plus a combining accent. They differ in
        // code points but are equal after Unicode normalisation, so comparing raw strings would
        // miss the duplicate.
        QTest::newRow("canonically equal ids")
            << messageDocumentWith({messageReadingObject(QString::fromUtf8("caf\u00e9")), messageReadingObject(QString::fromUtf8("cafe\u0301"))})
            << false;
        QTest::newRow("name of 100 bytes") << messageOneReadingWith("name", twoByte) << true;
        QTest::newRow("name of 101 bytes") << messageOneReadingWith("name", QString(twoByte + "x")) << false;
        QTest::newRow("id of 101 bytes") << messageOneReadingWith("id", QString(twoByte + "x")) << false;
        QTest::newRow("empty name") << messageOneReadingWith("name", "") << false;
        QTest::newRow("empty id") << messageOneReadingWith("id", "") << false;
        QTest::newRow("tab in name") << messageOneReadingWith("name", "a\tb") << false;
        QTest::newRow("joiner in name") << messageOneReadingWith("name", QString::fromUtf8("a\u200db")) << false;
        // The ban on control and joining characters covers names only; an id may contain both.
        QTest::newRow("joiner and tab in id") << messageOneReadingWith("id", QString::fromUtf8("a\u200d\tb")) << true;
        QTest::newRow("percent -1") << messageOneReadingWith("percent", -1) << false;
        QTest::newRow("percent 0") << messageOneReadingWith("percent", 0) << true;
        QTest::newRow("percent 100") << messageOneReadingWith("percent", 100) << true;
        QTest::newRow("percent 101") << messageOneReadingWith("percent", 101) << false;
        QTest::newRow("percent 250") << messageOneReadingWith("percent", 250) << false;
        // Both age limits are inclusive: 604,800 s back and 60 s ahead pass, one second more in
        // either direction fails.
        QTest::newRow("seven days old") << messageOneReadingWith("observedAt", 800'000'000 - 604'800) << true;
        QTest::newRow("a second older") << messageOneReadingWith("observedAt", 800'000'000 - 604'801) << false;
        QTest::newRow("a minute ahead") << messageOneReadingWith("observedAt", 800'000'060) << true;
        QTest::newRow("61 s ahead") << messageOneReadingWith("observedAt", 800'000'061) << false;
        QTest::newRow("ISO time") << messageOneReadingWith("observedAt", "2026-05-09T10:00:00Z") << false;
        // The kind must match exactly, including case.
        QTest::newRow("kind in other case") << messageOneReadingWith("kind", "iPhone") << false;
        QTest::newRow("unknown kind") << messageOneReadingWith("kind", "tablet") << false;
        QTest::newRow("charging missing") << messageOneReadingWith("charging", QJsonValue::Undefined) << false;
        QTest::newRow("extra key") << messageOneReadingWith("colour", "red") << true;
        QTest::newRow("one good, one bad")
            << messageDocumentWith({messageReadingObject("p"), [] {
                   // Only the second reading is wrong, yet the good one must not be delivered by
                   // itself.
                   QJsonObject bad = messageReadingObject("w");
                   bad.insert("percent", 101);
                   return bad;
               }()}) << false;
        QTest::newRow("not json") << QByteArray("{\"version\":1,") << false;
    }

    void decodeAcceptsOnlyWholeGoodDocuments() {
        QFETCH(QByteArray, data);
        QFETCH(bool, accepted);

        QCOMPARE(BatteryMessage::decode(data, messageNow).has_value(), accepted);
    }

    void sizeIsCheckedBeforeParsing() {
        const QByteArray document = messageDocumentWith({messageReadingObject("p")});
        // Blanks go in before the closing brace, where JSON allows them: size - 1, plus maxBytes -
        // size, plus 1 gives exactly maxBytes.
        const QByteArray padded = document.left(document.size() - 1) +
                                  QByteArray(BatteryMessage::maxBytes - document.size(), ' ') + '}';
        QCOMPARE(padded.size(), BatteryMessage::maxBytes);
        QVERIFY(BatteryMessage::decode(padded, messageNow));
        // The extra blank leaves the JSON valid, so only the size can cause the refusal.
        QVERIFY(!BatteryMessage::decode(padded + ' ', messageNow));
    }

    void encodedMessageReadsBackInOrder() {
        // "w" stands before "p" so that sorting by id would show up, and the 1500 ms offset would
        // expose times cut to whole seconds.
        const BatteryMessage message{1,
                                     {{"w", "Uhr", CompanionBatteryKind::Watch, 40, true, messageNow.addMSecs(-1500)},
                                      {"p", "Telefon", CompanionBatteryKind::Iphone, 80, false, messageNow}}};
        QCOMPARE(BatteryMessage::decode(message.encode(), messageNow), message);
    }
};

KELTO_TEST(BatteryMessageTest)
#include "BatteryMessageTest.moc"
