#pragma once

#include <memory>

namespace kelto {

class AppServices;
class NotchPanelController;

// How the notch panel is made and what it reaches.
namespace NotchPanelWiring {

// The one panel controller, at the stored place, display and hover zone. It
// follows every later change of those and of the side width, reaches the
// pages, the alerts and the shelf through its hooks, and paces the provider
// board's reading loop by the card. Everything it uses must already exist.
std::unique_ptr<NotchPanelController> make(AppServices& services);

}  // namespace NotchPanelWiring
}  // namespace kelto
