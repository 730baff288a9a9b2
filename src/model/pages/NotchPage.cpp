/*
 * Converts a page between its stored JSON and its in-memory form, and derives its layout, reading
 * order and extra card height. Reading checks the JSON's structure first, then passes the parsed
 * sizes and spots through the full constructor, which drops what does not belong on the page. The
 * size map holds only deviations from the defaults, so layout work fills it out with allSizes
 * before calling PageGrid::resolve. The offers are passed in on each call and not stored, so the
 * same page can resolve differently under other offers.
 */
#include "model/pages/NotchPage.h"

#include "core/Json.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace kelto {

namespace {

constexpr qreal flatTopRowExtra = -26;
constexpr qreal standardExtra = 44;

// The body height a wide widget needs beyond the standard card.
qreal wideExtra(NotchWidget widget) {
    switch (widget) {
    case NotchWidget::Shelf: return 118;
    case NotchWidget::Clipboard: return 140;
    case NotchWidget::Chat: return 130;
    default: return standardExtra;
    }
}

std::optional<int> coordinate(const QJsonValue& value) {
    const std::optional<qint64> number = Json::integer(value);
    // The range is checked before narrowing because a cast would wrap: 4294967296 would turn into
    // 0, a valid column.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

// "sizes": usable only as an object of texts.
PageGrid::Sizes sizesFromJson(const QJsonObject& page) {
    const std::optional<QJsonObject> object = Json::object(page, QStringLiteral("sizes"));
    if (!object)
        return {};
    PageGrid::Sizes sizes;
    for (auto entry = object->constBegin(); entry != object->constEnd(); ++entry) {
        const std::optional<QString> name = Json::text(entry.value());
        // One value that is not a text discards the whole table, including entries already
        // gathered; an unknown widget or size name below loses only its own entry.
        if (!name)
            return {};
        const auto widget = fromRaw<NotchWidget>(entry.key());
        const auto size = fromRaw<WidgetSize>(*name);
        if (widget && size)
            sizes.insert(*widget, *size);
    }
    return sizes;
}

// "spots": usable only as an object of arrays of integers; an entry counts
// when its array holds exactly a column and a row. A coordinate beyond int
// lies outside the grid, where placement would ignore it anyway.
PageGrid::Layout spotsFromJson(const QJsonObject& page) {
    const std::optional<QJsonObject> object = Json::object(page, QStringLiteral("spots"));
    if (!object)
        return {};
    PageGrid::Layout spots;
    for (auto entry = object->constBegin(); entry != object->constEnd(); ++entry) {
        const std::optional<QJsonArray> pair = Json::array(entry.value());
        // An entry that is not an array of integers discards all spots. An empty array passes
        // all_of and is skipped by the length check below, as [1] and [1, 0, 2] are.
        if (!pair || !std::all_of(pair->begin(), pair->end(), [](const QJsonValue& v) { return Json::integer(v); }))
            return {};
        const auto widget = fromRaw<NotchWidget>(entry.key());
        if (!widget || pair->size() != 2)
            continue;
        const std::optional<int> col = coordinate(pair->at(0));
        const std::optional<int> row = coordinate(pair->at(1));
        if (col && row)
            spots.insert(*widget, {*col, *row});
    }
    return spots;
}

}  // namespace

NotchPage::NotchPage(QString id, QList<NotchWidget> widgets) : id(std::move(id)), widgets(std::move(widgets)) {}

// The parameter widgets is moved from, so the initialiser and the body read this->widgets. This
// relies on the member widgets being declared before sizes, since members are initialised in
// declaration order.
NotchPage::NotchPage(QString id, QList<NotchWidget> widgets, const QHash<NotchWidget, WidgetSize>& sizes,
                     const QHash<NotchWidget, GridSpot>& spots, const WidgetOffers& offers)
    : id(std::move(id)), widgets(std::move(widgets)), sizes(trimmed(offers, sizes, this->widgets)) {
    for (auto entry = spots.cbegin(); entry != spots.cend(); ++entry)
        if (this->widgets.contains(entry.key()))
            this->spots.insert(entry.key(), entry.value());
}

PageGrid::Resolved NotchPage::resolved(const WidgetOffers& offers) const {
    // The stored sizes leave defaults out, so they are completed for each listed widget before the
    // grid is resolved.
    return PageGrid::resolve(offers, widgets, allSizes(offers, widgets, sizes), spots);
}

QList<NotchWidget> NotchPage::readingOrder(const WidgetOffers& offers) const {
    // Placed widgets take the places in the list that placed widgets hold, in
    // spot order; a widget without room keeps its own place. Comparing such a
    // widget by list position and placed ones by spot in one sort would not
    // be a consistent order.
    const PageGrid::Layout layout = resolved(offers).layout;
    // placedAt remembers which list positions belong to placed widgets. With [A, B, C], B without
    // room, A at column 2 and C at column 0 of row 0, it is [0, 2], placed sorts to [C, A] and the
    // result is [C, B, A].
    QList<qsizetype> placedAt;
    QList<NotchWidget> placed;
    for (qsizetype position = 0; position < widgets.size(); ++position)
        if (layout.contains(widgets.at(position))) {
            placedAt.append(position);
            placed.append(widgets.at(position));
        }
    std::stable_sort(placed.begin(), placed.end(), [&](NotchWidget a, NotchWidget b) {
        const GridSpot spotA = layout.value(a);
        const GridSpot spotB = layout.value(b);
        // Rows decide before columns here, whereas GridSpot's own ordering compares columns first
        // and would not give reading order.
        return spotA.row != spotB.row ? spotA.row < spotB.row : spotA.col < spotB.col;
    });
    QList<NotchWidget> order = widgets;
    for (qsizetype i = 0; i < placed.size(); ++i)
        order[placedAt.at(i)] = placed.at(i);
    return order;
}

PageGrid::Sizes NotchPage::allSizes(const WidgetOffers& offers, const QList<NotchWidget>& widgets,
                                   const PageGrid::Sizes& sizes) {
    PageGrid::Sizes result;
    for (const NotchWidget widget : widgets) {
        const auto entry = sizes.constFind(widget);
        // A widget without an entry is passed on as nullopt, so the result has a size for every
        // listed widget.
        result.insert(widget, offers.fitting(widget, entry != sizes.cend() ? std::optional(*entry) : std::nullopt));
    }
    return result;
}

PageGrid::Sizes NotchPage::trimmed(const WidgetOffers& offers, const PageGrid::Sizes& sizes,
                                  const QList<NotchWidget>& widgets) {
    PageGrid::Sizes result;
    // Dropping entries equal to the default gives equal sizes one representation, so pages compare
    // equal whether or not a default was spelled out.
    for (auto entry = sizes.cbegin(); entry != sizes.cend(); ++entry)
        if (widgets.contains(entry.key()) && offers.includes(entry.key(), entry.value()) &&
            entry.value() != offers.defaultSize(entry.key()))
            result.insert(entry.key(), entry.value());
    return result;
}

qreal NotchPage::extra(const WidgetOffers& offers, const QList<NotchWidget>& widgets, const PageGrid::Sizes& sizes,
                       const std::optional<PageGrid::Layout>& layout) {
    const PageGrid::Sizes effective = allSizes(offers, widgets, sizes);
    // A given layout is used as it is; otherwise the empty spots make resolve place the widgets
    // without regard to stored positions.
    const PageGrid::Layout placed = layout ? *layout : PageGrid::resolve(offers, widgets, effective, {}).layout;

    // Starting from false for an empty layout gives a page with nothing placed 44 and not −26.
    bool allFlatInTopRow = !placed.isEmpty();
    qreal result = standardExtra;
    for (auto entry = placed.cbegin(); entry != placed.cend(); ++entry) {
        const WidgetSize size = PageGrid::sizeIn(offers, effective, entry.key());
        allFlatInTopRow = allFlatInTopRow && entry.value().row == 0 && isFlat(size);
        // The tallest need wins and needs are not added up: a wide shelf (118) and a wide chat
        // (130) give 130. Widgets without room are not in the layout and do not count.
        if (size == WidgetSize::WideLarge)
            result = std::max(result, wideExtra(entry.key()));
    }
    // The flat value replaces the others: flat widgets in row 0 alone give −26, and one more flat
    // widget in row 1 brings the result back to 44.
    return allFlatInTopRow ? flatTopRowExtra : result;
}

QJsonObject NotchPage::toJson() const {
    QJsonObject page;
    page.insert(QStringLiteral("id"), id);
    QJsonArray names;
    for (const NotchWidget widget : widgets)
        names.append(toRaw(widget));
    page.insert(QStringLiteral("widgets"), names);
    // Empty tables are left out; fromJson reads a missing key as an empty table, so nothing is
    // lost.
    if (!sizes.isEmpty()) {
        QJsonObject sizeNames;
        for (auto entry = sizes.cbegin(); entry != sizes.cend(); ++entry)
            sizeNames.insert(toRaw(entry.key()), toRaw(entry.value()));
        page.insert(QStringLiteral("sizes"), sizeNames);
    }
    if (!spots.isEmpty()) {
        QJsonObject spotPairs;
        for (auto entry = spots.cbegin(); entry != spots.cend(); ++entry)
            spotPairs.insert(toRaw(entry.key()), QJsonArray{entry.value().col, entry.value().row});
        page.insert(QStringLiteral("spots"), spotPairs);
    }
    return page;
}

std::optional<NotchPage> NotchPage::fromJson(const WidgetOffers& offers, const QJsonValue& value) {
    const std::optional<QJsonObject> page = Json::object(value);
    if (!page)
        return std::nullopt;
    const std::optional<QString> id = Json::text(*page, QStringLiteral("id"));
    const std::optional<QJsonArray> names = Json::array(*page, QStringLiteral("widgets"));
    if (!id || !names)
        return std::nullopt;
    QList<NotchWidget> widgets;
    for (const QJsonValue& name : *names) {
        const std::optional<QString> text = Json::text(name);
        // A list entry that is not a text rejects the whole page, while an unknown name is only
        // skipped and the page survives without it.
        if (!text)
            return std::nullopt;
        if (const auto widget = fromRaw<NotchWidget>(*text))
            widgets.append(*widget);
    }
    // The constructor also drops sizes and spots of widgets that are not in the list, so the
    // parsers need not check for that.
    return NotchPage(*id, widgets, sizesFromJson(*page), spotsFromJson(*page), offers);
}

}  // namespace kelto
