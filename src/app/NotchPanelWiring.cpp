/*
 * Builds the notch panel controller and ties it to the rest of the program. make() constructs it
 * from the stored placement, then connects three things: placement settings to the panel, the
 * panel's hooks to the pages, alerts and shelf, and the card's state to the provider board. The
 * connections and hooks hold plain references into the services, so the services must outlive the
 * panel.
 */
#include "app/NotchPanelWiring.h"

#include "app/AppServices.h"
#include "app/ProviderBoardModel.h"
#include "app/ShelfWiring.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchKeys.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPlacementSettings.h"

namespace kelto::NotchPanelWiring {

namespace {

// The platform parts are dereferenced here, so each pointer must already be set. Designated
// initializers have to follow the order of the struct's members.
NotchPanelServices panelServices(AppServices& services) {
    PlatformServices& platform = services.platform();
    return {.defaults = services.defaults(),
            .displays = services.displays(),
            .clock = services.clock(),
            .frames = services.frames(),
            .pageEditing = services.pageEditing(),
            .haptics = services.haptics(),
            .input = *platform.globalInput,
            .cursor = *platform.cursorControl,
            .windowFocus = *platform.windowFocus,
            .ownWindows = *platform.applicationWindows,
            .dragPasteboard = *platform.dragPasteboard,
            .windowHints = *platform.panelWindowHints,
            .activities = *platform.processActivities,
            .desktopMotion = *platform.desktopMotion,
            .pages = services.pages(),
            .arrangeDrag = services.arrangeDrag(),
            .arrangeTargets = services.arrangeTargets(),
            .dragOut = services.dragOut()};
}

// The panel follows where the notch is to sit, and measures itself again
// for a new side width.
void followPlacement(NotchPanelController& panel, NotchPlacementSettings& placement, Defaults& defaults) {
    // Place and display are both read afresh at each call, so one lambda can serve both signals,
    // and whichever fires first already applies the current pair.
    const auto move = [&panel, &placement] {
        panel.placement().apply(placement.placement(), placement.screenId(), false);
    };
    QObject::connect(&placement, &NotchPlacementSettings::placementChanged, &panel, move);
    QObject::connect(&placement, &NotchPlacementSettings::screenIdChanged, &panel, move);
    // The geometry changes even though place and display stay.
    QObject::connect(&placement, &NotchPlacementSettings::presentationChanged, &panel, [&panel, &placement] {
        panel.placement().apply(placement.placement(), placement.screenId(), true);
    });
    QObject::connect(&placement, &NotchPlacementSettings::triggerChanged, &panel,
                     [&panel, &placement] { panel.placement().setTrigger(placement.trigger()); });
    NotchSettings::sideWidth.watch(defaults, &panel, [&panel] { panel.placement().refreshMetrics(); });
}

// The panel reaches the page list, the alerts and the shelf only through
// these hooks.
void wireHooks(NotchPanelController& panel, AppServices& services) {
    NotchPages& pages = services.pages();
    // The count is asked for at each use, so the keys follow pages being added or removed without
    // another connection.
    panel.keys().pageCount = [&pages] { return int(pages.pages().size()); };
    NotchFileDrags& drags = panel.fileDrags();
    drags.hasShelf = [&pages] { return pages.hasShelf(); };
    // Gives the extra of the first page that holds the shelf widget. With the shelf on the second
    // of three pages, that page's extra is returned and the third is not looked at. No value means
    // no page has a shelf, which differs from an extra of zero.
    drags.shelfPageExtra = [&pages]() -> std::optional<qreal> {
        for (const NotchPage& page : pages.pages())
            if (page.widgets.contains(NotchWidget::Shelf))
                return pages.extra(page.id);
        return std::nullopt;
    };
    AlertCenter& alerts = services.alerts();
    drags.postAlert = [&alerts](const NotchAlert& alert) { alerts.post(alert); };
    ShelfWiring::wireDrops(drags, services.shelf());
    ShelfWiring::wireKeys(panel.keys(), services.shelf());
}

// The board reads usage more often while the card is open.
void paceReadings(NotchPanelController& panel, ProviderBoardModel& board) {
    NotchChrome& chrome = panel.chrome();
    // The open state is read when a signal arrives, not taken from the signal, since one flag
    // alone does not tell whether the card is open: it may stop hovering while it stays pinned.
    const auto follow = [&board, &chrome] { board.followCard(chrome.cardOpen()); };
    for (const auto signal : {&NotchCardState::hoveringChanged, &NotchCardState::typingChanged,
                              &NotchCardState::pinnedChanged, &NotchCardState::editingChanged,
                              &NotchCardState::presentingChanged})
        QObject::connect(&chrome.card(), signal, &board, follow);
    // Dropping is kept in the drag state, not the card state, so it needs its own connection.
    QObject::connect(&chrome.drag(), &NotchDragState::droppingChanged, &board, follow);
}

}  // namespace

std::unique_ptr<NotchPanelController> make(AppServices& services) {
    NotchPlacementSettings& placement = services.placement();
    // The constructor takes the present values because followPlacement() reacts only to later
    // changes.
    auto panel = std::make_unique<NotchPanelController>(placement.placement(), placement.screenId(),
                                                        placement.trigger(), panelServices(services));
    followPlacement(*panel, placement, services.defaults());
    wireHooks(*panel, services);
    // This only connects; the first pace is set by ProviderBoardModel::startReadings(). Until the
    // board's begin() has run, followCard() ignores these signals.
    paceReadings(*panel, services.providerBoard());
    return panel;
}

}  // namespace kelto::NotchPanelWiring
