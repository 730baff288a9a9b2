#pragma once

#include "model/chat/ChatChoice.h"
#include "model/chat/ChatMode.h"
#include "model/chat/NotchChatProvider.h"
#include "model/providers/ProviderRoster.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace kelto {

class Animator;
class ChatControlChip;
class ChatIconButton;
class ChatModeToggle;
class ChatOptions;
class Defaults;
class FadingScrollRow;
class NotchChat;
class NotchProjects;
class SessionMirror;

// The row of chips that steers the notch chat: the provider, and for the
// agents the model, the reasoning effort, chat or code mode and, in code
// mode, the project folder; at its end a button to the session list and one
// that starts a new chat. Pressing a chip shows its options in a second row
// beneath; choosing one applies it and closes the row. Everything shown is
// read from the stores at each change; the view keeps only which chip is
// open. Nothing reacts while the chat is busy.
class ChatControls : public QWidget {
    Q_OBJECT

public:
    enum class Field { Provider, Model, Effort, Folder };

    struct Stores {
        NotchChat& chat;
        ChatOptions& options;
        NotchProjects& projects;
        SessionMirror& mirror;
        // The chat provider is chosen under "notchChatProvider" here.
        Defaults& defaults;
    };
    // The roster of the application, none while there is no application.
    using RosterSource = std::function<std::optional<ProviderRoster>()>;
    // Asks for a provider's folder and stores it; the chosen path or none.
    using FolderChooser = std::function<std::optional<QString>(const NotchChatProvider& provider)>;

    static constexpr int kFolderOptionLimit = 8;

    // Without a roster source the default roster offers the providers.
    ChatControls(Stores stores, RosterSource roster, Animator& animator, const QColor& ink,
                 QWidget* parent = nullptr);

    // The desktop's folder dialog unless replaced.
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

    std::optional<Field> openField() const { return m_open; }

    // The text shown for a stored model or effort among its choices: the
    // choice's label, an unknown value as it stands, and for an empty value
    // `standard`, else "Standard".
    static QString label(const QString& value, const QList<ChatChoice>& choices,
                         const std::optional<QString>& standard);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One option of the open chip: its title, whether it is in use, and what
    // choosing it does.
    struct Option {
        QString title;
        bool selected = false;
        std::function<void()> run;
    };

    void buildChipRow(QHBoxLayout& row);
    ChatControlChip* makeChip(const std::optional<QString>& symbol, Field field);
    ChatIconButton* makeTrailingButton(const QString& symbol, const QString& name);

    bool supported() const;
    void refresh();
    void setOpen(std::optional<Field> field);
    void toggle(Field field);
    void fillOptions();
    void choose(const std::function<void()>& run);

    QList<Option> choices(Field field);
    QList<Option> providerOptions();
    static QList<Option> choiceOptions(const QList<ChatChoice>& choices, const QString& stored,
                                       const std::function<void(const QString& id)>& apply);
    QList<Option> modelOptions();
    QList<Option> effortOptions();
    QList<Option> folderOptions();
    void chooseModel(const QString& model);
    void switchMode(ChatMode mode);
    QString modelStandard() const;

    NotchChat& m_chat;
    ChatOptions& m_options;
    NotchProjects& m_projects;
    SessionMirror& m_mirror;
    Defaults& m_defaults;
    RosterSource m_roster;
    FolderChooser m_chooseFolder;
    Animator& m_animator;
    QColor m_ink;

    std::optional<Field> m_open;
    ChatControlChip* m_providerChip = nullptr;
    ChatControlChip* m_modelChip = nullptr;
    ChatControlChip* m_effortChip = nullptr;
    ChatModeToggle* m_modeToggle = nullptr;
    ChatControlChip* m_folderChip = nullptr;
    ChatIconButton* m_sessionsButton = nullptr;
    ChatIconButton* m_newChatButton = nullptr;
    FadingScrollRow* m_optionsRow = nullptr;
};

}  // namespace kelto
