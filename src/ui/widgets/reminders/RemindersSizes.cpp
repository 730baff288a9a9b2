/*
 * Shows the reminders at each widget size: the large ones hand everything to a nested
 * RemindersWidget, the others choose a face from the access, the size and the open items. A change
 * in the store runs `follow`, which swaps the button when the face changes, matches the rows to
 * the items, places the children and repaints. `m_face` has to be set before the rows, the layout
 * and the painting, as they all read it. Buttons and rows are child widgets; only the remaining
 * words are painted here.
 */
#include "ui/widgets/reminders/RemindersSizes.h"

#include "core/Localization.h"
#include "model/pages/WidgetFrame.h"
#include "model/widgetdata/NotchReminders.h"
#include "platform/AppDirectory.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/SymbolButton.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/ValueRing.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/reminders/RemindersAccess.h"
#include "ui/widgets/reminders/RemindersWidget.h"
#include "ui/widgets/reminders/TodoTick.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle remindersOthersStyle = TextRole::footnote.withWeight(QFont::DemiBold).withMonospacedDigits();
constexpr TextStyle remindersDoneStyle = SizeInk::title.withMinimumScale(RemindersSizes::kDoneMinimumScale);

}  // namespace

RemindersSizes::RemindersSizes(WidgetSize size, const RemindersContext& context, QWidget* parent)
    : QWidget(parent), m_size(size), m_context(context), m_reminders(context.reminders),
      m_accessKnown(m_reminders.access() != EventStore::Access::NotDetermined) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (isLarge(size)) {
        // A large size stops here: nothing below is connected, and `place` and `paintEvent` look
        // at `m_full` first.
        m_full = new RemindersWidget(context, this);
        return;
    }
    connect(&m_reminders, &NotchReminders::itemsChanged, this, &RemindersSizes::follow);
    connect(&m_reminders, &NotchReminders::accessChanged, this, [this] {
        // Any answer ends the waiting for good, as nothing sets this back to false.
        m_accessKnown = true;
        follow();
    });
    NotchReminders* reminders = &m_reminders;
    m_showing = new WhileShowing(*this, [reminders] { reminders->reload(); }, {});
    // `follow` makes a button only when the face changes, so the first one is made here; without
    // it the Count branch there would use a button that does not exist.
    m_face = chooseFace();
    if (m_face == Face::Access || m_face == Face::Count)
        showButton(m_face);
    follow();
}

// Ends the watching while this widget is still whole, before the QWidget part is destroyed.
RemindersSizes::~RemindersSizes() { delete m_showing; }

// The access is tested before the size and the items, so a refusal shows as such instead of as a
// count of 0 or as everything done.
RemindersSizes::Face RemindersSizes::chooseFace() const {
    if (m_full)
        return Face::Full;
    if (!m_accessKnown)
        return Face::Waiting;
    if (m_reminders.access() != EventStore::Access::FullAccess)
        return Face::Access;
    if (m_size == WidgetSize::Icon || m_size == WidgetSize::TallHalf)
        return Face::Count;
    return m_reminders.items().isEmpty() ? Face::AllDone : Face::Rows;
}

void RemindersSizes::follow() {
    const Face face = chooseFace();
    if (face != m_face) {
        delete m_button;
        // Waiting, AllDone and Rows have no button, and `place` relies on null to know it.
        m_button = nullptr;
        if (face == Face::Access || face == Face::Count)
            showButton(face);
        m_face = face;
    }
    // Outside the branch above because the number can change while the face stays the same.
    if (m_face == Face::Count) {
        const auto count = qint64(m_reminders.items().size());
        m_button->setHelp(L("%lld offen — Erinnerungen öffnen", count));
        m_button->setAccessibleName(L("To-do: %lld offen", count));
        m_button->update();
    }
    syncRows();
    place();
    update();
}

void RemindersSizes::showButton(Face face) {
    if (face == Face::Access) {
        m_button = new SymbolButton(
            m_context.animator, L("Zugriff auf Erinnerungen erlauben"),
            [this] { RemindersAccess::ask(m_reminders, m_context); },
            [](QPainter& painter, const QRectF& frame) {
                SymbolStyle(kAccessPoints)
                    .draw(painter, frame, QStringLiteral("checklist"), Ink::white(kAccessOpacity));
            },
            this);
    } else {
        // The name stays empty here; `follow` sets it together with the count.
        m_button = new SymbolButton(
            m_context.animator, QString(),
            [this] {
                m_context.applications.launch(RemindersAccess::applicationId);
            },
            [this](QPainter& painter, const QRectF& frame) { paintCount(painter, frame); }, this);
    }
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_button->show();
}

// Rows follow the reminders by identity, so a row being ticked off keeps
// its tick until the store answers.
void RemindersSizes::syncRows() {
    // Faces other than Rows want 0 rows, which sends every existing row to the deletion at the
    // end.
    const int most = m_face != Face::Rows ? 0 : m_size == WidgetSize::Small ? kMostRows : 1;
    const QList<NotchReminders::Item> shown = m_reminders.items().mid(0, most);
    QList<TodoTick*> rows;
    for (const NotchReminders::Item& item : shown) {
        const auto kept = std::find_if(m_rows.begin(), m_rows.end(),
                                       [&](const TodoTick* row) { return row->item().id == item.id; });
        if (kept != m_rows.end()) {
            (*kept)->setItem(item);
            rows << *kept;
            // Taken out of the old list, so that what is left there are the rows whose reminders
            // are gone. With rows A, B and C and items B, C and D, B and C are kept, D is made and
            // A is deleted.
            m_rows.erase(kept);
            continue;
        }
        auto* row = new TodoTick(m_reminders, m_context.clock, m_context.animator, item, this);
        row->show();
        rows << row;
    }
    qDeleteAll(m_rows);
    m_rows = rows;
}

QString RemindersSizes::othersText() const {
    const qsizetype count = m_reminders.items().size();
    // Only the half-width row tells how many it leaves out: 5 items give one row and "+4", a
    // single item gives nothing.
    if (m_size != WidgetSize::HalfSmall || m_face != Face::Rows || count < 2)
        return {};
    return L("+%lld", qint64(count - 1));
}

qreal RemindersSizes::othersWidth() const {
    const QString others = othersText();
    // Rounded up so that the text is not wider than the space `place` takes from the row.
    return others.isEmpty() ? 0 : std::ceil(remindersOthersStyle.lineWidth(others, *this));
}

QSize RemindersSizes::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Reminders, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void RemindersSizes::resizeEvent(QResizeEvent*) { place(); }

QRectF RemindersSizes::tallWordFrame() const {
    const qreal line = SizeInk::detail.lineHeight(*this);
    // Ring, gap and word are centred as one block. At height 100 with a ring of 40, a gap of 4 and
    // a line of 16 the word starts at 20 + 44 = 64.
    const qreal top = (height() - (kTallRing + kTallSpacing + line)) / 2 + kTallRing + kTallSpacing;
    return {0, top, qreal(width()), line};
}

void RemindersSizes::place() {
    if (m_full) {
        m_full->setGeometry(rect());
        return;
    }
    if (m_button) {
        // Counts back from the word's top, so the ring keeps its gap to it; in the example above
        // it starts at 20.
        if (m_face == Face::Count && m_size == WidgetSize::TallHalf)
            m_button->setGeometry(
                QRectF(0, tallWordFrame().top() - kTallSpacing - kTallRing, width(), kTallRing).toAlignedRect());
        else
            m_button->setGeometry(rect());
    }
    if (m_rows.isEmpty())
        return;
    if (m_size == WidgetSize::HalfSmall) {
        const qreal others = othersWidth();
        // The row gives up the width of the "+n" text painted at the right edge, and never goes
        // below 0.
        m_rows.first()->setGeometry(
            QRectF(0, (height() - TodoTick::kHeight) / 2, std::max<qreal>(width() - others, 0), TodoTick::kHeight)
                .toAlignedRect());
        return;
    }
    qreal top = 0;
    for (TodoTick* row : std::as_const(m_rows)) {
        row->setGeometry(QRectF(0, top, width(), TodoTick::kHeight).toAlignedRect());
        top += TodoTick::kHeight + kRowSpacing;
    }
}

void RemindersSizes::paintCount(QPainter& painter, const QRectF& frame) const {
    ValueRing{std::nullopt, Ink::white(kRingOpacity), QString::number(m_reminders.items().size()), kLine}.paint(
        painter, frame);
    const qreal side = std::min(frame.width(), frame.height());
    const SymbolStyle mark(kMarkPoints);
    // Sits at the bottom of the largest centred square, not of the frame: in a 60 by 40 frame a
    // mark of 10 with a lift of 2 starts at 20 + 20 - 10 - 2 = 28.
    const QRectF markFrame(frame.center().x() - mark.side() / 2,
                           frame.center().y() + side / 2 - mark.side() - kMarkLift, mark.side(), mark.side());
    mark.draw(painter, markFrame, QStringLiteral("checklist"), SizeInk::secondary());
}

void RemindersSizes::paintAllDone(QPainter& painter) const {
    const QString word = L("Nichts mehr offen");
    const SymbolStyle symbol(kDonePoints);
    const qreal available = std::max<qreal>(width() - symbol.side() - kDoneSpacing, 0);
    // Capped at the room beside the symbol, so the group never starts left of the widget unless
    // the symbol and gap alone are too wide. At width 100, a symbol of 16, a gap of 4 and a word
    // of 60 start at 10.
    const qreal wordWidth = std::min(remindersDoneStyle.lineWidth(word, *this), available);
    const qreal left = (width() - (symbol.side() + kDoneSpacing + wordWidth)) / 2;
    symbol.draw(painter, QRectF(left, (height() - symbol.side()) / 2, symbol.side(), symbol.side()),
                QStringLiteral("checkmark.circle"), Ink::white(kDoneOpacity));
    remindersDoneStyle.drawLine(painter, QRectF(left + symbol.side() + kDoneSpacing, 0, wordWidth, height()), word,
                                SizeInk::primary(), Qt::AlignLeft | Qt::AlignVCenter);
}

void RemindersSizes::paintEvent(QPaintEvent*) {
    if (m_full)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The number itself is drawn by the button; only the tall size has room for a word under it.
    if (m_face == Face::Count && m_size == WidgetSize::TallHalf)
        SizeInk::detail.drawLine(painter, tallWordFrame(), L("offen"), SizeInk::secondary());
    else if (m_face == Face::AllDone)
        paintAllDone(painter);
    else if (const QString others = othersText(); !others.isEmpty())
        remindersOthersStyle.drawLine(painter,
                                      QRectF(width() - othersWidth(), 0, othersWidth(), height()), others,
                                      SizeInk::secondary(), Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace kelto
