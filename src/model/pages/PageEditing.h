#pragma once

#include "model/pages/GridSpot.h"
#include "model/pages/NotchPage.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/PageGrid.h"
#include "model/pages/WidgetSize.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kelto {

// The edit session of the open card's pages: one page at a time is copied
// into a draft, and the editor changes only the draft. Main thread only.
//
// The page store is made over the session, so the session must never reach
// for the store while it is being made.
class PageEditing : public QObject {
    Q_OBJECT

public:
    explicit PageEditing(QObject* parent = nullptr);

    // The id of the page under edit; none while no page is edited.
    std::optional<QString> pageId() const { return m_pageID; }
    // The widgets of the page under edit, in page order.
    QList<NotchWidget> draft() const { return m_draft; }
    // The draft's stored sizes.
    QHash<NotchWidget, WidgetSize> draftSizes() const { return m_draftSizes; }
    // The draft's positions.
    QHash<NotchWidget, GridSpot> draftSpots() const { return m_draftSpots; }
    // Whether the page under edit was made for this edit.
    bool isNew() const { return m_isNew; }

    // The draft placed on the grid at its effective sizes; widgets without
    // room are left out.
    PageGrid::Layout layout() const;

    // Loads `page` into the draft (its spots resolved on the grid) and makes
    // it the page under edit. A draft in progress is not saved.
    void begin(const NotchPage& page, bool isNew);
    // Abandons the edit: the draft is dropped and no page is under edit.
    void cancel();
    // Told by the page store after its list changed from `before` to
    // `after`: an edit whose page vanished, or whose widgets or sizes changed,
    // ends without saving. A change of the page's spots alone keeps the edit.
    void endIfChanged(const QList<NotchPage>& before, const QList<NotchPage>& after);

Q_SIGNALS:
    void pageIDChanged();
    void draftChanged();
    void draftSizesChanged();
    void draftSpotsChanged();

private:
    void setPageId(std::optional<QString> pageId);
    void setDraft(QList<NotchWidget> draft);
    void setDraftSizes(QHash<NotchWidget, WidgetSize> sizes);
    void setDraftSpots(QHash<NotchWidget, GridSpot> spots);

    std::optional<QString> m_pageID;
    QList<NotchWidget> m_draft;
    QHash<NotchWidget, WidgetSize> m_draftSizes;
    QHash<NotchWidget, GridSpot> m_draftSpots;
    bool m_isNew = false;
};

}  // namespace kelto
