#pragma once

#include <QPointF>

#include <functional>

namespace kelto {

class Animator;
class Defaults;
class NotchChrome;
class NotchShelf;

// What the shelf's card draws from and acts on. They must outlive the view.
struct ShelfContext {
    NotchShelf& shelf;
    Defaults& defaults;
    // The panel's view state: whether files are dragged over the notch.
    NotchChrome& chrome;
    Animator& animator;
    // Told every screen point of files dragged out of the shelf, so the card
    // can stay open while they leave it.
    std::function<void(QPointF screenPoint)> dragMoved = [](QPointF) {};
};

}  // namespace kelto
