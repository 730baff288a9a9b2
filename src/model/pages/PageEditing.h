#pragma once

#include "model/pages/GridSeam.h"
#include "model/pages/GridSpot.h"
#include "model/pages/NotchPage.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/PageGrid.h"
#include "model/pages/SlotArrangement.h"
#include "model/pages/WidgetOffers.h"
#include "model/pages/WidgetSize.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace kelto {

class Defaults;
class NotchPages;

// The edit session of the open card's pages: one page at a time is copied
// into a draft, and the editor changes only the draft. The draft goes back
// to the store when the editor switches pages, moves a widget to another
// page, or commits; cancelling drops it and puts back the page order and the
// open side places as they were when the session began. Main thread only.
//
// The page store is made over the session, so the session is attached to
// the store afterwards and must never reach for it while it is being made.
// Without a store the session edits its draft but writes nothing.
class PageEditing : public QObject {
    Q_OBJECT

public:
    // What the user selected in the editor: a widget of the page under edit,
    // a side place beside the notch, or an empty block of the grid.
    using Selection = std::variant<NotchWidget, NotchSlotPlace, PageGrid::Block>;

    // `offers` must outlive the session: every question about the draft uses
    // the sizes it offers at that moment.
    explicit PageEditing(const WidgetOffers& offers, QObject* parent = nullptr);
    ~PageEditing() override;

    // The store the session writes and reads its page list from, and the
    // settings of the side places that a cancel puts back.
    void attach(NotchPages& store, Defaults& defaults);

    // The sizes the widgets offer now.
    const WidgetOffers& offers() const { return m_offers; }
    // The id of the page under edit; none while no page is edited.
    std::optional<QString> pageId() const { return m_pageID; }
    // The widgets of the page under edit, in page order.
    QList<NotchWidget> draft() const { return m_draft; }
    // The draft's sizes that differ from a widget's default.
    QHash<NotchWidget, WidgetSize> draftSizes() const { return m_draftSizes; }
    // The draft's positions.
    QHash<NotchWidget, GridSpot> draftSpots() const { return m_draftSpots; }
    // The pages to be removed when the session is committed.
    QSet<QString> removing() const { return m_removing; }
    std::optional<Selection> selection() const { return m_selection; }
    // Whether the page under edit was made for this edit.
    bool isNew() const { return m_isNew; }

    // The draft placed on the grid at its effective sizes; widgets without
    // room are left out.
    PageGrid::Layout layout() const;
    // Every draft widget's size: its entry when offered, else its default.
    PageGrid::Sizes effectiveSizes() const;
    // The seams between side-by-side widgets of the draft's layout.
    QList<GridSeam> seams() const;
    // Whether the page under edit is marked for removal.
    bool deleting() const;
    // The widget kinds, in catalogue order, on no page and not on the draft.
    QList<NotchWidget> available() const;

    // Loads `page` into the draft (its spots resolved on the grid) and makes
    // it the page under edit. The first begin of a session remembers the
    // page order and the open side places. A draft in progress is not saved;
    // a caller switching pages saves first.
    void begin(const NotchPage& page, bool isNew);
    // Writes the draft back into the store and ends the edit of its page;
    // an emptied page is removed instead, unless it is the only page or is
    // marked for removal. The session itself goes on.
    void save();
    // Saves, removes the marked pages and ends the session.
    void commit();
    // Drops the draft, removes a page made for this edit, unmarks every
    // page and puts back the page order and the open side places of the
    // session's start. Does nothing while no page is edited.
    void cancel();
    // Told by the page store after its list changed from `before` to
    // `after`: an edit whose page vanished, or whose widgets or sizes changed,
    // ends without saving or restoring. A change of spots alone keeps it.
    void endIfChanged(const QList<NotchPage>& before, const QList<NotchPage>& after);

    // Selects `selection`, or clears it when it is already selected.
    void select(const Selection& selection);
    // Takes the widget off the draft, or adds it: into the selected empty
    // block when there is one, else refitting the whole page. A widget on
    // another page, or one without room, is left where it is.
    void toggle(NotchWidget widget);
    // Whether toggle() can add the widget (true for a widget on the draft).
    bool fits(NotchWidget widget) const;
    // The 1-based position of the first page other than the page under
    // edit that holds the widget.
    std::optional<int> pageOf(NotchWidget widget) const;
    // Whether the page may be marked or unmarked: one page always remains.
    bool canRemove(const QString& pageId) const;
    void toggleRemoval(const QString& pageId);

    // Rearranging the draft. Each refused operation changes nothing.
    bool canResize(NotchWidget widget, WidgetSize size) const;
    void resize(NotchWidget widget, WidgetSize size);
    // The size that stepping the widget's size gives: the next offered
    // size, in turn, that has room.
    std::optional<WidgetSize> nextSize(NotchWidget widget) const;
    // Puts the widget at `spot`, pushing the widgets it overlaps aside, in
    // `start` (the layout when a drag began) or else in the current layout.
    bool moveTo(NotchWidget widget, GridSpot spot, const std::optional<PageGrid::Layout>& start = std::nullopt);
    // Shifts the widget sideways by `columns`, skipping blocked columns in
    // the direction of the shift.
    void moveBy(NotchWidget widget, int columns);
    // Moves the seam between two neighbours to `boundary`: they share the
    // cells they covered before differently.
    bool moveSeam(NotchWidget left, NotchWidget right, int boundary);

    // Moving a widget off the page under edit. destination() is the target
    // page as it would be after the move (laid out anew), or none when it
    // cannot take the widget; it is remembered per target while nothing
    // changes, because a drag asks it on every step.
    std::optional<NotchPage> destination(NotchWidget widget, const QString& pageId);
    // Moves the widget to the page, saving both pages, and goes on editing
    // the target page with the widget selected.
    bool move(NotchWidget widget, const QString& pageId);
    bool canMoveToNewPage(NotchWidget widget) const;
    // Moves the widget to a new page right after the page under edit; the
    // new page's id.
    std::optional<QString> moveToNewPage(NotchWidget widget);

Q_SIGNALS:
    void pageIDChanged();
    void draftChanged();
    void draftSizesChanged();
    void draftSpotsChanged();
    void removingChanged();
    void selectionChanged();

private:
    // The pages and the open side places as the session found them.
    struct Snapshot {
        QList<NotchPage> pages;
        SlotArrangement::Snapshot slots;
    };
    struct MovePlan {
        NotchPage page;
        NotchWidget widget;
        WidgetOffers offers;
        std::optional<NotchPage> plan;
    };

    QList<NotchPage> pages() const;
    std::optional<NotchPage> storedPage(const QString& id) const;
    bool fill(const QList<NotchWidget>& widgets);
    std::optional<PageGrid::Block> joining(NotchWidget widget, const PageGrid::Block& area) const;
    std::optional<PageGrid::Block> joining(NotchWidget widget, const PageGrid::Cells& taken) const;
    std::optional<PageGrid::Layout> resized(NotchWidget widget, WidgetSize size) const;
    PageGrid::Sizes trimmedSizes(PageGrid::Sizes sizes) const;
    void storeSize(NotchWidget widget, WidgetSize size);
    QList<NotchPage> restoredPages(const QList<NotchPage>& before, QList<NotchPage> now) const;

    void setPageId(std::optional<QString> pageId);
    void setDraft(QList<NotchWidget> draft);
    void setDraftSizes(QHash<NotchWidget, WidgetSize> sizes);
    void setDraftSpots(QHash<NotchWidget, GridSpot> spots);
    void setRemoving(QSet<QString> removing);
    void setSelection(std::optional<Selection> selection);

    const WidgetOffers& m_offers;
    NotchPages* m_store = nullptr;
    Defaults* m_defaults = nullptr;
    std::optional<QString> m_pageID;
    QList<NotchWidget> m_draft;
    QHash<NotchWidget, WidgetSize> m_draftSizes;
    QHash<NotchWidget, GridSpot> m_draftSpots;
    QSet<QString> m_removing;
    std::optional<Selection> m_selection;
    bool m_isNew = false;
    std::optional<Snapshot> m_session;
    QHash<QString, MovePlan> m_movePlans;
};

}  // namespace kelto
