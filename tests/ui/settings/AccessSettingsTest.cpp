#include "platform/fake/FakePlatform.h"
#include "support/SettingsPagesFixture.h"
#include "support/TestRegistry.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/access/AccessSettingsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kelto;

// The permissions page reads the desktop's services as they are, off the
// main thread, and offers what the user can do about them.
class AccessSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SettingsPagesFixture> m_fixture;

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<test::SettingsPagesFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // Switched off, the accessibility bus can be switched on from the page,
    // and the row follows without the page being opened again.
    void theAccessibilityRowFollowsTheBus() {
        FakeAccessibility& accessibility = m_fixture->fakes().accessibility();
        accessibility.setGrantOnRequest(true);
        AccessSettingsPage page(m_fixture->contexts().access);
        page.show();
        auto* state = page.findChild<StatusLabel*>(QStringLiteral("accessibility"));
        QTRY_COMPARE(state->tone(), StatusLabel::Tone::Attention);
        auto* switchOn = page.findChild<QPushButton*>(QStringLiteral("switchOnAccessibility"));
        QVERIFY(switchOn->isVisible());

        switchOn->click();
        QTRY_COMPARE(state->tone(), StatusLabel::Tone::Ok);
        QVERIFY(!switchOn->isVisible());
        // Switched off behind the page's back: seen on the next look.
        accessibility.setTrusted(false);
        QTRY_COMPARE_WITH_TIMEOUT(state->tone(), StatusLabel::Tone::Attention, 5000);
    }

    // The calendar service and the keyring are read as they answer.
    void servicesAreReadAsTheyAnswer() {
        AccessSettingsPage page(m_fixture->contexts().access);
        page.show();
        for (const char* name : {"calendar", "keyring", "mirror"})
            QTRY_VERIFY(page.findChild<StatusLabel*>(QString::fromLatin1(name))->tone() != StatusLabel::Tone::Working);
    }

    // The box that allows reading Claude Code's login is the first-launch
    // window's own, working on the page as there.
    void claudesLoginCanBeAllowedHere() {
        AccessSettingsPage page(m_fixture->contexts().access);
        page.show();
        auto* allow = page.findChild<QPushButton*>(QStringLiteral("allowClaudeLogin"));
        QVERIFY(allow && allow->isVisible());
        allow->click();
        QCOMPARE(allow->text(), QStringLiteral("Lese Eintrag …"));
        QTRY_VERIFY(allow->isEnabled());
        QVERIFY(page.findChild<QLabel*>(QStringLiteral("claudeLoginResult"))->isVisible());
    }
};

KELTO_TEST(AccessSettingsTest)
#include "AccessSettingsTest.moc"
