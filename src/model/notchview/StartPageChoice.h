#pragma once

#include "model/pages/NotchPage.h"
#include "model/shell/StartSection.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// Which page the card opens on. Files on their way to the notch go to the
// shelf; otherwise a non-empty shelf may come first, then the page last shown
// when the user asked for it, else the first page.
struct StartPageChoice {
    QList<NotchPage> pages;
    bool dropping = false;       // files are dragged onto the notch
    bool shelfFirst = false;     // "notchShelfFirst"
    bool shelfHasItems = false;  // the shelf holds at least one file
    StartSection preference = StartSection::Automatic;
    QString lastSection;  // "notchLastSection": the page shown when the card last closed

    // The chosen page's id; empty only for an empty list.
    QString page() const;
    // The first page holding the shelf widget, in list order.
    std::optional<QString> shelfPage() const;
};

}  // namespace kelto
