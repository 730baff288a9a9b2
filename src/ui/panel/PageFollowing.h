#pragma once

#include "ui/kit/MotionValue.h"

#include <QObject>
#include <QString>

namespace kelto {

class Animator;
class CardHeight;
class NotchPages;
class NotchPanelController;
class NotchShelf;
class SectionState;

// Keeps the page strip, the page the card is on and the card's height in
// step: the strip moves by wheel and swipe, the tab pill and the keys select
// pages, the card opens on its start page and remembers the last one when it
// closes, and the list of pages changes underneath. The card's height follows
// the strip frame by frame, blended between neighbouring pages. Main thread.
class PageFollowing : public QObject {
    Q_OBJECT

public:
    // `shelf` may be null: the card then never opens on the shelf for its
    // files.
    PageFollowing(NotchPanelController& controller, NotchPages& pages, NotchShelf* shelf, Animator& animator,
                  SectionState& section, CardHeight& card, QObject* parent = nullptr);

    // Makes `id` current and shown and jumps the strip to it, without sliding.
    void show(const QString& id);
    // Selects a page on the user's behalf; `animated` only decides whether a
    // change of page is felt.
    void select(const QString& id, bool animated);
    // The page the strip has landed on.
    QString heading() const;
    // Appends an empty page and opens it in the page editor.
    void addPage();
    // Selects the page `id` and opens it in the page editor.
    void editPage(const QString& id);

    // The card opened: it shows its start page.
    void cardOpened();
    // The card closed: a strip still moving settles, editing ends and the
    // page is remembered.
    void cardClosed();
    // Files are dragged over the open card: the shelf's page comes forward.
    void droppingStarted();

private:
    void followPages();
    void stripMoved(qreal x);
    void stripLanded(int page);
    void currentPublished(const QString& id);
    void currentChanged(const QString& id);
    void pagesChanged();
    void followEditing();
    void stepBy(int step);
    void releaseTyping();
    QString startPage() const;

    NotchPanelController& m_controller;
    NotchPages& m_pages;
    NotchShelf* m_shelf;
    SectionState& m_section;
    CardHeight& m_card;
    // The card's height while the page editor changes it, which eases
    // instead of following a strip.
    MotionValue m_editedExtra;
};

}  // namespace kelto
