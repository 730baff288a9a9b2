/*
 * Sets one environment variable at a time and checks what DeveloperSwitches makes of it. The
 * options are turned into one line of text, so a single comparison shows both that the right
 * switch arrived and that none of the other described ones did. The variables must be in place
 * before serviceOptions is called.
 */
#include "app/DeveloperSwitches.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QTest>

#include <memory>
#include <optional>
#include <vector>

using namespace kelto;

// The environment is read in one place: each switch reaches the services'
// options, and one set to anything, the empty value too, counts as set.
class DeveloperSwitchesTest : public QObject {
    Q_OBJECT

    static QString describe(const AppServices::Options& options) {
        // Parts are added in a fixed order, and an option that is not set adds nothing, so an
        // empty result means that no described switch is on. An option set to empty text still
        // shows its label.
        QStringList parts;
        if (options.settingsPageOverride)
            parts << "settings page " + *options.settingsPageOverride;
        if (options.claudeUsageEndpoint)
            parts << "endpoint " + options.claudeUsageEndpoint->toString();
        if (options.calendarFixture)
            parts << QStringLiteral("calendar fixture");
        if (options.spotifyFixture)
            parts << QStringLiteral("spotify fixture");
        if (options.pagesOverride)
            parts << "pages " + *options.pagesOverride;
        if (options.clipboardReading)
            parts << "clipboard reading " + *options.clipboardReading;
        if (options.updater.underTestHarness)
            parts << QStringLiteral("test harness");
        return parts.join(QStringLiteral(", "));
    }

private Q_SLOTS:
    void switchesReachTheOptions_data() {
        QTest::addColumn<QByteArray>("variable");
        // The optional tells an absent variable from an empty one: nullopt leaves it unset, while
        // an empty byte array sets it to nothing.
        QTest::addColumn<std::optional<QByteArray>>("value");
        QTest::addColumn<QString>("options");
        const auto unset = std::optional<QByteArray>();
        QTest::newRow("calendar unset") << QByteArray("KELTO_CALENDAR_FIXTURE") << unset << "";
        QTest::newRow("calendar empty") << QByteArray("KELTO_CALENDAR_FIXTURE") << std::optional<QByteArray>("")
                                        << "calendar fixture";
        // Even "0" switches the fixture on, because being set is what counts and not the value.
        QTest::newRow("calendar zero") << QByteArray("KELTO_CALENDAR_FIXTURE") << std::optional<QByteArray>("0")
                                       << "calendar fixture";
        QTest::newRow("spotify") << QByteArray("KELTO_SPOTIFY_FIXTURE") << std::optional<QByteArray>("")
                                 << "spotify fixture";
        QTest::newRow("pages") << QByteArray("KELTO_PAGES") << std::optional<QByteArray>("[]") << "pages []";
        // The trailing space is part of the expected text: "pages " followed by the empty value,
        // which must arrive as set and not be dropped.
        QTest::newRow("empty pages") << QByteArray("KELTO_PAGES") << std::optional<QByteArray>("") << "pages ";
        QTest::newRow("clipboard reading") << QByteArray("KELTO_CLIPREAD") << std::optional<QByteArray>("2")
                                           << "clipboard reading 2";
        QTest::newRow("settings page") << QByteArray("KELTO_SETTINGS_PAGE") << std::optional<QByteArray>("general")
                                       << "settings page general";
        QTest::newRow("usage endpoint") << QByteArray("KELTO_CLAUDE_USAGE_ENDPOINT")
                                        << std::optional<QByteArray>("http://127.0.0.1:9/usage")
                                        << "endpoint http://127.0.0.1:9/usage";
        // The path itself does not show up in the description; the presence of the variable is
        // enough.
        QTest::newRow("test harness") << QByteArray("XCTestConfigurationFilePath")
                                      << std::optional<QByteArray>("/tmp/host") << "test harness";
    }

    void switchesReachTheOptions() {
        QFETCH(QByteArray, variable);
        QFETCH(std::optional<QByteArray>, value);
        QFETCH(QString, options);
        // Every other switch is off, whatever the test's own environment.
        std::vector<std::unique_ptr<test::VariableGuard>> others;
        // These are the variables used in the table above. One added there belongs here too, or a
        // value in the tester's own environment could leak into the other rows.
        for (const char* name : {"KELTO_CALENDAR_FIXTURE", "KELTO_SPOTIFY_FIXTURE", "KELTO_PAGES", "KELTO_CLIPREAD",
                                 "KELTO_SETTINGS_PAGE",
                                 "KELTO_CLAUDE_USAGE_ENDPOINT", "XCTestConfigurationFilePath"})
            others.push_back(std::make_unique<test::VariableGuard>(name, std::nullopt));
        // Made after the loop, which would otherwise clear the variable under test again. As a
        // later local it is also destroyed before the guards in the vector.
        const test::VariableGuard guard(variable.constData(), value);
        QCOMPARE(describe(DeveloperSwitches::serviceOptions()), options);
        // The separate query must agree with the options: true in the harness row and false in the
        // others, the unset one included.
        QCOMPARE(DeveloperSwitches::underTestHarness(), options == QStringLiteral("test harness"));
    }
};

KELTO_TEST(DeveloperSwitchesTest)
#include "DeveloperSwitchesTest.moc"
