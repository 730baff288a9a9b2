/*
 * Drives a ProviderSetupForm the way its sheet would: fill in fields, run the check, save, and
 * once drop the form while a save is running. Checks and saves end later than the call that starts
 * them, so the helpers wait on the event loop. Saving needs a finished check without blocking
 * findings, and a change to a checked value takes that check away. What a save did is read from
 * the provider document on disk, the FakeSecretStore and the reload count of the
 * StubProviderControl.
 */
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderToken.h"
#include "model/providers/setup/ProviderSetupForm.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/FakeTool.h"
#include "support/StubProviderControl.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace kelto;
using Field = ProviderSetupForm::Field;
using ProviderSetupCheck::Finding;

namespace {

// An address of this computer where nothing answers.
const QString closedPort = QStringLiteral("http://127.0.0.1:9/chat");

// An unknown id gives an empty path that cannot be opened, so the result is an empty object and
// the comparisons fail on missing values.
QJsonObject savedDocument(const QString& id) {
    QFile file(ProviderRegistry::files().value(id));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

}  // namespace

class ProviderSetupFormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<WorkPool> m_pool;
    std::unique_ptr<FakeSecretStore> m_secrets;
    std::unique_ptr<test::StubProviderControl> m_providers;
    std::unique_ptr<ProviderSetupForm> m_form;

    // Runs the check and waits until it has finished.
    void check() {
        // QTRY_VERIFY keeps the event loop running while it waits, which a result handed back to
        // this thread needs. A failed QVERIFY leaves only this helper: the failure is recorded,
        // but the calling test goes on.
        m_form->runCheck();
        QVERIFY(m_form->isChecking());
        QTRY_VERIFY(m_form->isChecked());
    }
    // A form that passes its check: a name and a chat command that starts.
    void fillPassingChat() {
        // Relies on the calling test holding a FakeTool named mein-agent; without one the program
        // is not found and the check blocks saving.
        m_form->setText(Field::Name, QStringLiteral("Mein Agent"));
        m_form->setChat(ProviderSetupForm::ChatRoute::Command);
        m_form->setText(Field::ChatCommand, QStringLiteral("mein-agent ask {message}"));
    }
    // Saves and waits until it has ended; the id saved, if any.
    std::optional<QString> saveAndWait() {
        // The spy has to listen before save() is called, or an early signal would be missed.
        QSignalSpy saved(m_form.get(), &ProviderSetupForm::saved);
        m_form->save();
        // A timeout returns a text that equals no expected id, so it cannot be mistaken for a
        // refused save, which gives nullopt.
        if (!QTest::qWaitFor([this] { return !m_form->isSaving(); }))
            return QStringLiteral("<still saving>");
        return saved.isEmpty() ? std::nullopt : std::optional<QString>(saved.first().first().toString());
    }
    // Goes to the store directly and not through ProviderToken::read, so the exact bytes can be
    // compared.
    QByteArray storedToken(const QString& id) const {
        return m_secrets->read(QString::fromLatin1(ProviderToken::service), id).secret;
    }

private Q_SLOTS:
    void init() {
        // The home has to be in place before the reload, so that the registry, which outlives a
        // single test, starts from the empty home.
        m_home = std::make_unique<test::TestHome>();
        ProviderRegistry::reload();
        m_pool = std::make_unique<WorkPool>(QStringLiteral("setup"), 2);
        m_secrets = std::make_unique<FakeSecretStore>();
        m_providers = std::make_unique<test::StubProviderControl>();
        m_form = std::make_unique<ProviderSetupForm>(*m_pool, *m_secrets, m_providers.get());
    }
    void cleanup() {
        // The form goes first, because it was given the pool, the store and the control. The
        // second reload comes after the home is gone, so providers saved by this test do not stay
        // in the registry.
        m_form.reset();
        m_pool.reset();
        m_providers.reset();
        m_home.reset();
        ProviderRegistry::reload();
    }

    // Being checked and being savable are two things: after the check isChecked() is true, yet the
    // blocking findings keep canSave() false.
    void freshFormBlocksSaving() {
        QVERIFY(!m_form->isChecked());
        QVERIFY(!m_form->canSave());
        check();
        QCOMPARE(m_form->findings(),
                 (QList<Finding>{{"Ein Name fehlt.", true},
                                 {"Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.", true}}));
        QVERIFY(!m_form->canSave());
    }

    // Any change of a checked value withdraws the check, also when it is
    // typed back; colour and token leave it standing.
    void changesWithdrawTheCheck_data() {
        // The number picks a case of the switch in the test below, so rows and cases must be
        // changed together.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("withdraws");
        QTest::newRow("name") << 0 << true;
        QTest::newRow("app") << 1 << true;
        // The chat runs by command here, so the address is not in use, but typing into it
        // withdraws the check all the same.
        QTest::newRow("hidden field") << 2 << true;
        QTest::newRow("typed back") << 3 << true;
        QTest::newRow("usage there and back") << 4 << true;
        QTest::newRow("colour") << 5 << false;
        QTest::newRow("token") << 6 << false;
    }
    void changesWithdrawTheCheck() {
        QFETCH(int, change);
        QFETCH(bool, withdraws);
        test::FakeTool tool("mein-agent");
        fillPassingChat();
        // Typed while no usage source is chosen and before the check, so that the last line of the
        // test can show the text surviving every change, even switching the source to File and
        // back.
        m_form->setText(Field::UsageFile, QStringLiteral("~/usage.json"));
        check();
        QVERIFY(m_form->canSave());
        switch (change) {
        case 0: m_form->setText(Field::Name, QStringLiteral("Mein Agentx")); break;
        case 1: m_form->setText(Field::App, QStringLiteral("o")); break;
        case 2: m_form->setText(Field::Url, QStringLiteral("h")); break;
        case 3:
            m_form->setText(Field::Name, QStringLiteral("Mein Agentx"));
            m_form->setText(Field::Name, QStringLiteral("Mein Agent"));
            break;
        // The form ends with the same choice it was checked with; the switching alone is enough to
        // withdraw the check.
        case 4:
            m_form->setUsage(ProviderSetupForm::UsageSource::File);
            m_form->setUsage(ProviderSetupForm::UsageSource::None);
            break;
        case 5: m_form->setColor(Qt::red); break;
        case 6: m_form->setText(Field::Token, QStringLiteral("geheim")); break;
        }
        QCOMPARE(m_form->canSave(), !withdraws);
        QCOMPARE(m_form->isChecked(), !withdraws);
        QCOMPARE(m_form->text(Field::UsageFile), QStringLiteral("~/usage.json"));
    }

    // A check overtaken by a change while it runs is never shown.
    void aChangeDuringTheCheckDropsItsResult() {
        test::FakeTool tool("mein-agent");
        // The usage command is what the check runs as a trial, and the delay keeps it busy long
        // enough for the name to change meanwhile.
        tool.setDelayMs(300);
        fillPassingChat();
        m_form->setUsage(ProviderSetupForm::UsageSource::Command);
        m_form->setText(Field::UsageCommand, QStringLiteral("mein-agent usage"));
        m_form->runCheck();
        QVERIFY(m_form->isChecking());
        m_form->setText(Field::Name, QStringLiteral("Anderer"));
        // The change ends the checking state at once, without waiting for the tool.
        QVERIFY(!m_form->isChecking());
        // The order matters: first the tool must have been called, then the pool must finish, then
        // the posted events must be delivered. Only after that does a missing result prove that it
        // was dropped and is not just late.
        QTRY_COMPARE(tool.calls().size(), 1);
        m_pool->drain();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!m_form->isChecked());
        QVERIFY(m_form->findings().isEmpty());
    }

    void savesTheCheckedProvider() {
        test::FakeTool tool("mein-agent");
        fillPassingChat();
        // The key typed for the web route does not go with a command chat.
        m_form->setChat(ProviderSetupForm::ChatRoute::Http);
        // The token stays in its field when the route changes, but the route at the time of saving
        // decides, so the store ends up with no item.
        m_form->setText(Field::Token, QStringLiteral("sk-geheim"));
        m_form->setChat(ProviderSetupForm::ChatRoute::Command);
        check();
        QCOMPARE(saveAndWait(), std::optional<QString>("mein-agent"));
        const QJsonObject document = savedDocument("mein-agent");
        // No colour was set in this test; the form's initial one is written.
        QCOMPARE(document.value("color").toString(), QStringLiteral("#8C5CF5"));
        QCOMPARE(document.value("name").toString(), QStringLiteral("Mein Agent"));
        QCOMPARE(m_secrets->itemCount(), 0);
        QCOMPARE(m_providers->reloads, 1);
    }

    void aNameTakenGetsTheNextId() {
        test::FakeTool tool("mein-agent");
        fillPassingChat();
        check();
        QCOMPARE(saveAndWait(), std::optional<QString>("mein-agent"));
        // A new form in the same home, with the first provider still saved. The same name again
        // leads to mein-agent, which is taken, so the id becomes mein-agent-2.
        m_form = std::make_unique<ProviderSetupForm>(*m_pool, *m_secrets, m_providers.get());
        fillPassingChat();
        check();
        QCOMPARE(saveAndWait(), std::optional<QString>("mein-agent-2"));
    }

    // The key goes to the secret store, trimmed, and the document only says
    // that it is there.
    void theKeyGoesIntoTheSecretStore() {
        m_form->setText(Field::Name, QStringLiteral("Web Agent"));
        m_form->setChat(ProviderSetupForm::ChatRoute::Http);
        // The check passes although nothing answers at this address, so a reachable server is no
        // condition for saving.
        m_form->setText(Field::Url, closedPort);
        check();
        // Typed after the check on purpose: the token does not withdraw it, so saving stays
        // possible.
        m_form->setText(Field::Token, QStringLiteral(" sk-ganz-geheim\n"));
        QVERIFY(m_form->canSave());
        QCOMPARE(saveAndWait(), std::optional<QString>("web-agent"));
        QCOMPARE(storedToken("web-agent"), QByteArray("sk-ganz-geheim"));
        const QJsonObject http = savedDocument("web-agent").value("chat").toObject().value("http").toObject();
        QCOMPARE(http.value("tokenKeychain").toBool(), true);
        QVERIFY(!http.contains("token"));
        // Searches every file below the home, hidden ones included, so a key left in some other
        // file would be found too.
        QDirIterator files(m_home->home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("sk-ganz-geheim"), qPrintable(file.fileName()));
        }
    }

    // A refused key leaves everything as it was, says why, and the next
    // check takes the message away.
    void aRefusedKeyKeepsTheForm() {
        // The check does not notice the missing store; the failure shows only when saving tries to
        // put the key there.
        m_secrets->setAvailable(false);
        m_form->setText(Field::Name, QStringLiteral("Web Agent"));
        m_form->setChat(ProviderSetupForm::ChatRoute::Http);
        m_form->setText(Field::Url, closedPort);
        m_form->setText(Field::Token, QStringLiteral("sk-geheim"));
        check();
        QCOMPARE(saveAndWait(), std::nullopt);
        QCOMPARE(m_form->saveError(), std::optional<QString>("Der Schlüsselbund hat den Schlüssel nicht angenommen."));
        // No provider without its key is left behind, and nobody is told to read the providers
        // again.
        QVERIFY(ProviderRegistry::all().isEmpty());
        QCOMPARE(m_providers->reloads, 0);
        QCOMPARE(m_form->text(Field::Token), QStringLiteral("sk-geheim"));
        m_form->setText(Field::App, QStringLiteral("org.example.Agent"));
        // Changing a field withdraws the check but leaves the message; only the next check clears
        // it.
        QVERIFY(m_form->saveError());
        check();
        QCOMPARE(m_form->saveError(), std::nullopt);
    }

    // A save still under way when the sheet goes is finished, and the
    // providers are read again.
    void aSaveOutlivesTheForm() {
        test::FakeTool tool("mein-agent");
        fillPassingChat();
        check();
        // Deliberately not saveAndWait(): the form is destroyed right after the save starts, so
        // the reload has to reach the control without it.
        m_form->save();
        m_form.reset();
        QTRY_COMPARE(m_providers->reloads, 1);
        QVERIFY(ProviderRegistry::definition("mein-agent"));
    }

    void colourTexts_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<std::optional<QString>>("text");
        // 0.55, 0.36 and 0.96 of the full range become 140, 92 and 245, which are 8C, 5C and F5 in
        // hex.
        QTest::newRow("initial") << QColor::fromRgbF(0.55f, 0.36f, 0.96f) << std::optional<QString>("#8C5CF5");
        QTest::newRow("from HSV") << QColor::fromHsv(0, 255, 255) << std::optional<QString>("#FF0000");
        // The alpha of 4 is dropped, and the small values are padded to two digits each.
        QTest::newRow("opacity ignored") << QColor(1, 2, 3, 4) << std::optional<QString>("#010203");
        // QColor would name an invalid colour #000000; here it gives no text, so it cannot pass
        // for black.
        QTest::newRow("invalid") << QColor() << std::optional<QString>();
    }
    void colourTexts() {
        QFETCH(QColor, color);
        QFETCH(std::optional<QString>, text);
        QCOMPARE(ProviderSetupForm::hexColor(color), text);
    }
};

KELTO_TEST(ProviderSetupFormTest)
#include "ProviderSetupFormTest.moc"
