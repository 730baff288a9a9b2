/*
 * Joins a search field, a card grid and a reader for a single entry into one keyboard-driven pane.
 * Changes to the clipboard, the query, the card size or the entry being read all pass through
 * refresh(), which recomputes m_matching and decides whether the grid, the reader or a notice
 * shows. The search field holds the focus while the pane is active, and an event filter on it
 * turns keys into moves, copies and openings before the field sees them. m_selected, m_flashed and
 * m_reading hold entry ids, so they outlast the cards and lists rebuilt around them.
 */
#include "ui/clipboard/ClipboardPane.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/MinuteClock.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/devtools/DeveloperValue.h"
#include "ui/clipboard/ClearChip.h"
#include "ui/clipboard/ClipboardGrid.h"
#include "ui/clipboard/ClipboardReader.h"
#include "ui/kit/CardSizeSwitch.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextFieldStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TypingField.h"
#include "ui/kit/WhileShowing.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

constexpr qreal paneSearchPadding = Spacing::xLarge;
constexpr qreal paneSearchSpacing = Spacing::medium;
constexpr SymbolStyle paneSearchSymbol = SymbolRole::footnote;
constexpr TextStyle paneSearchStyle = TextRole::body.withDesign(TextStyle::Design::Rounded);
constexpr qreal paneClearSearchSide = 16;
constexpr SymbolStyle paneNoticeSymbol = SymbolRole::notice;
constexpr TextStyle paneNoticeStyle = TextRole::footnote.withWeight(QFont::Medium).withDesign(TextStyle::Design::Rounded);
constexpr qreal paneNoticeSpacing = Spacing::medium;
constexpr qreal paneNoticeMargin = Spacing::wide;

}  // namespace

// Some members are built from earlier ones: the grid takes *m_clock and the typing helper
// *m_field, so the class has to declare the clock and the field first.
ClipboardPane::ClipboardPane(const ClipboardViewServices& services, std::function<void()> beginTyping,
                             QWidget* parent)
    : QWidget(parent),
      m_services(services),
      m_beginTyping(std::move(beginTyping)),
      m_clock(std::make_unique<MinuteClock>(services.clock.now())),
      m_size(ClipboardCardSizes::stored(services.defaults)),
      m_field(new QLineEdit(this)),
      m_clearSearch(new PressableButton(services.animator, this)),
      m_sizeSwitch(new CardSizeSwitch(services.animator, kHeaderHeight, QStringLiteral("square.grid.3x2"),
                                      QStringLiteral("rectangle.grid.2x2"), this)),
      m_clearChip(new ClearChip(services.animator, services.clock, kHeaderHeight,
                                [this] { m_services.clipboard.clear(); }, this)),
      m_grid(new ClipboardGrid(services, *m_clock, [this](QUuid id) { read(id); }, this)),
      m_typing(new TypingField(*m_field, services.chrome, services.releaseKeyboard, this)),
      m_minute(services.clock.makeTimer()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(L("Kopiert"));

    // The field draws no frame or ground of its own, because paintEvent() paints the rounded shape
    // behind it.
    m_field->setFrame(false);
    m_field->setFont(paneSearchStyle.font(*this));
    m_field->setPlaceholderText(L("Text oder App suchen"));
    m_field->setAccessibleName(L("Kopiertes durchsuchen"));
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    TextFieldStyle::apply(*m_field, {.ground = Qt::transparent,
                                     .text = Ink::primary(1),
                                     .prompt = Ink::primary(0.5),
                                     .selection = Ink::white(0.3),
                                     .selectedText = Ink::primary(1)});
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &ClipboardPane::queryChanged);

    m_clearSearch->setHelp(L("Suche leeren"));
    m_clearSearch->setLabel([](QPainter& painter, const QRectF& frame) {
        paneSearchSymbol.draw(painter, frame, QStringLiteral("xmark.circle.fill"), Ink::primary(0.6));
    });
    FullKeyboardAccess::follow(*m_clearSearch);
    // Clearing emits textChanged, so queryChanged() does the rest, including hiding this button.
    connect(m_clearSearch, &QAbstractButton::clicked, m_field, &QLineEdit::clear);
    m_clearSearch->hide();

    m_sizeSwitch->setLarge(m_size == ClipboardCardSize::Large);
    // The switch just stores the choice; the change signal connected below then calls setSize(),
    // the same path a change made elsewhere takes.
    connect(m_sizeSwitch, &CardSizeSwitch::chosen, this, [this](bool large) {
        ClipboardCardSizes::store(m_services.defaults, large ? ClipboardCardSize::Large : ClipboardCardSize::Normal);
    });
    connect(&services.defaults, &Defaults::changed, this, [this](const QString& key) {
        if (key == ClipboardSettings::cardSize.name())
            setSize(ClipboardCardSizes::stored(m_services.defaults));
    });

    connect(&services.clipboard, &NotchClipboard::entriesChanged, this, &ClipboardPane::refresh);
    connect(m_minute.get(), &ClockTimer::timeout, this, [this] {
        m_clock->setNow(m_services.clock.now());
        // Each timeout starts the next minute, until setActive(false) stops the timer.
        m_minute->start(kMinuteSeconds);
    });
    m_minute->setPrecise(true);

    // The callbacks use the field, the grid and the minute timer, so this comes once those are set
    // up.
    m_showing = new WhileShowing(*this, [this] { setActive(true); }, [this] { setActive(false); });
    refresh();
}

// Members are destroyed after this body ends, so m_minute and m_clock still exist while m_showing
// goes.
ClipboardPane::~ClipboardPane() {
    // Its last stop reaches this pane's members.
    delete m_showing;
}

QString ClipboardPane::query() const {
    return m_field->text();
}

// An open reader covers the body, so the notice waits until it closes.
bool ClipboardPane::showsNothingFound() const {
    return !m_reader && m_matching.isEmpty();
}

// Searches the whole clipboard and not m_matching, so an entry being read stays open when the
// query no longer matches it.
std::optional<ClipboardEntry> ClipboardPane::entry(const QUuid& id) const {
    for (const ClipboardEntry& candidate : m_services.clipboard.entries()) {
        if (candidate.id == id)
            return candidate;
    }
    return std::nullopt;
}

// --- What shows ----------------------------------------------------------------

void ClipboardPane::refresh() {
    const QList<ClipboardEntry> ordered = m_services.clipboard.ordered();
    m_search.keepOnly(ordered);
    m_matching = m_search.matching(ordered, query());

    const std::optional<ClipboardEntry> readEntry = m_reading ? entry(*m_reading) : std::nullopt;
    // An equal entry keeps its reader, so unrelated clipboard changes leave it undisturbed; a
    // changed one gets a new reader, and a vanished one closes it.
    if (readEntry && (!m_reader || !(m_reader->entry() == *readEntry))) {
        if (m_reader) {
            m_reader->hide();
            m_reader->deleteLater();
        }
        m_reader = new ClipboardReader(m_services, *readEntry, *m_clock, [this] { read(std::nullopt); }, this);
    } else if (!readEntry && m_reader) {
        // The reader's own close callback leads here through read(), so it must not be deleted
        // before that call has returned.
        m_reader->hide();
        m_reader->deleteLater();
        m_reader = nullptr;
    }
    // The grid is filled even behind an open reader, so it is current when the reader closes.
    m_grid->setEntries(m_matching, m_size);
    m_grid->setVisible(!m_reader && !m_matching.isEmpty());
    // A child made after its parent is on screen stays hidden until it is shown.
    if (m_reader)
        m_reader->show();
    place();
    update();
}

// Opens the entry with this id, or closes the reader when given std::nullopt.
void ClipboardPane::read(std::optional<QUuid> id) {
    m_reading = id;
    refresh();
}

void ClipboardPane::setSize(ClipboardCardSize size) {
    if (size == m_size)
        return;
    m_size = size;
    m_sizeSwitch->setLarge(size == ClipboardCardSize::Large);
    // The grid needs the new size first, since reveal() computes the card's position from it.
    refresh();
    if (m_selected)
        m_grid->reveal(*m_selected);
}

void ClipboardPane::queryChanged() {
    // Set before place() runs, which narrows the field when this button is visible.
    m_clearSearch->setVisible(!query().isEmpty());
    // The old selection may not be among the new results; without one, Return copies the first
    // match.
    select(std::nullopt);
    if (!query().isEmpty() && m_beginTyping)
        m_beginTyping();
    refresh();
    // Comes after refresh(), so that the new results are the ones shown from their start.
    m_grid->scrollToTop();
    place();
}

// Passing std::nullopt clears the selection and leaves the scroll position alone.
void ClipboardPane::select(std::optional<QUuid> id) {
    m_selected = id;
    m_grid->setSelected(id);
    if (id)
        m_grid->reveal(*id);
}

void ClipboardPane::flash(const QUuid& id) {
    m_flashed = id;
    m_grid->setFlashed(id);
    // Each flash ends 1.2 s after its own key unless a newer one took over.
    auto timer = m_services.clock.makeTimer();
    ClockTimer* raw = timer.get();
    // The handler destroys the timer that sent the signal, so it is queued to run after the timer
    // has finished emitting. If A flashes at 0 s and B at 0.5 s, A's timer finds B in m_flashed at
    // 1.2 s and leaves it; B ends at 1.7 s.
    connect(raw, &ClockTimer::timeout, this, [this, id, raw] {
        if (m_flashed == id) {
            m_flashed.reset();
            m_grid->setFlashed(std::nullopt);
        }
        std::erase_if(m_flashes, [raw](const std::unique_ptr<ClockTimer>& t) { return t.get() == raw; });
    }, Qt::QueuedConnection);
    raw->setPrecise(true);
    raw->start(kFlashSeconds);
    // m_flashes owns the running timers; without it this one would be destroyed on return and the
    // flash would stay.
    m_flashes.push_back(std::move(timer));
}

// --- Page activity -------------------------------------------------------------

void ClipboardPane::setActive(bool active) {
    if (active)
        m_field->setFocus(Qt::OtherFocusReason);
    else
        m_field->clearFocus();
    // Leaving closes the reader, so its entry is not still open on the next visit.
    if (!active)
        read(std::nullopt);
    // Has to follow the closing above, which would undo the entry opened here.
    applyDeveloperReading();
    if (!active) {
        m_minute->stop();
        return;
    }
    const QDateTime now = m_services.clock.now();
    // The clock stood still while the pane was inactive, so the ages are brought up to date at
    // once instead of a minute later.
    m_clock->setNow(now);
    // Expired entries are dropped on activation, and the clipboard is saved just when that
    // returned true.
    if (m_services.clipboard.dropExpired(now))
        m_services.clipboard.save();
    m_minute->start(kMinuteSeconds);
}

std::optional<QUuid> ClipboardPane::developerReading(const QString& value, const QList<ClipboardEntry>& ordered) {
    const std::optional<qint64> n = DeveloperValue::wholeNumber(value);
    // The value counts from 1: with 5 entries, "3" picks index 2, while "0", "6" and anything that
    // is not a whole number pick none.
    if (!n || *n < 1 || *n > ordered.size())
        return std::nullopt;
    return ordered[qsizetype(*n - 1)].id;
}

void ClipboardPane::applyDeveloperReading() {
    // Without this environment variable, activation opens nothing by itself.
    if (!qEnvironmentVariableIsSet("KELTO_CLIPREAD"))
        return;
    if (const std::optional<QUuid> id =
            developerReading(qEnvironmentVariable("KELTO_CLIPREAD"), m_services.clipboard.ordered()))
        read(id);
}

// --- Keys ----------------------------------------------------------------------

bool ClipboardPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys typed into the field are the field's, never a shortcut's.
        event->accept();
        return false;
    }
    // True swallows the key and false leaves it to the field: a space with no selection and no
    // reader is typed into the query.
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<const QKeyEvent&>(*event));
    // The ground behind the field is painted by the pane and is brighter while the field has
    // focus.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::eventFilter(watched, event);
}

bool ClipboardPane::handleKey(const QKeyEvent& key) {
    using ClipboardGridMove::Direction;
    switch (key.key()) {
    case Qt::Key_Down:
        return arrow(Direction::Down);
    case Qt::Key_Up:
        return arrow(Direction::Up);
    case Qt::Key_Left:
        return arrow(Direction::Left);
    case Qt::Key_Right:
        return arrow(Direction::Right);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return returnKey();
    case Qt::Key_Escape:
        return escapeKey();
    case Qt::Key_Space:
        return spaceKey();
    default:
        return false;
    }
}

bool ClipboardPane::arrow(ClipboardGridMove::Direction direction) {
    std::optional<qsizetype> current;
    // `current` stays empty when nothing is selected or the selected entry is not among the
    // matches.
    for (qsizetype i = 0; m_selected && i < m_matching.size(); ++i) {
        if (m_matching[i].id == *m_selected)
            current = i;
    }
    const ClipboardGridMove::Outcome outcome =
        ClipboardGridMove::arrow(direction, current, m_matching.size(), ClipboardCardSizes::columns(m_size));
    // An unhandled arrow goes on to the field and moves its cursor.
    if (!outcome.handled)
        return false;
    // A handled move without a target clears the selection.
    select(outcome.selected ? std::optional<QUuid>(m_matching[*outcome.selected].id) : std::nullopt);
    return true;
}

bool ClipboardPane::returnKey() {
    if (m_matching.isEmpty())
        return false;
    // The first match is the default, so typing a query and pressing Return copies the top result.
    const ClipboardEntry* target = &m_matching.first();
    for (const ClipboardEntry& candidate : std::as_const(m_matching)) {
        if (candidate.id == m_selected)
            target = &candidate;
    }
    // Copied by value, because copying to the clipboard can trigger refresh(), which replaces
    // m_matching and would leave `target` dangling.
    const ClipboardEntry chosen = *target;
    m_services.clipboard.copy(chosen);
    select(chosen.id);
    flash(chosen.id);
    return true;
}

// Steps back one level per press: with a reader open over a query, the first Escape closes the
// reader, the second empties the field and the third is passed on.
bool ClipboardPane::escapeKey() {
    if (m_reading) {
        read(std::nullopt);
        return true;
    }
    if (!query().isEmpty()) {
        m_field->clear();
        return true;
    }
    // Nothing to step out of: the key goes on to the panel.
    return false;
}

// Space toggles: it opens the selected entry and, pressed again, closes the reader.
bool ClipboardPane::spaceKey() {
    if (m_reading) {
        read(std::nullopt);
        return true;
    }
    if (m_selected) {
        read(m_selected);
        return true;
    }
    return false;
}

// --- Layout and drawing --------------------------------------------------------

QRectF ClipboardPane::searchFrame() const {
    // The search field gets what the chip and the switch leave over: in a width of 400, with a
    // chip of 60, a switch of 50 and two gaps of 8, it is 274 wide.
    const qreal right = width() - m_clearChip->sizeHint().width() - kSpacing - m_sizeSwitch->sizeHint().width() -
                        kSpacing;
    return QRectF(0, 0, std::max<qreal>(right, 0), kHeaderHeight);
}

QRectF ClipboardPane::bodyFrame() const {
    return QRectF(0, kHeaderHeight + kSpacing, width(), std::max<qreal>(height() - kHeaderHeight - kSpacing, 0));
}

void ClipboardPane::place() {
    const QRectF search = searchFrame();
    const QSize chip = m_clearChip->sizeHint();
    const QSize sizeSwitch = m_sizeSwitch->sizeHint();
    m_clearChip->setGeometry(width() - chip.width(), 0, chip.width(), int(kHeaderHeight));
    m_sizeSwitch->setGeometry(int(search.right() + kSpacing), 0, sizeSwitch.width(), int(kHeaderHeight));
    // Works inward from the right end; the clear button takes its side and a gap from the field
    // just while it is visible, so text never runs beneath it.
    qreal fieldRight = search.right() - paneSearchPadding;
    if (m_clearSearch->isVisible()) {
        m_clearSearch->setGeometry(QRectF(fieldRight - paneClearSearchSide, search.center().y() - paneClearSearchSide / 2,
                                          paneClearSearchSide, paneClearSearchSide)
                                       .toAlignedRect());
        fieldRight -= paneClearSearchSide + paneSearchSpacing;
    }
    // Leaves room for the magnifying glass, which paintEvent() draws with the same padding, so the
    // two must change together.
    const qreal fieldLeft = search.left() + paneSearchPadding + paneSearchSymbol.side() + paneSearchSpacing;
    m_field->setGeometry(QRectF(fieldLeft, search.top(), std::max<qreal>(fieldRight - fieldLeft, 0), search.height())
                             .toAlignedRect());
    // Grid and reader share one frame, as refresh() shows at most one of them.
    const QRect body = bodyFrame().toAlignedRect();
    m_grid->setGeometry(body);
    if (m_reader)
        m_reader->setGeometry(body);
}

void ClipboardPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void ClipboardPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF search = searchFrame();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(m_field->hasFocus() ? 0.18 : 0.13));
    // A radius of half the height makes the ends full semicircles.
    painter.drawRoundedRect(search, search.height() / 2, search.height() / 2);
    const QRectF symbol(search.left() + paneSearchPadding, search.center().y() - paneSearchSymbol.side() / 2,
                        paneSearchSymbol.side(), paneSearchSymbol.side());
    paneSearchSymbol.draw(painter, symbol, QStringLiteral("magnifyingglass"), Ink::primary(0.6));

    if (!showsNothingFound())
        return;
    const QRectF body = bodyFrame().adjusted(paneNoticeMargin, 0, -paneNoticeMargin, 0);
    const qreal line = paneNoticeStyle.lineHeight(*this);
    // Symbol, gap and text line are centred as one block in the body.
    const qreal total = paneNoticeSymbol.side() + paneNoticeSpacing + line;
    const qreal top = body.center().y() - total / 2;
    paneNoticeSymbol.draw(painter, QRectF(body.center().x() - paneNoticeSymbol.side() / 2, top, paneNoticeSymbol.side(),
                                      paneNoticeSymbol.side()),
                      QStringLiteral("magnifyingglass"), Ink::primary(0.45));
    const QString text = L("Nichts gefunden für „%@“", query());
    const QFont font = paneNoticeStyle.font(*this);
    painter.setFont(font);
    painter.setPen(Ink::primary(0.6));
    const QRectF lineFrame(body.left(), top + paneNoticeSymbol.side() + paneNoticeSpacing, body.width(), line);
    // A long query is shortened in the middle, which keeps the start of the sentence and the
    // closing quotation mark readable.
    painter.drawText(lineFrame, Qt::AlignCenter,
                     QFontMetricsF(font, this).elidedText(text, Qt::ElideMiddle, lineFrame.width()));
}

}  // namespace kelto
