/*
 * Shows the mirrored notifications under a header with their count, a chip that clears them and a
 * close button. The list holds no data of its own: buttons change the mirror or the alert centre,
 * whose signals lead back to rebuild(). That replaces all rows, sets which buttons show, places
 * everything and then emits contentChanged(), on which AlertBubble takes a new picture of the
 * list. Heading, count and the notice for an empty list are painted; the rest are child widgets.
 */
#include "ui/alerts/MirrorList.h"

#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotificationMirror.h"
#include "ui/alerts/MirrorRow.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/Ink.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileShape.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal kHeaderPadding = Spacing::section;
constexpr qreal kHeaderSpacing = Spacing::large;
constexpr qreal kCloseSide = 22;
constexpr qreal kCloseSymbolPoints = 10;

const TextStyle headingStyle = TextRole::headline.withWeight(QFont::DemiBold);
const TextStyle countStyle = TextRole::body.withWeight(QFont::Medium).withMonospacedDigits();
const TextStyle noticeStyle = TextRole::body;
const TextStyle moreStyle = TextRole::detail.withWeight(QFont::Medium);

// The button belongs to `parent`. It only tells the alert centre to close the list; hiding the
// widget is left to AlertBubble.
PressableButton* makeCloseButton(Animator& animator, AlertCenter& alerts, QWidget* parent) {
    auto* button = new PressableButton(animator, parent);
    button->setFixedSize(int(kCloseSide), int(kCloseSide));
    button->setShape(TileShape::capsule());
    button->setToolTip(L("Schließen (Esc)"));
    button->setAccessibleName(L("Liste schließen"));
    button->setLabel([](QPainter& painter, const QRectF& frame) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink::white(0.12));
        painter.drawEllipse(frame);
        SymbolStyle(kCloseSymbolPoints).draw(painter, frame, QStringLiteral("xmark"), Ink::white(0.8));
    });
    QObject::connect(button, &QAbstractButton::clicked, &alerts, &AlertCenter::closeList);
    return button;
}

}  // namespace

MirrorList::MirrorList(NotificationMirror& mirror, AlertCenter& alerts, Defaults& defaults, const Clock& clock,
                       Animator& animator, QWidget* parent)
    : QWidget(parent),
      m_mirror(mirror),
      m_alerts(alerts),
      m_defaults(defaults),
      m_clock(clock),
      m_animator(animator),
      m_closeButton(makeCloseButton(animator, alerts, this)),
      m_clearChip(new NoticeChip(animator, L("Alle löschen"), std::nullopt, TextStyle::Design::Default,
                                 [this] { clearAll(); }, this)),
      m_moreButton(new PressableButton(animator, this)) {
    setAccessibleName(L("Mitteilungen anderer Apps"));
    // The bubble draws the list's picture over its own black body while it
    // moves: the picture must carry no background of its own.
    setAttribute(Qt::WA_NoSystemBackground);
    // The number is worked out at each painting, so the label follows the mirror without being set
    // again.
    m_moreButton->setLabel([this](QPainter& painter, const QRectF& frame) {
        moreStyle.drawLine(painter, frame, L("Weitere %lld anzeigen", hiddenRows()), Ink::white(0.75));
    });
    // There is no way back to fewer rows: closing the list resets it.
    connect(m_moreButton, &QAbstractButton::clicked, this, [this] { m_alerts.setListShowsAll(true); });
    // Each source of what the rows show leads to the same full rebuild: the notifications, the
    // number of rows allowed and the preview setting.
    connect(&mirror, &NotificationMirror::itemsChanged, this, &MirrorList::rebuild);
    connect(&alerts, &AlertCenter::listShowsAllChanged, this, &MirrorList::rebuild);
    NotchSettings::mirrorHidePreview.watch(defaults, this, [this] { rebuild(); });
    rebuild();
}

// Leaves the rows alone; they go when the mirror reports the change through itemsChanged.
void MirrorList::clearAll() { m_mirror.setItems({}); }

int MirrorList::shownCount() const {
    // The limit depends on whether all are asked for, and even then there is one: notifications
    // beyond it appear only in the header's count.
    const int most = m_alerts.listShowsAll() ? kRowsShownWhenAll : kRowsShown;
    return std::min(int(m_mirror.items().size()), most);
}

// How many more rows "Weitere" brings: one or two.
int MirrorList::hiddenRows() const { return std::min(int(m_mirror.items().size()), kRowsShownWhenAll) - kRowsShown; }

// Rows come and go with a short fade. A row may be going because of its
// own button: it is deleted once that button's click is over.
void MirrorList::rebuild() {
    // Comes before the rows change, so that the fade starts from the old look. A hidden list has
    // nothing to fade.
    if (isVisible())
        FadingPicture::over(*this, m_animator, Motion::easeOut(0.15));
    for (MirrorRow* row : std::as_const(m_rows)) {
        // Deletion waits for the event loop, so the row is hidden now; otherwise it would still be
        // seen, and pictured, among the new ones.
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    // Each row gets the setting when it is made, which is why a change of it needs new rows.
    const bool hidePreview = NotchSettings::mirrorHidePreview.value(m_defaults);
    const QList<MirroredNotification>& items = m_mirror.items();
    for (int i = 0; i < shownCount(); ++i) {
        auto* row = new MirrorRow(items.at(i), hidePreview, m_mirror, m_alerts, m_clock, m_animator, this);
        // A child added to a widget already on screen stays hidden until it is shown.
        row->show();
        m_rows.append(row);
    }
    m_clearChip->setVisible(!items.isEmpty());
    m_moreButton->setVisible(items.size() > kRowsShown && !m_alerts.listShowsAll());
    // With fewer notifications than the first limit hiddenRows() is negative, and this line runs
    // even when the button is hidden, hence the 0.
    m_moreButton->setAccessibleName(L("Weitere %lld anzeigen", std::max(hiddenRows(), 0)));
    placeChildren();
    update();
    // Emitted last: AlertBubble takes its picture while handling it, so rows and buttons must
    // already be in place.
    Q_EMIT contentChanged();
}

// Works from the right edge inwards for the header, then downwards for the rows. Needs the current
// width, so it runs again after each change of size or rows.
void MirrorList::placeChildren() {
    const int centre = int(std::lround(kHeaderHeight / 2));
    const int closeLeft = int(std::lround(width() - kHeaderPadding - kCloseSide));
    m_closeButton->move(closeLeft, centre - m_closeButton->height() / 2);
    const QSize chip = m_clearChip->sizeHint();
    m_clearChip->setGeometry(closeLeft - int(kHeaderSpacing) - chip.width(), centre - chip.height() / 2, chip.width(),
                             chip.height());
    // Moves down by one whole row height at a time, so the rows touch without gaps; after the last
    // one it is where the button for more rows goes.
    int y = int(kHeaderHeight);
    for (MirrorRow* row : std::as_const(m_rows)) {
        row->place(QRect(0, y, width(), int(MirrorRow::kHeight)));
        y += int(MirrorRow::kHeight);
    }
    m_moreButton->setGeometry(0, y, width(), int(kMoreHeight));
}

void MirrorList::place(const QRect& frame) {
    setGeometry(frame);
    // A hidden widget gets its resize event only before it is shown, but AlertBubble pictures the
    // list while it is hidden, so the children are placed at once.
    placeChildren();
}

void MirrorList::resizeEvent(QResizeEvent*) { placeChildren(); }

void MirrorList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPaintDevice& device = *painter.device();
    const QString heading = L("Mitteilungen");
    const qreal headingWidth = headingStyle.lineWidth(heading, device);
    headingStyle.drawLine(painter, QRectF(kHeaderPadding, 0, headingWidth, kHeaderHeight), heading, Ink::white(1),
                          Qt::AlignLeft | Qt::AlignVCenter);
    // Counts all notifications, not just the rows shown. It starts after the measured width of the
    // heading, so a longer translation pushes it along.
    const QString count = L("%lld", m_mirror.items().size());
    const qreal countLeft = kHeaderPadding + headingWidth + kHeaderSpacing;
    countStyle.drawLine(painter, QRectF(countLeft, 0, countStyle.lineWidth(count, device), kHeaderHeight), count,
                        Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
    // The notice takes the place of the first row.
    if (m_rows.isEmpty())
        noticeStyle.drawLine(painter, QRectF(0, kHeaderHeight, width(), MirrorRow::kHeight), L("Keine Mitteilungen"),
                             Ink::white(0.6));
}

// The list takes the clicks between its rows and buttons, so they do not
// reach the bubble below it.
void MirrorList::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace kelto
