/*
 * Tests how a ProviderKind resolves its label, monogram, application ids and allowance, and how
 * ProviderIcons finds a picture for it. Built-in kinds are checked as they stand; user-defined
 * ones come from JSON documents that load() writes before it reloads ProviderRegistry. That
 * registry is reached through static calls, so its contents outlive a single test, and init() and
 * cleanup() reload it around each run. A kind made from a raw value reflects whatever the registry
 * holds when it is asked, which several tests use by changing the files and reloading.
 */
#include "model/providers/ProviderKind.h"
#include "model/providers/ProviderIcons.h"
#include "model/providers/ProviderRegistry.h"
#include "platform/fake/FakeAppDirectory.h"
#include "support/ProviderDocuments.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace kelto;

namespace {

// Keeps the order of the kinds, so comparing the result checks the sequence as well as the
// members.
QStringList kindRaws(const QList<ProviderKind>& kinds) {
    QStringList result;
    for (const ProviderKind& kind : kinds)
        result << kind.rawValue();
    return result;
}

// An image file of one colour.
void writeImage(const QString& path, QColor colour, int side = 8) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    // A failed QVERIFY would only return from this helper and let the test go on without its
    // image, so the process is aborted instead.
    if (!image.save(path, "PNG"))
        qFatal("cannot write the image %s", qPrintable(path));
}

// Samples one pixel away from the edges, where scaling could blend colours: (4, 4) for an 8 by 8
// image, (64, 64) for a 128 by 128 one.
QColor centreColour(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

class ProviderKindTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::shared_ptr<FakeAppDirectory> m_apps;
    // Built from *m_apps, so init() makes the directory first and cleanup() drops this object
    // while the directory still exists.
    std::unique_ptr<ProviderIcons> m_icons;

    void load(const QList<QPair<QString, QByteArray>>& documents) {
        // Every document is on disk before the single reload, so the registry sees the whole set
        // at once, whatever order the files were written in.
        for (const auto& [name, content] : documents)
            test::writeProviderDocument(name, content);
        ProviderRegistry::reload();
    }

private Q_SLOTS:
    // Qt Test calls this before each data row too. The home has to exist before the reload, so
    // that the registry starts from this run's folder and not from the previous one.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_apps = std::make_shared<FakeAppDirectory>();
        m_icons = std::make_unique<ProviderIcons>(*m_apps);
        ProviderRegistry::reload();
    }
    void cleanup() {
        m_icons.reset();
        m_home.reset();
        // Runs after the home object is gone, so definitions loaded by this test do not stay in
        // the registry for the next one.
        ProviderRegistry::reload();
    }

    // The application ids are compared as a list, so their order counts: for claude,
    // com.anthropic.claudefordesktop has to come first.
    void builtInKinds_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("monogram");
        QTest::addColumn<QStringList>("appIDs");
        QTest::newRow("claude") << "claude" << "Claude" << "CL"
                                << QStringList{"com.anthropic.claudefordesktop", "com.anthropic.claude"};
        QTest::newRow("codex") << "codex" << "Codex" << "CX" << QStringList{"com.openai.codex", "com.openai.chat"};
        QTest::newRow("grok") << "grok" << "Grok" << "GK" << QStringList{"com.anysphere.sand"};
    }
    void builtInKinds() {
        QFETCH(QString, raw);
        QFETCH(QString, label);
        QFETCH(QString, monogram);
        QFETCH(QStringList, appIDs);
        const std::optional<ProviderKind> kind = ProviderKind::fromRaw(raw);
        QVERIFY(kind);
        QCOMPARE(kind->label(), label);
        QCOMPARE(kind->monogram(), monogram);
        QCOMPARE(kind->appBundleIDs(), appIDs);
        // Built-in kinds have an allowance without any document; user-defined ones need a usage
        // entry for it.
        QVERIFY(kind->hasAllowance());
    }

    void onlyKnownRawValuesMakeAKind_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("known");
        QTest::newRow("built in") << "codex" << true;
        QTest::newRow("loaded") << "mein-agent" << true;
        QTest::newRow("capital C") << "Claude" << false;
        QTest::newRow("loaded id in another case") << "Mein-Agent" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("rejected document") << "kaputt" << false;
        QTest::newRow("unknown") << "gone" << false;
    }
    // The document in b.json has an id but no name and is rejected, so "kaputt" stays unknown
    // although its file exists. Matching is case-sensitive for built-in and loaded ids alike:
    // "mein-agent" makes a kind, "Mein-Agent" does not.
    void onlyKnownRawValuesMakeAKind() {
        QFETCH(QString, raw);
        QFETCH(bool, known);
        load({{"a.json", R"({"id": "mein-agent", "name": "Mein Agent"})"}, {"b.json", R"({"id": "kaputt"})"}});
        QCOMPARE(ProviderKind::fromRaw(raw).has_value(), known);
    }

    // Built-in kinds come first, in a fixed order. The file b.json is written before a.json, yet
    // "erster" is expected before "zweiter", so the order does not depend on when a file was
    // written.
    void allCasesFollowTheLoadedDocuments() {
        load({{"b.json", R"({"id": "zweiter", "name": "Zwei"})"}, {"a.json", R"({"id": "erster", "name": "Eins"})"}});
        QCOMPARE(kindRaws(ProviderKind::allCases()), QStringList({"claude", "codex", "grok", "erster", "zweiter"}));
        QVERIFY(QFile::remove(ProviderRegistry::folder() + "/a.json"));
        ProviderRegistry::reload();
        QCOMPARE(kindRaws(ProviderKind::allCases()), QStringList({"claude", "codex", "grok", "zweiter"}));
    }

    // A monogram in the document is taken exactly as written, including lower case, blanks and the
    // empty string. Without one, the first two characters of the name are upper-cased: "mein
    // agent" gives "ME", and the one-character name "ä" gives "Ä".
    void userDefinedMembersFollowTheDefinition_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("monogram");
        QTest::addColumn<QStringList>("appIDs");
        QTest::addColumn<bool>("hasAllowance");
        QTest::newRow("no monogram") << QByteArray(R"({"id": "x", "name": "mein agent"})") << "mein agent" << "ME"
                                     << QStringList() << false;
        QTest::newRow("one lower-case letter") << QByteArray(R"({"id": "x", "name": "Agent", "monogram": "m"})")
                                               << "Agent" << "m" << QStringList() << false;
        QTest::newRow("empty monogram") << QByteArray(R"({"id": "x", "name": "Agent", "monogram": ""})") << "Agent"
                                        << "" << QStringList() << false;
        QTest::newRow("monogram as written") << QByteArray(R"({"id": "x", "name": "A", "monogram": " ab "})") << "A"
                                             << " ab " << QStringList() << false;
        QTest::newRow("one-character name") << QByteArray(R"({"id": "x", "name": "ä"})") << "ä" << "Ä"
                                            << QStringList() << false;
        // The flag is one visible character made of two code points, or four UTF-16 code units.
        // Two characters of this name are therefore the flag and the blank after it; cutting after
        // two code units would leave half a flag. The label keeps the decomposed e with its
        // combining accent.
        QTest::newRow("characters, not code units")
            << QByteArray("{\"id\": \"x\", \"name\": \"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA e\xCC\x81t\"}")
            << QString::fromUtf8("🇩🇪 \u0065\u0301t") << QString::fromUtf8("🇩🇪 ") << QStringList() << false;
        QTest::newRow("app and usage") << QByteArray(R"({"id": "x", "name": "Agent", "app": "org.example.agent", )"
                                                                  R"("usage": {"file": "~/u.json"}})")
                                       << "Agent" << "AG" << QStringList{"org.example.agent"} << true;
        // The mere presence of the usage object gives the kind an allowance, even when it names no
        // file.
        QTest::newRow("empty usage object") << QByteArray(R"({"id": "x", "name": "Agent", "usage": {}})") << "Agent"
                                            << "AG" << QStringList() << true;
    }
    void userDefinedMembersFollowTheDefinition() {
        QFETCH(QByteArray, document);
        QFETCH(QString, label);
        QFETCH(QString, monogram);
        QFETCH(QStringList, appIDs);
        QFETCH(bool, hasAllowance);
        load({{"x.json", document}});
        // Built directly from the raw value, without the lookup that fromRaw() makes; the members
        // below still find the loaded definition.
        const ProviderKind kind(QStringLiteral("x"));
        QCOMPARE(kind.label(), label);
        QCOMPARE(kind.monogram(), monogram);
        QCOMPARE(kind.appBundleIDs(), appIDs);
        QCOMPARE(kind.hasAllowance(), hasAllowance);
    }

    // The same kind object is asked before and after its document disappears. Its label changes
    // from "Mein Agent" to "mein-agent", and its monogram becomes "ME", derived from the raw value
    // instead of the "m" in the document. A kind held across a reload therefore stays usable but
    // loses its application and allowance.
    void aKindWhoseDocumentIsGoneFallsBackToItsRawValue() {
        load({{"a.json", R"({"id": "mein-agent", "name": "Mein Agent", "monogram": "m", "app": "org.example.a", )"
                   R"("usage": {"file": "~/u.json"}})"}});
        const ProviderKind kind(QStringLiteral("mein-agent"));
        QCOMPARE(kind.label(), QStringLiteral("Mein Agent"));
        QVERIFY(QFile::remove(ProviderRegistry::folder() + "/a.json"));
        ProviderRegistry::reload();
        QCOMPARE(kind.label(), QStringLiteral("mein-agent"));
        QCOMPARE(kind.monogram(), QStringLiteral("ME"));
        QVERIFY(kind.appBundleIDs().isEmpty());
        QVERIFY(!kind.hasAllowance());
    }

    void installedApplicationWinsOverTheIconFile() {
        writeImage(m_home->path("icon.png"), Qt::red);
        load({{"a.json", R"({"id": "mein-agent", "name": "A", "app": "org.example.a", "icon": "~/icon.png"})"}});
        const ProviderKind kind(QStringLiteral("mein-agent"));
        // The image file serves while the application is missing.
        QVERIFY(m_icons->icon(kind));
        QCOMPARE(centreColour(m_icons->icon(kind)->pixmap(8, 8).toImage()), QColor(Qt::red));

        // Forgets earlier results, so that the next lookup has to take the newly installed
        // application into account.
        m_icons->reset();
        writeImage(m_home->path("app.png"), Qt::blue);
        m_apps->install("org.example.a", {"A", m_home->path("app.png"), "org.example.a.desktop"});
        const std::optional<QIcon> appIcon = m_icons->icon(kind);
        // Only the red of the icon file is ruled out: no icon at all passes as well, since the
        // test does not insist that the application's picture can be loaded.
        QVERIFY(!appIcon || centreColour(appIcon->pixmap(8, 8).toImage()) != QColor(Qt::red));
    }

    // The first lookup meets a file that is no image, and that miss is kept. Replacing it with a
    // valid PNG changes nothing for icon() or image() until reset() is called, so code that
    // expects a changed file to show has to reset first.
    void absentIconsAreRememberedUntilReset() {
        m_home->writeFile("broken.png", "not an image");
        load({{"a.json", R"({"id": "mein-agent", "name": "A", "icon": "~/broken.png"})"}});
        const ProviderKind kind(QStringLiteral("mein-agent"));
        QVERIFY(!m_icons->icon(kind));
        QVERIFY(!m_icons->image(kind));
        writeImage(m_home->path("broken.png"), Qt::green);
        QVERIFY(!m_icons->icon(kind));
        QVERIFY(!m_icons->image(kind));
        m_icons->reset();
        QVERIFY(m_icons->icon(kind));
        QVERIFY(m_icons->image(kind));
    }

    // The 512-pixel source is larger than the target, so it has to be scaled down: 64 points at a
    // ratio of 2 make 128 pixels a side.
    void iconImageIsSixtyFourPointsAtScaleTwo() {
        writeImage(m_home->path("icon.png"), Qt::red, 512);
        load({{"a.json", R"({"id": "mein-agent", "name": "A", "icon": "~/icon.png"})"}});
        const std::optional<QImage> image = m_icons->image(ProviderKind(QStringLiteral("mein-agent")));
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(128, 128));
        QCOMPARE(image->devicePixelRatio(), 2.0);
        QCOMPARE(centreColour(*image), QColor(Qt::red));
    }

    // The application directory is new for this run and nothing is installed in it, and claude
    // gets no icon file from a document either, so both lookups come back empty.
    void builtInKindWithoutItsApplicationHasNoIcon() {
        QVERIFY(!m_icons->icon(ProviderKind::claude()));
        QVERIFY(!m_icons->image(ProviderKind::claude()));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
KELTO_TEST(ProviderKindTest)
#include "ProviderKindTest.moc"
