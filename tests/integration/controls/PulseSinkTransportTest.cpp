/*
 * Hands pulseSinkTransport a sink name, a property table and a port name, and compares the
 * AudioTransport it gives back. Qt Test runs the checking slot once for each row of the data slot
 * and fetches the columns by name, so a further case needs only a row with all four values.
 */
#include "platform/linux/PulseSinkTransport.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

using Properties = QHash<QString, QString>;

class PulseSinkTransportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void transportOfSink_data() {
        QTest::addColumn<QString>("sink");
        QTest::addColumn<Properties>("properties");
        QTest::addColumn<QString>("port");
        QTest::addColumn<AudioTransport>("transport");

        QTest::newRow("AirPlay receiver (PipeWire)")
            << "raop_sink.living-room" << Properties{{"raop.ip", "192.0.2.4"}} << "" << AudioTransport::AirPlay;
        // The sink name gives no hint here, so a raop property has to be enough by itself.
        QTest::newRow("AirPlay receiver by its properties only")
            << "living-room" << Properties{{"raop.hostname", "living-room.local"}} << ""
            << AudioTransport::AirPlay;
        QTest::newRow("Bluetooth (PulseAudio)")
            << "bluez_sink.00_11" << Properties{{"device.bus", "bluetooth"}, {"device.api", "bluez"}}
            << "headphone-output" << AudioTransport::Bluetooth;
        QTest::newRow("Bluetooth (PipeWire)")
            << "bluez_output.00_11.1" << Properties{{"device.api", "bluez5"}} << "" << AudioTransport::Bluetooth;
        // The pci bus also stands in the speaker row below, which expects BuiltIn; signs of a
        // display output must win over it.
        QTest::newRow("HDMI port of the sound chip")
            << "alsa_output.pci-0000_00_1f.3.hdmi-stereo" << Properties{{"device.bus", "pci"}}
            << "hdmi-output-0" << AudioTransport::Display;
        // Neither the port nor the sink name points to a display; the profile name is the one sign
        // left.
        QTest::newRow("DisplayPort profile")
            << "alsa_output.pci" << Properties{{"device.bus", "pci"}, {"device.profile.name", "DisplayPort-stereo"}}
            << "" << AudioTransport::Display;
        QTest::newRow("sound chip speakers")
            << "alsa_output.pci-0000_00_1f.3.analog-stereo" << Properties{{"device.bus", "pci"}}
            << "analog-output-speaker" << AudioTransport::BuiltIn;
        QTest::newRow("internal form factor")
            << "alsa_output.platform" << Properties{{"device.form_factor", "internal"}} << ""
            << AudioTransport::BuiltIn;
        // An analog port does not make a sink BuiltIn: with the usb bus and a headset form factor
        // the answer is Other.
        QTest::newRow("USB headset")
            << "alsa_output.usb-headset" << Properties{{"device.bus", "usb"}, {"device.form_factor", "headset"}}
            << "analog-output" << AudioTransport::Other;
        QTest::newRow("virtual sink") << "speakers" << Properties{} << "" << AudioTransport::Other;
    }

    void transportOfSink() {
        QFETCH(QString, sink);
        QFETCH(Properties, properties);
        QFETCH(QString, port);
        QFETCH(AudioTransport, transport);
        QCOMPARE(pulseSinkTransport(sink, properties, port), transport);
    }
};

KELTO_TEST(PulseSinkTransportTest)

#include "PulseSinkTransportTest.moc"
