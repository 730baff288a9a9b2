#pragma once

namespace kelto {

class AppModel;

// Starts the task tracker with the notch panel, the page store and the
// settings window of `model` as the place where an opened task is shown.
namespace AgentTaskPresenter {

void startTracker(AppModel& model);

}  // namespace AgentTaskPresenter
}  // namespace kelto
