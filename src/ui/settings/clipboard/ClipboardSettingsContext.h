#pragma once

namespace kelto {

class AppDirectory;
class Defaults;
class NotchClipboard;

// What the clipboard's page reads and changes: the clipboard's history, its
// stored settings and the desktop's applications the "never remember" list
// names. All must outlive the page.
struct ClipboardSettingsContext {
    NotchClipboard& clipboard;
    Defaults& defaults;
    const AppDirectory& applications;
};

}  // namespace kelto
