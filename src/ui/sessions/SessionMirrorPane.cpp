/*
 * Lists stored agent sessions with filters for agent and folder, opens one as a transcript, and
 * offers a form that starts a new chat. These three faces share one layout, and followFace() picks
 * between them by the mirror's selection and m_creating. Clicks on the filters only change the
 * mirror; its signals then run the follow and rebuild methods, which bring the widgets up to date.
 * While the pane shows, a timer keeps reloading the mirror, and a changed account fingerprint
 * makes it browse afresh.
 */
#include "ui/sessions/SessionMirrorPane.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ProviderSettings.h"
#include "model/chat/NotchChat.h"
#include "model/sessions/AgentSessions.h"
#include "model/sessions/SessionMirror.h"
#include "model/sessions/SessionWatchPolicy.h"
#include "model/widgetdata/NotchProjects.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/WhileShowing.h"
#include "ui/sessions/MirrorButton.h"
#include "ui/sessions/SessionNewChatFace.h"
#include "ui/sessions/SessionPaneButton.h"
#include "ui/sessions/SessionPaneParts.h"
#include "ui/sessions/SessionRow.h"
#include "ui/sessions/SessionTranscript.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kelto {

namespace {

// The list face's texts are drawn a little below full white.
const QString sessionMirrorPaneListInk = QStringLiteral("rgba(255, 255, 255, 235)");

// "Alle" clears the agent filter.
const std::optional<ArchiveAgent> sessionPaneAgentChoices[] = {std::nullopt, ArchiveAgent::Claude,
                                                                ArchiveAgent::Codex};

}  // namespace

SessionMirrorPane::SessionMirrorPane(const Services& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_reloadTimer(services.clock.makeTimer()) {
    m_reloadTimer->setPrecise(true);
    // Started again only after reload() returns, so the next wait counts from there.
    connect(m_reloadTimer.get(), &ClockTimer::timeout, this, [this] {
        m_services.mirror.reload();
        m_reloadTimer->start(kReloadSeconds);
    });

    m_listFace = new QWidget(this);
    auto* list = new QVBoxLayout(m_listFace);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(kListSpacing);
    list->addWidget(makeHeader());
    list->addWidget(makeFilterRow());

    auto* chooserRow = new QWidget;
    auto* chooserLayout = new QHBoxLayout(chooserRow);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->setSpacing(kFilterSpacing);
    // The stretch stays last: buttons are inserted before it and so gather at the left.
    chooserLayout->addStretch(1);
    m_chooser = SessionPaneParts::scroll(chooserRow, Qt::Horizontal, m_listFace);
    m_chooser->setFixedHeight(kChooserHeight);
    // Starts hidden and without buttons; rebuildChooser() fills it only once it has been opened.
    m_chooser->hide();
    list->addWidget(m_chooser);

    auto* rowsContent = new QWidget;
    m_rowStack = new QVBoxLayout(rowsContent);
    m_rowStack->setContentsMargins(0, 0, 0, 0);
    m_rowStack->setSpacing(kRowSpacing);
    // Takes the spare height below the rows, so that a few of them stay at the top.
    m_rowStack->addStretch(1);
    m_scroll = SessionPaneParts::scroll(rowsContent, Qt::Vertical, m_listFace);
    list->addWidget(m_scroll, 1);

    m_newChat = new SessionNewChatFace(m_services.animator, this);
    connect(m_newChat, &SessionNewChatFace::backRequested, this, &SessionMirrorPane::stopCreating);
    connect(m_newChat, &SessionNewChatFace::folderChosen, this, &SessionMirrorPane::begin);
    connect(m_newChat, &SessionNewChatFace::otherFolderRequested, this, &SessionMirrorPane::chooseOtherFolder);

    auto* faces = new QVBoxLayout(this);
    faces->setContentsMargins(0, 0, 0, 0);
    faces->addWidget(m_listFace);
    faces->addWidget(m_newChat);

    SessionMirror& mirror = m_services.mirror;
    connect(&mirror, &SessionMirror::selectedChanged, this, &SessionMirrorPane::followFace);
    connect(&mirror, &SessionMirror::sessionsChanged, this, &SessionMirrorPane::rebuildRows);
    // The loading state decides the title of the notice shown for an empty list.
    connect(&mirror, &SessionMirror::loadingChanged, this, &SessionMirrorPane::rebuildRows);
    connect(&mirror, &SessionMirror::filtersChanged, this, &SessionMirrorPane::followFilters);
    connect(&mirror, &SessionMirror::sessionsChanged, this, &SessionMirrorPane::rebuildChooser);
    NotchChat& chat = m_services.chat;
    connect(&chat, &NotchChat::linesChanged, this, &SessionMirrorPane::followChat);
    connect(&chat, &NotchChat::sessionActiveChanged, this, &SessionMirrorPane::followChat);
    connect(&chat, &NotchChat::busyChanged, this, &SessionMirrorPane::followBusy);
    connect(&mirror, &SessionMirror::sendingChanged, this, &SessionMirrorPane::followBusy);
    // Folders come from both the mirror and the projects, so a change in either offers the form a
    // new list.
    const auto offerFolders = [this] { m_newChat->setFolders(projectFolders()); };
    connect(&mirror, &SessionMirror::sessionsChanged, this, offerFolders);
    connect(&m_services.projects, &NotchProjects::projectsChanged, this, offerFolders);

    // Kept for followAccounts() to compare with, so that only a real change makes the mirror
    // browse again.
    m_fingerprints = ProviderSettings::accountFingerprints.value(m_services.defaults);
    ProviderSettings::accountFingerprints.watch(m_services.defaults, this, [this] { followAccounts(); });

    connect(&m_services.sessions, &AgentSessions::sessionsChanged, this, &SessionMirrorPane::followLive);

    // The signals above report later changes only, so each follower runs once by hand for the
    // present state. The rows need no call of their own, as followFilters() rebuilds them.
    followChat();
    followBusy();
    followLive();
    followFilters();
    rebuildChooser();
    followFace();

    // Comes last, since its start callback reloads the mirror and the projects, and the widgets
    // and connections that take the results must exist by then.
    m_refresh = new WhileShowing(*this, [this] { startRefresh(); }, [this] { stopRefresh(); });
}

SessionMirrorPane::~SessionMirrorPane() {
    // The last stop reaches the reload timer, a member: run it while the
    // timer is still there.
    delete m_refresh;
}

bool SessionMirrorPane::isRefreshing() const { return m_refresh && m_refresh->isRunning(); }

// Also sets m_currentChat, m_liveButton and m_newChatButton, which the follow methods use
// unchecked, so it has to run before them.
QWidget* SessionMirrorPane::makeHeader() {
    auto* header = new QWidget(m_listFace);
    header->setFixedHeight(kHeaderHeight);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kHeaderSpacing);
    row->addWidget(
        SessionPaneParts::label(L("Chats & Sitzungen"), 13, QFont::DemiBold, sessionMirrorPaneListInk, header));
    row->addStretch(1);
    m_currentChat = new SessionPaneButton(m_services.animator, L("Aktueller Chat"), std::nullopt, 11, QFont::Normal,
                                          [this] { m_services.mirror.setOpen(false); }, header);
    m_liveButton = new SessionPaneButton(m_services.animator, {}, QStringLiteral("rectangle.stack"), 11, QFont::Normal,
                                         [this] { toggleLive(); }, header);
    // toggleLive() calls makeLive without a check; hiding the button when there is none keeps a
    // click from getting there.
    m_liveButton->setVisible(bool(m_services.makeLive));
    row->addWidget(m_liveButton);
    row->addWidget(m_currentChat);
    m_newChatButton = new SessionPaneButton(m_services.animator, L("Neuer Chat"), QStringLiteral("square.and.pencil"),
                                            11, QFont::DemiBold, [this] { startCreating(); }, header);
    row->addWidget(m_newChatButton);
    return header;
}

QWidget* SessionMirrorPane::makeFilterRow() {
    auto* filters = new QWidget(m_listFace);
    auto* row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kFilterSpacing);

    auto* picker = new QWidget(filters);
    picker->setMaximumWidth(kAgentPickerWidth);
    picker->setAccessibleName(L("Anbieter"));
    auto* segments = new QHBoxLayout(picker);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    const QString names[] = {L("Alle"), SessionRow::agentName(ArchiveAgent::Claude),
                             SessionRow::agentName(ArchiveAgent::Codex)};
    // The index ties three lists together: the names here, sessionPaneAgentChoices and
    // m_agentButtons. followFilters() relies on the same order, so a new agent needs its place in
    // each of them and a higher count here.
    for (int index = 0; index < 3; ++index) {
        const std::optional<ArchiveAgent> agent = sessionPaneAgentChoices[index];
        // The click does not mark the segment itself; that happens in followFilters() once the
        // mirror reports the new filter.
        auto* segment = new SessionPaneButton(m_services.animator, names[index], std::nullopt, 11, QFont::Normal,
                                              [this, agent] { m_services.mirror.setFilterAgent(agent); }, picker);
        segments->addWidget(segment);
        m_agentButtons << segment;
    }
    row->addWidget(picker);

    m_projectButton = new SessionPaneButton(m_services.animator, L("Alle Projekte"), QStringLiteral("folder"), 11,
                                            QFont::Normal, [this] { toggleChooser(); }, filters);
    row->addWidget(m_projectButton);
    row->addStretch(1);
    m_reload = new MirrorButton(m_services.animator, QStringLiteral("arrow.clockwise"), L("Chats aktualisieren"),
                                [this] { m_services.mirror.reload(); }, filters);
    row->addWidget(m_reload);
    return filters;
}

void SessionMirrorPane::startCreating() {
    const NotchChatProvider current = m_services.chat.provider();
    // The roster callback may be unset or return nothing; either way the default roster is used
    // below.
    const std::optional<ProviderRoster> roster = m_services.roster ? m_services.roster() : std::nullopt;
    m_newChat->setProviders(NotchChatProvider::connected(roster.value_or(ProviderRoster::defaultRoster())), current);
    // Offers the folders known now, so the form is usable at once; if the reload below finds other
    // projects, projectsChanged brings a new list.
    m_newChat->setFolders(projectFolders());
    m_creating = true;
    m_services.projects.reload();
    followFace();
}

void SessionMirrorPane::stopCreating() {
    m_creating = false;
    // Cleared on leaving, so that an old problem does not greet the next attempt.
    m_newChat->setProblem(std::nullopt);
    followFace();
}

// Starts the chat with the provider chosen in the form. A refusal leaves m_creating set, so the
// form stays open with the problem shown; on success the form closes first and then the mirror.
void SessionMirrorPane::begin(const std::optional<QString>& folder) {
    if (!m_services.chat.beginNew(m_newChat->provider(), folder)) {
        m_newChat->setProblem(L("Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen."));
        return;
    }
    stopCreating();
    m_services.mirror.setOpen(false);
}

void SessionMirrorPane::chooseOtherFolder() {
    if (!m_services.chooseFolder)
        return;
    // Without a result, as when the choice is cancelled, the form stays as it was.
    if (const std::optional<QString> folder = m_services.chooseFolder(m_newChat->provider()))
        begin(folder);
}

// Joins the mirror's folders and the projects' paths in that order, keeping the first of each: /a
// and /b from the mirror with /b and /c from the projects give /a, /b, /c. Duplicates are found by
// exact text, so /a and /a/ count as two.
QStringList SessionMirrorPane::projectFolders() const {
    QStringList candidates = m_services.mirror.projects();
    for (const NotchProjects::Project& project : m_services.projects.projects())
        candidates << project.path;
    QStringList folders;
    for (const QString& path : std::as_const(candidates))
        if (path.startsWith(QLatin1Char('/')) && !folders.contains(path) && QFileInfo(path).isDir())
            folders << path;
    return folders;
}

void SessionMirrorPane::toggleLive() {
    m_showLive = !m_showLive;
    // The live view is made on first use and kept; later switches only show or hide it.
    if (m_showLive && !m_live) {
        m_live = m_services.makeLive(m_listFace);
        static_cast<QVBoxLayout*>(m_listFace->layout())->addWidget(m_live, 1);
    }
    followLive();
    // rebuildRows() lets a folder filter win over the live view, so a filter left standing would
    // keep the running sessions from showing.
    m_services.mirror.setFilterFolder(std::nullopt);
    m_services.mirror.setFilterAgent(std::nullopt);
    // The rows also depend on m_showLive, whose change no signal reports.
    rebuildRows();
}

void SessionMirrorPane::followLive() {
    m_liveButton->setText(L("Live · %d", int(m_services.sessions.sessions().size())));
    // The help names what the next click will show, not what is showing now.
    m_liveButton->setHelp(m_showLive ? L("Letzte Chats anzeigen") : L("Aktive Sitzungen anzeigen"));
}

void SessionMirrorPane::followBusy() {
    // A new chat has to wait for both the chat's own work and a message the mirror is still
    // sending.
    m_newChatButton->setEnabled(!m_services.chat.busy() && !m_services.mirror.isSending());
}

void SessionMirrorPane::toggleChooser() {
    // isHidden() reads the chooser's own flag, whereas isVisible() would also be false under a
    // hidden parent. The flip must come first, as rebuildChooser() adds no buttons to a hidden
    // chooser.
    m_chooser->setVisible(m_chooser->isHidden());
    rebuildChooser();
}

void SessionMirrorPane::chooseFolder(const std::optional<QString>& folder) {
    m_services.mirror.setFilterFolder(folder);
    // Hidden before the rebuild, which then only clears the buttons away.
    m_chooser->hide();
    rebuildChooser();
}

// Brings the faces in line with the mirror's selection. A selected session wins over the new chat
// form but leaves m_creating alone, so a form that was open comes back when the transcript closes.
void SessionMirrorPane::followFace() {
    const std::optional<ArchiveSession>& selected = m_services.mirror.selected();
    // Compared by workspaceId(), so a selection that differs only in other details keeps the
    // transcript it has.
    const bool sameSession = m_transcript && m_transcriptSession && selected &&
                             m_transcriptSession->workspaceId() == selected->workspaceId();
    if (m_transcript && !sameSession) {
        // The old transcript may be inside its own back button's click.
        m_transcript->hide();
        m_transcript->deleteLater();
        // Reset at once, not when the widget dies, so that the next step can build the new
        // session's transcript in the same call.
        m_transcript = nullptr;
        m_transcriptSession.reset();
    }
    if (selected && !m_transcript) {
        m_transcript = new SessionTranscript(m_services.mirror, *selected, m_services.animator, m_services.chrome,
                                             m_services.releaseKeyboard, m_services.handoff, this);
        m_transcriptSession = selected;
        layout()->addWidget(m_transcript);
        m_transcript->show();
    }
    // With no selection exactly one of these two shows, depending on m_creating; with one, both
    // give way to the transcript.
    m_newChat->setVisible(!selected && m_creating);
    m_listFace->setVisible(!selected && !m_creating);
}

void SessionMirrorPane::followFilters() {
    const std::optional<ArchiveAgent> agent = m_services.mirror.filterAgent();
    // Without a filter the agent is empty and matches the first choice, so that segment is marked.
    for (int index = 0; index < m_agentButtons.size(); ++index)
        m_agentButtons[index]->setChosen(sessionPaneAgentChoices[index] == agent);
    const std::optional<QString>& folder = m_services.mirror.filterFolder();
    m_projectButton->setText(folder ? SessionRow::projectName(*folder) : L("Alle Projekte"));
    rebuildRows();
}

void SessionMirrorPane::followChat() {
    const NotchChat& chat = m_services.chat;
    // The way back to the chat is offered only if a session is active or lines are there to see.
    m_currentChat->setVisible(chat.sessionActive() || !chat.lines().isEmpty());
}

// Replaces the rows wholesale and ends in one of three states: the live view, a notice for an
// empty list, or one row for each visible session.
void SessionMirrorPane::rebuildRows() {
    // A row may be inside its own click: let go of the old ones later.
    for (SessionRow* row : std::as_const(m_rows)) {
        row->hide();
        row->deleteLater();
    }
    // Emptied right away, so that no later rebuild touches rows already due for deletion.
    m_rows.clear();
    if (m_empty) {
        m_empty->hide();
        m_empty->deleteLater();
        m_empty = nullptr;
    }
    // A folder chosen while the running sessions show brings that folder's
    // recent ones back.
    const bool live = m_live && m_showLive && !m_services.mirror.filterFolder();
    if (m_live)
        m_live->setVisible(live);
    // While the live view shows, the list counts as empty, which also hides the scroll area.
    const QList<ArchiveSession> visible = live ? QList<ArchiveSession>() : m_services.mirror.visible();
    m_scroll->setVisible(!visible.isEmpty());
    // Leaves before the check for an empty list, which would otherwise put the notice beside the
    // live view.
    if (live)
        return;
    if (visible.isEmpty()) {
        const QString title = m_services.mirror.isLoading() ? L("Chats werden gelesen …") : L("Keine lokalen Chats");
        m_empty = new EmptyNotice(QStringLiteral("bubble.left.and.bubble.right"), title,
                                  L("Claude Code und Codex · Neue Chats kannst du direkt hier beginnen."),
                                  TextStyle::Design::Default, nullptr, m_listFace);
        m_empty->setAccessibleName(title);
        // Takes a stretch of 1 like the hidden scroll area, and so fills the room it gave up.
        static_cast<QVBoxLayout*>(m_listFace->layout())->addWidget(m_empty, 1);
        return;
    }
    int position = 0;
    for (const ArchiveSession& session : visible) {
        // The click handler holds its own copy of the session, since the list looped over is gone
        // when this method returns.
        auto* row = new SessionRow(m_services.animator, m_services.clock, session,
                                   SessionRow::agentIcon(m_services.icons, session.agent),
                                   [this, session] { m_services.mirror.show(session); });
        // Counting from 0 puts the new rows ahead of the stretch and of old hidden rows that still
        // await deletion.
        m_rowStack->insertWidget(position++, row);
        m_rows << row;
    }
}

void SessionMirrorPane::rebuildChooser() {
    for (SessionPaneButton* button : std::as_const(m_chooserButtons)) {
        button->hide();
        // The button may be inside its own click, with chooseFolder() still running, so it must
        // outlive this call.
        button->deleteLater();
    }
    m_chooserButtons.clear();
    // Checked only after the old buttons are dropped, so a closed chooser holds none.
    if (m_chooser->isHidden())
        return;
    // The cast rests on the constructor giving the chooser's content a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(m_chooser->widget()->layout());
    const auto add = [this, row](const QString& text, const std::optional<QString>& folder) {
        auto* button = new SessionPaneButton(m_services.animator, text, std::nullopt, 11, QFont::Normal,
                                             [this, folder] { chooseFolder(folder); });
        if (folder)
            button->setHelp(*folder);
        // The list's size is the next free place: the first button goes to 0, the second to 1,
        // each before the stretch.
        row->insertWidget(int(m_chooserButtons.size()), button);
        m_chooserButtons << button;
    };
    add(L("Alle Projekte"), std::nullopt);
    for (const QString& folder : m_services.mirror.projects())
        add(SessionRow::projectName(folder), folder);
}

void SessionMirrorPane::followAccounts() {
    const std::optional<QVariantMap> fingerprints = ProviderSettings::accountFingerprints.value(m_services.defaults);
    if (fingerprints == m_fingerprints)
        return;
    m_fingerprints = fingerprints;
    // While the pane is not showing, the new value is only remembered; startRefresh() reloads the
    // mirror when it next appears.
    if (isRefreshing())
        m_services.mirror.browse(std::nullopt, std::nullopt);
}

// Loads everything at once, so the pane does not wait a full interval for its first data, and only
// then starts the timer.
void SessionMirrorPane::startRefresh() {
    m_services.sessions.watch(true);
    m_services.projects.reload();
    m_services.mirror.reload();
    m_reloadTimer->start(kReloadSeconds);
}

void SessionMirrorPane::stopRefresh() {
    m_reloadTimer->stop();
    // Leaves it to the policy whether the sessions stay watched instead of ending the watch
    // outright.
    SessionWatchPolicy::update(m_services.defaults, m_services.sessions);
}

}  // namespace kelto
