/*
 * Keeps the ordered list of card pages: reads it at construction, cleans it up and writes it back
 * when it changes. Reading tries the override text, then the stored JSON, then the retired comma
 * list, and falls back to the standard page. The mutators copy m_pages, edit the copy and hand it
 * to replace(), which cleans, publishes, stores and then informs the edit session. Cleaning runs
 * page by page through sanitizedPage(), with one shared set of used widgets, so an earlier page
 * wins a widget over a later one.
 */
#include "model/pages/NotchPages.h"

#include "core/AppPaths.h"
#include "core/Defaults.h"
#include "core/Log.h"
#include "core/SetAside.h"
#include "core/settings/PageSettings.h"
#include "model/pages/PageEditing.h"
#include "model/pages/PageGrid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace kelto {

KELTO_LOG_CATEGORY(logPages, "pages")

namespace {

const QString standardId = QStringLiteral("start");

// An area limit only: widgets whose cells add up to no more than this may still not fit beside
// each other, which is why sanitizedPage() also looks for homeless widgets.
constexpr int gridCells = PageGrid::columnCount * PageGrid::rowCount;
constexpr qreal unknownPageExtra = 44;
constexpr qreal editedPageLeast = 44;
// Added on top of editedPageLeast, so a page under edit gets at least 44 + 76 = 120 points.
constexpr qreal editorExtra = 76;

QString newPageId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// The cells the widgets need at their smallest offered sizes.
int leastCells(const WidgetOffers& offers, const QList<NotchWidget>& widgets) {
    // The first offered size counts as the smallest, so offers.sizes() must give every widget at
    // least one size, smallest first.
    int cells = 0;
    for (const NotchWidget widget : widgets)
        cells += cellCount(offers.sizes(widget).constFirst());
    return cells;
}

// The widget to shrink next and its next smaller size: of the widgets that
// offer a smaller size, the one covering the most cells, the earliest on a tie.
std::optional<std::pair<NotchWidget, WidgetSize>> nextShrink(const WidgetOffers& offers,
                                                             const QList<NotchWidget>& widgets,
                                                             const PageGrid::Sizes& sizes) {
    std::optional<std::pair<NotchWidget, WidgetSize>> best;
    int bestCells = 0;
    for (const NotchWidget widget : widgets) {
        const int current = cellCount(PageGrid::sizeIn(offers, sizes, widget));
        const QList<WidgetSize> offered = offers.sizes(widget);
        // Searching from the back finds the next size down when sizes ascend: offered 1, 2 and 4
        // cells, a widget at 4 goes to 2, not to 1.
        const auto smaller = std::find_if(offered.crbegin(), offered.crend(),
                                          [&](WidgetSize size) { return cellCount(size) < current; });
        if (smaller != offered.crend() && (!best || current > bestCells)) {
            best = {widget, *smaller};
            bestCells = current;
        }
    }
    return best;
}

// One page cleaned up: its widgets not in `used` (which takes them in), as
// many as the grid can hold at their smallest sizes, placed on the grid;
// widgets are shrunk until all find room or none can shrink further, and
// those still without room leave the page.
NotchPage sanitizedPage(const WidgetOffers& offers, const QString& id, const NotchPage& page,
                        QSet<NotchWidget>& used) {
    QList<NotchWidget> kept;
    for (const NotchWidget widget : page.widgets)
        if (!used.contains(widget)) {
            // Marking the widget as used at once also drops a second mention on this same page.
            kept.append(widget);
            used.insert(widget);
        }
    // Drops widgets from the end until the rest could fit by area; taking them out of `used` lets
    // a later page still show them.
    while (leastCells(offers, kept) > gridCells)
        used.remove(kept.takeLast());

    PageGrid::Sizes sizes = NotchPage::allSizes(offers, kept, page.sizes);
    PageGrid::Resolved resolved = PageGrid::resolve(offers, kept, sizes, page.spots);
    // Each pass gives one widget a size with fewer cells, so the loop ends at the latest when
    // nothing can shrink.
    while (!resolved.homeless.isEmpty()) {
        const auto shrink = nextShrink(offers, kept, sizes);
        if (!shrink)
            break;
        sizes.insert(shrink->first, shrink->second);
        // No spots are passed, so once a widget has shrunk the page's saved spots no longer count
        // and the grid places everything afresh.
        resolved = PageGrid::resolve(offers, kept, sizes, {});
    }
    for (const NotchWidget widget : std::as_const(resolved.homeless)) {
        kept.removeAll(widget);
        used.remove(widget);
    }
    return NotchPage(id, kept, NotchPage::trimmed(offers, sizes, kept), resolved.layout, offers);
}

}  // namespace

NotchPages::NotchPages(Defaults& defaults, PageEditing& editing, const WidgetOffers& offers,
                       std::optional<QString> override, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_editing(editing), m_offers(offers), m_override(std::move(override)) {
    // Assigned directly, not through replace(), so loading emits no signal and does not rewrite
    // the stored pages. load() uses the members set above.
    m_pages = load();
}

std::optional<NotchPage> NotchPages::page(const QString& id) const {
    if (const std::optional<int> position = index(id))
        return m_pages.at(*position);
    return std::nullopt;
}

std::optional<int> NotchPages::index(const QString& id) const {
    for (int position = 0; position < m_pages.size(); ++position)
        if (m_pages.at(position).id == id)
            return position;
    return std::nullopt;
}

void NotchPages::replace(QList<NotchPage> pages) {
    QList<NotchPage> cleaned = sanitized(m_offers, std::move(pages));
    // Compared after cleaning, so a request that cleaning undoes, such as adding a widget an
    // earlier page holds, causes no signal and no write.
    if (cleaned == m_pages)
        return;
    // Swapped before the signal so that slots reading pages() see the new list; the old one is
    // kept for endIfChanged().
    const QList<NotchPage> previous = std::exchange(m_pages, std::move(cleaned));
    Q_EMIT pagesChanged();
    save();
    m_editing.endIfChanged(previous, m_pages);
}

std::optional<QString> NotchPages::add() { return insertEmptyPage(m_pages.size()); }

std::optional<QString> NotchPages::addAfter(const QString& id) {
    const std::optional<int> position = index(id);
    return insertEmptyPage(position ? *position + 1 : m_pages.size());
}

std::optional<QString> NotchPages::insertEmptyPage(qsizetype position) {
    // Checked up front because sanitized() would cut a tenth page off silently, and after an
    // insertion in the middle that would be an existing page.
    if (m_pages.size() >= maxPages)
        return std::nullopt;
    const QString id = newPageId();
    QList<NotchPage> pages = m_pages;
    pages.insert(position, NotchPage(id, {}));
    replace(pages);
    return id;
}

void NotchPages::remove(const QString& id) {
    // Removing the last page would leave an empty list, which sanitized() would turn into the
    // standard page.
    if (m_pages.size() < 2)
        return;
    QList<NotchPage> pages = m_pages;
    pages.removeIf([&](const NotchPage& page) { return page.id == id; });
    replace(pages);
}

void NotchPages::move(const QString& id, int by) {
    const std::optional<int> from = index(id);
    if (!from || by == 0)
        return;
    // Widened to 64 bits so that a large `by` cannot overflow the sum. With 4 pages, moving the
    // page at 2 by 5 gives 7, clamped to 3.
    const qint64 to = std::clamp<qint64>(qint64(*from) + by, 0, m_pages.size() - 1);
    if (to == *from)
        return;
    QList<NotchPage> pages = m_pages;
    pages.move(*from, to);
    replace(pages);
}

void NotchPages::order(const QStringList& ids) {
    // With pages A, B, C and the ids C, X the result is C, A, B, so an incomplete list loses no
    // page.
    QList<NotchPage> pages;
    for (const QString& id : ids)
        if (const std::optional<NotchPage> listed = page(id))
            pages.append(*listed);
    for (const NotchPage& other : std::as_const(m_pages))
        if (!ids.contains(other.id))
            pages.append(other);
    replace(pages);
}

bool NotchPages::hasShelf() const { return hasShelf(m_pages, m_editing.pageId(), m_editing.draft()); }

qreal NotchPages::extra(const QString& id) const {
    if (m_editing.pageId() == id) {
        const qreal draftExtra =
            NotchPage::extra(m_offers, m_editing.draft(), m_editing.draftSizes(), m_editing.layout());
        return std::max(editedPageLeast, draftExtra) + editorExtra;
    }
    const std::optional<NotchPage> shown = page(id);
    if (!shown)
        return unknownPageExtra;
    // Resolved anew on each call, since the offered sizes may have changed after the page was
    // cleaned up.
    return NotchPage::extra(m_offers, shown->widgets, shown->sizes, shown->resolved(m_offers).layout);
}

// Placed on the grid as a cleaned-up list is, so the list a first start
// shows is the one it stores and reads back, and it is not written again.
QList<NotchPage> NotchPages::standard(const WidgetOffers& offers) {
    QSet<NotchWidget> used;
    return {sanitizedPage(offers, standardId, NotchPage(standardId, {NotchWidget::Timer, NotchWidget::Music}), used)};
}

QList<NotchPage> NotchPages::sanitized(const WidgetOffers& offers, QList<NotchPage> pages) {
    if (pages.size() > maxPages)
        pages.resize(maxPages);
    QSet<QString> seenIDs;
    QSet<NotchWidget> used;
    QList<NotchPage> result;
    for (const NotchPage& page : std::as_const(pages)) {
        QString id = page.id;
        // The first page with an id keeps it; a later duplicate stays a page of its own under a
        // new id.
        if (seenIDs.contains(id))
            id = newPageId();
        else
            seenIDs.insert(id);
        result.append(sanitizedPage(offers, id, page, used));
    }
    // Pages without widgets stay; only a list without pages gives way to the standard one.
    return result.isEmpty() ? standard(offers) : result;
}

std::optional<NotchPages::Parsed> NotchPages::parse(const WidgetOffers& offers, const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    Parsed parsed;
    for (const QJsonValue& element : document.array()) {
        if (std::optional<NotchPage> page = NotchPage::fromJson(offers, element))
            parsed.pages.append(std::move(*page));
        else
            parsed.dropped = true;
    }
    return parsed;
}

bool NotchPages::hasShelf(const QList<NotchPage>& pages, const std::optional<QString>& editedId,
                          const QList<NotchWidget>& draft) {
    return std::any_of(pages.cbegin(), pages.cend(), [&](const NotchPage& page) {
        // Without an edit, `editedId` is empty and differs from every page id, so stored pages
        // count as they are. A shelf only in the draft does not count.
        return page.widgets.contains(NotchWidget::Shelf) &&
               (page.id != editedId || draft.contains(NotchWidget::Shelf));
    });
}

QList<NotchPage> NotchPages::load() {
    const std::optional<QString> text = m_override ? m_override : PageSettings::pages.found(m_defaults);
    if (!text)
        return loadLegacy();
    const std::optional<Parsed> parsed = parse(m_offers, *text);
    // The text is set aside now because the next save() overwrites it, and with it the elements
    // that were dropped.
    if (!parsed || parsed->dropped)
        keepBackup(*text);
    // A stored empty array also ends here, without a backup, since nothing was dropped.
    if (!parsed || parsed->pages.isEmpty())
        return standard(m_offers);
    return sanitized(m_offers, parsed->pages);
}

// Earlier versions kept one page, as widget names separated by commas.
QList<NotchPage> NotchPages::loadLegacy() const {
    const std::optional<QString> text = PageSettings::retiredHomeWidgets.found(m_defaults);
    if (!text)
        return standard(m_offers);
    QList<NotchWidget> widgets;
    for (const QString& name : text->split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(name))
            widgets.append(*widget);
    // A stored but empty text gives one page without widgets, not the standard page. The result is
    // not saved here, so the old text is read again at each start until a change stores the new
    // form.
    return sanitized(m_offers, {NotchPage(standardId, widgets)});
}

// Keeps every text that could not be read in full in a file of its own in
// the data folder, for the user to recover by hand, and the first one also
// in the settings; later ones never replace it there.
void NotchPages::keepBackup(const QString& text) {
    if (m_override) {
        qCWarning(logPages, "The pages given in KELTO_PAGES could not all be read");
        return;
    }
    const std::optional<QString> file =
        SetAside::keep(AppPaths::applicationFolder(), PageSettings::pages.name(), text.toUtf8());
    if (file)
        qCWarning(logPages, "The stored pages could not all be read; their text is kept in %s", qPrintable(*file));
    else
        qCWarning(logPages, "The stored pages could not all be read; their text is kept in the settings only");
    if (!PageSettings::backup.found(m_defaults))
        PageSettings::backup.set(m_defaults, text);
}

void NotchPages::save() {
    if (m_override)
        return;
    QJsonArray array;
    for (const NotchPage& page : std::as_const(m_pages))
        array.append(page.toJson());
    PageSettings::pages.set(m_defaults, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

}  // namespace kelto
