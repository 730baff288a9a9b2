#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/chat/ChatOptions.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/chat/ChatFolderPicker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kelto;
using namespace kelto::test;

namespace {

// Answers the folder dialog once it is up.
void whenTheDialogIsUp(std::function<void(QFileDialog&)> answer, int attempts = 200) {
    QTimer::singleShot(10, qApp, [answer, attempts] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
            return;
        }
        if (attempts > 0)
            whenTheDialogIsUp(answer, attempts - 1);
        else
            qFatal("the folder dialog never came up");
    });
}

}  // namespace

// Choosing a provider's project folder in the folder dialog.
class ChatFolderPickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theChosenFolderBecomesTheProvidersFolder() {
        TestHome home;
        Defaults defaults(home.path(QStringLiteral("defaults.json")), plainCommandLine);
        WorkPool pool(QStringLiteral("picker-test"), 1);
        ChatOptions options(defaults, pool);
        const NotchChatProvider codex{QStringLiteral("codex")};
        const QString project = home.path(QStringLiteral("src/app"));
        QVERIFY(QDir().mkpath(project));

        QString title;
        QString button;
        whenTheDialogIsUp([&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            button = dialog.labelText(QFileDialog::Accept);
            dialog.setDirectory(project);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        QCOMPARE(ChatFolderPicker::chooseFolder(options, codex), std::optional<QString>(project));
        QCOMPARE(options.folder(codex), std::optional<QString>(project));
        QCOMPARE(title, QStringLiteral("Ordner, in dem Codex arbeiten soll"));
        QCOMPARE(button, QStringLiteral("Auswählen"));

        whenTheDialogIsUp([&](QFileDialog& dialog) {
            dialog.setDirectory(home.home());
            dialog.reject();
        });
        QCOMPARE(ChatFolderPicker::chooseFolder(options, codex), std::nullopt);
        QCOMPARE(options.folder(codex), std::optional<QString>(project));
    }
};

KELTO_TEST(ChatFolderPickerTest)
#include "ChatFolderPickerTest.moc"
