#include "model/pages/PageEditing.h"

#include <utility>

namespace kelto {

namespace {

std::optional<NotchPage> find(const QList<NotchPage>& pages, const QString& id) {
    for (const NotchPage& page : pages)
        if (page.id == id)
            return page;
    return std::nullopt;
}

}  // namespace

PageEditing::PageEditing(QObject* parent) : QObject(parent) {}

PageEditing::~PageEditing() = default;

PageGrid::Layout PageEditing::layout() const {
    return PageGrid::resolve(m_draft, NotchPage::allSizes(m_draft, m_draftSizes), m_draftSpots).layout;
}

void PageEditing::begin(const NotchPage& page, bool isNew) {
    m_isNew = isNew;
    setDraft(page.widgets);
    setDraftSizes(page.sizes);
    setDraftSpots(page.resolved().layout);
    setPageId(page.id);
}

void PageEditing::cancel() {
    if (!m_pageID)
        return;
    setPageId(std::nullopt);
    setDraft({});
    setDraftSizes({});
    setDraftSpots({});
}

void PageEditing::endIfChanged(const QList<NotchPage>& before, const QList<NotchPage>& after) {
    if (!m_pageID)
        return;
    const std::optional<NotchPage> old = find(before, *m_pageID);
    const std::optional<NotchPage> now = find(after, *m_pageID);
    if (old && now && old->widgets == now->widgets && old->sizes == now->sizes)
        return;
    setPageId(std::nullopt);
}

void PageEditing::setPageId(std::optional<QString> pageId) {
    if (m_pageID == pageId)
        return;
    m_pageID = std::move(pageId);
    Q_EMIT pageIDChanged();
}

void PageEditing::setDraft(QList<NotchWidget> draft) {
    if (m_draft == draft)
        return;
    m_draft = std::move(draft);
    Q_EMIT draftChanged();
}

void PageEditing::setDraftSizes(QHash<NotchWidget, WidgetSize> sizes) {
    if (m_draftSizes == sizes)
        return;
    m_draftSizes = std::move(sizes);
    Q_EMIT draftSizesChanged();
}

void PageEditing::setDraftSpots(QHash<NotchWidget, GridSpot> spots) {
    if (m_draftSpots == spots)
        return;
    m_draftSpots = std::move(spots);
    Q_EMIT draftSpotsChanged();
}

}  // namespace kelto
