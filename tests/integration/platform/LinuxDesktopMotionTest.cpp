/*
 * Checks how LinuxDesktopMotion decides whether to reduce motion from three sources in order of
 * rank: GNOME's switch in the portal, KDE's speed factor in the portal, and the same factor in the
 * kdeglobals file. Animations switched off or a factor of 0 mean reduced motion; a slower or
 * faster speed does not. init() gives every test its own home, bus and mock, and a test sets up
 * the sources it wants before it calls makeMotion(). Changes are then fed in as portal
 * announcements or file writes and awaited through the two signals. The last table tests the file
 * parser alone.
 */
#include "platform/linux/LinuxDesktopMotion.h"
#include "support/MockSettingsPortal.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;

namespace {
const QString gnome = "org.gnome.desktop.interface";
const QString kde = "org.kde.kdeglobals.KDE";
}  // namespace

// The desktop's reduce-motion setting read through a mocked settings portal
// on a private session bus, and from KDE's kdeglobals file where the portal
// does not answer.
class LinuxDesktopMotionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<test::MockSettingsPortal> m_portal;

    bool startPortal(const QStringList& methods) { return m_portal->start(methods); }
    bool store(const QString& nameSpace, const QString& key, const QVariant& value) {
        return m_portal->store(nameSpace, key, value);
    }
    bool announce(const QString& nameSpace, const QString& key, const QVariant& value) {
        return m_portal->announce(nameSpace, key, value);
    }

    QString kdeglobals() const { return m_home->configHome() + "/kdeglobals"; }

    // As KConfig and editors save: a new file put in the old one's place.
    void replaceKdeGlobals(const QByteArray& content) {
        const QString next = kdeglobals() + ".new";
        QFile file(next);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
        // Closed before the rename, so that the content is completely written when the file takes
        // its final name.
        file.close();
        // Qt's rename does not replace an existing file. When the name is taken, the old file is
        // therefore removed first, and for a moment there is none.
        QVERIFY(QDir().rename(next, kdeglobals()) ||
                (QFile::remove(kdeglobals()) && QFile::rename(next, kdeglobals())));
    }

    // factorLine lands in the middle of the [KDE] group, with other keys and groups around it that
    // the parser has to pass over. A line with some other key gives a file without a factor.
    static QByteArray kdeGlobalsText(const QByteArray& factorLine) {
        return "[General]\nColorScheme=BreezeDark\n\n[KDE]\nLookAndFeelPackage=org.kde.breezedark.desktop\n" +
               factorLine + "\nSingleClick=false\n\n[WM]\nactiveBlend=252,252,252\n";
    }

    std::unique_ptr<LinuxDesktopMotion> makeMotion() {
        return std::make_unique<LinuxDesktopMotion>(m_bus->connection(), m_home->configHome(), 2000);
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        m_portal = std::make_unique<test::MockSettingsPortal>(*m_bus);
    }

    void cleanup() {
        m_portal.reset();
        m_bus.reset();
        m_home.reset();
    }

    void portalValueAndChange_data() {
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QString>("nameSpace");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<bool>("firstReduces");
        QTest::addColumn<QVariant>("then");
        // The exact requests expected, in order. GNOME's key is asked for first and a value for it
        // ends the search; KDE's key is asked for only when there is none.
        QTest::addColumn<QStringList>("calls");
        const QString animations = "enable-animations";
        const QString factor = "AnimationDurationFactor";
        QTest::newRow("GNOME animations off, then on")
            << QStringList{"ReadOne", "Read"} << gnome << animations << QVariant(false) << true << QVariant(true)
            << QStringList{"ReadOne " + gnome + " " + animations};
        QTest::newRow("GNOME animations on, then off")
            << QStringList{"ReadOne", "Read"} << gnome << animations << QVariant(true) << false << QVariant(false)
            << QStringList{"ReadOne " + gnome + " " + animations};
        // ReadOne is unknown there, and dbusmock logs no unknown call.
        QTest::newRow("a portal with Read only")
            << QStringList{"Read"} << gnome << animations << QVariant(false) << true << QVariant(true)
            << QStringList{"Read " + gnome + " " + animations};
        // KDE's portal backend gives its settings as text.
        QTest::newRow("KDE speed instant, then normal")
            << QStringList{"ReadOne"} << kde << factor << QVariant("0") << true << QVariant("1.0")
            << QStringList{"ReadOne " + gnome + " " + animations, "ReadOne " + kde + " " + factor};
        // The factor may come as a number instead of text. 2.5 is slow but still moving, so only
        // the following 0.0 reduces motion.
        QTest::newRow("KDE speed as a number, slow, then instant")
            << QStringList{"ReadOne"} << kde << factor << QVariant(2.5) << false << QVariant(0.0)
            << QStringList{"ReadOne " + gnome + " " + animations, "ReadOne " + kde + " " + factor};
    }

    void portalValueAndChange() {
        QFETCH(QStringList, methods);
        QFETCH(QString, nameSpace);
        QFETCH(QString, key);
        QFETCH(QVariant, first);
        QFETCH(bool, firstReduces);
        QFETCH(QVariant, then);
        QFETCH(QStringList, calls);
        QVERIFY(startPortal(methods));
        QVERIFY(store(nameSpace, key, first));
        // The portal outranks the file, which says the opposite.
        m_home->writeFile(".config/kdeglobals",
                          kdeGlobalsText(firstReduces ? "AnimationDurationFactor=1" : "AnimationDurationFactor=0"));

        const auto motion = makeMotion();
        QTRY_VERIFY(motion->isAvailable());
        QCOMPARE(motion->reduceMotion(), firstReduces);
        QCOMPARE(m_portal->reads(), calls);

        QSignalSpy changes(motion.get(), &DesktopMotion::reduceMotionChanged);
        QSignalSpy availability(motion.get(), &DesktopMotion::availabilityChanged);
        // Stored as well as announced, so the new value is found whether the service uses the one
        // in the signal or reads again.
        QVERIFY(store(nameSpace, key, then));
        QVERIFY(announce(nameSpace, key, then));
        QTRY_COMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toBool(), !firstReduces);
        QCOMPARE(motion->reduceMotion(), !firstReduces);
        QVERIFY(motion->isAvailable());
        QCOMPARE(availability.size(), 0);

        // Other settings and values of the wrong type change nothing.
        QVERIFY(announce(gnome, "color-scheme", QVariant("prefer-dark")));
        // A list is neither a switch nor a factor. The service has to keep its last value here,
        // not fall back to a default.
        QVERIFY(announce(nameSpace, key, QVariant(QStringList{"x"})));
        // A change announced after those arrives after them.
        QVERIFY(announce(nameSpace, key, first));
        QTRY_COMPARE(changes.size(), 2);
        QCOMPARE(motion->reduceMotion(), firstReduces);
    }

    // GNOME's switch outranks KDE's speed, also when it is announced later.
    void gnomeKeyOutranksKdeKey() {
        QVERIFY(startPortal({"ReadOne"}));
        QVERIFY(store(kde, "AnimationDurationFactor", QVariant("0")));
        const auto motion = makeMotion();
        // The portal has no GNOME key here, so KDE's factor of 0 decides.
        QTRY_VERIFY(motion->reduceMotion());
        QVERIFY(announce(gnome, "enable-animations", true));
        // KDE's factor is still 0; motion comes back because GNOME's switch now has a value and
        // goes before it.
        QTRY_VERIFY(!motion->reduceMotion());
        QVERIFY(announce(kde, "AnimationDurationFactor", QVariant("0")));
        QVERIFY(announce(gnome, "enable-animations", false));
        QTRY_VERIFY(motion->reduceMotion());
        QVERIFY(announce(kde, "AnimationDurationFactor", QVariant("1")));
        QVERIFY(announce(gnome, "enable-animations", true));
        QTRY_VERIFY(!motion->reduceMotion());
    }

    // No portal on the bus: KDE's settings file decides, and its changes
    // are followed, whether the file is replaced or written in place.
    void kdeGlobalsWithoutPortal() {
        // The mock exists but is never started, so nobody on the bus answers for the portal.
        m_home->writeFile(".config/kdeglobals", kdeGlobalsText("AnimationDurationFactor=0"));
        const auto motion = makeMotion();
        QTRY_VERIFY(motion->isAvailable());
        QVERIFY(motion->reduceMotion());

        QSignalSpy changes(motion.get(), &DesktopMotion::reduceMotionChanged);
        // Half the normal duration is fast but not instant, so it does not reduce motion. The new
        // file replaces the watched one, and the writes that follow are noticed only if the
        // service goes on watching the name and not the old file.
        replaceKdeGlobals(kdeGlobalsText("AnimationDurationFactor=0.5"));
        QTRY_COMPARE(changes.size(), 1);
        QVERIFY(!motion->reduceMotion());

        // The [$i] after the key is KConfig's mark for a locked entry and not part of the key's
        // name.
        m_home->writeFile(".config/kdeglobals", kdeGlobalsText("AnimationDurationFactor[$i]=0"));
        QTRY_COMPARE(changes.size(), 2);
        QVERIFY(motion->reduceMotion());

        // Without the key KDE animates at its normal speed.
        replaceKdeGlobals(kdeGlobalsText("SingleClick=true"));
        QTRY_COMPARE(changes.size(), 3);
        QVERIFY(!motion->reduceMotion());
        QVERIFY(motion->isAvailable());

        // Back to reduced motion, so that removing the file has a state to reset.
        replaceKdeGlobals(kdeGlobalsText("AnimationDurationFactor=0"));
        QTRY_COMPARE(changes.size(), 4);
        // Created only now, so the count below covers the removal alone.
        QSignalSpy availability(motion.get(), &DesktopMotion::availabilityChanged);
        QVERIFY(QFile::remove(kdeglobals()));
        QTRY_COMPARE(availability.size(), 1);
        QVERIFY(!motion->isAvailable());
        QVERIFY(!motion->reduceMotion());
        // Checked without waiting: the change to false has to be out by the time the availability
        // signal is seen.
        QCOMPARE(changes.size(), 5);
    }

    // A portal without either key leaves the decision to the file; with no
    // file yet the service is unavailable until one appears.
    void kdeGlobalsWhenThePortalLacksTheKeys() {
        // Started without any stored value: the portal answers, but knows neither key.
        QVERIFY(startPortal({"ReadOne", "Read"}));
        const auto motion = makeMotion();
        QSignalSpy availability(motion.get(), &DesktopMotion::availabilityChanged);
        QTRY_COMPARE(m_portal->reads().size(), 2);
        // Both answers are handled once their watchers are gone.
        QTRY_VERIFY(motion->findChildren<QDBusPendingCallWatcher*>().isEmpty());
        // These hold before the answers come in as well, so they prove something only after the
        // wait above.
        QVERIFY(!motion->isAvailable());
        QVERIFY(!motion->reduceMotion());
        QCOMPARE(availability.size(), 0);

        m_home->writeFile(".config/kdeglobals", kdeGlobalsText("AnimationDurationFactor=0"));
        // There was no file when the service started, so it has to notice a file being created and
        // not just one being changed.
        QTRY_VERIFY(motion->isAvailable());
        QVERIFY(motion->reduceMotion());
        QCOMPARE(availability.size(), 1);
    }

    // Each row wants the factor from the text of a kdeglobals file, or nothing. Nothing differs
    // from 0, which would switch animations off.
    void kdeAnimationFactor_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<double>>("factor");
        QTest::newRow("instant") << QByteArray("[KDE]\nAnimationDurationFactor=0\n") << std::optional<double>(0);
        QTest::newRow("spaces, CRLF") << QByteArray("[KDE]\r\n  AnimationDurationFactor = 0.25 \r\n")
                                      << std::optional<double>(0.25);
        QTest::newRow("locked group and key")
            << QByteArray("[KDE][$i]\nAnimationDurationFactor[$i]=0.5\n") << std::optional<double>(0.5);
        // The second [KDE] continues the first one, so its 0 replaces the 1.
        QTest::newRow("the last one counts")
            << QByteArray("[KDE]\nAnimationDurationFactor=1\n[General]\nx=y\n[KDE]\nAnimationDurationFactor=0\n")
            << std::optional<double>(0);
        // The group's name has to match as a whole; the first one here merely starts with KDE.
        QTest::newRow("in another group") << QByteArray("[KDE Action Restrictions]\nAnimationDurationFactor=0\n"
                                                        "[General]\nAnimationDurationFactor=0\n")
                                          << std::optional<double>();
        // A second bracket names a nested group, unlike the [$i] above, which only locks the
        // group.
        QTest::newRow("a nested group") << QByteArray("[KDE][Sub]\nAnimationDurationFactor=0\n")
                                        << std::optional<double>();
        QTest::newRow("commented out") << QByteArray("[KDE]\n#AnimationDurationFactor=0\n") << std::optional<double>();
        // Text that is no number must not turn into the 0 that number parsing often returns on
        // failure: that would read as instant.
        QTest::newRow("no number") << QByteArray("[KDE]\nAnimationDurationFactor=fast\n") << std::optional<double>();
        QTest::newRow("negative") << QByteArray("[KDE]\nAnimationDurationFactor=-1\n") << std::optional<double>();
        // Number parsers commonly accept inf, so the value has to be checked once more after a
        // successful conversion.
        QTest::newRow("not finite") << QByteArray("[KDE]\nAnimationDurationFactor=inf\n") << std::optional<double>();
        QTest::newRow("empty") << QByteArray() << std::optional<double>();
    }

    void kdeAnimationFactor() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<double>, factor);
        QCOMPARE(LinuxDesktopMotion::kdeAnimationFactor(text), factor);
    }
};

KELTO_TEST(LinuxDesktopMotionTest)
#include "LinuxDesktopMotionTest.moc"
