/*
 * Finds the first stored page that holds the chat widget and brings it forward, or opens the
 * settings when there is none. Each callback may be unset; its step is then skipped, and unset
 * pages count as no pages.
 */
#include "model/sessions/ChatCardPresenter.h"

#include <algorithm>

namespace kelto {

std::optional<int> ChatCardPresenter::chatPage() const {
    const QList<NotchPage> stored = pages ? pages() : QList<NotchPage>();
    const auto found = std::find_if(stored.cbegin(), stored.cend(),
                                    [](const NotchPage& page) { return page.widgets.contains(NotchWidget::Chat); });
    if (found == stored.cend())
        return std::nullopt;
    // The offset counts from 0, so the first page gives 1.
    return int(found - stored.cbegin()) + 1;
}

void ChatCardPresenter::bringForward() const {
    const std::optional<int> page = chatPage();
    if (!page) {
        if (showSettings)
            showSettings(SettingsPage::Sections);
        return;
    }
    if (pinCard)
        pinCard();
    if (jumpToPage)
        jumpToPage(*page);
}

}  // namespace kelto
