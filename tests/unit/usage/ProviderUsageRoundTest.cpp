/*
 * Checks the way provider usage cards are gathered: which reader runs when, in what order the
 * cards come out, when the Grok reading takes place, and what user-defined provider files turn
 * into. One test swaps the readers for recording lambdas; the others set up a TestHome and read
 * through the standard readers or the custom one. Where custom providers matter, the home and its
 * files come first, then ProviderRegistry::reload(), then the reading.
 */
#include "core/AppPaths.h"
#include "core/Clock.h"
#include "model/providers/ProviderRegistry.h"
#include "model/usage/GrokBotScreen.h"
#include "model/usage/GrokMenuSpacing.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/usage/UsageSources.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeAccessibleTree.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeRunningApplications.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeWindowFocus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFileInfo>
#include <QTest>

using namespace kelto;
using kelto::test::TestHome;

namespace {

// Sets nothing but the id, which is enough because the order test compares cards by id.
ProviderStatus roundCard(const QString& id) {
    ProviderStatus status;
    status.id = id;
    return status;
}

QStringList ids(const QList<ProviderStatus>& cards) {
    QStringList result;
    for (const ProviderStatus& status : cards)
        result.append(status.id);
    return result;
}

// The id is pasted into the JSON unescaped, so it must hold no quotes or backslashes. usage is raw
// JSON; when it is empty the key is left out, so "c-none" gives {"id":"c-none","name":"c-none
// Agent"}.
void writeProvider(const TestHome& home, const QString& id, const QByteArray& usage) {
    // writeFile is given paths relative to the home, so the registry folder is converted to that
    // form first.
    const QString relative = QDir(home.home()).relativeFilePath(ProviderRegistry::folder()) + u'/' + id + ".json";
    home.writeFile(relative, "{\"id\":\"" + id.toUtf8() + "\",\"name\":\"" + id.toUtf8() + " Agent\"" +
                                 (usage.isEmpty() ? QByteArray() : ",\"usage\":" + usage) + "}");
}

// A desktop of fakes with nothing installed, read through the home's
// session files.
struct FakeDesktop {
    explicit FakeDesktop(const TestHome& home)
        : sources{clock, secrets, apps, accessibility, running, tree, focus, home.sessionFiles(), menuSpacing,
                  claudeLines} {}

    const ManualClock clock;
    FakeSecretStore secrets;
    const FakeAppDirectory apps;
    const FakeAccessibility accessibility;  // not trusted: every reading notes that
    const FakeRunningApplications running;
    const FakeAccessibleTree tree;
    const FakeWindowFocus focus;
    GrokMenuSpacing menuSpacing{GrokBotScreen::menuSpacingSeconds};
    ProviderUsageReader::ClaudeLinesMemo claudeLines;
    // Stays last: members are initialised in declaration order, and this one is built from the
    // others. Further up it would be handed objects not yet constructed.
    const UsageSources sources;
};

}  // namespace

class ProviderUsageRoundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Reading order and card order differ. Claude is read first and gets the budget of 5000
    // unchanged, yet its card comes second, after Codex.
    void cardsComeCodexFirstAndReadClaudeFirst() {
        QStringList calls;
        ProviderUsageReader::Readers readers;
        readers.claude = [&](const ClaudeUsageAttempt&, qint64 budget) {
            calls << QStringLiteral("claude %1").arg(budget);
            return std::optional<ProviderStatus>(roundCard("claude"));
        };
        readers.codex = [&] {
            calls << "codex";
            return std::optional<ProviderStatus>(roundCard("codex"));
        };
        readers.grok = [&] {
            calls << "grok";
            // A reader without a result adds no card and does not stop the readers after it.
            return std::optional<ProviderStatus>();
        };
        readers.custom = [&] {
            calls << "custom";
            // Deliberately not alphabetical, so that sorting the custom cards would fail the
            // comparison.
            return QList<ProviderStatus>{roundCard("b"), roundCard("a")};
        };
        QCOMPARE(ids(ProviderUsageReader::cards({}, 5000, readers)), QStringList({"codex", "claude", "b", "a"}));
        QCOMPARE(calls, QStringList({"claude 5000", "codex", "grok", "custom"}));
    }

    void emptyHomeGivesNoCards() {
        TestHome home;
        // Reloads once the empty home is in place, so that providers loaded earlier do not count
        // here.
        ProviderRegistry::reload();
        const FakeDesktop desktop(home);
        const ProviderUsageReader::Readers readers =
            ProviderUsageReader::Readers::standard(desktop.sources, ProviderRoster::defaultRoster());
        QVERIFY(ProviderUsageReader::cards({}, 0, readers).isEmpty());
    }

    // The Grok Bot window is read, and the reading's diagnostic log written,
    // only while Grok is enabled.
    void grokIsReadOnlyWhileEnabled() {
        TestHome home;
        const FakeDesktop desktop(home);
        const UsageSources& sources = desktop.sources;
        ProviderRoster roster;
        // Another provider is enabled, so the missing Grok reading comes from Grok being off and
        // not from an empty roster.
        roster.set(ProviderKind::claude(), true);
        QCOMPARE(ProviderUsageReader::Readers::standard(sources, roster).grok(), std::optional<ProviderStatus>());
        // Has to be checked before the enabled reading below, which leaves the log in this same
        // home.
        QVERIFY(!QFileInfo::exists(GrokBotScreen::logPath()));

        roster.set(ProviderKind::grok(), true);
        // Readers are built anew from the changed roster; the result is dropped because the log
        // file alone proves that the reading ran.
        ProviderUsageReader::Readers::standard(sources, roster).grok();
        QVERIFY(QFileInfo::exists(GrokBotScreen::logPath()));
    }

    // The letter prefixes make writing order and alphabetical order the same, so the expected list
    // does not tell which of the two decides.
    void customCards() {
        TestHome home;
        home.writeFile("usage-empty.json", "{\"windows\": [], \"updated_at\": \"2000-01-01T00:00:00Z\"}");
        home.writeFile("usage-full.json", "{\"windows\": [{\"used_percent\": 64, \"label\": \"week\"}]}");
        home.writeFile("usage-text.txt", "kein JSON");
        home.writeFile("usage-plain.json", "{\"used\": 5}");
        // The lone 3 spoils the whole list: the card ends up with no windows, not with the 10 and
        // the 20.
        home.writeFile("usage-mixed.json", "{\"windows\": [{\"used_percent\": 10}, 3, {\"used_percent\": 20}]}");
        writeProvider(home, "a-empty", "{\"file\":\"~/usage-empty.json\"}");
        writeProvider(home, "b-full", "{\"file\":\"~/usage-full.json\"}");
        writeProvider(home, "c-none", QByteArray());
        writeProvider(home, "d-text", "{\"file\":\"~/usage-text.txt\"}");
        writeProvider(home, "e-plain", "{\"file\":\"~/usage-plain.json\"}");
        writeProvider(home, "f-mixed", "{\"file\":\"~/usage-mixed.json\"}");
        // Must follow the writes above, or the registry would not know these providers.
        ProviderRegistry::reload();
        const QList<ProviderStatus> cards = ProviderUsageReader::custom(Clock::system());
        // "c-none" names no usage and gets no card, while providers whose file holds no usable
        // report still get one that says so.
        QCOMPARE(ids(cards), QStringList({"a-empty", "b-full", "d-text", "e-plain", "f-mixed"}));
        QCOMPARE(cards[0].headline, QStringLiteral("nicht verbunden"));
        QCOMPARE(cards[0].detail, QStringLiteral("keine Nutzung gemeldet"));
        QVERIFY(cards[0].stale);
        QCOMPARE(cards[0].monogram, QStringLiteral("A-"));
        QCOMPARE(cards[1].headline, QStringLiteral("64 %"));
        // The label "week" from the file is shown translated.
        QCOMPARE(cards[1].detail, QStringLiteral("Woche"));
        QCOMPARE(cards[1].accent, ProviderAccent::Neutral);
        // A window list with anything but objects in it is no usage report.
        for (const ProviderStatus& base : {cards[2], cards[3], cards[4]}) {
            QCOMPARE(base.headline, QStringLiteral("nicht verbunden"));
            QVERIFY(base.windows.isEmpty());
        }
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
KELTO_TEST(ProviderUsageRoundTest)
#include "ProviderUsageRoundTest.moc"
