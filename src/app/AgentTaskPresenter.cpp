/*
 * Connects the shared task tracker to the app through callbacks, so the tracker needs no knowledge
 * of the panel or the settings window, and then starts it.
 */
#include "app/AgentTaskPresenter.h"

#include "app/AppModel.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/tasks/AgentTaskTracker.h"

#include <QPointer>

namespace kelto::AgentTaskPresenter {

void startTracker(AppModel& model) {
    // The callbacks stay with the tracker and may be called after the model is gone; the guarded
    // pointer is then null and they do nothing.
    QPointer<AppModel> app(&model);
    AgentTaskTracker::Presenter presenter;
    presenter.pages = [] { return NotchPages::shared().pages(); };
    presenter.pinCard = [app] {
        if (app)
            app->notchPanel().setPinned(true, true);
    };
    presenter.jumpToPage = [app](int page) {
        if (app)
            app->notchPanel().chrome().requestSection(NotchChrome::SectionRequest::jump(page));
    };
    presenter.showSettings = [app](SettingsPage page) {
        if (app)
            app->showSettings(page);
    };
    AgentTaskTracker& tracker = AgentTaskTracker::shared();
    // Set before the start, so the tracker has its callbacks from its first moment.
    tracker.setPresenter(std::move(presenter));
    tracker.start();
}

}  // namespace kelto::AgentTaskPresenter
