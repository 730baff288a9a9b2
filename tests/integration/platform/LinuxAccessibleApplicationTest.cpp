/*
 * Exercises LinuxAccessibleApplication against one mocked element: reading its texts, listing its
 * children, pressing it, and coping with an application that is too slow. init() starts the bus
 * and an empty mock element; a test then adds the properties and methods it needs and calls open()
 * to get the object under test. That object talks over its own named connection, while the mock is
 * set up and its call log read through the bus fixture's connection. The log shows what was really
 * sent, which return values alone would not.
 */
#include "platform/linux/LinuxAccessibleApplication.h"
#include "support/PrivateBus.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

#include <memory>

using namespace kelto;

// Lets QFETCH and addColumn carry this optional type in a test table. The macro specialises a Qt
// template, so it has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::optional<AccessibleApplication::PressError>)

namespace {

const QString owner = "org.kelto.TestApplication";
const QString path = "/org/a11y/atspi/accessible/root";
const QString accessible = "org.a11y.atspi.Accessible";
const QString connectionName = "kelto-accessible-application-test";
// Two seconds is well past the 500 ms that open() allows, so the caller gives up before the True
// arrives.
const QString sleepThenTrue = "import time\ntime.sleep(2)\nret = True";

}  // namespace

// One application's element as AT-SPI shows it, played by dbusmock on a
// private bus, with requests that time out after 500 ms.
class LinuxAccessibleApplicationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;

    bool addMethod(const QString& interface, const QString& name, const QString& in, const QString& out,
                   const QString& code) {
        return m_bus->addMethod(owner, path, interface, name, in, out, code);
    }

    // Returns false when the mock answers with an error, so callers wrap it in QVERIFY. The inner
    // QDBusVariant keeps the value a D-Bus variant whatever type it holds.
    bool addProperty(const QString& interface, const QString& name, const QVariant& value) {
        QDBusMessage add = QDBusMessage::createMethodCall(owner, path, "org.freedesktop.DBus.Mock", "AddProperty");
        add << interface << name << QVariant::fromValue(QDBusVariant(value));
        return m_bus->connection().call(add).type() == QDBusMessage::ReplyMessage;
    }

    std::unique_ptr<LinuxAccessibleApplication> open() {
        // The object is given just the connection's name, so the connection must be registered
        // under that name before the object is built. It is separate from the fixture's own
        // connection, which stays usable after this one is closed.
        QDBusConnection::connectToBus(m_bus->address(), connectionName);
        return std::make_unique<LinuxAccessibleApplication>(connectionName, AccessibleElement{owner, path}, 500);
    }

    QStringList callsNamed(const QString& method) {
        // Log entries start with the method name followed by its arguments, as in "DoAction 1".
        // The anchor and the word boundary keep a longer method name with the same beginning from
        // matching.
        return m_bus->calls(owner, path).filter(QRegularExpression("^" + method + "\\b"));
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        QVERIFY(m_bus->startMock(owner, path, accessible));
    }

    void cleanup() { m_bus.reset(); }

    // The value is a text element's contents, else a value's wording.
    void text_data() {
        QTest::addColumn<QStringList>("interfaces");
        QTest::addColumn<std::optional<QString>>("value");
        QTest::newRow("text element") << QStringList{accessible, "org.a11y.atspi.Text"}
                                      << std::optional<QString>("Weekly usage 5 %");
        QTest::newRow("value element") << QStringList{accessible, "org.a11y.atspi.Value"}
                                       << std::optional<QString>("37 %");
        // The mock has a Value text and a GetText method in this row too, yet no value is
        // expected: what counts is the list from GetInterfaces, not what would happen to answer.
        QTest::newRow("neither") << QStringList{accessible} << std::optional<QString>();
    }

    void text() {
        QFETCH(QStringList, interfaces);
        QFETCH(std::optional<QString>, value);
        QVERIFY(addProperty(accessible, "Name", QString("Usage")));
        // An integer on purpose, where a string belongs; the last check of this test relies on it.
        QVERIFY(addProperty(accessible, "Description", 37));
        QVERIFY(addProperty("org.a11y.atspi.Value", "Text", QString("37 %")));
        // Builds a Python list from the interface names by putting each in single quotes and
        // joining them with commas. The first row gives ret =
        // ['org.a11y.atspi.Accessible','org.a11y.atspi.Text'].
        QVERIFY(addMethod(accessible, "GetInterfaces", "", "as",
                          "ret = [" + interfaces.replaceInStrings(QRegularExpression("^(.*)$"), "'\\1'").join(',') +
                              "]"));
        // Offsets 0 and -1 ask for the text from its start to its end. Any other pair returns a
        // wording that fails the comparison, so the mock checks the arguments as well.
        QVERIFY(addMethod("org.a11y.atspi.Text", "GetText", "ii", "s",
                          "ret = 'Weekly usage 5 %' if list(args) == [0, -1] else 'wrong offsets'"));
        auto application = open();
        using Text = AccessibleApplication::Text;
        QCOMPARE(application->text(application->root(), Text::Title), std::optional<QString>("Usage"));
        QCOMPARE(application->text(application->root(), Text::Value), value);
        // A description that is no text counts as none.
        QCOMPARE(application->text(application->root(), Text::Description), std::optional<QString>());
    }

    void children() {
        // Of the four references just /a and /c are expected back, in their original order. The
        // path /org/a11y/atspi/null is AT-SPI's way of saying "no object", so it must not turn up
        // as a child.
        QVERIFY(addMethod(accessible, "GetChildren", "", "a(so)",
                          "ret = [(':1.7', '/a'), ('', '/b'), (':1.7', '/org/a11y/atspi/null'), (':1.8', '/c')]"));
        auto application = open();
        QCOMPARE(application->children(application->root()),
                 (QList<AccessibleElement>{{":1.7", "/a"}, {":1.8", "/c"}}));
    }

    // The first of "press", "click" and "activate" the element offers, in any case.
    void press_data() {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("doAction");
        QTest::addColumn<std::optional<AccessibleApplication::PressError>>("error");
        QTest::addColumn<QString>("performed");
        using Error = AccessibleApplication::PressError;
        // The number in the log is the zero-based position in the action list: SetFocus is 0 and
        // Click is 1. The capital C also shows that case is ignored.
        QTest::newRow("click among others") << "[('SetFocus', '', ''), ('Click', '', '')]" << "ret = True"
                                            << std::optional<Error>() << "DoAction 1";
        // The order of preference beats the order of the list: "activate" is at 0, yet "press" at
        // 1 is performed.
        QTest::newRow("press before activate") << "[('activate', '', ''), ('press', '', '')]" << "ret = True"
                                               << std::optional<Error>() << "DoAction 1";
        QTest::newRow("refused") << "[('press', '', '')]" << "ret = False" << std::optional(Error::Refused)
                                 << "DoAction 0";
        // DoAction would succeed here, so the error has to come from the names in the list, before
        // any action is sent.
        QTest::newRow("no press action") << "[('SetFocus', '', '')]" << "ret = True"
                                         << std::optional(Error::NoPressAction) << "";
        // The call still shows up in the log, because the mock received it; it was the answer that
        // came too late.
        QTest::newRow("no answer") << "[('press', '', '')]" << sleepThenTrue << std::optional(Error::NoAnswer)
                                   << "DoAction 0";
    }

    void press() {
        QFETCH(QString, actions);
        QFETCH(QString, doAction);
        QFETCH(std::optional<AccessibleApplication::PressError>, error);
        QFETCH(QString, performed);
        QVERIFY(addMethod("org.a11y.atspi.Action", "GetActions", "", "a(sss)", "ret = " + actions));
        QVERIFY(addMethod("org.a11y.atspi.Action", "DoAction", "i", "b", doAction));
        auto application = open();
        QCOMPARE(application->press(application->root()), error);
        // Compares the whole list, so a second DoAction would fail the test, as would one sent
        // when no press action was offered.
        QCOMPARE(callsNamed("DoAction"), performed.isEmpty() ? QStringList() : QStringList{performed});
    }

    // An application that did not answer in time is not asked again, so a
    // hung application holds up a reading by one time-out only.
    void silentApplicationIsNotAskedAgain() {
        // Answers after two seconds, four times the 500 ms limit, so the first children() call
        // already runs into the time-out.
        QVERIFY(addMethod(accessible, "GetChildren", "", "a(so)", "import time\ntime.sleep(2)\nret = []"));
        auto application = open();
        QCOMPARE(application->children(application->root()), QList<AccessibleElement>());
        QCOMPARE(application->children(application->root()), QList<AccessibleElement>());
        QCOMPARE(application->text(application->root(), AccessibleApplication::Text::Title), std::optional<QString>());
        // Two children() calls left a single entry in the log, so the second was answered without
        // sending anything.
        QCOMPARE(callsNamed("GetChildren").size(), 1);
    }

    // The tree's connection closes with it.
    void closesItsConnection() {
        open().reset();
        // Looking the connection up by name gives an unconnected object once that name is gone,
        // which is what destroying the application must bring about.
        QVERIFY(!QDBusConnection(connectionName).isConnected());
    }
};

KELTO_TEST(LinuxAccessibleApplicationTest)
#include "LinuxAccessibleApplicationTest.moc"
