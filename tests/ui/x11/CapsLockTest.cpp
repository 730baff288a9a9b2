#include "platform/linux/LinuxCapsLock.h"
#include "support/TestRegistry.h"
#include "support/X11Client.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;
using kelto::test::runXdotool;

// Caps lock on a private X server, switched through the X test extension
// (xdotool), which the server handles like a keyboard's key presses.
class CapsLockTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LinuxCapsLock> m_capsLock;

    static bool press(const QString& key) { return runXdotool({"key", key}); }

    // The signals seen once a last Caps_Lock press has been reported, so that
    // presses before it have been delivered too.
    static QList<bool> reportsUpToAToggle(QSignalSpy& spy) {
        const qsizetype before = spy.count();
        if (!press("Caps_Lock") || !QTest::qWaitFor([&] { return spy.count() > before; }, 5000))
            return {};
        QList<bool> reports;
        for (const QList<QVariant>& arguments : spy)
            reports.append(arguments.at(0).toBool());
        return reports;
    }

private Q_SLOTS:
    void init() {
        m_capsLock = std::make_unique<LinuxCapsLock>();
        QVERIFY(m_capsLock->isAvailable());
    }

    void cleanup() {
        // Leave the server's caps lock off for the next test function.
        if (m_capsLock && m_capsLock->isStarted() && m_capsLock->isOn())
            press("Caps_Lock");
        m_capsLock.reset();
    }

    void followsCapsLockAndNothingElse() {
        m_capsLock->start();
        QCOMPARE(m_capsLock->isOn(), false);
        QSignalSpy changes(m_capsLock.get(), &CapsLock::changed);

        QVERIFY(press("Caps_Lock"));
        QVERIFY(changes.wait(5000));
        QCOMPARE(m_capsLock->isOn(), true);

        for (const char* key : {"shift", "ctrl", "alt", "super", "a"})
            QVERIFY(press(key));
        QCOMPARE(reportsUpToAToggle(changes), (QList<bool>{true, false}));
        QCOMPARE(m_capsLock->isOn(), false);
    }

    // Stopped, nothing is reported; started again, the state of that moment
    // is known at once.
    void readsTheStateAtStart() {
        m_capsLock->start();
        m_capsLock->stop();
        QSignalSpy changes(m_capsLock.get(), &CapsLock::changed);
        // A started monitor on a connection of its own sees the same press.
        LinuxCapsLock witness;
        witness.start();
        QSignalSpy witnessed(&witness, &CapsLock::changed);
        QVERIFY(press("Caps_Lock"));

        QTRY_COMPARE(witnessed.count(), 1);

        m_capsLock->start();
        QCOMPARE(m_capsLock->isOn(), true);
        // Started again, the next press is the first it reports: a report of
        // the press while it was stopped would have come before it.
        QCOMPARE(reportsUpToAToggle(changes), (QList<bool>{false}));
    }
};

KELTO_TEST_X11(CapsLockTest)
#include "CapsLockTest.moc"
