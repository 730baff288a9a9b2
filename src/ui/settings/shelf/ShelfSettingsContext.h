#pragma once

namespace kelto {

class Defaults;
class NotchShelf;
class Workspace;

// What the shelf's page reads and drives: the shelf, its stored settings and
// the desktop that shows the shelf's folder. All must outlive the page.
struct ShelfSettingsContext {
    NotchShelf& shelf;
    Defaults& defaults;
    Workspace& workspace;
};

}  // namespace kelto
