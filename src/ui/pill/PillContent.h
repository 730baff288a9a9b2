#pragma once

#include "ui/pill/PillArrange.h"
#include "ui/pill/PillBackdrop.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace kelto {

class Animator;
class Defaults;
class NotchKeyboardState;
class NotchPages;
class PageMotion;
class PillBlob;
class PillPeek;
class SectionState;
class TabItem;

// What of the tab pill comes and goes with the open card: the row of items
// (one per page, the add item, the divider and the gear), the capsule under
// the current page's item, the bubble beside the pill and the pill's fading
// background. It fills its parent, which leaves room around the pill for the
// bubble; pointer events beside the pill pass on to the parent.
class PillContent : public QWidget {
    Q_OBJECT

public:
    // What the pill reads.
    struct Sources {
        NotchPages& pages;
        SectionState& section;
        PageMotion& strip;
        NotchKeyboardState& keyboard;
        Defaults& defaults;
        // What the page items take part in while the pages are arranged;
        // none for a pill that does not arrange.
        std::optional<PillArrange::Sources> arranging = std::nullopt;
    };
    // What its items do.
    struct Actions {
        std::function<void(const QString& pageId)> select;
        std::function<void()> addPage;
        std::function<void()> showSettings;
        // A page's item offers a screen reader to open the page for editing.
        std::function<void(const QString& pageId)> editPage = {};
    };

    PillContent(Animator& animator, Sources sources, Actions actions, PillPeek& peek, QWidget* parent = nullptr);

    // The pill's rectangle in this widget and whether the bubble goes above
    // it (on the bottom edge, where the pill lies above the card).
    void place(const QRectF& pill, bool blobAbove);
    void setBackdrop(const PillBackdrop& backdrop);

    QRectF pill() const { return m_pill; }
    const QList<TabItem*>& pageItems() const { return m_pageItems; }
    // The arranging of each page item, in the same order; empty when the
    // pill does not arrange.
    const QList<PillArrange*>& arranges() const { return m_arranges; }
    TabItem& addItem() const { return *m_add; }
    TabItem& gearItem() const { return *m_gear; }
    PillBlob& blob() const { return *m_blob; }
    // The page items' frames by page id.
    QHash<QString, QRectF> itemFrames() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followPages();
    void matchItemCount(int count);
    TabItem* makePageItem();
    void refreshFaces();
    void layoutItems();
    void reportGear();
    QRectF dividerFrame() const;
    QString pageId(const TabItem* item) const;
    void restack();

    Animator& m_animator;
    Sources m_sources;
    Actions m_actions;
    PillPeek& m_peek;
    PillBackdrop::Painter m_fading;
    QRectF m_pill;
    bool m_blobAbove = false;
    QList<TabItem*> m_pageItems;
    QList<PillArrange*> m_arranges;
    QStringList m_ids;
    TabItem* m_add = nullptr;
    TabItem* m_gear = nullptr;
    PillBlob* m_blob = nullptr;
};

}  // namespace kelto
