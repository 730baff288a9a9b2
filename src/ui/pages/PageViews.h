#pragma once

#include "ui/pages/WidgetMaker.h"

namespace kelto {

class Animator;
class ArrangeDrag;
class ArrangeTargets;
class Defaults;
class NotchPages;
class PageEditing;

// What the views of the card's pages draw from and act on.
struct PageViews {
    PageEditing& editing;
    NotchPages& pages;
    Defaults& defaults;
    Animator& animator;
    WidgetMaker makeView;
    // The arranging: what is lifted, and where the views report their
    // frames for the gesture to find them. Null where nothing is arranged.
    ArrangeDrag* drag = nullptr;
    ArrangeTargets* targets = nullptr;
};

}  // namespace kelto
