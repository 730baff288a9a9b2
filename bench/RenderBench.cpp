// The cost of one frame of the notch as its view paints it, into an image at
// 1× and 2× scale: the closed notch, the open card, the card in mid-morph,
// the card while the page strip slides between two full pages, and a page
// being arranged with six rocking widgets; then a whole opening and a whole
// closing of the card by hover in the program as it runs, frame after frame
// (its windows over its own stores, the window painting what changed). Two conversation views of the
// chat card follow, each frame one step of their motion: a session's
// transcript of 5,000 messages in the session mirror, scrolled 40 points a
// frame from top to bottom (and around again), and the chat while a turn
// runs, its busy line showing and the conversation gliding to its end after
// a reply and the next question came in. A frame at 60 Hz has 16.7 ms; the
// notch should spend well under 4 ms of processor time on one, and these
// figures show how that holds up as views are added. Last, the opening of a
// conversation with a long reply, in a transcript and in the chat: one
// should take well under 100 ms.
// Then one frame of each widget kind at each size it is offered in, at 1×
// and 2×, drawing from the program's own stores over fake platform
// services (sample calendar events, no weather place set); a frame of any
// widget should stay under 4 ms at 1×.
// Run with QT_QPA_PLATFORM=offscreen when no display is around. With
// KELTO_BENCH_FRAMES naming a folder, the conversation scenes leave one of
// their frames there as a PNG, to see what was measured.
#include "BenchConversation.h"
#include "BenchPanel.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/FrameClock.h"
#include "core/WorkPool.h"
#include "core/settings/ChatSettings.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/shelf/NotchShelf.h"
#include "model/chat/ChatKeys.h"
#include "model/chat/ChatOptions.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/chat/ChatTurnRunner.h"
#include "model/chat/NotchChat.h"
#include "model/pages/WidgetFrame.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/PageMotion.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/sessions/SessionMirror.h"
#include "model/shell/Prefs.h"
#include "model/widgetdata/NotchProjects.h"
#include "platform/fake/FakePanelWindowHints.h"
#include "platform/fake/FakeProcessTable.h"
#include "ui/cards/ChatCard.h"
#include "ui/cards/ChatLineList.h"
#include "ui/kit/PageActivity.h"
#include "ui/sessions/SessionTranscript.h"
#include "ui/sessions/TranscriptList.h"
#include "model/archives/ArchiveMessage.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/chat/NotchChatLine.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/kit/Animator.h"
#include "ui/panel/NotchView.h"
#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/ViewContexts.h"
#include "core/settings/ShellSettings.h"
#include "platform/fake/FakePlatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

using namespace kelto;

namespace {

// Two pages, each filled by six widgets side by side.
const char* const fullPages =
    R"([{"id":"a","widgets":["timer","music","calendar","weather","battery","system"],)"
    R"("sizes":{"timer":"tallHalf","music":"tallHalf","calendar":"tallHalf","weather":"tallHalf",)"
    R"("battery":"tallHalf","system":"tallHalf"}},)"
    R"({"id":"b","widgets":["sessions","reminders","notifications","highAlert","agents","notes"],)"
    R"("sizes":{"sessions":"tallHalf","reminders":"tallHalf","notifications":"tallHalf",)"
    R"("highAlert":"tallHalf","agents":"tallHalf","notes":"small"}}])";

NotchPages& filledPages(bench::BenchPanel& panel) {
    panel.pages.replace(NotchPages::parse(panel.offers, QString::fromUtf8(fullPages))->pages);
    return panel.pages;
}

struct Scene {
    bench::BenchPanel panel;
    Animator animator{panel.frames, panel.clock};
    WidgetContexts widgets{};
    NotchView view{*panel.controller,
                   NotchViewServices{.pages = filledPages(panel),
                                     .alerts = panel.alerts,
                                     .mirror = panel.mirror,
                                     .animator = animator,
                                     .widgetViews = [this](NotchWidget kind, WidgetSize size, QWidget* host) {
                                         return WidgetContent::make(kind, size, widgets, host);
                                     }}};

    Scene() { view.resize(panel.controller->placement().panelFrame().size().toSize()); }

    // Lets the view follow what changed, with the clock standing still.
    void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

Scene& scene() {
    static Scene shared;
    return shared;
}

// An image for whole frames of the view at the scale.
QImage frameImage(const QWidget& view, qreal scale) {
    QImage image(view.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return image;
}

// Paints the view as the window system would ask for a full frame.
void paintFrame(QWidget& view, QImage& image) {
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    benchmark::DoNotOptimize(image.constBits());
}

void paintFrames(benchmark::State& state, qreal scale) {
    NotchView& view = scene().view;
    QImage image = frameImage(view, scale);
    for (auto _ : state)
        paintFrame(view, image);
}

// Leaves the frame, on the card's black, in the folder KELTO_BENCH_FRAMES
// names, if any.
void keepFrame(const QImage& frame, const QString& name) {
    const QString folder = qEnvironmentVariable("KELTO_BENCH_FRAMES");
    if (folder.isEmpty())
        return;
    QImage shown(frame.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(frame.devicePixelRatio());
    shown.fill(Qt::black);
    QPainter(&shown).drawImage(0, 0, frame);
    const QString file = folder + u'/' + name + u'@' + QString::number(frame.devicePixelRatio()) + u"x.png";
    if (!shown.save(file))
        qWarning("cannot write %s", qPrintable(file));
}

void closed(benchmark::State& state) {
    scene().panel.controller->setPinned(false, true);
    paintFrames(state, qreal(state.range(0)));
}

void open(benchmark::State& state) {
    scene().panel.controller->setPinned(true, true);
    scene().settle();
    paintFrames(state, qreal(state.range(0)));
    scene().panel.controller->setPinned(false, true);
}

// A tenth of a second into opening by hover: the card nearly as wide as it
// will be, on its way down, its pages coming in.
void morph(benchmark::State& state) {
    NotchPanelController& controller = *scene().panel.controller;
    NotchCardState& card = controller.chrome().card();
    card.setInstant(false);
    card.setHovering(true);
    scene().panel.clock.advance(0.1);
    QCoreApplication::processEvents();
    paintFrames(state, qreal(state.range(0)));
    card.setHovering(false);
    scene().panel.clock.advance(1.0);
    QCoreApplication::processEvents();
}

// The program as it runs on a new home: its stores over fake platform
// services, its windows, and the panel's window shown with the pages a new
// home starts with. Frames come as the program's frame clock asks for them,
// and what is painted is what the window's own repaints paint (only what
// changed, the card's outline and the window's shape included), as the
// window system asks for it. One scene for each mode of the window (with a
// compositing manager or without), made once.
struct LiveScene {
    QTemporaryDir home;
    ManualClock clock;
    FakePlatform fakes;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<AppWindows> windows;

    explicit LiveScene(bool compositing) {
        fakes.panelWindowHints().setCompositing(compositing);
        auto defaults = std::make_unique<Defaults>(home.filePath(QStringLiteral("defaults.json")),
                                                   QStringList{QStringLiteral("kelto")});
        // The first launch lies behind it, so the panel shows at once.
        for (const auto* setting : {&ShellSettings::launchedBefore, &ShellSettings::onboardingStarted,
                                    &ShellSettings::onboardingDone})
            setting->set(*defaults, true);
        AppServices::Options options;
        options.clock = &clock;
        services = std::make_unique<AppServices>(std::move(defaults), fakes.take(), options);
        windows = std::make_unique<AppWindows>(*services);
        services->model().setUsageRound(
            [](qint64, std::function<void(const QList<ProviderStatus>&)> done) { done({}); });
        services->model().start();
        for (int frame = 0; frame < 60; ++frame)
            nextFrame();
    }
    ~LiveScene() {
        NotchCardState& state = card();
        state.setHovering(false);
        windows.reset();
    }

    NotchCardState& card() const { return services->model().notchPanel().chrome().card(); }

    void nextFrame() {
        clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }

    // Hovers or leaves the tab and lets the motion run to its end; the
    // frames it took.
    int hover(bool hovering) {
        card().setHovering(hovering);
        int frames = 0;
        do {
            nextFrame();
            ++frames;
        } while (services->frames().isRunning() && frames < 600);
        return frames;
    }

    // Made when first asked for; the windows go before the application
    // object does (end()).
    static LiveScene& shared(bool compositing) {
        std::unique_ptr<LiveScene>& scene = scenes()[compositing ? 1 : 0];
        if (!scene)
            scene = std::make_unique<LiveScene>(compositing);
        return *scene;
    }
    static void end() {
        for (std::unique_ptr<LiveScene>& scene : scenes())
            scene.reset();
    }

private:
    static std::array<std::unique_ptr<LiveScene>, 2>& scenes() {
        static std::array<std::unique_ptr<LiveScene>, 2> made;
        return made;
    }
};

// A whole opening or closing of the card by hover in the running program,
// frame by frame: each display frame the clock moves on, the views follow
// and the window paints what changed, until nothing moves any more. One
// iteration is one whole motion, its processor time the main thread's; the
// motion the other way, back to where it started, is not counted. The
// argument says whether a compositing manager runs (only then is the
// card's shadow seen, and only without one is the window's shape cut).
void wholeMorph(benchmark::State& state, bool opening) {
    LiveScene& scene = LiveScene::shared(state.range(0) != 0);
    scene.hover(!opening);
    int frames = 0;
    for (auto _ : state) {
        frames = scene.hover(opening);
        state.PauseTiming();
        scene.hover(!opening);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    scene.hover(false);
}

void morphOpen(benchmark::State& state) { wholeMorph(state, true); }
void morphClose(benchmark::State& state) { wholeMorph(state, false); }

// Halfway between the first two pages, as in the middle of a swipe.
void pageSlide(benchmark::State& state) {
    NotchPanelController& controller = *scene().panel.controller;
    controller.setPinned(true, true);
    PageMotion& strip = controller.chrome().pages();
    strip.setCount(std::max(strip.count(), 2));
    strip.began();
    strip.moved(-strip.width() / 2);
    scene().settle();
    paintFrames(state, qreal(state.range(0)));
    strip.show(0);
    controller.setPinned(false, true);
}

// The first page under edit, its six widgets rocking, a moment in.
void arrange(benchmark::State& state) {
    NotchPanelController& controller = *scene().panel.controller;
    controller.setPinned(true, true);
    PageEditing& editing = scene().panel.editing;
    editing.begin(*scene().panel.pages.page(QStringLiteral("a")), false);
    for (int frame = 0; frame < 20; ++frame) {
        scene().panel.clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
    paintFrames(state, qreal(state.range(0)));
    editing.cancel();
    controller.setPinned(false, true);
    scene().settle();
}

// One display frame of a page being arranged as the window system sees
// it: the clock moves on, the six widgets rock, and only what they cover is
// painted again.
void arrangeTick(benchmark::State& state) {
    NotchPanelController& controller = *scene().panel.controller;
    controller.setPinned(true, true);
    NotchView& view = scene().view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    PageEditing& editing = scene().panel.editing;
    editing.begin(*scene().panel.pages.page(QStringLiteral("a")), false);
    // The card grows for the editor first.
    for (int frame = 0; frame < 120; ++frame) {
        scene().panel.clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        scene().panel.clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
    editing.cancel();
    view.hide();
    controller.setPinned(false, true);
    scene().settle();
}

// The room the page grid gives the chat card; the session mirror's pane and
// the transcript in it fill it.
QSize chatCardSize() {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Chat, WidgetSize::WideLarge);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

// What the conversation views run on: settings in a folder of their own and
// animations in virtual time.
struct ConversationBasics {
    QTemporaryDir home;
    Defaults defaults{home.filePath(QStringLiteral("defaults.json")), QStringList{QStringLiteral("kelto")}};
    ManualClock clock;
    FrameClock frames{clock};
    Animator animator{frames, clock};
    WorkPool pool{QStringLiteral("bench-conversation"), 1};
    ChatProjectTurns projectTurns;

    ConversationBasics() { Prefs::registerDefaults(defaults); }

    // Lets the views follow what changed, with the clock standing still.
    static void settle() {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // The clock moves on by one display frame, and the views follow.
    void nextFrame() {
        clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
};

// A long session open in the session mirror: its header, the transcript
// and the reply box under it. The mirror holds at most the newest
// SessionMirror::transcriptLimit messages of a session, so the transcript's
// list is handed all of them itself; the mirror reads no archive.
struct TranscriptScene {
    static constexpr int kMessages = 5000;

    ConversationBasics basics;
    SessionMirror mirror{basics.defaults, basics.clock, basics.pool, basics.projectTurns, replyingFunctions()};
    SessionTranscript view{mirror, session(), basics.animator};

    TranscriptScene() {
        view.list()->setMessages(messages());
        view.resize(chatCardSize());
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        ConversationBasics::settle();
    }

    static const QList<ArchiveMessage>& messages() {
        static const QList<ArchiveMessage> made = BenchConversation::transcript(kMessages, 1);
        return made;
    }

    // The agent's tool counts as installed, so the reply box shows.
    static SessionMirror::Functions replyingFunctions() {
        SessionMirror::Functions functions;
        functions.available = [](ArchiveAgent) { return true; };
        return functions;
    }

    // A quiet Claude Code session in an existing folder.
    ArchiveSession session() const {
        const QString folder = basics.home.filePath(QStringLiteral("kelto"));
        QDir().mkpath(folder);
        return {ArchiveAgent::Claude,
                QStringLiteral("0b6f2c1e-4d7a-4e3b-9a51-7c2d8e9f1a30"),
                {},
                folder,
                QStringLiteral("Den Parser der Sitzungsdateien schneller machen"),
                basics.clock.now().addSecs(-3600),
                false};
    }
};

// Scrolled down by a step of a wheel turn each frame, from the top; at the
// end it starts at the top again.
void transcriptScroll(benchmark::State& state) {
    constexpr int step = 40;
    TranscriptScene scene;
    QScrollBar& bar = *scene.view.list()->verticalScrollBar();
    bar.setValue(0);
    ConversationBasics::settle();
    QImage image = frameImage(scene.view, qreal(state.range(0)));
    for (auto _ : state) {
        bar.setValue(bar.value() >= bar.maximum() ? 0 : bar.value() + step);
        QCoreApplication::processEvents();
        paintFrame(scene.view, image);
    }
    keepFrame(image, QStringLiteral("transcriptScroll"));
}

// A chat turn's runner that holds the turn until the scene answers it.
class HeldChatTurns final : public ChatTurnRunner {
public:
    void run(const NotchChatProvider&, const QString&, const std::optional<QString>&, const QString&,
             const ChatRunOptions&, Done done) override {
        m_done = std::move(done);
    }

    // Ends the turn under way with the line; nothing when none runs.
    void answer(const NotchChatLine& line) {
        if (Done done = std::exchange(m_done, {}))
            done(line);
    }

private:
    Done m_done;
};

// The chat card over its real stores on a page of its own, with Claude as
// the provider and a turn runner the scene answers: a conversation of about
// thirty lines, a turn under way and the card gliding to the end of it.
struct ChatScene {
    // Each turn adds two lines; past this many the conversation starts
    // again.
    static constexpr qsizetype kMostLines = 40;
    static constexpr int kFirstLines = 30;

    ConversationBasics basics;
    ChatOptions options{basics.defaults, basics.pool};
    FakeProcessTable processes;
    ArchiveRoot claudeRoot{ClaudeCodeArchive::folderBelowHome};
    NotchProjects projects{processes, basics.clock, basics.pool, claudeRoot};
    SessionMirror mirror{basics.defaults, basics.clock, basics.pool, basics.projectTurns, SessionMirror::Functions{}};
    HeldChatTurns turns;
    NotchChat chat{NotchChat::Services{basics.defaults, options, turns, {}, basics.pool, basics.projectTurns}};
    QWidget page;
    ChatCard* card = nullptr;
    quint64 turn = 0;

    ChatScene() {
        // A stored model label spares reading the agent's own configuration.
        ChatSettings::model.set(basics.defaults, ChatKeys::member(QStringLiteral("claude"), basics.defaults),
                                QStringLiteral("Sonnet"));
        mirror.setOpen(false);
        card = new ChatCard({chat, options, projects, mirror, basics.defaults}, ChatCard::Links{}, basics.animator,
                            &page);
        PageActivity::set(page, true);
        card->resize(card->sizeHint());
        page.resize(card->size());
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.show();
        fill();
        nextTurn();
    }
    // The turn under way ends, so the project is free for the next scene;
    // the card goes while its page is whole, as its last stop reopens the
    // mirror and so makes a pane; and the stores' background work ends
    // before they go.
    ~ChatScene() {
        turns.answer(NotchChatLine::agent(QStringLiteral("Fertig.")));
        delete card;
        basics.pool.drain();
    }

    QScrollBar& bar() const { return *card->lineList()->verticalScrollBar(); }
    bool gliding() const { return bar().value() < bar().maximum(); }

    // An empty conversation filled anew by question and answer, at rest.
    void fill() {
        chat.reset();
        while (chat.lines().size() < kFirstLines) {
            ask();
            turns.answer(NotchChatLine::agent(BenchConversation::reply(++turn)));
        }
        for (int frame = 0; frame < 30; ++frame)
            basics.nextFrame();
    }

    void ask() {
        chat.send(BenchConversation::question(++turn));
        ConversationBasics::settle();
    }

    // The reply to the turn under way comes in and the next question goes
    // out: two new lines, the busy line again, and the glide to the end.
    void nextTurn() {
        if (chat.lines().size() >= kMostLines) {
            turns.answer(NotchChatLine::agent(BenchConversation::reply(++turn)));
            fill();
        }
        turns.answer(NotchChatLine::agent(BenchConversation::reply(++turn)));
        ask();
    }
};

// One display frame of the glide; a new turn starts when it has settled, so
// every frame measured moves. The frame kept is the first that reached the
// end, the busy line in view.
void chatStreaming(benchmark::State& state) {
    ChatScene scene;
    QImage image = frameImage(*scene.card, qreal(state.range(0)));
    QImage atEnd;
    for (auto _ : state) {
        if (!scene.gliding()) {
            state.PauseTiming();
            if (atEnd.isNull())
                atEnd = image.copy();
            scene.nextTurn();
            state.ResumeTiming();
        }
        scene.basics.nextFrame();
        paintFrame(*scene.card, image);
    }
    keepFrame(atEnd.isNull() ? image : atEnd, QStringLiteral("chatStreaming"));
}

// A reply of some six megabytes, the corpus's replies one after another
// (prose, lists and fenced code), and a line of 200 KB without a blank, all
// links and link tails left open.
const QString& longReply(qint64 kind) {
    static const QString huge = [] {
        QString text;
        for (quint64 seed = 1; text.size() < 6 * 1024 * 1024; ++seed)
            text += BenchConversation::reply(seed) + QStringLiteral("\n\n");
        return text;
    }();
    static const QString links = [] {
        QString text;
        for (int index = 0; text.size() < 200 * 1024; ++index)
            text += QStringLiteral("[x](https://example.org/%1)[a](b").arg(index);
        return text;
    }();
    return kind == 0 ? huge : links;
}

// A session's transcript whose last reply is long, opened: the list is made
// at the card's size, shown at its end, and one frame painted.
void longReplyTranscript(benchmark::State& state) {
    ConversationBasics basics;
    const QList<ArchiveMessage> messages{
        {QStringLiteral("q"), ArchiveMessage::Role::User, QStringLiteral("Zeig mir alles."), {}},
        {QStringLiteral("a"), ArchiveMessage::Role::Assistant, longReply(state.range(0)), {}}};
    QImage image;
    for (auto _ : state) {
        TranscriptList list(basics.animator);
        list.resize(chatCardSize());
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.setMessages(messages);
        list.show();
        ConversationBasics::settle();
        image = frameImage(list, 1);
        paintFrame(list, image);
    }
    keepFrame(image, QStringLiteral("longReplyTranscript%1").arg(state.range(0)));
}

// The chat's conversation with a long reply, as the chat keeps it (cut to
// the length a line keeps), opened the same way.
void longReplyChat(benchmark::State& state) {
    ConversationBasics basics;
    const QList<NotchChatLine> lines{NotchChatLine::user(QStringLiteral("Zeig mir alles.")),
                                     NotchChatLine::agent(longReply(state.range(0))).capped()};
    QImage image;
    for (auto _ : state) {
        ChatLineList list(basics.animator, TextStyle::Design::Default, Qt::white);
        list.resize(chatCardSize());
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.setLines(lines);
        list.show();
        list.scrollToEnd();
        ConversationBasics::settle();
        image = frameImage(list, 1);
        paintFrame(list, image);
    }
    keepFrame(image, QStringLiteral("longReplyChat%1").arg(state.range(0)));
}

}  // namespace

BENCHMARK(closed)->Name("Render/closed")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(open)->Name("Render/open")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(morph)->Name("Render/morph")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(morphOpen)->Name("Render/wholeOpen")->ArgName("compositing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(morphClose)->Name("Render/wholeClose")->ArgName("compositing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(pageSlide)->Name("Render/pageSlide")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(arrange)->Name("Render/arrange")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(arrangeTick)->Name("Render/arrangeTick")->Unit(benchmark::kMicrosecond);
BENCHMARK(transcriptScroll)->Name("Render/transcriptScroll")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(chatStreaming)->Name("Render/chatStreaming")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// Argument 0: the six-megabyte reply; 1: the 200 KB line of links.
BENCHMARK(longReplyTranscript)->Name("Render/longReplyTranscript")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(longReplyChat)->Name("Render/longReplyChat")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The program's stores over fake platform services, for the widget views.
struct WidgetScene {
    QTemporaryDir home;
    ManualClock clock;
    FrameClock frames{clock};
    Animator animator{frames, clock};
    FakePlatform fakes;
    AppServices services{
        std::make_unique<Defaults>(home.filePath(QStringLiteral("defaults.json")), QStringList{QStringLiteral("kelto")}),
        fakes.take(), options()};
    WidgetContexts widgets = ViewContexts::widgets(services, services.model().notchPanel(),
                                                   {.animator = animator, .showSettings = [](auto) {}});

    AppServices::Options options() {
        AppServices::Options made;
        made.clock = &clock;
        made.calendarFixture = true;
        made.spotifyFixture = true;
        return made;
    }

    // The clipboard and the shelf are measured full: 500 copied texts, and
    // the 500 files the shelf fixture (switched on in main) shelves in the
    // background.
    void fill() {
        ClipboardSettings::limit.set(services.defaults(), panelItems);
        NotchClipboard& clipboard = services.clipboard();
        clipboard.setEnabled(true);
        for (int index = 0; index < panelItems; ++index)
            clipboard.add(QStringLiteral("Copied line %1: git log --oneline --graph").arg(index),
                          QStringLiteral("Terminal"), std::nullopt);
        QDeadlineTimer deadline(60000);
        while (services.shelf().items().size() < panelItems && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::fprintf(stderr, "widget scene: %lld clipboard entries, %lld shelved files\n",
                     qint64(clipboard.entries().size()), qint64(services.shelf().items().size()));
    }

    static constexpr int panelItems = 500;

    static WidgetScene& shared() {
        static const std::unique_ptr<WidgetScene> scene = [] {
            auto made = std::make_unique<WidgetScene>();
            made->fill();
            return made;
        }();
        return *scene;
    }
};

// One frame of a widget kind's view at a size, shown as on an open page.
void widgetFrame(benchmark::State& state, NotchWidget kind, WidgetSize size, qreal scale) {
    WidgetScene& scene = WidgetScene::shared();
    QWidget host;
    host.setAttribute(Qt::WA_DontShowOnScreen);
    QWidget* view = WidgetContent::make(kind, size, scene.widgets, &host);
    const QSizeF frame = WidgetFrame::size(kind, size);
    view->resize(int(std::ceil(frame.width())), int(std::ceil(frame.height())));
    host.resize(view->size());
    host.show();
    for (int round = 0; round < 5; ++round) {
        scene.clock.advance(1.0 / 60);
        QCoreApplication::processEvents();
    }
    QImage image = frameImage(*view, scale);
    for (auto _ : state)
        paintFrame(*view, image);
    keepFrame(image, QStringLiteral("widget-%1-%2").arg(toRaw(kind), toRaw(size)));
}

void registerWidgetFrames() {
    for (const NotchWidget kind : allCases<NotchWidget>()) {
        for (const WidgetSize size : WidgetOffers().sizes(kind)) {
            for (const int scale : {1, 2}) {
                const std::string name = QStringLiteral("Render/widget/%1/%2@%3x")
                                             .arg(toRaw(kind), toRaw(size))
                                             .arg(scale)
                                             .toStdString();
                benchmark::RegisterBenchmark(name.c_str(), [kind, size, scale](benchmark::State& state) {
                    widgetFrame(state, kind, size, qreal(scale));
                })->Unit(benchmark::kMicrosecond);
            }
        }
    }
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KELTO_SHELF_FIXTURE", QByteArray::number(WidgetScene::panelItems));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerWidgetFrames();
    benchmark::RunSpecifiedBenchmarks();
    LiveScene::end();
    benchmark::Shutdown();
    return 0;
}
