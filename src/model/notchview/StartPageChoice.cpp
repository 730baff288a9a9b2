/*
 * Each failed test falls through to the next, and a returned id always comes from a page in the
 * list, so a stale lastSection is passed over.
 */
#include "model/notchview/StartPageChoice.h"

#include <algorithm>

namespace kelto {

std::optional<QString> StartPageChoice::shelfPage() const {
    const auto holdsShelf = [](const NotchPage& page) { return page.widgets.contains(NotchWidget::Shelf); };
    const auto found = std::ranges::find_if(pages, holdsShelf);
    if (found == pages.end())
        return std::nullopt;
    return found->id;
}

QString StartPageChoice::page() const {
    if (pages.isEmpty())
        return {};
    const std::optional<QString> shelf = shelfPage();
    // A drop needs neither shelfFirst nor a filled shelf, but without a shelf page both cases fall
    // through.
    if (shelf && (dropping || (shelfFirst && shelfHasItems)))
        return *shelf;
    const auto isLast = [this](const NotchPage& page) { return page.id == lastSection; };
    if (preference == StartSection::Last && std::ranges::any_of(pages, isLast))
        return lastSection;
    return pages.first().id;
}

}  // namespace kelto
