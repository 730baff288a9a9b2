/*
 * Pushes a complete set of current values into the status object whenever the provider board, the
 * placement or the chat reports a change, and applies the hot key, the login item and the
 * preference reset through the shared services. linkNotchModel() pushes once straight away, then
 * routes seven signals into one single-shot timer whose timeout pushes again. For the hot key, the
 * constructor only loads the stored combination, bindHotKey() connects the press and registers it,
 * and setHotKey() replaces, saves and registers a new one.
 */
#include "app/AppModel.h"

#include "app/AppServices.h"
#include "app/ProviderBoardModel.h"
#include "core/Defaults.h"
#include "core/Log.h"
#include "model/chat/NotchChat.h"
#include "model/chat/NotchChatProvider.h"
#include "model/chat/NotchModel.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPlacementSettings.h"
#include "core/settings/ShelfSettings.h"
#include "model/shelf/NotchShelf.h"
#include "model/shell/Prefs.h"
#include "model/usage/UsageRefresh.h"

#include <QPointer>

namespace kelto {

AppModel::AppModel(AppServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_hotKey(HotKeyCombo::load(services.defaults())) {
    m_notchSyncTimer.setSingleShot(true);
    m_notchSyncTimer.setInterval(10);
    connect(&m_notchSyncTimer, &QTimer::timeout, this, &AppModel::syncNotchModel);
}

AppModel::~AppModel() = default;

// The status object and the chat reach back to the program only weakly, and
// every change of what the status shows re-synchronises it after a short
// quiet spell.
void AppModel::linkNotchModel() {
    QPointer<AppModel> model(this);
    ProviderBoardModel& board = m_services.providerBoard();
    // The first function asks for the settings window with no page chosen and does nothing once
    // this model is gone; the second stops the board's usage refresh.
    m_services.notchModel().setApp(this, {[model] {
                                               if (model)
                                                   model->requestSettings(std::nullopt);
                                           },
                                           [&board] { board.usage().stop(); }});
    NotchChat& chat = m_services.notchChat();
    chat.setApp(this);
    syncNotchModel();
    QTimer* debounce = &m_notchSyncTimer;
    // Starting a running timer begins its 10 ms again: changes at 0, 4 and 8 ms give one
    // synchronisation at about 18 ms.
    const auto announce = [debounce] { debounce->start(); };
    NotchPlacementSettings& placement = m_services.placement();
    connect(&board, &ProviderBoardModel::providersChanged, debounce, announce);
    connect(&board, &ProviderBoardModel::providerRosterChanged, debounce, announce);
    connect(&placement, &NotchPlacementSettings::placementChanged, debounce, announce);
    connect(&placement, &NotchPlacementSettings::triggerChanged, debounce, announce);
    connect(this, &AppModel::preferencesReset, debounce, announce);
    connect(&chat, &NotchChat::busyChanged, debounce, announce);
    connect(&chat, &NotchChat::providerChanged, debounce, announce);
}

// Reads every value afresh, so it does not matter which signal started the timer or how many were
// merged. The values go by position and must keep this order.
void AppModel::syncNotchModel() {
    const ProviderBoardModel& board = m_services.providerBoard();
    const NotchPlacementSettings& placement = m_services.placement();
    const NotchChat& chat = m_services.notchChat();
    m_services.notchModel().sync({board.providers(), board.providerRoster().primary, placement.placement(),
                                  placement.trigger(), chat.busy(), chat.provider().rawValue});
}

void AppModel::resetPreferences() {
    Defaults& defaults = m_services.defaults();
    NotchPages& pages = m_services.pages();
    // The stored settings are reset first, because the calls below apply what the settings then
    // hold.
    Prefs::reset(defaults, [&pages] { pages.replace(NotchPages::standard(pages.offers())); });
    m_services.placement().reset();
    // No combination is the default, so this also unregisters the current hot key.
    setHotKey(std::nullopt);
    applyHiddenFromCapture();
    m_services.notchPanel().placement().refreshMetrics();
    NotchShelf& shelf = m_services.shelf();
    shelf.applyCapacity();
    m_services.clipboard().applyLimit();
    // The reset switched the copied-image setting back to its default.
    shelf.watchCopiedImages(ShelfSettings::copiedImages.value(defaults));
    // Sent last, so that listeners read values already applied; once linked, it also starts the
    // synchronisation timer.
    Q_EMIT preferencesReset();
}

void AppModel::applyHiddenFromCapture() { m_services.notchPanel().applyHiddenFromCapture(); }

void AppModel::makeWayForWindow() { m_services.notchPanel().makeWayForWindow(); }

void AppModel::bindHotKey() {
    NotchPanelController& panel = m_services.notchPanel();
    // Call this once: a second connection would toggle the card twice for each press.
    connect(m_services.platform().globalHotKey.get(), &GlobalHotKey::pressed, this, [&panel] { panel.togglePinned(); });
    registerHotKey();
}

void AppModel::registerHotKey() {
    GlobalHotKey& hotKey = *m_services.platform().globalHotKey;
    if (!m_hotKey) {
        hotKey.unregister();
        return;
    }
    const auto result = hotKey.registerCombo(*m_hotKey);
    // A refused combination stays in m_hotKey and in the settings, so hotKey() tells what was
    // chosen, not what is registered.
    if (result != GlobalHotKey::Registration::Registered)
        qCWarning(logCore) << "the global hot key" << m_hotKey->display() << "could not be registered";
}

// Directly connected listeners run before the save and the registration, so they must read
// hotKey() and not the settings store.
void AppModel::setHotKey(const std::optional<HotKeyCombo>& combo) {
    m_hotKey = combo;
    Q_EMIT hotKeyChanged();
    HotKeyCombo::save(m_services.defaults(), combo);
    registerHotKey();
}

bool AppModel::launchesAtLogin() const { return m_services.platform().loginItem->isEnabled(); }

void AppModel::setLaunchesAtLogin(bool enabled) {
    m_services.platform().loginItem->setEnabled(enabled);
    Q_EMIT launchesAtLoginChanged();
}

}  // namespace kelto
