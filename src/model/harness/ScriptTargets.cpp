/*
 * Resolves words such as "w NAME" or "page 2" to a point, by looking up the frame reported for the
 * named element. scriptTarget() picks a helper from the first word; the helper turns the remaining
 * text into a typed key, and centre() does the final lookup in the matching table. A failure at
 * any stage comes back as none, so a caller cannot tell a misspelt name from a frame that is
 * absent.
 */
#include "model/harness/ScriptTargets.h"

#include "model/devtools/DeveloperValue.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/NotchWidget.h"

namespace kelto {

namespace {

template <typename Key>
std::optional<QPointF> centre(const QMap<Key, QRectF>& frames, const Key& key) {
    const auto found = frames.constFind(key);
    if (found == frames.cend())
        return std::nullopt;
    return found->center();
}

std::optional<QPointF> onPage(const QMap<QString, ArrangeTargets::WidgetFrames>& table, const QString& page,
                              const QString& name) {
    // The name is turned into a widget first, so a word that is no widget ends here without
    // touching the table.
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(name);
    if (!widget || !table.contains(page))
        return std::nullopt;
    return centre(table.value(page), *widget);
}

// Cuts each word again at commas, so "A B" and "A,B" give the same list. Pieces that name no
// widget are dropped before the count, so exactly two recognised names must remain, with or
// without other words around them. Their order is kept: the first becomes the first member of the
// seam's key.
std::optional<QPointF> seamCentre(const QStringList& names, const ArrangeTargets& targets, const QString& page) {
    QList<NotchWidget> widgets;
    for (const QString& word : names) {
        for (const QString& piece : word.split(u',', Qt::SkipEmptyParts)) {
            if (const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(piece))
                widgets.append(*widget);
        }
    }
    if (widgets.size() != 2 || !targets.seams().contains(page))
        return std::nullopt;
    return centre(targets.seams().value(page), ArrangeTargets::SeamId{widgets.at(0), widgets.at(1)});
}

std::optional<QPointF> pillCentre(const QString& number, const ArrangeTargets& targets, const QList<NotchPage>& pages) {
    const std::optional<qint64> position = DeveloperValue::wholeNumber(number);
    // The range is checked on the 64-bit value before it is narrowed to an index. With three
    // pages, "3" reads the page at index 2, while "0" and "4" give none.
    if (!position || *position < 1 || *position > pages.size())
        return std::nullopt;
    return centre(targets.pages(), pages.at(qsizetype(*position - 1)).id);
}

std::optional<QPointF> slotCentre(const QMap<NotchSlotPlace, QRectF>& frames, const QString& name) {
    const std::optional<NotchSlotPlace> place = fromRaw<NotchSlotPlace>(name);
    if (!place)
        return std::nullopt;
    return centre(frames, *place);
}

}  // namespace

std::optional<QPointF> scriptTarget(const QStringList& words, const ArrangeTargets& targets,
                                    const QString& currentPage, const QList<NotchPage>& pages) {
    // Every branch below reads the word at index 1, so a kind without a name has to stop here.
    if (words.size() < 2)
        return std::nullopt;
    const QString& kind = words.first();
    if (kind == u"w")
        return onPage(targets.widgets(), currentPage, words.at(1));
    if (kind == u"grip")
        return onPage(targets.grips(), currentPage, words.at(1));
    if (kind == u"seam")
        return seamCentre(words.mid(1), targets, currentPage);
    if (kind == u"page")
        return pillCentre(words.at(1), targets, pages);
    if (kind == u"slot")
        return slotCentre(targets.slots(), words.at(1));
    if (kind == u"slotgrip")
        return slotCentre(targets.slotGrips(), words.at(1));
    return std::nullopt;
}

}  // namespace kelto
