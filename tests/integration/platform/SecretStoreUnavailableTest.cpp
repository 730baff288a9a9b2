/*
 * Calls write, read and remove on a bus where no secret service was started, while a message
 * handler collects what is logged. The handler is put back before the results are checked, so the
 * checks work on stored values and their own output goes the usual way.
 */
#include "platform/linux/LinuxSecretStore.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

using Status = SecretStore::Status;

namespace {
// qInstallMessageHandler() takes a plain function, which cannot capture a local list; this pointer
// is how it reaches the test's one. Null outside the capture.
QStringList* capturedMessages = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (capturedMessages)
        capturedMessages->append(message);
}
}  // namespace

// A session bus without a secret service: everything is reported unavailable,
// nothing is kept anywhere else, and the secret never reaches the log.
class SecretStoreUnavailableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyOperationReportsUnavailable() {
        test::PrivateBus bus;
        QVERIFY(bus.isRunning());
        LinuxSecretStore store;
        const QByteArray secret = "sk-never-logged-4711";

        QStringList messages;
        capturedMessages = &messages;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        const Status written = store.write("app.kelto.mac.provider-token", "openai", secret);
        const SecretStore::ReadResult read = store.read("app.kelto.mac.provider-token", "openai");
        const Status removed = store.remove("app.kelto.mac.provider-token", "openai");
        // Both resets come before the first QCOMPARE, which returns from the function on failure
        // and would leave the pointer aimed at a dead list.
        qInstallMessageHandler(previous);
        capturedMessages = nullptr;

        QCOMPARE(written, Status::Unavailable);
        QCOMPARE(read.status, Status::Unavailable);
        QVERIFY(read.secret.isEmpty());
        QCOMPARE(removed, Status::Unavailable);
        // One message per operation. The count also keeps the loop below from passing on an empty
        // list.
        QCOMPARE(messages.size(), 3);
        for (const QString& message : messages)
            QVERIFY2(!message.contains(QString::fromUtf8(secret)), qPrintable(message));
    }
};

KELTO_TEST(SecretStoreUnavailableTest)
#include "SecretStoreUnavailableTest.moc"
