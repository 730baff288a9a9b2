/*
 * Keeps four things in step: the strip's position, the section's current and shown pages, the
 * card's height and the page being edited. Strip movement flows in through stripMoved() and
 * stripLanded(), while explicit choices go through select() or show(), which set the section first
 * and then move the strip. A change of current page is published to the card at once, but typing
 * and editing react a turn later, as do changes to the list or the draft. The section's row and
 * the strip's count must describe the same pages, because positions in one are used as indexes
 * into the other.
 */
#include "ui/panel/PageFollowing.h"

#include "core/settings/NotchSettings.h"
#include "core/settings/ShelfSettings.h"
#include "model/notchview/CardHeight.h"
#include "model/notchview/SectionState.h"
#include "model/notchview/StartPageChoice.h"
#include "model/notchview/StripFollowing.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelFocus.h"
#include "model/panel/NotchPanelServices.h"
#include "model/panel/PageMotion.h"
#include "model/shelf/NotchShelf.h"
#include "model/shell/HapticFeedback.h"
#include "model/shell/StartSection.h"

#include <QTimer>

namespace kelto {

PageFollowing::PageFollowing(NotchPanelController& controller, NotchPages& pages, NotchShelf* shelf,
                             Animator& animator, SectionState& section, CardHeight& card, QObject* parent)
    : QObject(parent), m_controller(controller), m_pages(pages), m_shelf(shelf), m_section(section), m_card(card),
      m_editedExtra(animator) {
    NotchChrome& chrome = controller.chrome();
    connect(&chrome.pages(), &PageMotion::xChanged, this, &PageFollowing::stripMoved);
    connect(&chrome.pages(), &PageMotion::landed, this, &PageFollowing::stripLanded);
    // Two listeners on one signal: the published facts change with the page, while the second
    // waits a turn before it touches typing or the editor.
    connect(&section, &SectionState::currentChanged, this, &PageFollowing::currentPublished);
    connect(&section, &SectionState::currentChanged, this, [this](const QString& id) {
        QTimer::singleShot(0, this, [this, id] { currentChanged(id); });
    });
    connect(&pages, &NotchPages::pagesChanged, this,
            [this] { QTimer::singleShot(0, this, &PageFollowing::pagesChanged); });
    PageEditing& editing = controller.pageEditing();
    for (auto signal : {&PageEditing::pageIDChanged, &PageEditing::draftChanged})
        connect(&editing, signal, this, [this] { QTimer::singleShot(0, this, &PageFollowing::followEditing); });
    // While the editor's value eases, each change goes straight to the card's height.
    connect(&m_editedExtra, &MotionValue::changed, &card, &CardHeight::setExtra);
    connect(&chrome.section(), &NotchSectionState::requested, this, [this](NotchSectionRequest request) {
        if (!m_controller.chrome().cardOpen())
            return;
        if (request.kind == NotchSectionRequest::Kind::Step) {
            stepBy(request.value);
            return;
        }
        // Direct requests count pages from 1, so 1 selects row.at(0); a number outside the row is
        // ignored.
        const QStringList& row = m_section.row;
        if (request.value >= 1 && request.value <= row.size())
            select(row.at(request.value - 1), false);
    });
    followPages();
}

void PageFollowing::followPages() {
    QStringList row;
    for (const NotchPage& page : m_pages.pages())
        row.append(page.id);
    m_section.row = row;
    PageMotion& strip = m_controller.chrome().pages();
    strip.setCount(int(row.size()));
    // Only an empty current page is filled in here; one that is already set is kept and the strip
    // goes to it.
    if (m_section.current().isEmpty() && !row.isEmpty()) {
        m_section.setShown(row.first());
        m_section.setCurrent(row.first());
    }
    // indexOf() gives -1 for an id that is not in the row, which becomes position 0.
    strip.show(std::max(0, int(row.indexOf(m_section.current()))));
}

// Every frame of a drag or spring: the card's height blends the two
// neighbouring pages' heights, and the nearest page counts as shown.
void PageFollowing::stripMoved(qreal x) {
    const QStringList& row = m_section.row;
    // One height per entry, in the row's order, so that the position that comes back as shown can
    // index the row.
    QList<qreal> extras;
    for (const QString& id : row)
        extras.append(m_pages.extra(id));
    const std::optional<StripFollowing> following =
        StripFollowing::at(x, m_controller.chrome().pages().width(), extras);
    if (!following)
        return;
    // Keeps the editor's value at the strip's height too, so it does not hold an older height than
    // the card.
    m_editedExtra.setValue(following->extra);
    m_card.setExtra(following->extra);
    m_section.setShown(row.at(following->shown));
}

void PageFollowing::stripLanded(int page) {
    // A position outside the row changes nothing; with three pages only 0 to 2 are taken.
    if (page >= 0 && page < m_section.row.size())
        m_section.setCurrent(m_section.row.at(page));
}

// The id should be in the row already: for an unknown one the strip goes to position 0 while the
// section still names that id.
void PageFollowing::show(const QString& id) {
    m_section.setCurrent(id);
    m_section.setShown(id);
    m_controller.chrome().pages().show(std::max(0, int(m_section.row.indexOf(id))));
}

QString PageFollowing::heading() const {
    const int page = m_controller.chrome().pages().page();
    if (page >= 0 && page < m_section.row.size())
        return m_section.row.at(page);
    // The strip's position can fall outside the row, as when there are no pages; the section's
    // current page then answers.
    return m_section.current();
}

void PageFollowing::select(const QString& id, bool animated) {
    const QString landedOn = heading();
    // The page already reached needs nothing, but during a slide the same choice goes on to
    // show(), which puts the strip there without sliding.
    if (id == landedOn && !m_controller.chrome().pages().isMoving())
        return;
    if (animated && id != landedOn)
        m_controller.services().haptics.give(HapticTiming::DrawCompleted);
    show(id);
}

void PageFollowing::stepBy(int step) {
    const QStringList& row = m_section.row;
    // Steps count from the strip's page. A row without it, an empty one included, ends here, so
    // the clamp below has a valid range.
    const qsizetype at = row.indexOf(heading());
    if (step == 0 || at < 0)
        return;
    // Steps stop at the ends instead of wrapping: from position 2 of three, a step of 1 gives 2
    // again, and select() ignores that when the strip is at rest.
    select(row.at(std::clamp(int(at) + step, 0, int(row.size()) - 1)), true);
}

void PageFollowing::addPage() {
    const std::optional<QString> id = m_pages.add();
    if (!id)
        return;
    // Waiting a turn lets a rebuild of the row already queued by pagesChanged run first, since
    // show() needs the new id in the row.
    QTimer::singleShot(0, this, [this, id = *id] {
        show(id);
        if (const std::optional<NotchPage> page = m_pages.page(id))
            m_controller.pageEditing().begin(*page, true);
    });
}

void PageFollowing::editPage(const QString& id) {
    select(id, true);
    // The edit begins in this turn, so the deferred currentChanged() finds the editor already on
    // this page and leaves it alone.
    if (const std::optional<NotchPage> page = m_pages.page(id))
        m_controller.pageEditing().begin(*page, false);
}

QString PageFollowing::startPage() const {
    const Defaults& defaults = m_controller.defaults();
    StartPageChoice choice;
    choice.pages = m_pages.pages();
    choice.dropping = m_controller.chrome().drag().dropping();
    choice.shelfFirst = ShelfSettings::first.value(defaults);
    // Without a shelf this stays false, the same as for an empty one.
    choice.shelfHasItems = m_shelf && !m_shelf->items().isEmpty();
    // A stored value that matches no StartSection counts as Automatic.
    choice.preference =
        fromRaw<StartSection>(NotchSettings::startSection.value(defaults)).value_or(StartSection::Automatic);
    choice.lastSection = NotchSettings::lastSection.value(defaults);
    return choice.page();
}

void PageFollowing::cardOpened() {
    const QString start = startPage();
    if (!start.isEmpty())
        show(start);
}

void PageFollowing::cardClosed() {
    m_controller.pageEditing().cancel();
    PageMotion& strip = m_controller.chrome().pages();
    // A strip caught in motion is put on its page at once. stripLanded() is called directly so
    // that the current page is up to date before it is stored below.
    if (strip.isMoving()) {
        const int page = strip.page();
        strip.show(page);
        stripLanded(page);
    }
    NotchSettings::lastSection.set(m_controller.defaults(), m_section.current());
}

void PageFollowing::droppingStarted() {
    StartPageChoice choice;
    choice.pages = m_pages.pages();
    // Only the list of pages is needed for this question; if no page holds the shelf, the card
    // stays where it is.
    if (const std::optional<QString> shelf = choice.shelfPage())
        select(*shelf, false);
}

// What the card and the keys know of the page the card is on.
void PageFollowing::currentPublished(const QString& id) {
    // An id that is no longer in the list gives no page, and both flags then turn false.
    const std::optional<NotchPage> page = m_pages.page(id);
    NotchSectionState& section = m_controller.chrome().section();
    section.setShowingSessions(page && page->widgets.contains(NotchWidget::Sessions));
    section.setShowingShelf(page && page->widgets.contains(NotchWidget::Shelf));
    section.setName(id);
}

void PageFollowing::releaseTyping() {
    NotchCardState& card = m_controller.chrome().card();
    if (!card.typing())
        return;
    card.setTyping(false);
    m_controller.focus().releaseKeyboard();
}

// Runs a turn after the change, so `current` may have moved on since. An
// edit follows the card to the page it lands on.
void PageFollowing::currentChanged(const QString& id) {
    if (m_section.current() != id)
        return;
    releaseTyping();
    PageEditing& editing = m_controller.pageEditing();
    if (!editing.pageId() || *editing.pageId() == id)
        return;
    // The old page's edit is saved before begin() moves the editor to the new page.
    editing.save();
    if (const std::optional<NotchPage> page = m_pages.page(id))
        editing.begin(*page, false);
}

// A removed current page gives way to the page that took its place, or to
// the new last page.
void PageFollowing::pagesChanged() {
    QStringList row;
    for (const NotchPage& page : m_pages.pages())
        row.append(page.id);
    if (row.isEmpty())
        return;
    // The old position has to be read before the row is replaced. With A, B, C and B removed, it
    // is 1 and C follows; with C removed, it is 2, limited to 1, and B follows.
    const int was = std::max(0, int(m_section.row.indexOf(m_section.current())));
    m_controller.chrome().pages().setCount(int(row.size()));
    m_section.row = row;
    show(row.contains(m_section.current()) ? m_section.current() : row.at(std::min(was, int(row.size()) - 1)));
}

void PageFollowing::followEditing() {
    const std::optional<QString> edited = m_controller.pageEditing().pageId();
    if (edited)
        releaseTyping();
    m_controller.chrome().card().setEditing(edited.has_value());
    // An edit on another page leaves the height alone; when no page is edited, the height still
    // eases to the current page's own.
    if (edited && *edited != m_section.current())
        return;
    // Starting from the card's present height keeps the motion from jumping, whatever set that
    // height last.
    m_editedExtra.setValue(m_card.extra());
    m_editedExtra.animateTo(m_pages.extra(m_section.current()),
                            Motion::spring(0.24, 1.0).whenReduced(Motion::easeInOut(0.12)));
}

}  // namespace kelto
