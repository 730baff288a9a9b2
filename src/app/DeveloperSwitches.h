#pragma once

#include "app/AppServices.h"

namespace kelto {

// The developer switches: environment variables named KELTO_… that change
// what the services are made with or start a developer task once the
// application has started. Without any of them nothing happens. The program
// reads its environment here and nowhere else.
namespace DeveloperSwitches {

// The services' options as this process's environment sets them (a switch
// set to any value, the empty one too, counts as set).
AppServices::Options serviceOptions();

// Whether a test harness hosts this process (XCTestConfigurationFilePath is
// set): then the launch shows no window and the updater never starts.
bool underTestHarness();

// Looks at every switch in its fixed order and starts the task of each one
// that is set (an empty value counts as set). Waits for none of them.
void start(AppServices& services);

}  // namespace DeveloperSwitches

}  // namespace kelto
