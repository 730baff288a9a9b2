/*
 * Drives the folder dialog without a user. An event filter on the application catches the dialog's
 * show event and queues an answer, which runs while chooseFolder is still waiting for a result.
 * The test first accepts a folder, then rejects a second dialog, and checks both the returned
 * value and the folder kept in the options.
 */
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/chat/ChatOptions.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/chat/ChatFolderPicker.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QTest>

#include <functional>
#include <utility>

using namespace kelto;
using namespace kelto::test;

namespace {

// Answers the folder dialog once it shows; the answer runs in the dialog's
// own event loop.
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(std::function<void(QFileDialog&)> answer) : m_answer(std::move(answer)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        // The exchange empties m_answer, so each DialogAnswer answers one dialog and ignores later
        // show events.
        if (dialog && event->type() == QEvent::Show && m_answer)
            QMetaObject::invokeMethod(
                dialog, [dialog, answer = std::exchange(m_answer, {})] { answer(*dialog); }, Qt::QueuedConnection);
        // False lets the show event go on to the dialog itself.
        return false;
    }

private:
    std::function<void(QFileDialog&)> m_answer;
};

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
        DialogAnswer choose([&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            button = dialog.labelText(QFileDialog::Accept);
            dialog.setDirectory(project);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        QCOMPARE(ChatFolderPicker::chooseFolder(options, codex), std::optional<QString>(project));
        QCOMPARE(options.folder(codex), std::optional<QString>(project));
        QCOMPARE(title, QStringLiteral("Ordner, in dem Codex arbeiten soll"));
        QCOMPARE(button, QStringLiteral("Auswählen"));

        // The first filter is still installed here, but its answer is spent, so only this one acts
        // on the second dialog.
        DialogAnswer cancel([&](QFileDialog& dialog) {
            // Moving to another folder before rejecting tells a cancelled dialog apart from an
            // accepted one: the stored folder must stay the project, not the home.
            dialog.setDirectory(home.home());
            dialog.reject();
        });
        QCOMPARE(ChatFolderPicker::chooseFolder(options, codex), std::nullopt);
        QCOMPARE(options.folder(codex), std::optional<QString>(project));
    }
};

KELTO_TEST(ChatFolderPickerTest)
#include "ChatFolderPickerTest.moc"
