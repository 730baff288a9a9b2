/*
 * Checks which symbol name audioOutputSymbol() picks for an audio output, with one data row per
 * case. A known device name decides first, wherever it stands in the text and in any letter case;
 * otherwise the transport decides.
 */
#include "platform/AudioOutputSymbol.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class AudioOutputSymbolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void symbolForNameAndTransport_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<AudioTransport>("transport");
        QTest::addColumn<QString>("symbol");

        QTest::newRow("name wins over Bluetooth, any case")
            << "Anna's AIRPODS Pro" << AudioTransport::Bluetooth << "airpodspro";
        // This name also contains the one from the "plain" row, so the more specific match has to
        // win.
        QTest::newRow("max is not plain") << "AirPods Max" << AudioTransport::Bluetooth << "airpodsmax";
        QTest::newRow("plain") << "airpods" << AudioTransport::Other << "airpods";
        QTest::newRow("home speaker over AirPlay") << "Kitchen HomePod" << AudioTransport::AirPlay << "homepod.fill";
        QTest::newRow("AirPlay receiver") << "Living Room" << AudioTransport::AirPlay << "airplayaudio";
        // The name is unknown, so the transport alone decides, and a Bluetooth speaker gets the
        // headphones symbol.
        QTest::newRow("Bluetooth speaker") << "Boombox" << AudioTransport::Bluetooth << "headphones";
        QTest::newRow("own speakers") << "Built-in Audio" << AudioTransport::BuiltIn << "laptopcomputer";
        QTest::newRow("monitor") << "HDMI 1" << AudioTransport::Display << "tv";
        QTest::newRow("USB interface") << "USB Audio" << AudioTransport::Other << "hifispeaker.fill";
        // An empty name matches nothing and ends at the same symbol as an unknown device on this
        // transport.
        QTest::newRow("no name") << "" << AudioTransport::Other << "hifispeaker.fill";
    }

    void symbolForNameAndTransport() {
        QFETCH(QString, name);
        QFETCH(AudioTransport, transport);
        QFETCH(QString, symbol);
        QCOMPARE(audioOutputSymbol(name, transport), symbol);
    }
};

KELTO_TEST(AudioOutputSymbolTest)

#include "AudioOutputSymbolTest.moc"
