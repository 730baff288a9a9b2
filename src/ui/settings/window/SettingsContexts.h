#pragma once

#include "ui/settings/access/AccessSettingsContext.h"
#include "ui/settings/accounts/AccountsSettingsContext.h"
#include "ui/settings/agents/AgentsSettingsContext.h"
#include "ui/settings/batteries/BatteriesSettingsContext.h"
#include "ui/settings/chat/ChatSettingsContext.h"
#include "ui/settings/clipboard/ClipboardSettingsContext.h"
#include "ui/settings/general/GeneralSettingsContext.h"
#include "ui/settings/keyboard/KeyboardSettingsContext.h"
#include "ui/settings/language/LanguageSettingsContext.h"
#include "ui/settings/notch/NotchSettingsContext.h"
#include "ui/settings/notifications/NotificationsSettingsContext.h"
#include "ui/settings/sections/SectionsSettingsContext.h"
#include "ui/settings/shelf/ShelfSettingsContext.h"

namespace kelto {

class AgentAccounts;
class Defaults;
class ProviderControl;

// What the settings window itself reads: where it keeps its frame and binds
// the pages' controls, and the roster and accounts its providers' badge
// follows. All must outlive the window.
struct SettingsWindowContext {
    Defaults& defaults;
    ProviderControl& providers;
    AgentAccounts& accounts;
};

// Every page's context. The appearance and the sides pages read and write
// stored settings alone.
struct SettingsContexts {
    Defaults& defaults;
    AccountsSettingsContext accounts;
    GeneralSettingsContext general;
    LanguageSettingsContext language;
    NotchSettingsContext notch;
    SectionsSettingsContext sections;
    NotificationsSettingsContext notifications;
    KeyboardSettingsContext keyboard;
    AgentsSettingsContext agents;
    ChatSettingsContext chat;
    ShelfSettingsContext shelf;
    ClipboardSettingsContext clipboard;
    BatteriesSettingsContext batteries;
    AccessSettingsContext access;
};

}  // namespace kelto
