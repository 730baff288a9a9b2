/*
 * Builds the chip row once and from then on keeps it in line with the stores. Signals from the
 * chat, the options and the projects lead to refresh(), which reads titles and visibility anew; a
 * pressed chip goes through toggle() and setOpen() to fillOptions(), which builds the second row.
 * Pressing an option runs its action on the stores and closes that row, and the chips follow by
 * way of the stores' signals. The only state shared between these steps is m_open, which tells
 * whose options the second row holds.
 */
#include "ui/chat/ChatControls.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/ChatChoices.h"
#include "model/chat/ChatOptions.h"
#include "model/chat/NotchChat.h"
#include "model/sessions/SessionMirror.h"
#include "model/widgetdata/NotchProjects.h"
#include "ui/chat/ChatControlChip.h"
#include "ui/chat/ChatFolderPicker.h"
#include "ui/chat/ChatIconButton.h"
#include "ui/chat/ChatModeToggle.h"
#include "ui/chat/ChatOptionButton.h"
#include "ui/kit/FadingScrollRow.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/Spacing.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal kChatControlsRowSpacing = Spacing::smallPlus;
constexpr qreal kChatControlsOptionSpacing = Spacing::small;
constexpr int kChatControlsMinimumGap = Spacing::small;

// The part after the last slash: "/home/me/app" gives "app", a path that ends in a slash gives an
// empty text.
QString lastPathComponent(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

// The default folder chooser looks up window() when it is called, not here, so the dialog belongs
// to the window the controls stand in by then.
ChatControls::ChatControls(Stores stores, RosterSource roster, Animator& animator, const QColor& ink,
                           QWidget* parent)
    : QWidget(parent), m_chat(stores.chat), m_options(stores.options), m_projects(stores.projects),
      m_mirror(stores.mirror), m_defaults(stores.defaults), m_roster(std::move(roster)),
      m_chooseFolder([this](const NotchChatProvider& provider) {
          return ChatFolderPicker::chooseFolder(m_options, provider, window());
      }),
      m_animator(animator), m_ink(ink) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(kChatControlsRowSpacing));
    auto* chipRow = new QHBoxLayout;
    buildChipRow(*chipRow);
    column->addLayout(chipRow);
    m_optionsRow = new FadingScrollRow(kChatControlsOptionSpacing, 0, this);
    m_optionsRow->hide();
    column->addWidget(m_optionsRow);

    // The open options were built for the former provider, so they close before the chips are read
    // anew.
    connect(&m_chat, &NotchChat::providerChanged, this, [this] {
        setOpen(std::nullopt);
        refresh();
    });
    // Disabling this widget disables its children too, so chips, trailing buttons and open options
    // all stop reacting at once.
    connect(&m_chat, &NotchChat::busyChanged, this, [this] { setEnabled(!m_chat.busy()); });
    connect(&m_chat, &NotchChat::linesChanged, this, &ChatControls::refresh);
    connect(&m_chat, &NotchChat::sessionActiveChanged, this, &ChatControls::refresh);
    connect(&m_chat, &NotchChat::modelLabelChanged, this, &ChatControls::refresh);
    // Model, effort, mode and folder are all kept in this store, so both the titles and the
    // selected mark in an open row may be out of date. With no chip open, fillOptions() just
    // leaves the row empty and hidden.
    connect(&m_options, &ChatOptions::changed, this, [this] {
        refresh();
        fillOptions();
    });
    // Of the options only the folders come from the project list; the other rows need no
    // rebuilding.
    connect(&m_projects, &NotchProjects::projectsChanged, this, [this] {
        refresh();
        if (m_open == Field::Folder)
            fillOptions();
    });
    // The busy signal tells only of later changes; a chat already busy has to be taken into
    // account here.
    setEnabled(!m_chat.busy());
    refresh();
}

// Has to run before the first refresh(), which uses the chips and buttons made here without
// checking for null.
void ChatControls::buildChipRow(QHBoxLayout& row) {
    row.setContentsMargins(0, 0, 0, 0);
    row.setSpacing(int(kChatControlsRowSpacing));
    m_providerChip = makeChip(std::nullopt, Field::Provider);
    m_modelChip = makeChip(QStringLiteral("cpu"), Field::Model);
    m_effortChip = makeChip(QStringLiteral("brain"), Field::Effort);
    m_modeToggle = new ChatModeToggle(m_animator, m_ink, this);
    connect(m_modeToggle, &ChatModeToggle::switched, this, &ChatControls::switchMode);
    m_folderChip = makeChip(QStringLiteral("folder"), Field::Folder);
    // Named before a folder gives it its title (it is shown only for Code).
    m_folderChip->setAccessibleName(L("Projektordner"));
    m_sessionsButton = makeTrailingButton(QStringLiteral("clock.arrow.circlepath"), QStringLiteral("sessions"));
    m_sessionsButton->setHelp(L("Chats & Sitzungen"));
    connect(m_sessionsButton, &QAbstractButton::clicked, this,
            [this] { m_mirror.browse(std::nullopt, std::nullopt); });
    m_newChatButton = makeTrailingButton(QStringLiteral("square.and.pencil"), QStringLiteral("newChat"));
    m_newChatButton->setToolTip(plainToolTip(L("Neuen Chat beginnen")));
    m_newChatButton->setAccessibleName(L("Neuer Chat"));
    connect(m_newChatButton, &QAbstractButton::clicked, this, [this] { m_chat.reset(); });

    // The casts give the list one element type, which the loop needs to deduce it from different
    // widget classes.
    for (QWidget* item : {static_cast<QWidget*>(m_providerChip), static_cast<QWidget*>(m_modelChip),
                          static_cast<QWidget*>(m_effortChip), static_cast<QWidget*>(m_modeToggle),
                          static_cast<QWidget*>(m_folderChip)})
        row.addWidget(item, 0, Qt::AlignVCenter);
    // The expanding spacer takes the spare width and so holds the two trailing buttons at the
    // right end, also when chips are hidden.
    row.addSpacerItem(new QSpacerItem(kChatControlsMinimumGap, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row.addWidget(m_sessionsButton, 0, Qt::AlignVCenter);
    row.addWidget(m_newChatButton, 0, Qt::AlignVCenter);
}

ChatControlChip* ChatControls::makeChip(const std::optional<QString>& symbol, Field field) {
    auto* chip = new ChatControlChip(m_animator, m_ink, symbol, this);
    // Indexed by the value of Field, from Provider = 0 to Folder = 3. The order must match the
    // enum, and a new field needs a name here or the lookup runs past the end.
    static constexpr const char* names[] = {"provider", "model", "effort", "folder"};
    chip->setObjectName(QLatin1String(names[int(field)]));
    connect(chip, &QAbstractButton::clicked, this, [this, field] { toggle(field); });
    return chip;
}

ChatIconButton* ChatControls::makeTrailingButton(const QString& symbol, const QString& name) {
    auto* button = new ChatIconButton(m_animator, m_ink, symbol, ChatIconButton::trailingLook(), this);
    button->setObjectName(name);
    return button;
}

bool ChatControls::supported() const {
    return m_chat.provider().isCodeAgent();
}

QString ChatControls::label(const QString& value, const QList<ChatChoice>& choices,
                            const std::optional<QString>& standard) {
    // Tested before the search, so a choice whose id is empty is shown as the standard text and
    // not by its own label.
    if (value.isEmpty())
        return standard.value_or(L("Standard"));
    const auto match = std::find_if(choices.begin(), choices.end(),
                                    [&value](const ChatChoice& choice) { return choice.id == value; });
    return match != choices.end() ? match->label : value;
}

QString ChatControls::modelStandard() const {
    const std::optional<QString>& model = m_chat.modelLabel();
    if (!model)
        return L("Standard");
    // remove() changes the string it is called on, so it works on a copy of the chat's label. A
    // label "claude-x" becomes "Standard · x".
    return L("Standard · %@", QString(*model).remove(QStringLiteral("claude-")));
}

// Works from the stores alone and keeps nothing between calls, so any signal may trigger it, in
// any order. Chips that are hidden keep their last title until they are needed again.
void ChatControls::refresh() {
    const NotchChatProvider& provider = m_chat.provider();
    const bool agent = supported();
    m_providerChip->setTitle(provider.label());
    m_modelChip->setVisible(agent);
    m_effortChip->setVisible(agent);
    m_modeToggle->setVisible(agent);
    m_sessionsButton->setVisible(agent);
    // The folder counts only for an agent in code mode; for other providers the stored mode is not
    // even read.
    const bool code = agent && m_options.mode(provider) == ChatMode::Code;
    m_folderChip->setVisible(code);
    if (agent) {
        m_modelChip->setTitle(label(m_options.model(provider), m_options.models(provider), modelStandard()));
        m_effortChip->setTitle(label(m_options.effort(provider), m_options.efforts(provider), L("Aufwand")));
        m_modeToggle->setMode(m_options.mode(provider));
    }
    if (code)
        m_folderChip->setTitle(lastPathComponent(m_options.effectiveFolder(provider)));
    // Starting anew is offered only when there is something to leave behind: an active session or
    // at least one line.
    m_newChatButton->setVisible(m_chat.sessionActive() || !m_chat.lines().isEmpty());
}

void ChatControls::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Projects may have changed while the controls were hidden; if the list differs,
    // projectsChanged brings the chips up to date.
    m_projects.reload();
}

// Pressing the open chip closes it, pressing another moves straight to that one's options without
// closing in between.
void ChatControls::toggle(Field field) { setOpen(m_open == field ? std::nullopt : std::optional<Field>(field)); }

void ChatControls::setOpen(std::optional<Field> field) {
    const bool changed = field != m_open;
    // Stored before reload() below, because a projectsChanged raised during that call asks m_open
    // whether the folder options need filling.
    m_open = field;
    m_providerChip->setOpen(field == Field::Provider);
    m_modelChip->setOpen(field == Field::Model);
    m_effortChip->setOpen(field == Field::Effort);
    m_folderChip->setOpen(field == Field::Folder);
    if (!changed)
        return;
    if (field == Field::Folder)
        m_projects.reload();
    // Runs for a closed row too, since fillOptions() is also what empties and hides it.
    fillOptions();
}

void ChatControls::fillOptions() {
    QHBoxLayout& row = m_optionsRow->row();
    // The pressed option may be among the old ones: they go once its press
    // is over.
    while (QLayoutItem* item = row.takeAt(0)) {
        if (QWidget* old = item->widget()) {
            // Deletion waits for the event loop, so the old button is hidden now or it would show
            // among the new ones until then.
            old->hide();
            old->deleteLater();
        }
        // takeAt() hands the layout item to the caller. Deleting the item leaves its widget alone,
        // which is why the widget is dealt with separately above.
        delete item;
    }
    if (!m_open) {
        m_optionsRow->hide();
        updateGeometry();
        return;
    }
    const QList<Option> options = choices(*m_open);
    for (const Option& option : options) {
        auto* button = new ChatOptionButton(m_animator, m_ink, option.title, option.selected, &m_optionsRow->content());
        // The option list ends with this call, so the connection holds its own copy of the action.
        connect(button, &QAbstractButton::clicked, this, [this, run = option.run] { choose(run); });
        row.addWidget(button, 0, Qt::AlignVCenter);
    }
    m_optionsRow->show();
    m_optionsRow->updateGeometry();
    updateGeometry();
}

void ChatControls::choose(const std::function<void()>& run) {
    // The action may announce changes that fill the row anew; the row closes
    // afterwards in any case.
    const std::function<void()> action = run;
    // Run from the local copy, which lives on even if the button that held the original goes away
    // meanwhile. If the action has already closed the row, say by changing the provider, the
    // setOpen() after it changes nothing.
    action();
    setOpen(std::nullopt);
}

QList<ChatControls::Option> ChatControls::choices(Field field) {
    switch (field) {
    case Field::Provider:
        return providerOptions();
    case Field::Model:
        return modelOptions();
    case Field::Effort:
        return effortOptions();
    case Field::Folder:
        return folderOptions();
    }
    return {};
}

QList<ChatControls::Option> ChatControls::providerOptions() {
    // Both a missing source and a source that returns nothing end in the default roster; calling
    // an empty std::function would throw.
    const std::optional<ProviderRoster> roster = m_roster ? m_roster() : std::nullopt;
    QList<Option> options;
    const QList<NotchChatProvider> providers =
        NotchChatProvider::connected(roster.value_or(ProviderRoster::defaultRoster()));
    // An option only writes the provider's raw value to the settings. The chip's title is not
    // touched here; refresh() sets it once the chat reports its new provider.
    for (const NotchChatProvider& provider : providers)
        options.append({provider.label(), provider == m_chat.provider(), [this, provider] {
                            ChatSettings::provider.set(m_defaults, provider.rawValue);
                        }});
    return options;
}

// Each option keeps its own copy of the id and of apply, because the actions run long after the
// arguments are gone.
QList<ChatControls::Option> ChatControls::choiceOptions(const QList<ChatChoice>& choices, const QString& stored,
                                                       const std::function<void(const QString& id)>& apply) {
    QList<Option> options;
    for (const ChatChoice& choice : choices)
        options.append({choice.label, choice.id == stored, [apply, id = choice.id] { apply(id); }});
    return options;
}

QList<ChatControls::Option> ChatControls::modelOptions() {
    // Taken by value, since the chat may move on to another provider while the list is in use.
    const NotchChatProvider provider = m_chat.provider();
    return choiceOptions(m_options.models(provider), m_options.model(provider),
                         [this](const QString& id) { chooseModel(id); });
}

void ChatControls::chooseModel(const QString& model) {
    const NotchChatProvider provider = m_chat.provider();
    // The model is stored first, so that the efforts read below are those of the new model. With
    // "high" stored and only the empty id and "low" offered, the effort goes back to the empty id;
    // with "low" stored it stays.
    m_options.set(model, ChatOptions::Field::Model, provider);
    // The new model may not offer the stored effort; the agent's own default
    // (the empty id) is always offered.
    const QString effort = m_options.effort(provider);
    const QList<ChatChoice> efforts = m_options.efforts(provider);
    const bool offered = std::any_of(efforts.begin(), efforts.end(),
                                     [&effort](const ChatChoice& choice) { return choice.id == effort; });
    if (!offered)
        m_options.set(QString(), ChatOptions::Field::Effort, provider);
}

// The provider is captured with each option, so an effort is stored for the provider whose list it
// came from.
QList<ChatControls::Option> ChatControls::effortOptions() {
    const NotchChatProvider provider = m_chat.provider();
    return choiceOptions(m_options.efforts(provider), m_options.effort(provider), [this, provider](const QString& id) {
        m_options.set(id, ChatOptions::Field::Effort, provider);
    });
}

// Lists the first projects up to the limit, then the entry for another folder: 12 projects give 8
// + 1 = 9 options, 3 give 4. The bound is needed because first() must not be asked for more than
// the list holds. If the folder in use is not among them, no option is marked.
QList<ChatControls::Option> ChatControls::folderOptions() {
    const NotchChatProvider provider = m_chat.provider();
    const QString effective = m_options.effectiveFolder(provider);
    QList<Option> options;
    const QList<NotchProjects::Project>& projects = m_projects.projects();
    for (const NotchProjects::Project& project :
         projects.first(std::min<qsizetype>(projects.size(), kFolderOptionLimit)))
        options.append({lastPathComponent(project.path), project.path == effective,
                        [this, provider, path = project.path] {
                            // Compared when pressed, not when listed. Picking the folder already
                            // in use leaves the running chat as it is.
                            if (path == m_options.effectiveFolder(provider))
                                return;
                            // The folder is stored before the reset, so the chat that starts next
                            // finds the new one.
                            m_options.set(path, ChatOptions::Field::Folder, provider);
                            m_chat.reset();
                        }});
    // The chooser stores the folder itself; only the reset is left to do here, and a cancelled
    // dialog returns no path and so keeps the chat.
    options.append({L("Anderer Ordner …"), false, [this, provider] {
                        if (m_chooseFolder && m_chooseFolder(provider))
                            m_chat.reset();
                    }});
    return options;
}

// Mode and folder are both stored before the chat is reset, and the reset happens in either
// direction. The row is closed last, as the folder chip it may belong to is hidden outside code
// mode.
void ChatControls::switchMode(ChatMode mode) {
    const NotchChatProvider provider = m_chat.provider();
    m_options.set(toRaw(mode), ChatOptions::Field::Mode, provider);
    // A first switch to code starts in the most recent project; a folder
    // stored before, even an empty one, is kept.
    if (mode == ChatMode::Code && !m_options.folder(provider) && !m_projects.projects().isEmpty())
        m_options.set(m_projects.projects().first().path, ChatOptions::Field::Folder, provider);
    m_chat.reset();
    setOpen(std::nullopt);
}

}  // namespace kelto
