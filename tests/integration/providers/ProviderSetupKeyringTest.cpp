/*
 * Drives the provider setup sheet through its visible controls, with the Linux secret store
 * talking to a private bus, once with a keyring and once without. The rig builds home, bus,
 * server, pool and sheet in that order, fills in the form, runs the check and clicks save. With a
 * keyring the key has to be readable from the secret store and absent from files and from the
 * trial request; without one the sheet has to report the error and leave no provider behind.
 */
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderToken.h"
#include "platform/fake/FakePlatform.h"
#include "platform/linux/LinuxSecretStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/PrivateBus.h"
#include "support/SetupSheetControls.h"
#include "support/StubProviderControl.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/settings/StatusLabel.h"
#include "ui/settings/accounts/setup/ProviderSetupSheet.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtConcurrent>

using namespace kelto;

namespace {

const QString token = QStringLiteral("sk-kelto-ganz-geheim-0815");

// The setup sheet over the real secret service of a private bus (with a
// fresh GNOME keyring, or with none), filled in and saved as a person does.
struct KeyringRig {
    test::TestHome home;
    test::PrivateBus bus;
    test::LoopbackHttpServer server;
    FakePlatform platform;
    WorkPool pool{QStringLiteral("setup"), 2};
    test::StubProviderControl providers;
    std::unique_ptr<ProviderSetupSheet> sheet;

    explicit KeyringRig(bool withKeyring) {
        QVERIFY(bus.isRunning());
        if (withKeyring)
            QVERIFY(bus.startSecretService());
        // Made after the bus and its secret service are up, and before the sheet is handed the
        // store.
        platform.services().secretStore = std::make_unique<LinuxSecretStore>();
        ProviderRegistry::reload();
        server.respond("/chat", test::LoopbackHttpServer::text(405, "Method Not Allowed"));
        const ProviderSetupContext setup{
            .providers = providers, .secrets = *platform.services().secretStore, .pool = pool};
        sheet = std::make_unique<ProviderSetupSheet>(setup, nullptr);
        sheet->show();
    }
    ~KeyringRig() {
        // The sheet goes first, then the pool finishes its work while the store, server and bus
        // still exist; the members are destroyed only after this body.
        sheet.reset();
        pool.drain();
    }

    QLineEdit* field(const QString& name) const { return test::setupField(*sheet, name); }
    QPushButton* button(const QString& text) const { return test::setupButton(*sheet, text); }
    void fillAndSave() {
        QTest::keyClicks(field("Name"), "Web Agent");
        QTest::mouseClick(button("HTTP"), Qt::LeftButton);
        QTest::keyClicks(field("Adresse"), server.url("/chat").toString());
        QTest::keyClicks(field("API-Schlüssel (optional)"), token);
        QTest::mouseClick(button("Prüfen"), Qt::LeftButton);
        // Adding becomes possible only after the check, so this waits for it. The function returns
        // right after the last click, and the caller waits for the save.
        QTRY_VERIFY(button("Hinzufügen")->isEnabled());
        QTest::mouseClick(button("Hinzufügen"), Qt::LeftButton);
    }
    // Every file below the test home that holds the token.
    QStringList filesHoldingToken() const {
        QStringList holders;
        // Hidden entries are included because settings and data folders in a home often start with
        // a dot.
        QDirIterator files(home.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // Compares raw UTF-8 bytes, so the token is found in any type of file where it stands
            // in clear.
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(token.toUtf8()))
                holders << file.fileName();
        }
        return holders;
    }
};

}  // namespace

// The key typed into the sheet lands in the GNOME keyring and nowhere else.
class ProviderSetupKeyringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theKeyLandsInTheKeyringOnly() {
        KeyringRig rig(true);
        QSignalSpy done(rig.sheet.get(), &ProviderSetupSheet::done);
        rig.fillAndSave();
        QTRY_COMPARE(done.size(), 1);
        // The id comes from the typed name: "Web Agent" becomes "web-agent".
        QCOMPARE(done.first().first().value<std::optional<ProviderKind>>(),
                 std::optional<ProviderKind>(ProviderKind(QStringLiteral("web-agent"))));
        SecretStore& secrets = *rig.platform.services().secretStore;
        QCOMPARE(QtConcurrent::run([&] { return ProviderToken::read(secrets, "web-agent"); }).result(),
                 std::optional<QString>(token));
        // The definition keeps a mark that the token is in the keyring, not the token itself.
        QVERIFY(ProviderRegistry::definition("web-agent")->chat->http->tokenKeychain.value_or(false));
        QCOMPARE(rig.filesHoldingToken(), QStringList());
        QCOMPARE(rig.server.requests().value(0).header("Authorization"), QByteArray());
    }
};

// Without a secret service the save fails, says so, and the sheet stays
// open with everything still entered.
class ProviderSetupNoKeyringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aRefusedKeyKeepsTheSheetOpen() {
        KeyringRig rig(false);
        QSignalSpy done(rig.sheet.get(), &ProviderSetupSheet::done);
        rig.fillAndSave();
        QTRY_VERIFY(!rig.sheet->form().isSaving());
        QCOMPARE(rig.sheet->form().saveError(),
                 std::optional<QString>("Der Schlüsselbund hat den Schlüssel nicht angenommen."));
        QStringList shown;
        for (StatusLabel* label : rig.sheet->findChildren<StatusLabel*>()) {
            // Only visible labels count: a message set on a hidden label would not reach the
            // person.
            if (label->isVisible())
                shown << label->text();
        }
        QVERIFY(shown.contains("Der Schlüsselbund hat den Schlüssel nicht angenommen."));
        QVERIFY(rig.sheet->isVisible());
        QCOMPARE(done.size(), 0);
        QCOMPARE(rig.field("API-Schlüssel (optional)")->text(), token);
        // The refused key stops the whole save, so no provider is registered without its key.
        QVERIFY(ProviderRegistry::all().isEmpty());
        // Nor was the key written to a file instead.
        QCOMPARE(rig.filesHoldingToken(), QStringList());
    }
};

KELTO_TEST(ProviderSetupKeyringTest)
KELTO_TEST(ProviderSetupNoKeyringTest)
#include "ProviderSetupKeyringTest.moc"
