/*
 * Tests the writing side of ProviderRegistry: choosing ids, saving and removing provider
 * documents, and keeping tokens in a secret store instead of in the JSON. Each run gets its own
 * home and FakeSecretStore, and the small wrappers in the class pass that store to the static
 * registry calls. Tests usually prepare files, reload the registry, act, and then compare three
 * places: the file on disk, the loaded definition and the stored secret. A file changed by hand is
 * unknown to the registry until a reload, and some tests use exactly that gap. Failure cases also
 * check that neither files nor secrets have changed.
 */
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderToken.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

using namespace kelto;

namespace {

// First half of the key under which a token is stored; the provider id is the second half.
const QString tokenService = QString::fromLatin1(ProviderToken::service);

// A function and not a constant like tokenService, because a constant would be set before init()
// has made the home of the test.
QString providersFolder() {
    return ProviderRegistry::folder();
}

// Creates missing parent folders and replaces existing content. A short write counts as a failure
// and aborts the run, so no test goes on with half a document.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // The marker keeps a missing file apart from an empty one, so a comparison with expected
    // content fails visibly in both cases.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A provider that chats through an HTTP endpoint only, which is the form that can carry a token. A
// plainToken goes into the document itself, unlike the token handed to save(), which is meant for
// the secret store.
CustomProvider endpointProvider(const QString& id, const std::optional<QString>& plainToken = std::nullopt) {
    CustomProvider provider;
    provider.id = id;
    provider.name = QStringLiteral("Mein Agent");
    CustomProvider::HTTP http;
    http.url = QStringLiteral("https://example.org/v1/chat");
    http.token = plainToken;
    provider.chat = CustomProvider::Chat{std::nullopt, std::nullopt, http};
    return provider;
}

}  // namespace

class ProviderRegistrySavingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::shared_ptr<FakeSecretStore> m_secrets;

    // Returns only the secret, so a missing item looks like an empty one. Tests that need the
    // difference check the item count or the status of the read.
    QByteArray storedToken(const QString& id) const { return m_secrets->read(tokenService, id).secret; }

    // A token of std::nullopt means that none was given; whatever the provider itself carries is
    // then saved as it is.
    ProviderRegistry::SaveResult save(const CustomProvider& provider, const std::optional<QString>& token) {
        return ProviderRegistry::save(provider, token, *m_secrets);
    }
    void remove(const QString& id) { ProviderRegistry::remove(id, *m_secrets); }
    std::optional<ProviderRegistry::SaveError> moveTokenToKeychain(const QString& id) {
        return ProviderRegistry::moveTokenToKeychain(id, *m_secrets);
    }

private Q_SLOTS:
    // The new secret store starts without items, which lets the tests compare itemCount() with
    // absolute numbers. The reload comes last so that it reads the folder of the new home.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_secrets = std::make_shared<FakeSecretStore>();
        ProviderRegistry::reload();
    }
    void cleanup() {
        m_home.reset();
        // Drops the definitions of this test from the registry, which would otherwise still hold
        // them after the home object is gone.
        ProviderRegistry::reload();
    }

    // Letters lose their accents and case, "ß" becomes "ss", and each run of other characters
    // turns into one hyphen, with none left at either end: "Grüße & Co." gives "grusse-co". A name
    // without usable letters gives "anbieter". Numbering of taken ids starts at 2, and built-in
    // ids count as taken even when the set is empty, so "Claude" gives "claude-2".
    void newIDs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "Mein Agent" << QStringList() << "mein-agent";
        QTest::newRow("taken once") << "Mein Agent" << QStringList{"mein-agent"} << "mein-agent-2";
        QTest::newRow("taken twice") << "Mein Agent" << QStringList{"mein-agent", "mein-agent-2"} << "mein-agent-3";
        QTest::newRow("umlauts and sharp s") << "Grüße & Co." << QStringList() << "grusse-co";
        QTest::newRow("built in") << "Claude" << QStringList() << "claude-2";
        QTest::newRow("slash and digit") << "Ärger/Test 2" << QStringList() << "arger-test-2";
        QTest::newRow("accents") << "Café Crème" << QStringList() << "cafe-creme";
        QTest::newRow("only punctuation") << "…!?" << QStringList() << "anbieter";
        QTest::newRow("empty") << "" << QStringList{"anbieter"} << "anbieter-2";
        QTest::newRow("no ASCII letters") << "日本語" << QStringList() << "anbieter";
        QTest::newRow("dots and slashes go") << "../etc/passwd" << QStringList() << "etc-passwd";
    }
    void newIDs() {
        QFETCH(QString, name);
        QFETCH(QStringList, taken);
        QFETCH(QString, id);
        QCOMPARE(ProviderRegistry::newId(name, QSet<QString>(taken.cbegin(), taken.cend())), id);
        // Whatever the name, the generated id has to be one the registry itself accepts, also for
        // input such as "../etc/passwd".
        QVERIFY(ProviderRegistry::isUsableId(id));
    }

    // The exact bytes matter here: keys in alphabetical order, two blanks per level, a blank
    // before each colon, slashes without a backslash and no line break at the end. Members without
    // a value, such as the token, are left out instead of being written as null.
    void savedDocumentReadsBackSortedIndentedWithPlainSlashes() {
        CustomProvider provider = endpointProvider("mein-agent");
        provider.usage = CustomProvider::Usage{QStringLiteral("~/usage/now.json"), std::nullopt};
        const ProviderRegistry::SaveResult saved = save(provider, std::nullopt);
        QVERIFY(saved);
        QCOMPARE(saved.file, providersFolder() + "/mein-agent.json");
        QCOMPARE(readFile(saved.file), QByteArray("{\n"
                                                  "  \"chat\" : {\n"
                                                  "    \"http\" : {\n"
                                                  "      \"url\" : \"https://example.org/v1/chat\"\n"
                                                  "    }\n"
                                                  "  },\n"
                                                  "  \"id\" : \"mein-agent\",\n"
                                                  "  \"name\" : \"Mein Agent\",\n"
                                                  "  \"usage\" : {\n"
                                                  "    \"file\" : \"~/usage/now.json\"\n"
                                                  "  }\n"
                                                  "}"));
        // The test does not reload, so save() itself has to make the new definition visible.
        QCOMPARE(ProviderRegistry::definition("mein-agent"), std::optional<CustomProvider>(provider));
        // Masks out the read bits of group and others and expects none of them to be set, since a
        // document can hold a token in plain text.
        QCOMPARE(QFileInfo(saved.file).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    // The file name need not match the id. Saving goes back to anders.json, the file the
    // definition was read from; a new mein-agent.json beside it would leave two documents with the
    // same id. The key "later" is lost because only the members of CustomProvider are written.
    void savingRewritesTheFileItWasLoadedFromAndDropsUnknownKeys() {
        writeFile(providersFolder() + "/anders.json", R"({"id": "mein-agent", "name": "Alt", "later": 1})");
        ProviderRegistry::reload();
        CustomProvider provider = *ProviderRegistry::definition("mein-agent");
        provider.name = QStringLiteral("Neu");
        QCOMPARE(save(provider, std::nullopt).file, providersFolder() + "/anders.json");
        QCOMPARE(QDir(providersFolder()).entryList(QDir::Files), QStringList{"anders.json"});
        const QJsonObject written = QJsonDocument::fromJson(readFile(providersFolder() + "/anders.json")).object();
        // QJsonObject returns its keys sorted, so this checks which keys exist and not their order
        // in the file.
        QCOMPARE(written.keys(), QStringList({"id", "name"}));
        QCOMPARE(written.value("name").toString(), QStringLiteral("Neu"));
    }

    // Spaces, tabs and no-break spaces count as blank, a line break does not, so "\n" is accepted
    // as a name. Accepted names are stored untrimmed: "  A  " keeps its blanks.
    void nameMustHoldMoreThanBlanks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("three spaces") << "   " << false;
        QTest::newRow("tabs and no-break spaces") << "\t\u00a0 " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a line break is kept") << "\n" << true;
        QTest::newRow("surrounded") << "  A  " << true;
    }
    void nameMustHoldMoreThanBlanks() {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        CustomProvider provider = endpointProvider("mein-agent");
        provider.name = name;
        const ProviderRegistry::SaveResult result = save(provider, QStringLiteral("geheim"));
        QCOMPARE(bool(result), saved);
        QCOMPARE(QFile::exists(providersFolder() + "/mein-agent.json"), saved);
        // A token is passed in every row, so a refused name must not leave a secret behind for a
        // provider that was never written.
        QCOMPARE(m_secrets->itemCount(), saved ? 1 : 0);
        if (saved) {
            QCOMPARE(ProviderRegistry::definition("mein-agent")->name, name);
        } else {
            QCOMPARE(result.error->kind, ProviderRegistry::SaveError::Kind::NoName);
            QCOMPARE(result.error->description(), QStringLiteral("Der Anbieter braucht einen Namen."));
        }
    }

    // A given token is trimmed before it is stored: " \n neu\t\n" becomes "neu", the old plain
    // token "alt" leaves the document and tokenKeychain is set. A token that is blank after
    // trimming counts as not given, so "alt" stays. Without an endpoint the token is ignored, and
    // the save still succeeds.
    void tokenGoesToTheSecretServiceOnlyForAnEndpoint_data() {
        QTest::addColumn<bool>("endpoint");
        QTest::addColumn<QString>("plainToken");  // "-": none in the document
        QTest::addColumn<QString>("token");       // "-": no token given
        QTest::addColumn<QByteArray>("stored");   // empty: no item
        QTest::addColumn<QString>("documentToken");
        QTest::addColumn<bool>("tokenKeychain");
        QTest::newRow("trimmed into the secret service") << true << "alt" << " \n neu\t\n" << QByteArray("neu") << "-"
                                                         << true;
        QTest::newRow("blank leaves the document as it was") << true << "alt" << " \n\t " << QByteArray() << "alt"
                                                             << false;
        QTest::newRow("none given") << true << "-" << "-" << QByteArray() << "-" << false;
        QTest::newRow("chat command only") << false << "-" << "neu" << QByteArray() << "-" << false;
    }
    void tokenGoesToTheSecretServiceOnlyForAnEndpoint() {
        QFETCH(bool, endpoint);
        QFETCH(QString, plainToken);
        QFETCH(QString, token);
        QFETCH(QByteArray, stored);
        QFETCH(QString, documentToken);
        QFETCH(bool, tokenKeychain);
        // Turns the "-" of the data table into std::nullopt, because a QString column cannot tell
        // an absent value from an empty one.
        const auto given = [](const QString& text) {
            return text == QLatin1String("-") ? std::nullopt : std::optional<QString>(text);
        };
        CustomProvider provider = endpointProvider("mein-agent", given(plainToken));
        if (!endpoint)
            provider.chat = CustomProvider::Chat{QStringList{"mein-agent", "{message}"}, std::nullopt, std::nullopt};
        QVERIFY(save(provider, given(token)));

        QCOMPARE(storedToken("mein-agent"), stored);
        QCOMPARE(m_secrets->itemCount(), stored.isEmpty() ? 0 : 1);
        const QByteArray document = readFile(providersFolder() + "/mein-agent.json");
        // Holds for every row: a newly given token never shows up in the file, whether it was
        // stored or ignored.
        QVERIFY(!document.contains("neu"));
        const std::optional<CustomProvider> loaded = ProviderRegistry::definition("mein-agent");
        if (endpoint) {
            QCOMPARE(loaded->chat->http->token, given(documentToken));
            // A missing flag and an explicit false are treated alike here.
            QCOMPARE(loaded->chat->http->tokenKeychain.value_or(false), tokenKeychain);
        } else {
            QVERIFY(!loaded->chat->http);
        }
    }

    // The second save starts from the loaded definition, which already refers to the secret store.
    // The new token has to replace the item under the same id, so the count stays at 1 and reading
    // gives "zweiter".
    void savingATokenTwiceKeepsOneItem() {
        QVERIFY(save(endpointProvider("mein-agent"), QStringLiteral("erster")));
        QVERIFY(save(*ProviderRegistry::definition("mein-agent"), QStringLiteral("zweiter")));
        QCOMPARE(m_secrets->itemCount(), 1);
        QCOMPARE(ProviderToken::read(*m_secrets, "mein-agent"), std::optional<QString>("zweiter"));
    }

    // With the store unavailable, the save fails as a whole. The old document has to be unchanged
    // byte for byte; a new one that refers to a token nobody stored would leave the provider
    // without its key.
    void refusedTokenWritesNothing() {
        writeFile(providersFolder() + "/mein-agent.json", R"({"id": "mein-agent", "name": "Alt"})");
        ProviderRegistry::reload();
        m_secrets->setAvailable(false);
        const ProviderRegistry::SaveResult result = save(endpointProvider("mein-agent"), "geheim");
        QVERIFY(result.error);
        QCOMPARE(result.error->kind, ProviderRegistry::SaveError::Kind::Keychain);
        QCOMPARE(result.error->description(),
                 QStringLiteral("Der Schlüsselbund hat den Schlüssel nicht angenommen."));
        QCOMPARE(readFile(providersFolder() + "/mein-agent.json"),
                 QByteArray(R"({"id": "mein-agent", "name": "Alt"})"));
    }

    // A file that the last reload did not read as this provider is never
    // replaced, and nothing is written beside or outside the folder.
    void filesNotLoadedAsTheProviderAreLeftAlone_data() {
        // The first two rows put a file in the place where the id would be saved: one that cannot
        // be parsed, and one that belongs to a different id. The other rows need no file, because
        // the id itself is refused: it holds path parts or a dot, or is empty.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("existing");  // a file name in the folder, written before the reload
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a broken document of that name") << "mein-agent" << "mein-agent.json"
                                                        << QByteArray("{ half written");
        QTest::newRow("another provider's document") << "mein-agent" << "mein-agent.json"
                                                     << QByteArray(R"({"id": "anderer", "name": "Anderer"})");
        QTest::newRow("an id that climbs out") << "../../outside" << "" << QByteArray();
        QTest::newRow("an id with a dot") << "mein.agent" << "" << QByteArray();
        QTest::newRow("an empty id") << "" << "" << QByteArray();
    }
    void filesNotLoadedAsTheProviderAreLeftAlone() {
        QFETCH(QString, id);
        QFETCH(QString, existing);
        QFETCH(QByteArray, content);
        // The folder is made beforehand, so that its creation by save() could not show up as a
        // difference between the listings.
        QDir().mkpath(providersFolder());
        if (!existing.isEmpty())
            writeFile(providersFolder() + u'/' + existing, content);
        ProviderRegistry::reload();
        // Both levels are listed before the save: the data folder shows anything written beside
        // the providers folder, the second list anything added inside it.
        const QStringList before = QDir(m_home->dataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList inFolder = QDir(providersFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const ProviderRegistry::SaveResult result = save(endpointProvider(id), "geheim");
        QVERIFY(!result);
        // An unusable id and an occupied file name are reported as the same kind of error, a
        // failed write.
        QCOMPARE(result.error->kind, ProviderRegistry::SaveError::Kind::Write);
        QVERIFY(result.error->description().startsWith("Die Datei ließ sich nicht schreiben: "));
        // The endpoint and the token are both valid here, so only the refused file keeps the
        // secret from being stored.
        QCOMPARE(m_secrets->itemCount(), 0);
        QCOMPARE(QDir(m_home->dataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QCOMPARE(QDir(providersFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), inFolder);
        if (!existing.isEmpty())
            QCOMPARE(readFile(providersFolder() + u'/' + existing), content);
    }

    // The file is swapped for a link after the reload, so the registry still regards that path as
    // the provider's own document. What lies there has to be checked when saving; relying on the
    // last reload would overwrite outside.json through the link. The link itself must survive too.
    void aLoadedDocumentThatBecameALinkIsNotWrittenThrough() {
        writeFile(providersFolder() + "/mein-agent.json", R"({"id": "mein-agent", "name": "A"})");
        ProviderRegistry::reload();
        const QString outside = m_home->path("outside.json");
        writeFile(outside, "keep me");
        QVERIFY(QFile::remove(providersFolder() + "/mein-agent.json"));
        QVERIFY(QFile::link(outside, providersFolder() + "/mein-agent.json"));
        const ProviderRegistry::SaveResult result = save(endpointProvider("mein-agent"), std::nullopt);
        QCOMPARE(result.error->kind, ProviderRegistry::SaveError::Kind::Write);
        QCOMPARE(readFile(outside), QByteArray("keep me"));
        QVERIFY(QFileInfo(providersFolder() + "/mein-agent.json").isSymLink());
    }

    // A second provider with its own token shows that removal touches one id only. The document
    // ends up in Trash/files below the data folder, the place the desktop trash uses, and can be
    // restored from there, while the token is deleted for good.
    void removalMovesTheDocumentToTheTrashThenDeletesTheToken() {
        QVERIFY(save(endpointProvider("mein-agent"), QStringLiteral("geheim")));
        QVERIFY(save(endpointProvider("anderer"), QStringLiteral("auch geheim")));
        remove("mein-agent");
        QVERIFY(!QFile::exists(providersFolder() + "/mein-agent.json"));
        QVERIFY(QFile::exists(m_home->dataHome() + "/Trash/files/mein-agent.json"));
        // Asks for the status, because storedToken() would give an empty result for an empty item
        // as well.
        QCOMPARE(m_secrets->read(tokenService, "mein-agent").status, SecretStore::Status::NotFound);
        QCOMPARE(storedToken("anderer"), QByteArray("auch geheim"));
        QVERIFY(!ProviderRegistry::definition("mein-agent"));
        QVERIFY(ProviderRegistry::definition("anderer"));
    }

    // The token may go only after the document has been moved. When the move fails, the provider
    // stays loaded and still needs its key, so document, definition and secret all have to remain.
    void aDocumentThatCannotBeTrashedKeepsItsToken() {
        QVERIFY(save(endpointProvider("mein-agent"), QStringLiteral("geheim")));
        // A file where the Trash folder belongs: nothing can be moved there.
        writeFile(m_home->dataHome() + "/Trash", "no trash here");
        remove("mein-agent");
        QVERIFY(QFile::exists(providersFolder() + "/mein-agent.json"));
        // Rules out that the document was moved to a files folder below the working directory
        // instead.
        QVERIFY(!QFile::exists(QDir::currentPath() + "/files/mein-agent.json"));
        QCOMPARE(storedToken("mein-agent"), QByteArray("geheim"));
        QVERIFY(ProviderRegistry::definition("mein-agent"));
    }

    // The file neu.json is written without a reload, so finding its definition afterwards shows
    // that remove() reloads even when it has nothing to delete.
    void removingAnUnknownIdReloadsAndKeepsOtherTokens() {
        QVERIFY(save(endpointProvider("mein-agent"), QStringLiteral("geheim")));
        writeFile(providersFolder() + "/neu.json", R"({"id": "neu", "name": "Neu"})");
        remove("unbekannt");
        QVERIFY(ProviderRegistry::definition("neu"));
        QCOMPARE(storedToken("mein-agent"), QByteArray("geheim"));
        QVERIFY(QFile::exists(providersFolder() + "/mein-agent.json"));
    }

    // Only the empty string counts as no token: a single blank is already a plain token, although
    // moving it later stores nothing. A token kept in the secret store, or a provider without an
    // endpoint, gives false.
    void plainTokens_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("plain");
        QTest::newRow("a single blank") << QByteArray(R"("chat": {"http": {"url": "u", "token": " "}})") << true;
        QTest::newRow("empty") << QByteArray(R"("chat": {"http": {"url": "u", "token": ""}})") << false;
        QTest::newRow("in the secret service") << QByteArray(R"("chat": {"http": {"url": "u", "tokenKeychain": true}})")
                                               << false;
        QTest::newRow("no endpoint") << QByteArray(R"("chat": {"command": ["x"]})") << false;
    }
    void plainTokens() {
        QFETCH(QByteArray, document);
        QFETCH(bool, plain);
        // Each row holds only the chat member; it is spliced in after the name, and the closing
        // brace completes the object.
        writeFile(providersFolder() + "/a.json", R"({"id": "mein-agent", "name": "A", )" + document + "}");
        ProviderRegistry::reload();
        QCOMPARE(ProviderRegistry::hasPlainToken("mein-agent"), plain);
        QVERIFY(!ProviderRegistry::hasPlainToken("unbekannt"));
    }

    // Saving without a separate token leaves " geheim\n" in the document, which gives the move
    // something to do. The move trims it to "geheim", stores it, takes it out of the file and sets
    // tokenKeychain.
    void movingAPlainTokenIntoTheSecretService() {
        QVERIFY(save(endpointProvider("mein-agent", QStringLiteral(" geheim\n")), std::nullopt));
        QVERIFY(ProviderRegistry::hasPlainToken("mein-agent"));
        // The result is an optional error, so std::nullopt means success.
        QCOMPARE(moveTokenToKeychain("mein-agent"), std::nullopt);
        QCOMPARE(storedToken("mein-agent"), QByteArray("geheim"));
        QVERIFY(!ProviderRegistry::hasPlainToken("mein-agent"));
        QVERIFY(!readFile(providersFolder() + "/mein-agent.json").contains("geheim"));
        QCOMPARE(ProviderRegistry::definition("mein-agent")->chat->http->tokenKeychain, std::optional<bool>(true));
    }

    // A token of blanks has nothing left after trimming, so no item is stored and the two blanks
    // stay in the definition. This is no error either.
    void movingABlankTokenRewritesTheDocumentUnchanged() {
        writeFile(providersFolder() + "/mein-agent.json",
                  R"({"id": "mein-agent", "name": "A", "chat": {"http": {"url": "u", "token": "  "}}})");
        ProviderRegistry::reload();
        QCOMPARE(moveTokenToKeychain("mein-agent"), std::nullopt);
        QCOMPARE(m_secrets->itemCount(), 0);
        QCOMPARE(ProviderRegistry::definition("mein-agent")->chat->http->token, std::optional<QString>("  "));
        // The document was written on one line; a line break in it now shows that it was saved
        // again in the indented form.
        QVERIFY(readFile(providersFolder() + "/mein-agent.json").contains("\n"));
    }

    // Unlike a blank token, a missing one does not cause the document to be written again: the
    // file keeps its one-line form. An unknown id is treated the same way and gives no error.
    void movingWithoutATokenWritesNothing() {
        writeFile(providersFolder() + "/mein-agent.json", R"({"id": "mein-agent", "name": "A"})");
        ProviderRegistry::reload();
        QCOMPARE(moveTokenToKeychain("mein-agent"), std::nullopt);
        QCOMPARE(moveTokenToKeychain("unbekannt"), std::nullopt);
        QCOMPARE(readFile(providersFolder() + "/mein-agent.json"), QByteArray(R"({"id": "mein-agent", "name": "A"})"));
    }
};

KELTO_TEST(ProviderRegistrySavingTest)
#include "ProviderRegistrySavingTest.moc"
