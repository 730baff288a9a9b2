/*
 * Drives the chat's row of chips by mouse and keyboard and checks both what it shows and what it
 * writes to the stores behind it. ControlsRig builds those stores and the controls over them. A
 * test sets up state through the stores or the rig, clicks by object name, then reads titles, the
 * visible controls, the stored options and the conversation. Work is queued rather than immediate,
 * so a change made directly on a store needs `settle()` before the controls are checked, while the
 * rig's own click helpers settle themselves. The keyboard focus setting and the provider registry
 * outlive a rig and are restored after each test.
 */
#include "core/Clock.h"
#include "core/settings/RawDefaults.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/chat/ChatOptions.h"
#include "model/chat/NotchChat.h"
#include "model/providers/ProviderRegistry.h"
#include "model/sessions/SessionMirror.h"
#include "model/widgetdata/NotchProjects.h"
#include "platform/fake/FakeProcessTable.h"
#include "support/ManualMotion.h"
#include "support/ProviderDocuments.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"
#include "ui/chat/ChatControlChip.h"
#include "ui/chat/ChatControls.h"
#include "ui/chat/ChatIconButton.h"
#include "ui/chat/ChatOptionButton.h"
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "unit/chat/ChatRig.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;
using test::ChatRig;

namespace {

const NotchChatProvider kControlsClaude{QStringLiteral("claude")};
const NotchChatProvider kControlsCodex{QStringLiteral("codex")};

// Two Codex models that offer different efforts.
const QByteArray kControlsModelCache = R"({"models": [
    {"slug": "gpt-a", "display_name": "GPT A", "supported_reasoning_levels": ["low", "high"]},
    {"slug": "gpt-b", "display_name": "GPT B", "supported_reasoning_levels": ["medium"]}
]})";

// The chat controls over real stores in a fresh home: the chat with a turn
// runner answered by hand, recent projects from running agents in folders
// outside the temporary folder, and a session mirror that reads nothing.
struct ControlsRig {
    // The order of these members matters: the projects and the mirror are built from the chat's
    // pool and defaults, so the chat comes first. Destruction runs in reverse, which takes the
    // controls down before the stores they were given.
    ChatRig chat;
    FakeProcessTable processes;
    ManualClock clock;
    ArchiveRoot claudeRoot{ClaudeCodeArchive::folderBelowHome};
    NotchProjects projects{processes, clock, chat.pool, claudeRoot};
    SessionMirror mirror{*chat.defaults, clock, chat.pool, chat.projectTurns, SessionMirror::Functions{}};
    test::ManualMotion motion;
    // Read through a callback each time the controls ask, so a test may fill it after
    // construction. Left empty, the provider row opens without options.
    std::optional<ProviderRoster> roster;
    QList<NotchChatProvider> chooserAsked;
    // The folder picker's answer. While it is empty the picker counts as cancelled.
    std::optional<QString> chosenFolder;
    std::unique_ptr<ChatControls> controls;
    // Creating this folder can fail, so tests that need project folders check `isValid()` first
    // and skip otherwise.
    QTemporaryDir work{QStringLiteral("/var/tmp/kelto-controls-XXXXXX")};

    // The projects' scan reads the process table on the chat's pool: it
    // must end before the table goes.
    ~ControlsRig() { chat.pool.drain(); }
    // The callbacks given to the controls capture `this`, so a copied rig would have controls that
    // read and write the original.
    ControlsRig(const ControlsRig&) = delete;
    ControlsRig& operator=(const ControlsRig&) = delete;

    ControlsRig() {
        // A fixed time keeps whatever depends on the clock independent of the day the tests run.
        clock.setNow(QDateTime::fromSecsSinceEpoch(1'800'000'000));
        controls = std::make_unique<ChatControls>(
            ChatControls::Stores{*chat.chat, *chat.options, projects, mirror, *chat.defaults},
            [this] { return roster; }, motion.animator, Ink::primary(1));
        // Stands in for the picker dialog: it records which provider asked, and stores the folder
        // itself before returning it. With no folder set it returns nothing and leaves the options
        // as they were.
        controls->setFolderChooser([this](const NotchChatProvider& provider) {
            chooserAsked << provider;
            if (chosenFolder)
                chat.options->set(*chosenFolder, ChatOptions::Field::Folder, provider);
            return chosenFolder;
        });
        controls->resize(460, 60);
        controls->show();
        settle();
    }

    // Agents running in `count` project folders, the first named "p0".
    QStringList runProjects(int count) {
        QStringList paths;
        // Each agent gets its own process id and folder, so index 0 is process 100 in "p0" and
        // index 9 is process 109 in "p9".
        for (int index = 0; index < count; ++index) {
            const QString path = work.path() + QStringLiteral("/p%1").arg(index);
            QDir().mkpath(path);
            FakeProcessTable::Process process;
            process.status.name = QStringLiteral("claude");
            process.own = true;
            process.workingFolder = path;
            processes.add(100 + index, process);
            paths << path;
        }
        // The scan runs on the pool, so `projects.projects()` can be relied on only after the
        // settle that follows.
        projects.reload();
        settle();
        return paths;
    }

    // Brings stores and widgets to rest. Pool work ends first, since its results reach the
    // controls as events. Deferred deletions are then sent explicitly, because otherwise buttons
    // of a replaced row could still be found as children. Finally the height is fitted to the
    // current content at a constant width of 460, and the events of that resize are handled. The
    // controls must exist when this is called.
    void settle() {
        test::finishWork(chat.pool);
        ChatRig::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        controls->adjustSize();
        controls->resize(460, controls->height());
        ChatRig::settle();
    }

    // Searches all descendants, hidden ones included, so finding a control says nothing about its
    // visibility; `visibleControls()` answers that. A missing name ends the whole run instead of
    // returning null.
    template <typename Button = QAbstractButton>
    Button& find(const QString& name) const {
        auto* button = controls->findChild<Button*>(name);
        if (!button)
            qFatal("no control named %s", qPrintable(name));
        return *button;
    }
    ChatControlChip& chip(const QString& name) const { return find<ChatControlChip>(name); }

    void click(QAbstractButton& button) {
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        settle();
    }
    void click(const QString& name) { click(find(name)); }

    QList<ChatOptionButton*> options() const {
        QList<ChatOptionButton*> shown;
        const QList<ChatOptionButton*> all = controls->findChildren<ChatOptionButton*>();
        // `isHidden()` is true only for a widget hidden itself, so this does not depend on whether
        // its parents are on screen.
        for (ChatOptionButton* option : all)
            if (!option->isHidden())
                shown << option;
        return shown;
    }
    QStringList optionTitles() const {
        QStringList titles;
        const QList<ChatOptionButton*> shown = options();
        // A leading star marks the selected option, so one list comparison covers both titles and
        // selection: "*GPT A" is the chosen one, "GPT B" is not.
        for (const ChatOptionButton* option : shown)
            titles << (option->isSelected() ? u'*' + option->title() : option->title());
        return titles;
    }
    void chooseOption(const QString& title) {
        const QList<ChatOptionButton*> shown = options();
        // Takes the plain title, without the star. It returns right after the click because
        // settling may delete the buttons this list still points to.
        for (ChatOptionButton* option : shown)
            if (option->title() == title)
                return click(*option);
        qFatal("no option %s", qPrintable(title));
    }

    // The names of the visible chips and buttons, in the row's order.
    QStringList visibleControls() const {
        QStringList names;
        // The result follows the order of this list, not the widgets' positions. The "code" button
        // is not listed, so "chat" alone stands for the mode toggle.
        for (const char* name : {"provider", "model", "effort", "chat", "folder", "sessions", "newChat"}) {
            const QWidget* widget = controls->findChild<QWidget*>(QLatin1String(name));
            if (widget && widget->isVisibleTo(controls.get()))
                names << QLatin1String(name);
        }
        return names;
    }

    void setProvider(const NotchChatProvider& provider) {
        chat.setProvider(provider.rawValue);
        settle();
    }
    // One exchange, so the conversation has lines.
    void converse() {
        // Sending adds the user's line and queues a turn; answering that turn adds the reply, so
        // an empty conversation ends up with two lines. Tests use that count of 2 to tell a kept
        // conversation from a reset one.
        chat.send(QStringLiteral("Hallo"));
        chat.turns.calls.takeLast().done(NotchChatLine::agent(QStringLiteral("Hi")));
        settle();
    }
};

// Changes a setting of the whole application, not of one rig, which is why `cleanup()` puts the
// saved value back.
void setFullKeyboardAccess(bool on) {
    QGuiApplication::styleHints()->setTabFocusBehavior(on ? Qt::TabFocusAllControls : Qt::TabFocusTextControls);
}

}  // namespace

// The chip row of the notch chat, driven by pointer and keyboard over the
// real chat, options, projects and session mirror.
class ChatControlsTest : public QObject {
    Q_OBJECT

    Qt::TabFocusBehavior m_tabFocus = Qt::TabFocusAllControls;

private Q_SLOTS:
    void initTestCase() { m_tabFocus = QGuiApplication::styleHints()->tabFocusBehavior(); }

    // Runs after every test, failed ones included, when the test's local rig is already gone.
    // Reloading the registry keeps a provider defined by one test from being known to the next.
    void cleanup() {
        ProviderRegistry::reload();
        QGuiApplication::styleHints()->setTabFocusBehavior(m_tabFocus);
    }

    void theRowShowsWhatIsStored() {
        ControlsRig rig;
        // A fresh home starts in chat mode with an empty conversation, so neither the folder chip
        // nor the new chat button is there yet.
        QCOMPARE(rig.visibleControls(), (QStringList{"provider", "model", "effort", "chat", "sessions"}));
        QCOMPARE(rig.chip("model").title(), QStringLiteral("Standard"));
        QCOMPARE(rig.chip("effort").title(), QStringLiteral("Aufwand"));

        // A stored value is shown by its choice's label, or as it stands.
        rig.chat.options->set(QStringLiteral("opus"), ChatOptions::Field::Model, kControlsClaude);
        rig.chat.options->set(QStringLiteral("unbekannt"), ChatOptions::Field::Effort, kControlsClaude);
        rig.settle();
        QCOMPARE(rig.chip("model").title(), QStringLiteral("Opus"));
        QCOMPARE(rig.chip("effort").title(), QStringLiteral("unbekannt"));

        // Code mode without folder or projects works in the home folder.
        rig.setProvider(kControlsCodex);
        rig.chat.options->set(QStringLiteral("code"), ChatOptions::Field::Mode, kControlsCodex);
        rig.settle();
        QCOMPARE(rig.visibleControls(), (QStringList{"provider", "model", "effort", "chat", "folder", "sessions"}));
        QCOMPARE(rig.chip("folder").title(), QDir(QDir::homePath()).dirName());

        rig.converse();
        QVERIFY(rig.visibleControls().contains(QStringLiteral("newChat")));
    }

    void theStandardModelNamesTheConfiguredOne() {
        // The title adds the configured model without a leading "claude-": "claude-sonnet-4-5"
        // becomes "sonnet-4-5", while "opus" has no such prefix and stays whole. Without a
        // configured model only "Standard" remains.
        const QList<std::pair<QByteArray, QString>> cases{
            {R"({"model": "claude-sonnet-4-5"})", QStringLiteral("Standard · sonnet-4-5")},
            {R"({"model": "opus"})", QStringLiteral("Standard · opus")},
            {R"({})", QStringLiteral("Standard")},
        };
        for (const auto& [settings, title] : cases) {
            ControlsRig rig;
            // The controls were built on the chat and options that `makeChat()` is about to
            // replace, so they go first. The settings file is written before that call so that the
            // new stores find it.
            rig.controls.reset();
            rig.chat.home.writeFile(QStringLiteral(".claude/settings.json"), settings);
            rig.chat.makeChat();
            rig.controls = std::make_unique<ChatControls>(
                ChatControls::Stores{*rig.chat.chat, *rig.chat.options, rig.projects, rig.mirror, *rig.chat.defaults},
                ChatControls::RosterSource(), rig.motion.animator, Ink::primary(1));
            rig.settle();
            QCOMPARE(rig.chip("model").title(), title);
        }
    }

    void aUserDefinedProviderHasOnlyItsChip() {
        ControlsRig rig;
        // The document is written after the rig has set up its fresh home, and the registry must
        // be reloaded before the provider is selected, or its name would not be known.
        test::writeProviderDocument(QStringLiteral("mein-agent.json"),
                                    R"({"id": "mein-agent", "name": "Mein Agent",
                                        "chat": {"command": ["mein-agent", "{message}"]}})");
        ProviderRegistry::reload();
        rig.setProvider(NotchChatProvider{QStringLiteral("mein-agent")});
        QCOMPARE(rig.chip("provider").title(), QStringLiteral("Mein Agent"));
        QCOMPARE(rig.visibleControls(), QStringList{"provider"});
        rig.converse();
        QCOMPARE(rig.visibleControls(), (QStringList{"provider", "newChat"}));
    }

    void aChipOpensItsOptionsByPointerAndKey() {
        ControlsRig rig;
        rig.click(QStringLiteral("model"));
        QCOMPARE(rig.controls->openField(), ChatControls::Field::Model);
        QVERIFY(rig.chip("model").isOpen());
        // Nothing is stored for the model, so the standard entry, which comes first, is the
        // selected one.
        QCOMPARE(rig.optionTitles().first(), QStringLiteral("*Standard"));

        // Another chip replaces the row; the open one closes it.
        rig.click(QStringLiteral("effort"));
        QCOMPARE(rig.controls->openField(), ChatControls::Field::Effort);
        QVERIFY(!rig.chip("model").isOpen());
        rig.click(QStringLiteral("effort"));
        QCOMPARE(rig.controls->openField(), std::nullopt);
        QVERIFY(rig.options().isEmpty());

        // The keyboard reaches the chips only with full keyboard access.
        setFullKeyboardAccess(false);
        // The focus policy follows the setting at once, on a chip that already exists, so no
        // settle is needed between the change and the check.
        QCOMPARE(rig.chip("provider").focusPolicy(), Qt::NoFocus);
        setFullKeyboardAccess(true);
        QCOMPARE(rig.chip("provider").focusPolicy(), Qt::TabFocus);
        rig.chip("provider").setFocus();
        QTest::keyClick(&rig.chip("provider"), Qt::Key_Space);
        rig.settle();
        QCOMPARE(rig.controls->openField(), ChatControls::Field::Provider);
        // With no provider switched on the row is empty.
        QVERIFY(rig.options().isEmpty());
    }

    void theOpenChipIsLit() {
        ControlsRig rig;
        rig.click(QStringLiteral("model"));
        // Animations run on a clock moved by hand. Without this step the picture would be taken
        // before the chip had time to light up.
        rig.motion.clock.advance(0.3);
        const QImage image = test::renderedOnBlack(*rig.controls);
        // The mean grey value over the chip's rectangle, taken in window coordinates because the
        // picture shows the whole controls widget. `bottom()` and `right()` are the last pixels
        // inside a QRect, hence `<=`, and `qMax` prevents a division by zero for an empty chip.
        const auto brightness = [&image](const QWidget& chip) {
            const QRect area(chip.mapTo(chip.window(), QPoint()), chip.size());
            qint64 sum = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    sum += test::greyAt(image, x, y);
            return sum / qMax(1, area.width() * area.height());
        };
        // The margin of 10 grey levels keeps small differences between the two labels from passing
        // as the lit state.
        QVERIFY(brightness(rig.chip("model")) > brightness(rig.chip("effort")) + 10);
        // The options row lies beneath the chips.
        QVERIFY(test::brightArea(image, 40).bottom() > rig.chip("model").geometry().bottom() + 5);
    }

    void theProviderIsChosenInTheDefaults() {
        ControlsRig rig;
        rig.roster = ProviderRoster::defaultRoster();
        // Exactly two providers are switched on, so the first option is Claude, the one in use,
        // and the last is Codex.
        rig.roster->set(ProviderKind::claude(), true);
        rig.roster->set(ProviderKind::codex(), true);
        rig.converse();
        rig.click(QStringLiteral("provider"));
        QCOMPARE(rig.options().size(), 2);
        QVERIFY(rig.options().first()->isSelected());
        rig.chooseOption(rig.options().last()->title());
        QCOMPARE(RawDefaults(*rig.chat.defaults).string(QStringLiteral("notchChatProvider")), QStringLiteral("codex"));
        QCOMPARE(rig.chat.chat->provider(), kControlsCodex);
        QCOMPARE(rig.controls->openField(), std::nullopt);

        // Back to Claude: its conversation was not reset.
        RawDefaults(*rig.chat.defaults).set(QStringLiteral("notchChatProvider"), QStringLiteral("claude"));
        rig.settle();
        QCOMPARE(rig.chat.shown().size(), 2);

        // A provider switched elsewhere closes an open row.
        rig.click(QStringLiteral("effort"));
        rig.setProvider(kControlsCodex);
        QCOMPARE(rig.controls->openField(), std::nullopt);
    }

    void aNewModelKeepsOnlyAnEffortItOffers() {
        ControlsRig rig;
        rig.chat.home.writeFile(QStringLiteral(".codex/models_cache.json"), kControlsModelCache);
        rig.setProvider(kControlsCodex);
        // Called for its effect, the result being unused: the model list is loaded here, and the
        // settle lets that finish before the row is opened.
        rig.chat.options->codexModels();
        rig.settle();
        rig.chat.options->set(QStringLiteral("gpt-a"), ChatOptions::Field::Model, kControlsCodex);
        rig.chat.options->set(QStringLiteral("high"), ChatOptions::Field::Effort, kControlsCodex);
        rig.converse();

        rig.click(QStringLiteral("model"));
        QCOMPARE(rig.optionTitles(), (QStringList{"Standard", "*GPT A", "GPT B"}));
        // Choosing the model already in use must leave the effort alone, so "high" survives.
        rig.chooseOption(QStringLiteral("GPT A"));
        QCOMPARE(rig.chat.options->effort(kControlsCodex), QStringLiteral("high"));
        rig.click(QStringLiteral("model"));
        // GPT B offers only "medium", so the stored "high" is dropped rather than carried over.
        // The effort becomes empty and its chip falls back to "Aufwand".
        rig.chooseOption(QStringLiteral("GPT B"));
        QCOMPARE(rig.chat.options->model(kControlsCodex), QStringLiteral("gpt-b"));
        QCOMPARE(rig.chat.options->effort(kControlsCodex), QString());
        QCOMPARE(rig.chip("effort").title(), QStringLiteral("Aufwand"));
        QCOMPARE(rig.controls->openField(), std::nullopt);
        // Model changes take effect with the next turn, not by a reset.
        QCOMPARE(rig.chat.shown().size(), 2);

        rig.click(QStringLiteral("effort"));
        // The row shows the label, but the stored value is the level's own name, "medium".
        rig.chooseOption(QStringLiteral("Mittel"));
        QCOMPARE(rig.chat.options->effort(kControlsCodex), QStringLiteral("medium"));
    }

    void theModeToggleStartsCodeInTheLatestProject() {
        ControlsRig rig;
        if (!rig.work.isValid())
            QSKIP("no folder outside the temporary folder");
        rig.runProjects(2);
        rig.converse();
        rig.click(QStringLiteral("effort"));

        // The mode in use changes nothing, and the open row stays.
        rig.click(QStringLiteral("chat"));
        QCOMPARE(rig.controls->openField(), ChatControls::Field::Effort);
        // Checks for the key itself, since reading the mode could not tell a stored value from the
        // default.
        QVERIFY(!RawDefaults(*rig.chat.defaults).contains(ChatOptions::key(kControlsClaude, ChatOptions::Field::Mode)));
        QCOMPARE(rig.chat.shown().size(), 2);

        // No folder has been stored yet, so code mode takes the first project of the list.
        // Changing mode also starts the conversation afresh, hence no lines.
        rig.click(QStringLiteral("code"));
        QCOMPARE(rig.chat.options->mode(kControlsClaude), ChatMode::Code);
        QCOMPARE(rig.chat.options->folder(kControlsClaude), rig.projects.projects().first().path);
        QCOMPARE(rig.chat.shown(), QStringList());
        QCOMPARE(rig.controls->openField(), std::nullopt);
        QCOMPARE(rig.chip("folder").title(), QFileInfo(rig.projects.projects().first().path).fileName());

        // A stored empty folder (a chat begun from the session list) is kept.
        rig.click(QStringLiteral("chat"));
        // An empty folder that is stored differs from none stored: the step above picked a
        // project, whereas this one must stay empty and show the home folder's name, even though
        // projects are available.
        rig.chat.options->set(QString(), ChatOptions::Field::Folder, kControlsClaude);
        rig.click(QStringLiteral("code"));
        QCOMPARE(rig.chat.options->folder(kControlsClaude), QString());
        QCOMPARE(rig.chip("folder").title(), QDir(QDir::homePath()).dirName());
    }

    void theFolderRowOffersRecentProjectsAndThePicker() {
        ControlsRig rig;
        if (!rig.work.isValid())
            QSKIP("no folder outside the temporary folder");
        rig.runProjects(10);
        rig.chat.options->set(QStringLiteral("code"), ChatOptions::Field::Mode, kControlsClaude);
        // The second project, so that the star has to come from the stored folder and cannot
        // simply mark the first entry.
        const QString current = rig.projects.projects().at(1).path;
        rig.chat.options->set(current, ChatOptions::Field::Folder, kControlsClaude);
        rig.converse();

        rig.click(QStringLiteral("folder"));
        const QStringList titles = rig.optionTitles();
        // Ten projects are running, but the row offers eight of them plus the entry for the
        // picker, which makes nine.
        QCOMPARE(titles.size(), 9);
        QCOMPARE(titles.last(), QStringLiteral("Anderer Ordner …"));
        // The project folders are named "p" and a number, so a star in a title can only be the
        // selection mark.
        QCOMPARE(titles.filter(QStringLiteral("*")), QStringList{u'*' + QFileInfo(current).fileName()});

        // The folder in use: nothing is stored or reset.
        rig.chooseOption(QFileInfo(current).fileName());
        QCOMPARE(rig.chat.shown().size(), 2);
        QCOMPARE(rig.controls->openField(), std::nullopt);

        const QString other = rig.projects.projects().at(0).path;
        rig.click(QStringLiteral("folder"));
        rig.chooseOption(QFileInfo(other).fileName());
        QCOMPARE(rig.chat.options->folder(kControlsClaude), other);
        QCOMPARE(rig.chat.shown(), QStringList());

        // A cancelled picker changes nothing; a chosen folder starts afresh.
        rig.converse();
        rig.click(QStringLiteral("folder"));
        rig.chooseOption(QStringLiteral("Anderer Ordner …"));
        // The picker is asked for the provider in use. `chosenFolder` is still empty here, so this
        // is the cancelled case and both lines remain.
        QCOMPARE(rig.chooserAsked, QList<NotchChatProvider>{kControlsClaude});
        QCOMPARE(rig.chat.shown().size(), 2);
        QCOMPARE(rig.controls->openField(), std::nullopt);
        // The parent of the project folders is not itself a project, so it can only have come from
        // the picker.
        rig.chosenFolder = rig.work.path();
        rig.click(QStringLiteral("folder"));
        rig.chooseOption(QStringLiteral("Anderer Ordner …"));
        QCOMPARE(rig.chat.options->folder(kControlsClaude), rig.work.path());
        QCOMPARE(rig.chat.shown(), QStringList());
    }

    void theTrailingButtonsStartAChatOrOpenTheList() {
        ControlsRig rig;
        rig.converse();
        // A folder filter is set and the list closed beforehand, so the click has to do both: open
        // the list and clear the filter.
        rig.mirror.setFilterFolder(QStringLiteral("/irgendwo"));
        rig.mirror.setOpen(false);
        rig.click(QStringLiteral("sessions"));
        QVERIFY(rig.mirror.isOpen());
        QCOMPARE(rig.mirror.filterFolder(), std::nullopt);
        QCOMPARE(rig.mirror.filterAgent(), std::nullopt);

        rig.click(QStringLiteral("newChat"));
        QCOMPARE(rig.chat.shown(), QStringList());
        QVERIFY(!rig.visibleControls().contains(QStringLiteral("newChat")));
    }

    void nothingReactsWhileATurnRuns() {
        ControlsRig rig;
        rig.converse();
        // This turn is deliberately left unanswered, which keeps the chat busy during the clicks
        // below.
        rig.chat.send(QStringLiteral("Noch etwas"));
        rig.settle();
        QVERIFY(rig.chat.chat->busy());
        rig.click(QStringLiteral("model"));
        rig.click(QStringLiteral("code"));
        rig.click(QStringLiteral("newChat"));
        QCOMPARE(rig.controls->openField(), std::nullopt);
        QCOMPARE(rig.chat.options->mode(kControlsClaude), ChatMode::Chat);
        // Two lines from the finished exchange and the user's unanswered one. A reset by "code" or
        // "newChat" would have emptied the list.
        QCOMPARE(rig.chat.shown().size(), 3);

        // Answering the pending turn ends the busy state, and the same chip that ignored the click
        // before opens again.
        rig.chat.turns.calls.takeLast().done(NotchChatLine::agent(QStringLiteral("Fertig")));
        rig.settle();
        rig.click(QStringLiteral("model"));
        QCOMPARE(rig.controls->openField(), ChatControls::Field::Model);
    }
};

// The class uses `Q_OBJECT` inside a source file, so the moc output has to be included below,
// after its definition.
KELTO_TEST(ChatControlsTest)
#include "ChatControlsTest.moc"
