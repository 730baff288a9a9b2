#pragma once

namespace kelto {

class AppServices;

// The developer switches: environment variables named KELTO_… that start a
// developer task once the application has started. Without any of them
// nothing happens.
namespace DeveloperSwitches {

// Looks at every switch in its fixed order and starts the task of each one
// that is set (an empty value counts as set). Waits for none of them.
void start(AppServices& services);

}  // namespace DeveloperSwitches

}  // namespace kelto
