/*
 * Checks how ProviderUsageReader::grok builds its card from three sources: text in the
 * application's window, a JSON cache, and a queued document that can fill an empty cache. init()
 * creates a new home and new fakes before each test, the test then sets up installation, access,
 * window text or files, and grok() runs the reader on that state. The results are checked on the
 * card and on the cache file, since a reading is also written there. Access is granted by default,
 * so tests of missing access have to withdraw it.
 */
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "core/SessionFileIndex.h"
#include "model/providers/AgentAccountChecker.h"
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

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// The process list and the accessible tree have to use the same id, as showInWindow() does, for
// the text to belong to the running application.
constexpr qint64 grokProcessId = 4242;
const QString queuedPath = QStringLiteral(".morvik/grok-queue/usage.json");

// Evaluated on each call, so the path follows the value XDG_DATA_HOME has at that moment.
QString cachePath() {
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/kelto/grok-usage.json");
}

// The fixed time is one hour before the test clock's start, so the document is fresh until the
// clock is advanced. The label "week" appears on the card as "Woche".
QByteArray usageDocument(int usedPercent) {
    return "{\"updated_at\": \"2027-01-15T07:00:00Z\", \"windows\": [{\"label\": \"week\", \"used_percent\": " +
           QByteArray::number(usedPercent) + "}]}";
}

// The folder may not exist yet in a new home, so it is created first. WriteOnly empties an
// existing file, so the content replaces an earlier cache completely.
void writeCache(const QByteArray& content) {
    QVERIFY(QDir().mkpath(QFileInfo(cachePath()).absolutePath()));
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file gives the same empty result as an empty one; tests that need the difference ask
// QFileInfo::exists().
QByteArray cacheContent() {
    QFile file(cachePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ProviderUsageReaderGrokTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private:
    std::unique_ptr<test::TestHome> m_home;
    std::shared_ptr<FakeAppDirectory> m_apps;
    std::shared_ptr<FakeAccessibility> m_accessibility;
    std::shared_ptr<FakeRunningApplications> m_running;
    std::shared_ptr<FakeAccessibleTree> m_tree;
    // QtTest runs the slots on one object in their declared order, and init() does not rewind this
    // clock. The test that advances it therefore stands last; a test added after it would start
    // more than five hours later.
    ManualClock m_clock;
    FakeSecretStore m_secrets;
    FakeWindowFocus m_focus;
    const SessionFileIndex m_noSessionFiles{QList<QByteArray>()};
    // Created anew in init(), so nothing it holds passes from one test to the next.
    std::unique_ptr<GrokMenuSpacing> m_menuSpacing;
    ProviderUsageReader::ClaudeLinesMemo m_claudeLines;

    void setInstalled(bool installed) {
        if (installed)
            m_apps->install(AgentAccountChecker::grokAppId, {QStringLiteral("Grok Bot"), {}, {}});
        else
            m_apps->uninstall(AgentAccountChecker::grokAppId);
    }

    // The application runs and shows `text` in its window.
    void showInWindow(const QString& text) {
        // Both steps are needed: the process id marks the application as running, and the tree
        // holds the text under that same id.
        m_running->setProcessIds(AgentAccountChecker::grokAppId, {grokProcessId});
        m_tree->addChild(m_tree->addApplication(grokProcessId), text);
    }

    // Passes the current fakes by dereferencing them, so it can be called only after init().
    std::optional<ProviderStatus> grok() {
        return ProviderUsageReader::grok({m_clock, m_secrets, *m_apps, *m_accessibility, *m_running, *m_tree, m_focus,
                                          m_noSessionFiles, *m_menuSpacing, m_claudeLines});
    }

    // The card before any usage is known, in the German source texts. Tests change the fields they
    // expect to differ and compare the whole card, so an unexpected change in any compared field
    // fails too.
    static ProviderStatus baseCard() {
        ProviderStatus card;
        card.id = QStringLiteral("grok");
        card.label = QStringLiteral("Grok");
        card.monogram = QStringLiteral("GK");
        card.accent = ProviderAccent::Grok;
        card.headline = QStringLiteral("—");
        card.detail = QStringLiteral("noch keine Nutzung gelesen");
        return card;
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_menuSpacing = std::make_unique<GrokMenuSpacing>(GrokBotScreen::menuSpacingSeconds);
        m_apps = std::make_shared<FakeAppDirectory>();
        m_accessibility = std::make_shared<FakeAccessibility>();
        m_accessibility->setTrusted(true);
        m_running = std::make_shared<FakeRunningApplications>();
        m_tree = std::make_shared<FakeAccessibleTree>();
    }

    // The home is released here and not by the assignment in init(), which would build the new
    // home while the old one still exists.
    void cleanup() {
        m_home.reset();
        m_language.remove();
    }

    void noCardWithoutApplicationOrCache() {
        setInstalled(false);
        QCOMPARE(grok(), std::optional<ProviderStatus>());
        QVERIFY(!QFileInfo::exists(cachePath()));
    }

    // Nothing is read, seeded or written until access is granted. The card
    // asks for it in the interface language.
    void installedWithoutAccess_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detail");
        // An empty list installs no catalogue, which leaves the German source texts.
        QTest::newRow("German") << QStringList() << "freigeben" << "Bedienungshilfen für kelto fehlen";
        QTest::newRow("English") << QStringList{"en"} << "allow" << "kelto lacks accessibility access";
    }

    void installedWithoutAccess() {
        QFETCH(QStringList, languages);
        if (!languages.isEmpty())
            QCOMPARE(m_language.install(languages), languages.first());
        setInstalled(true);
        m_accessibility->setTrusted(false);
        // Window and queue both offer a value, 37 and 50 percent. The comparison of the whole card
        // shows that neither got in.
        showInWindow(QStringLiteral("Weekly usage 37 %"));
        m_home->writeFile(queuedPath, usageDocument(50));
        ProviderStatus expected = baseCard();
        QFETCH(QString, headline);
        QFETCH(QString, detail);
        expected.headline = headline;
        expected.detail = detail;
        expected.signIn = true;
        QCOMPARE(grok(), std::optional(expected));
        QVERIFY(!QFileInfo::exists(cachePath()));
        QVERIFY(!QFileInfo::exists(GrokBotScreen::logPath()));
    }

    // Without the application the access check is the reader's alone, and
    // the card comes from the cache.
    void notInstalledWithoutAccessShowsCache() {
        setInstalled(false);
        m_accessibility->setTrusted(false);
        writeCache(usageDocument(40));
        const std::optional<ProviderStatus> card = grok();
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("40 %"));
        QFile log(GrokBotScreen::logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Only the end is compared, because the line has something in front of the message.
        QVERIFY(log.readAll().endsWith(" Grok: keine Bedienungshilfen-Freigabe\n"));
    }

    // The queued document seeds the cache once; later changes to it are not seen.
    void seedsFromQueueOnce() {
        setInstalled(false);
        m_home->writeFile(queuedPath, usageDocument(50));
        std::optional<ProviderStatus> card = grok();
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("50 %"));
        QCOMPARE(card->detail, QStringLiteral("Woche"));
        // The document is copied byte for byte, not parsed and written again.
        QCOMPARE(cacheContent(), usageDocument(50));

        m_home->writeFile(queuedPath, usageDocument(90));
        card = grok();
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("50 %"));
    }

    // With a cache present the queue is ignored, even though its 90 percent differ from the cached
    // 20. The application is installed but not running, so there is no window text either.
    void existingCacheIsNotSeeded() {
        setInstalled(true);
        writeCache(usageDocument(20));
        m_home->writeFile(queuedPath, usageDocument(90));
        const std::optional<ProviderStatus> card = grok();
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("20 %"));
    }

    void readingIsCached() {
        setInstalled(true);
        // The German text has a decimal comma. 37,5 becomes the fraction 0.375 and is rounded to
        // "38 %" for the headline, while the cache below keeps 37.5.
        showInWindow(QStringLiteral("Wöchentliche Nutzung: 37,5 %"));
        const std::optional<ProviderStatus> card = grok();
        QVERIFY(card);
        QCOMPARE(card->fraction, std::optional(0.375));
        QCOMPARE(card->headline, QStringLiteral("38 %"));
        QCOMPARE(card->detail, QStringLiteral("Woche"));
        QCOMPARE(card->stale, false);
        QCOMPARE(card->windows.size(), 1);

        const QJsonDocument cache = QJsonDocument::fromJson(cacheContent());
        // The cache takes its time from the injected clock, which makes the whole object
        // predictable.
        const QJsonObject expected{
            {"updated_at", Dates::formatUtc(m_clock.now())},
            {"source", "Grok Bot app"},
            {"windows", QJsonArray{QJsonObject{{"label", "Woche"}, {"used_percent", 37.5}}}},
        };
        QCOMPARE(cache.object(), expected);
        // The cache is written as compact JSON on a single line.
        QVERIFY(!cacheContent().contains('\n'));
    }

    void fullReadingShowsFull() {
        setInstalled(true);
        showInWindow(QStringLiteral("Weekly usage 100 %"));
        const std::optional<ProviderStatus> card = grok();
        QVERIFY(card);
        QCOMPARE(card->headline, QStringLiteral("voll"));
        QVERIFY(card->blocked);
    }

    // A new reading replaces the cache; none leaves the old one.
    void newReadingReplacesCache() {
        setInstalled(true);
        writeCache(usageDocument(20));
        // The application is not yet running, so the first card comes from the cache. The text
        // shown afterwards must win over it.
        QCOMPARE(grok()->headline, QStringLiteral("20 %"));
        showInWindow(QStringLiteral("Weekly usage 64 %"));
        QCOMPARE(grok()->headline, QStringLiteral("64 %"));
    }

    // A cache that is no usage document, with the application installed and
    // trusted but not running.
    void unreadableCache_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not JSON") << QByteArray("37 %") << true;
        QTest::newRow("array") << QByteArray("[]") << true;
        // A percentage outside a "windows" array is not accepted as usage.
        QTest::newRow("no windows") << QByteArray("{\"used_percent\": 37}") << true;
        QTest::newRow("windows not an array") << QByteArray("{\"windows\": {}}") << true;
        QTest::newRow("window not an object") << QByteArray("{\"windows\": [37]}") << true;
    }

    void unreadableCache() {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        setInstalled(true);
        if (present)
            writeCache(content);
        ProviderStatus expected = baseCard();
        // A missing and a malformed cache lead to the same card: only the headline changes, and no
        // error reaches the detail.
        expected.headline = QStringLiteral("nicht verbunden");
        QCOMPARE(grok(), std::optional(expected));
    }

    // Six hours exactly are still fresh and one second more is stale. The two advances add up.
    void oldCacheIsStale() {
        setInstalled(true);
        writeCache(usageDocument(20));
        m_clock.advance(5 * 3600);  // 6 h 0 s after "updated_at" (07:00, now 08:00 + 5 h)
        QCOMPARE(grok()->stale, false);
        m_clock.advance(1);
        QCOMPARE(grok()->stale, true);
    }
};

KELTO_TEST(ProviderUsageReaderGrokTest)
#include "ProviderUsageReaderGrokTest.moc"
