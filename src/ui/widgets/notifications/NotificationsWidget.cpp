/*
 * Shows the mirrored notifications in one of two forms, chosen once in the constructor by the
 * widget's size. The small forms are a single button, m_face, that covers the tile and paints a
 * count or the latest item; the others are a scrolling list of rows with an empty state behind it.
 * No copy of the items is kept as state: each change of the mirror or of its settings runs
 * follow(), which refreshes names and visibility, rebuilds the rows, places the children and
 * repaints. The empty state is measured in emptyFrame() and painted in paintEmpty(), and the two
 * must stay in step.
 */
#include "ui/widgets/notifications/NotificationsWidget.h"

#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/pages/WidgetFrame.h"
#include "ui/alerts/MirrorRow.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelto {

namespace {

constexpr SymbolStyle notificationsCountSymbol = SymbolRole::feature;
constexpr SymbolStyle notificationsLatestSymbol = SymbolRole::control;
constexpr SymbolStyle notificationsRowSymbol = SymbolRole::headline;
constexpr SymbolStyle notificationsEmptySymbol = SymbolRole::placeholder;
constexpr TextStyle notificationsCountStyle = TextRole::body.withWeight(QFont::DemiBold).withMonospacedDigits();
constexpr TextStyle notificationsAppStyle = TextRole::caption;
constexpr TextStyle notificationsPreviewStyle = TextRole::body.withWeight(QFont::Medium);
constexpr TextStyle notificationsHeaderCountStyle = SizeInk::detail.withMonospacedDigits();
constexpr qreal notificationsCountSpacing = Spacing::smallPlus;
constexpr qreal notificationsLatestSpacing = Spacing::large;
constexpr qreal notificationsLineSpacing = Spacing::tiny;
constexpr qreal notificationsRowSymbolWidth = 18;
constexpr qreal notificationsRowGap = Spacing::mediumPlus;
constexpr qreal notificationsRowPadding = Spacing::small;
constexpr qreal notificationsHeaderGap = Spacing::medium;
constexpr qreal notificationsEmptySpacing = Spacing::smallPlus;
constexpr int notificationsEmptyTitleLines = 2;
constexpr qreal notificationsTextButtonPadding = Spacing::xSmall;

// The horizontal stack of a symbol and the text column beside it: the
// column's frame, the symbol drawn in `symbolWidth` at the leading edge.
QRectF textColumn(const QRectF& frame, qreal symbolWidth, qreal gap) {
    // Only the leading edge moves: a symbol 18 wide with a gap of 8 makes the column start 26
    // further in and keeps the trailing edge.
    return frame.adjusted(symbolWidth + gap, 0, 0, 0);
}

// Two lines stacked and centred vertically in `frame`.
std::pair<QRectF, QRectF> twoLines(const QRectF& frame, const TextStyle& first, const TextStyle& second,
                                   const QPaintDevice& device) {
    const qreal top = first.lineHeight(device);
    const qreal bottom = second.lineHeight(device);
    const qreal y = frame.center().y() - (top + notificationsLineSpacing + bottom) / 2;
    return {QRectF(frame.left(), y, frame.width(), top),
            QRectF(frame.left(), y + top + notificationsLineSpacing, frame.width(), bottom)};
}

}  // namespace

NotificationsWidget::NotificationsWidget(WidgetSize size, const NotificationsContext& context, QWidget* parent)
    : QWidget(parent), m_size(size), m_context(context), m_mirror(context.mirror) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(L("Mitteilungen"));
    switch (size) {
    case WidgetSize::Icon:
    case WidgetSize::TallHalf:
    case WidgetSize::HalfSmall: {
        m_face = new PressableButton(context.animator, this);
        // Icon and TallHalf show the count and HalfSmall the latest item. The label and the click
        // handler both capture this flag, so what is painted and what a click does cannot drift
        // apart.
        const bool count = size != WidgetSize::HalfSmall;
        m_face->setLabel([this, count](QPainter& painter, const QRectF& frame) {
            count ? paintCount(painter, frame) : paintLatest(painter, frame);
        });
        connect(m_face, &QAbstractButton::clicked, this, [this, count] {
            // Only the form that shows the latest item opens it directly. The items are read at
            // the time of the click, so the emptiness check must come before first(), which needs
            // a non-empty list.
            if (count || items().isEmpty())
                settingsOrList();
            else
                m_mirror.open(items().first());
        });
        break;
    }
    // Each size not named above gets the list. m_face stays null here, which is what hasList()
    // tests, and the button to clear exists only at the large sizes, so m_clear must be checked
    // before use.
    default: {
        if (isLarge(size))
            m_clear = textButton(L("Leeren"), [this] { clear(); });
        m_settings = textButton(L("Einstellungen …"), [this] {
            m_context.showSettings(SettingsPage::Notifications);
        });
        // Created without a parent because setWidget() below hands it to the scroll area, which
        // then owns it.
        m_rowsContent = new QWidget;
        m_rowsContent->setAttribute(Qt::WA_TranslucentBackground);
        auto* rows = new QVBoxLayout(m_rowsContent);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(int(kRowSpacing));
        // The stretch takes the height the rows leave over. rebuildRows() inserts in front of it
        // and relies on it staying last.
        rows->addStretch();
        m_scroll = new QScrollArea(this);
        m_scroll->setWidgetResizable(true);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setAttribute(Qt::WA_TranslucentBackground);
        m_scroll->viewport()->setAutoFillBackground(false);
        m_scroll->setWidget(m_rowsContent);
        m_rowsContent->setAutoFillBackground(false);
        break;
    }
    }
    connect(&m_mirror, &NotificationMirror::itemsChanged, this, &NotificationsWidget::follow);
    connect(&m_mirror, &NotificationMirror::stateChanged, this, &NotificationsWidget::follow);
    // Both settings change what is shown: one decides the empty state's wording and the settings
    // button, the other whether a row reveals its title.
    watchSettings(context.defaults, this, {&NotchSettings::mirrorNotifications, &NotchSettings::mirrorHidePreview},
                  [this] { follow(); });
    // Fills in the first state. It has to come after the switch, since it uses the button or the
    // scroll area and row layout made there.
    follow();
}

NotificationsWidget::~NotificationsWidget() = default;

QString NotificationsWidget::emptyTitle(bool enabled, NotificationMirror::State state) {
    // Being switched off wins over the mirror's state: with the mirror disabled and access missing
    // as well, the title says that notifications are off.
    if (!enabled)
        return L("Mitteilungen sind aus");
    switch (state) {
    case NotificationMirror::State::NeedsAccess: return L("Freigabe fehlt");
    case NotificationMirror::State::Failed: return L("Verbindung fehlt");
    default: return L("Keine Mitteilungen");
    }
}

QString NotificationsWidget::preview(const MirroredNotification& item, bool hidden) {
    if (hidden)
        return L("Neue Mitteilung");
    // A notification without a title falls back to the app's name, so the line still names its
    // source.
    return item.title.isEmpty() ? item.app : item.title;
}

void NotificationsWidget::settingsOrList() {
    // The items decide, not the switch: notifications still held after mirroring was turned off
    // open the list. Only an empty mirror leads to the settings.
    if (!items().isEmpty())
        m_context.alerts.openList();
    else
        m_context.showSettings(SettingsPage::Notifications);
}

// Replaces the mirror's own list, so the items go for everything that reads the mirror, not just
// for this widget.
void NotificationsWidget::clear() { m_mirror.setItems({}); }

bool NotificationsWidget::enabled() const { return NotchSettings::mirrorNotifications.value(m_context.defaults); }

bool NotificationsWidget::hidePreview() const { return NotchSettings::mirrorHidePreview.value(m_context.defaults); }

bool NotificationsWidget::hasList() const { return !m_face; }

const QList<MirroredNotification>& NotificationsWidget::items() const { return m_mirror.items(); }

bool NotificationsWidget::offersSettings() const {
    // True where the settings can explain an empty list: mirroring is off, access is missing or
    // the connection failed. A working mirror that merely has nothing to show gets no button.
    const NotificationMirror::State state = m_mirror.state();
    return !enabled() || state == NotificationMirror::State::NeedsAccess ||
           state == NotificationMirror::State::Failed;
}

PressableButton* NotificationsWidget::textButton(const QString& text, std::function<void()> action) {
    auto* button = new PressableButton(m_context.animator, this);
    // The text is captured by value because the label runs at each paint, long after this call has
    // returned.
    button->setLabel([text](QPainter& painter, const QRectF& frame) {
        SizeInk::detail.drawLine(painter, frame, text, SizeInk::primary());
    });
    button->setAccessibleName(text);
    // Rounded up so that the label is not short of a fraction: text 61.3 wide with a padding of 4
    // gives 62 + 8 = 70. The size is set here once; place() only moves the button and reads this
    // size.
    const qreal width = std::ceil(SizeInk::detail.lineWidth(text, *button)) + 2 * notificationsTextButtonPadding;
    button->resize(int(width), int(std::ceil(SizeInk::detail.lineHeight(*button) + 2 * notificationsTextButtonPadding)));
    connect(button, &QAbstractButton::clicked, this, std::move(action));
    return button;
}

// Brings everything that depends on the items, the mirror's state or the settings up to date. It
// can be called at any time after construction and does not need to know which of them changed.
void NotificationsWidget::follow() {
    const qint64 count = items().size();
    if (m_face && m_size != WidgetSize::HalfSmall) {
        m_face->setToolTip(L("Mitteilungen anzeigen"));
        m_face->setAccessibleName(L("%lld Mitteilungen anzeigen", count));
    } else if (m_face) {
        // The spoken name matches what paintLatest() draws: the app and its preview, or the reason
        // why there is nothing. It goes through preview() too, so a hidden title is not read out
        // either.
        m_face->setAccessibleName(items().isEmpty()
                                      ? L("Mitteilungen") + QStringLiteral(": ") + emptyTitle(enabled(), m_mirror.state())
                                      : items().first().app + QStringLiteral(": ") +
                                            preview(items().first(), hidePreview()));
    }
    if (m_clear) {
        m_clear->setToolTip(L("Nur keltos Liste leeren"));
        m_clear->setVisible(count > 0);
    }
    if (hasList()) {
        rebuildRows();
        // The list and the settings button exclude each other: the button appears only with no
        // items, in the space the scroll area has given up.
        m_scroll->setVisible(count > 0);
        m_settings->setVisible(count == 0 && offersSettings());
        // Placed again even though the size is the same, because the empty title and the
        // explanation change with the state, and with them the height that positions the settings
        // button.
        place();
    }
    if (m_face)
        m_face->update();
    update();
}

PressableButton* NotificationsWidget::compactRow(const MirroredNotification& item, QWidget* parent) {
    auto* row = new PressableButton(m_context.animator, parent);
    row->setFixedHeight(int(kCompactRowHeight));
    // The row keeps its own copy of the item, since it can outlive the mirror's entry until its
    // deferred deletion. The preview setting is read at each paint instead.
    row->setLabel([this, item](QPainter& painter, const QRectF& frame) { paintCompactRow(painter, frame, item); });
    row->setAccessibleName(item.app + QStringLiteral(": ") + preview(item, hidePreview()));
    // Copied so that the click handler holds just the id and not a reference into the mirror's
    // list.
    const QString id = item.id;
    connect(row, &QAbstractButton::clicked, this, [this, id] { m_mirror.open(id); });
    return row;
}

// The old rows go once control is back in the event loop: the one that
// removed its own notification is still in its click.
void NotificationsWidget::rebuildRows() {
    for (QWidget* row : std::as_const(m_compactRows)) {
        // Hidden at once because deletion comes later: a layout gives a hidden widget no room, so
        // the old rows do not push the new ones down in the meantime.
        row->hide();
        row->deleteLater();
    }
    m_compactRows.clear();
    for (QWidget* row : std::as_const(m_rows)) {
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    // The cast holds because the constructor installs a QVBoxLayout on this widget and nothing
    // here replaces it.
    auto* layout = static_cast<QVBoxLayout*>(m_rowsContent->layout());
    // Counts from the front because old rows may still be in the layout. Two new rows get places 0
    // and 1, and the hidden old ones and the stretch move behind them, so the mirror's order is
    // kept.
    int index = 0;
    for (const MirroredNotification& item : items()) {
        QWidget* row = nullptr;
        // Large sizes get the full MirrorRow, the other list sizes a compact button. Each kind has
        // its own list, and the next rebuild empties both.
        if (isLarge(m_size)) {
            m_rows << new MirrorRow(item, hidePreview(), m_mirror, m_context.alerts, m_context.clock,
                                    m_context.animator, m_rowsContent);
            row = m_rows.last();
        } else {
            m_compactRows << compactRow(item, m_rowsContent);
            row = m_compactRows.last();
        }
        // Before the stretch that keeps the rows at the top.
        layout->insertWidget(index++, row);
    }
    // Lays the rows out now instead of at the next layout event, so the new rows have their
    // geometry before the following steps.
    layout->activate();
}

QSize NotificationsWidget::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Notifications, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void NotificationsWidget::resizeEvent(QResizeEvent*) { place(); }

QRectF NotificationsWidget::bodyFrame() const {
    // The header exists only at the large sizes; elsewhere the body starts at 0. The height is
    // floored at 0: with a top of 32, a widget 20 high gets an empty body rather than one of -12.
    const qreal top = isLarge(m_size) ? kHeaderHeight + kListSpacing : 0;
    return QRectF(0, top, width(), std::max<qreal>(height() - top, 0));
}

// A title too long for one line in a narrow tile takes a second.
qreal NotificationsWidget::emptyTitleHeight(qreal width) const {
    // The limit of two lines must match the one in paintEmpty(), or the title would be drawn at
    // another height than was reserved.
    return SizeInk::title
        .wrappedSize(emptyTitle(enabled(), m_mirror.state()), width, *this, notificationsEmptyTitleLines)
        .height();
}

// The empty state's stack: the bell, the title, at the large sizes the
// explanation, and the settings button where it helps; centred in the body.
QRectF NotificationsWidget::emptyFrame() const {
    const QRectF body = bodyFrame();
    qreal height = notificationsEmptySymbol.side() + notificationsEmptySpacing + emptyTitleHeight(body.width());
    // Measures the same two texts, picked by the same test, that paintEmpty() draws. A change of
    // wording has to be made in both places.
    if (isLarge(m_size))
        height += notificationsEmptySpacing +
                  SizeInk::detail.wrappedSize(enabled() ? L("Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.")
                                                        : L("Aktiviere die Mitteilungen in den Einstellungen."),
                                              body.width(), *this)
                      .height();
    // The button is a child widget and not painted, but its height belongs to the stack, so that
    // the text moves up to make room for it.
    if (m_settings && offersSettings())
        height += notificationsEmptySpacing + m_settings->height();
    // A body from 32 with a height of 168 has its centre at 116, so a stack 90 high runs from 71
    // to 161.
    return QRectF(body.left(), body.center().y() - height / 2, body.width(), height);
}

void NotificationsWidget::place() {
    // The single button fills the tile, and neither the scroll area nor the settings button exists
    // in this form, so nothing below may run.
    if (m_face) {
        m_face->setGeometry(rect());
        return;
    }
    if (m_clear)
        m_clear->move(int(width() - m_clear->width()), int((kHeaderHeight - m_clear->height()) / 2));
    if (m_settings) {
        const QRectF stack = emptyFrame();
        // The button's bottom is the stack's bottom, which leaves the gap above it that
        // emptyFrame() counted. It is moved even while hidden, so it is already in place when
        // shown.
        m_settings->move(int(std::lround(stack.center().x() - m_settings->width() / 2.0)),
                         int(std::lround(stack.bottom() - m_settings->height())));
    }
    m_scroll->setGeometry(bodyFrame().toAlignedRect());
}

void NotificationsWidget::paintEvent(QPaintEvent*) {
    // The single-button forms paint through the label set on m_face, which covers the whole tile.
    if (!hasList())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isLarge(m_size))
        paintHeader(painter);
    // The empty state is painted on the widget itself, so it depends on follow() having hidden the
    // scroll area above it.
    if (items().isEmpty())
        paintEmpty(painter);
}

void NotificationsWidget::paintCount(QPainter& painter, const QRectF& frame) const {
    const bool any = !items().isEmpty();
    const qreal symbol = notificationsCountSymbol.side();
    const qreal line = notificationsCountStyle.lineHeight(*this);
    // Symbol and number are centred as one block. A symbol of 20, a gap of 6 and a line of 14 make
    // 40; around a centre of 30 the symbol starts at 10 and the number at 36.
    const qreal top = frame.center().y() - (symbol + notificationsCountSpacing + line) / 2;
    notificationsCountSymbol.draw(painter, QRectF(frame.center().x() - symbol / 2, top, symbol, symbol),
                                  any ? QStringLiteral("bell.badge.fill") : QStringLiteral("bell"), SizeInk::primary());
    notificationsCountStyle.drawLine(painter,
                                     QRectF(frame.left(), top + symbol + notificationsCountSpacing, frame.width(), line),
                                     L("%lld", qint64(items().size())), SizeInk::primary());
}

void NotificationsWidget::paintLatest(QPainter& painter, const QRectF& frame) const {
    const qreal symbol = notificationsLatestSymbol.side();
    notificationsLatestSymbol.draw(painter, QRectF(frame.left(), frame.center().y() - symbol / 2, symbol, symbol),
                                   QStringLiteral("bell.badge"), SizeInk::primary());
    const auto [first, second] =
        twoLines(textColumn(frame, symbol, notificationsLatestSpacing), SizeInk::title, SizeInk::detail, *this);
    // Checked before each use of first(). With no items, the second line gives the reason in the
    // words of the empty state.
    const bool none = items().isEmpty();
    const QString title = none ? L("Mitteilungen") : items().first().app;
    const QString detail = none ? emptyTitle(enabled(), m_mirror.state()) : preview(items().first(), hidePreview());
    SizeInk::title.drawLine(painter, first, title, SizeInk::primary(), Qt::AlignLeft | Qt::AlignVCenter);
    SizeInk::detail.drawLine(painter, second, detail, SizeInk::secondary(), Qt::AlignLeft | Qt::AlignVCenter);
}

void NotificationsWidget::paintCompactRow(QPainter& painter, const QRectF& frame,
                                          const MirroredNotification& item) const {
    // The padding comes off before the columns are split, so symbol and text are both inset while
    // the button keeps its full width for clicks.
    const QRectF inner = frame.adjusted(notificationsRowPadding, 0, -notificationsRowPadding, 0);
    notificationsRowSymbol.draw(painter, QRectF(inner.left(), inner.top(), notificationsRowSymbolWidth, inner.height()),
                                QStringLiteral("bell.fill"), SizeInk::primary());
    const auto [first, second] =
        twoLines(textColumn(inner, notificationsRowSymbolWidth, notificationsRowGap), notificationsAppStyle,
                 notificationsPreviewStyle, *this);
    notificationsAppStyle.drawLine(painter, first, item.app, SizeInk::secondary(), Qt::AlignLeft | Qt::AlignVCenter);
    notificationsPreviewStyle.drawLine(painter, second, preview(item, hidePreview()), SizeInk::primary(),
                                       Qt::AlignLeft | Qt::AlignVCenter);
}

void NotificationsWidget::paintHeader(QPainter& painter) const {
    // Built from the title's point size, so the bell follows the title if that style changes.
    const qreal symbol = SymbolStyle(SizeInk::title.points()).side();
    qreal x = 0;
    SymbolStyle(SizeInk::title.points())
        .draw(painter, QRectF(x, (kHeaderHeight - symbol) / 2, symbol, symbol), QStringLiteral("bell.badge"),
              SizeInk::primary());
    // x runs along the header: each part is drawn at x, then x moves on by that part's width and
    // one gap, so the count follows the title at any length of its translation.
    x += symbol + notificationsHeaderGap;
    const QString title = L("Mitteilungen");
    const qreal titleWidth = std::ceil(SizeInk::title.lineWidth(title, *this));
    SizeInk::title.drawLine(painter, QRectF(x, 0, titleWidth, kHeaderHeight), title, SizeInk::primary(),
                            Qt::AlignLeft | Qt::AlignVCenter);
    x += titleWidth + notificationsHeaderGap;
    const QString count = L("%lld", qint64(items().size()));
    notificationsHeaderCountStyle.drawLine(painter,
                                           QRectF(x, 0, notificationsHeaderCountStyle.lineWidth(count, *this) + 1,
                                                  kHeaderHeight),
                                           count, SizeInk::secondary(), Qt::AlignLeft | Qt::AlignVCenter);
}

void NotificationsWidget::paintEmpty(QPainter& painter) const {
    // The steps down from here mirror the sum in emptyFrame(): symbol, gap, title, gap,
    // explanation. Anything added to one must be added to the other, or the settings button and
    // the text would overlap.
    const QRectF stack = emptyFrame();
    const qreal symbol = notificationsEmptySymbol.side();
    qreal y = stack.top();
    notificationsEmptySymbol.draw(painter, QRectF(stack.center().x() - symbol / 2, y, symbol, symbol),
                                  QStringLiteral("bell"), SizeInk::secondary());
    y += symbol + notificationsEmptySpacing;
    const qreal titleHeight = emptyTitleHeight(stack.width());
    SizeInk::title.drawWrapped(painter, QRectF(stack.left(), y, stack.width(), titleHeight),
                               emptyTitle(enabled(), m_mirror.state()), SizeInk::secondary(),
                               Qt::AlignHCenter | Qt::AlignTop, notificationsEmptyTitleLines);
    y += titleHeight + notificationsEmptySpacing;
    // Smaller tiles end after the title; where the settings button is offered, it takes the place
    // right below.
    if (!isLarge(m_size))
        return;
    const QString explanation = enabled() ? L("Neue Banner erscheinen hier. Die Liste bleibt nur bis zum Beenden.")
                                          : L("Aktiviere die Mitteilungen in den Einstellungen.");
    const QSizeF size = SizeInk::detail.wrappedSize(explanation, stack.width(), *this);
    SizeInk::detail.drawWrapped(painter, QRectF(stack.left(), y, stack.width(), size.height()), explanation,
                                SizeInk::secondary(), Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace kelto
