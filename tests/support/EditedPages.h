#pragma once

#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "support/DescribedPages.h"
#include "support/TestHome.h"

#include <memory>

namespace kelto::test {

// A page store loaded from a page text (see DescribedPages) with its edit
// session, over settings of their own; no agent provider is shown unless a
// test sets the count on `offers`.
struct EditedPages {
    TestHome home;
    Defaults defaults{home.path("defaults.json"), plainCommandLine};
    WidgetOffers offers;
    PageEditing editing{offers};
    std::unique_ptr<NotchPages> store;

    explicit EditedPages(const QString& pages) {
        RawDefaults(defaults).set("notchPages", pagesJson(pagesFrom(pages)));
        store = std::make_unique<NotchPages>(defaults, editing, offers);
        editing.attach(*store, defaults);
    }

    void begin(const QString& id, bool isNew = false) { editing.begin(*store->page(id), isNew); }
    QString pages() const { return describe(store->pages()); }
    // The draft as a page text, under the id of the page under edit.
    QString draft() const {
        return describe(NotchPage(editing.pageId().value_or(QStringLiteral("-")), editing.draft(),
                                  editing.draftSizes(), editing.layout(), offers));
    }
};

}  // namespace kelto::test
