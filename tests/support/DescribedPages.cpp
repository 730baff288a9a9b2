/*
 * Converts pages to a short text and back, so that tests can state whole layouts in one string.
 * describe() writes what pagesFrom() reads: an id and a colon, then the widgets separated by
 * blanks, each with an optional ":size" and "@column,row", and " | " between pages. pagesJson()
 * gives the same pages as JSON.
 */
#include "support/DescribedPages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace kelto::test {

QString describe(const NotchPage& page) {
    QStringList parts;
    for (const NotchWidget widget : page.widgets) {
        QString part = toRaw(widget);
        if (page.sizes.contains(widget))
            part += QStringLiteral(":") + toRaw(page.sizes.value(widget));
        if (page.spots.contains(widget))
            part += QStringLiteral("@%1,%2").arg(page.spots.value(widget).col).arg(page.spots.value(widget).row);
        parts.append(part);
    }
    // A page without widgets ends at its colon, with no blank after it.
    return page.id + QStringLiteral(":") + (parts.isEmpty() ? QString() : QStringLiteral(" ") + parts.join(' '));
}

QString describe(const QList<NotchPage>& pages) {
    QStringList described;
    for (const NotchPage& page : pages)
        described.append(describe(page));
    return described.join(QStringLiteral(" | "));
}

namespace {

NotchWidget widgetNamed(const QString& name) {
    // A misspelt name ends the test program at once instead of giving a page that lacks a widget.
    const std::optional<NotchWidget> widget = fromRaw<NotchWidget>(name);
    if (!widget)
        qFatal("no widget is called %s", qPrintable(name));
    return *widget;
}

NotchPage pageFrom(const QString& text) {
    // Only the first colon ends the id; later ones separate widgets from their sizes.
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        qFatal("a page needs an id and a colon: %s", qPrintable(text));
    NotchPage page;
    page.id = text.left(colon).trimmed();
    for (const QString& item : text.mid(colon + 1).split(u' ', Qt::SkipEmptyParts)) {
        // "name:size@1,2" is split at the @ into "name:size" and "1,2", and the first part then at
        // its colon. Without a size or a cell the page gets no entry for it, and describe() leaves
        // it out again.
        const QStringList placed = item.split(u'@');
        const QStringList sized = placed.first().split(u':');
        const NotchWidget widget = widgetNamed(sized.first());
        page.widgets.append(widget);
        // value() throws if no size has this name.
        if (sized.size() > 1)
            page.sizes.insert(widget, fromRaw<WidgetSize>(sized.at(1)).value());
        if (placed.size() > 1) {
            const QStringList cell = placed.at(1).split(u',');
            page.spots.insert(widget, {cell.at(0).toInt(), cell.at(1).toInt()});
        }
    }
    return page;
}

}  // namespace

QList<NotchPage> pagesFrom(const QString& text) {
    QList<NotchPage> pages;
    // Empty parts are dropped, so an empty text gives no pages.
    for (const QString& part : text.split(u'|', Qt::SkipEmptyParts))
        pages.append(pageFrom(part.trimmed()));
    return pages;
}

QString pagesJson(const QList<NotchPage>& pages) {
    QJsonArray array;
    for (const NotchPage& page : pages)
        array.append(page.toJson());
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

}  // namespace kelto::test
