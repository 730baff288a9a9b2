#pragma once

#include "model/pages/NotchPage.h"
#include "model/settings/SettingsPage.h"

#include <QList>

#include <functional>
#include <optional>

namespace kelto {

// What bringing the chat card forward needs of the rest of the program: the
// stored pages, pinning the card, showing a page, and the settings window
// for when no page holds the chat.
struct ChatCardPresenter {
    std::function<QList<NotchPage>()> pages;
    // Pins the card open with keyboard focus.
    std::function<void()> pinCard;
    // Shows the page at this position, counted from 1.
    std::function<void(int page)> jumpToPage;
    std::function<void(SettingsPage page)> showSettings;

    // The position, counted from 1, of the first page that holds the chat.
    std::optional<int> chatPage() const;
    // Pins the card and shows the chat's page; without one, opens the
    // settings where the pages are arranged, so the chat can be placed.
    void bringForward() const;
};

}  // namespace kelto
