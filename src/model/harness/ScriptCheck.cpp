/*
 * Judges one expectation against a snapshot of the panel. The first word picks the check, and the
 * counts of words and numbers must fit before a helper reads them by index. Size and layout checks
 * look at the page editor while a page is being edited and at the shown page otherwise; most
 * others read the stored pages, the card or the settings directly. Names are turned into enum
 * values first, and values are compared in their raw or printed form.
 */
#include "model/harness/ScriptCheck.h"

#include "core/settings/SettingByName.h"
#include "model/harness/ScriptStep.h"
#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/PageEditing.h"
#include "model/pages/SlotArrangement.h"
#include "model/pages/WidgetSize.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <functional>

namespace kelto {

namespace {

using Result = ScriptCheckResult;

Result passes(bool holds) { return holds ? Result::Pass : Result::Fail; }

// Gives a copy of the page on show, or nothing when the current id is not among the stored pages;
// callers have to handle that case.
std::optional<NotchPage> shownPage(const ScriptCheckSubject& subject) {
    for (const NotchPage& page : subject.pages) {
        if (page.id == subject.currentPage)
            return page;
    }
    return std::nullopt;
}

// The fraction is dropped before comparing, so 2.9 equals a count of 2. A number that has no whole
// form equals no count.
bool equalsCount(double number, qsizetype count) {
    const std::optional<qint64> whole = ScriptStep::whole(number);
    return whole && *whole == count;
}

// During editing only the draft sizes count, even when the stored page has another size for the
// widget. With no size found, `requested` stays empty and fitting() settles the size from the
// offers alone.
WidgetSize effectiveSize(NotchWidget widget, const ScriptCheckSubject& subject) {
    std::optional<WidgetSize> requested;
    if (subject.editing.pageId()) {
        const auto sizes = subject.editing.draftSizes();
        if (sizes.contains(widget))
            requested = sizes.value(widget);
    } else if (const std::optional<NotchPage> page = shownPage(subject); page && page->sizes.contains(widget)) {
        requested = page->sizes.value(widget);
    }
    return subject.editing.offers().fitting(widget, requested);
}

// The editor's own layout wins while a page is edited; otherwise the shown page is resolved
// against the same offers. No shown page gives an empty layout, which makes a spot check fail.
PageGrid::Layout effectiveLayout(const ScriptCheckSubject& subject) {
    if (subject.editing.pageId())
        return subject.editing.layout();
    const std::optional<NotchPage> page = shownPage(subject);
    if (!page)
        return {};
    return page->resolved(subject.editing.offers()).layout;
}

// The printed form of a stored setting: text as it is, a switch as 1 or 0,
// a number in its shortest decimal form, lists and tables as JSON.
QString described(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form that reads back as the same number: 2.0 prints as "2" and 0.5 as
        // "0.5", so a script has to write it that way.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QVariantMap: {
        // Both list types convert to a JSON array and the map to an object, so these two branches
        // cover the three cases above.
        const QJsonValue json = QJsonValue::fromVariant(value);
        return QString::fromUtf8(json.isArray() ? QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact)
                                                : QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact));
    }
    default:
        return value.toString();
    }
}

QString described(const PageEditing::Selection& selection) {
    if (const auto* widget = std::get_if<NotchWidget>(&selection))
        return QStringLiteral("widget(%1)").arg(toRaw(*widget));
    if (const auto* place = std::get_if<NotchSlotPlace>(&selection))
        return QStringLiteral("slot(%1)").arg(toRaw(*place));
    // Block has to be the one alternative left after the two tests above; std::get throws for any
    // other.
    const auto& block = std::get<PageGrid::Block>(selection);
    return QStringLiteral("area(GridSpot(col: %1, row: %2), %3)")
        .arg(block.spot.col)
        .arg(block.spot.row)
        .arg(toRaw(block.size));
}

// A name that is no widget counts as absent, so "picker" fails for it and "nopicker" passes.
bool inPicker(const QString& name, const ScriptCheckSubject& subject) {
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(name);
    return widget && subject.editing.available().contains(*widget);
}

// Without a shown page the check fails whether the widget is wanted or not. With one, an unknown
// name counts as not on the page, which satisfies "hasnot".
Result onPageWidget(const QString& name, const ScriptCheckSubject& subject, bool wanted) {
    const std::optional<NotchPage> page = shownPage(subject);
    if (!page)
        return Result::Fail;
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(name);
    return passes((widget && page->widgets.contains(*widget)) == wanted);
}

// Positions count from 1: the page at index 2 matches "page 3". A current page missing from the
// list fails.
Result pagePosition(double number, const ScriptCheckSubject& subject) {
    for (qsizetype i = 0; i < subject.pages.size(); ++i) {
        if (subject.pages.at(i).id == subject.currentPage)
            return passes(equalsCount(number, i + 1));
    }
    return Result::Fail;
}

Result sizeCheck(const QStringList& args, const ScriptCheckSubject& subject) {
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(args.at(1));
    if (!widget)
        return Result::Fail;
    return passes(toRaw(effectiveSize(*widget, subject)) == args.at(2));
}

Result spotCheck(const QStringList& args, const QList<double>& numbers, const ScriptCheckSubject& subject) {
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(args.at(1));
    const PageGrid::Layout layout = effectiveLayout(subject);
    // This test has to come before value(), which would return a default spot for a missing widget
    // and could match by chance.
    if (!widget || !layout.contains(*widget))
        return Result::Fail;
    const GridSpot at = layout.value(*widget);
    return passes(equalsCount(numbers.at(0), at.col) && equalsCount(numbers.at(1), at.row));
}

// Reads the slot from the settings, whether or not a page is being edited.
Result slotCheck(const QStringList& args, const ScriptCheckSubject& subject) {
    const std::optional<NotchSlotPlace> place = fromRaw<NotchSlotPlace>(args.at(1));
    if (!place)
        return Result::Fail;
    return passes(toRaw(SlotArrangement::content(*place, subject.defaults)) == args.at(2));
}

Result pageAtCheck(const QStringList& args, double number, const ScriptCheckSubject& subject) {
    const std::optional<qint64> position = ScriptStep::whole(number);
    // The range is checked on the 64-bit number before it becomes an index. With three pages, 1 to
    // 3 are accepted and 3 reads index 2.
    if (!position || *position < 1 || *position > subject.pages.size())
        return Result::Fail;
    const NotchPage& page = subject.pages.at(qsizetype(*position - 1));
    // Only the first widget in the page's list is compared; a page without widgets fails.
    return passes(!page.widgets.isEmpty() && toRaw(page.widgets.first()) == args.at(2));
}

Result prefCheck(const QStringList& args, const ScriptCheckSubject& subject) {
    const QVariant value = settingByName(subject.defaults, args.at(1));
    // An invalid value fails even against an empty expected text, to which it would otherwise
    // print as equal.
    return passes(value.isValid() && described(value) == args.at(2));
}

// A part of the description is enough: "widget" matches whichever widget is selected, while
// "widget(" with a raw name and ")" pins down one. No selection fails.
Result selectedCheck(const QString& text, const ScriptCheckSubject& subject) {
    const std::optional<PageEditing::Selection> selection = subject.editing.selection();
    return passes(selection && described(*selection).contains(text));
}

}  // namespace

ScriptCheckResult scriptCheck(const QStringList& args, const QList<double>& numbers,
                              const ScriptCheckSubject& subject) {
    if (args.isEmpty())
        return Result::Unknown;
    // Each branch tests its counts along with the word, which is what makes the at() calls after
    // it valid. A known word with the wrong counts falls through to Unknown at the end.
    const QString& word = args.first();
    const qsizetype w = args.size();
    const qsizetype n = numbers.size();
    const bool editing = subject.editing.pageId().has_value();
    if (word == u"open")
        return passes(subject.open);
    if (word == u"closed")
        return passes(!subject.open);
    if (word == u"editing")
        return passes(editing);
    if (word == u"notediting")
        return passes(!editing);
    if (word == u"pages" && n == 1)
        return passes(equalsCount(numbers.at(0), subject.pages.size()));
    if (word == u"page" && n == 1)
        return pagePosition(numbers.at(0), subject);
    if (word == u"widgets" && n == 1) {
        const std::optional<NotchPage> page = shownPage(subject);
        return passes(page && equalsCount(numbers.at(0), page->widgets.size()));
    }
    if (word == u"has" && w == 2)
        return onPageWidget(args.at(1), subject, true);
    if (word == u"hasnot" && w == 2)
        return onPageWidget(args.at(1), subject, false);
    if (word == u"picker" && w == 2)
        return passes(inPicker(args.at(1), subject));
    if (word == u"nopicker" && w == 2)
        return passes(!inPicker(args.at(1), subject));
    if (word == u"draft" && n == 1)
        return passes(equalsCount(numbers.at(0), subject.editing.draft().size()));
    if (word == u"size" && w == 3)
        return sizeCheck(args, subject);
    // The word count is only bounded from below, as the two numbers are read from `numbers` and
    // just the widget name from `args`.
    if (word == u"spot" && w >= 2 && n == 2)
        return spotCheck(args, numbers, subject);
    if (word == u"slot" && w == 3)
        return slotCheck(args, subject);
    if (word == u"pageat" && w == 3 && n == 1)
        return pageAtCheck(args, numbers.at(0), subject);
    if (word == u"pref" && w == 3)
        return prefCheck(args, subject);
    if (word == u"selected" && w == 2)
        return selectedCheck(args.at(1), subject);
    return Result::Unknown;
}

QString scriptCheckSummary(const ScriptCheckSubject& subject) {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // Put together piece by piece: a page id may hold a "%".
    return QStringLiteral(" (open=") + flag(subject.open) + QStringLiteral(" editing=") +
           flag(subject.editing.pageId().has_value()) + QStringLiteral(" page=") + subject.currentPage +
           QStringLiteral(" pages=") + QString::number(subject.pages.size()) + u')';
}

}  // namespace kelto
