#pragma once

#include "model/pages/NotchPage.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetOffers.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

class Defaults;
class PageEditing;

// The ordered pages of the open card, kept as JSON text under "notchPages".
// Every list the store accepts is cleaned up first (sanitized()): at most 9
// pages with unique ids, each widget kind on one page only, and every page's
// widgets placed on its grid (shrunk when needed; what still finds no room
// leaves the page) at the sizes the widgets offer. The list is never empty.
//
// A stored text that cannot be read in full is logged and kept for the
// user: in a file "notchPages.kaputt….json" in the data folder, and the first
// such text also under "notchPages.backup".
//
// A developer's page list (`override`, the text of KELTO_PAGES), when given
// as the store is made, replaces the stored text, and then nothing is ever
// written. Main thread.
class NotchPages : public QObject {
    Q_OBJECT

public:
    static constexpr int maxPages = 9;

    // The readable pages of a stored text, and whether any element of its
    // array was not a readable page.
    struct Parsed {
        QList<NotchPage> pages;
        bool dropped = false;
    };

    // Loads the list from `defaults`. `editing` must outlive the store; it is
    // told of every change of the list. `offers` must outlive it too: every
    // clean-up and layout uses the sizes it offers at that moment.
    NotchPages(Defaults& defaults, PageEditing& editing, const WidgetOffers& offers,
               std::optional<QString> override = std::nullopt, QObject* parent = nullptr);

    const QList<NotchPage>& pages() const { return m_pages; }
    // The sizes the widgets offer now, which the pages resolve with.
    const WidgetOffers& offers() const { return m_offers; }
    // The first page with this id.
    std::optional<NotchPage> page(const QString& id) const;
    std::optional<int> index(const QString& id) const;

    // The one way the list changes: cleans `pages` up and, when that differs
    // from the current list, publishes it, stores it and lets the edit
    // session end an edit whose page changed underneath it.
    void replace(QList<NotchPage> pages);
    // Appends an empty page; its new id, or none when 9 pages exist.
    std::optional<QString> add();
    // Inserts an empty page right after the page `id` (at the end when there
    // is none); its new id, or none when 9 pages exist.
    std::optional<QString> addAfter(const QString& id);
    // Removes every page with this id, unless fewer than 2 pages exist.
    void remove(const QString& id);
    // Moves a page by `by` positions, stopping at either end.
    void move(const QString& id, int by);
    // The listed pages first, in the given order (unknown ids skipped), then
    // the others in their present order.
    void order(const QStringList& ids);

    // Whether a page holds the shelf; the page under edit counts only while
    // its draft still holds it.
    bool hasShelf() const;
    // The extra card height in points that the page needs; the page under
    // edit follows its draft and leaves room for the editor.
    qreal extra(const QString& id) const;

    // One page "start" with the timer and the music widget.
    static QList<NotchPage> standard(const WidgetOffers& offers);
    static QList<NotchPage> sanitized(const WidgetOffers& offers, QList<NotchPage> pages);
    // None when the text is not a JSON array.
    static std::optional<Parsed> parse(const WidgetOffers& offers, const QString& text);
    static bool hasShelf(const QList<NotchPage>& pages, const std::optional<QString>& editedId,
                         const QList<NotchWidget>& draft);

Q_SIGNALS:
    void pagesChanged();

private:
    QList<NotchPage> load();
    QList<NotchPage> loadLegacy() const;
    void keepBackup(const QString& text);
    void save();
    std::optional<QString> insertEmptyPage(qsizetype position);

    Defaults& m_defaults;
    PageEditing& m_editing;
    const WidgetOffers& m_offers;
    const std::optional<QString> m_override;
    QList<NotchPage> m_pages;
};

}  // namespace kelto
