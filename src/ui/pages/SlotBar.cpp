/*
 * Shows and edits the two settings of one side place: the chosen kind and the automatic switch. A
 * press only writes to the settings; the watchers then call refresh(), which sets the marks from
 * what is stored, so a change made elsewhere shows up the same way. The left column is painted by
 * hand and shares its geometry helpers with the tooltip test and the switch's placement, while the
 * options stand in a layout kept clear of that column.
 */
#include "ui/pages/SlotBar.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/SlotSettings.h"
#include "model/pages/SlotArrangement.h"
#include "ui/kit/FadingScrollRow.h"
#include "ui/kit/Ink.h"
#include "ui/kit/MiniSwitch.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/pages/SlotOption.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {
// A place's name takes a second line where the column is too narrow for it.
constexpr TextStyle kSlotBarTitle = TextRole::headline.withWeight(QFont::DemiBold);
constexpr int kSlotBarTitleLines = 2;
constexpr TextStyle kSlotBarAutomatic = TextRole::footnote;

QString automaticHelp() {
    return L("Zeigt, was gerade läuft — Timer, arbeitende Agenten, Musik. Läuft nichts, das hier Gewählte.");
}
}  // namespace

SlotBar::SlotBar(NotchSlotPlace place, Defaults& defaults, Animator& animator, QWidget* parent)
    : QWidget(parent), m_place(place), m_defaults(defaults),
      m_row(new FadingScrollRow(kOptionSpacing, kTrailingPadding)), m_switch(new MiniSwitch(animator, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The column grows, within bounds, for a longer word of the place's name
    // or a longer "Automatisch" beside its switch.
    const qreal longest = std::max(kSlotBarTitle.longestWordWidth(label(place), *this), automaticRowWidth());
    // Rounded up, then held between 104 and 124: a longest need of 90 gives 104, 110.3 gives 111,
    // and 131 gives 124. It has to be known before the layout's left margin is set from it.
    m_titleWidth = std::clamp(std::ceil(longest), kTitleWidth, kWidestTitle);
    auto* layout = new QHBoxLayout(this);
    // The left margin reserves the column that paintEvent() draws into; without it the row would
    // cover the title and the switch.
    layout->setContentsMargins(int(std::ceil(m_titleWidth + kSpacing)), 0, 0, 0);
    layout->addWidget(m_row, 1, Qt::AlignTop);
    for (const NotchSlot kind : allCases<NotchSlot>()) {
        auto* option = new SlotOption(animator, kind);
        // The kind is captured by value, since the loop variable is gone by the time of a press.
        connect(option, &QAbstractButton::clicked, this,
                [this, kind] { SlotArrangement::set(kind, m_place, m_defaults); });
        m_row->row().addWidget(option, 0, Qt::AlignTop);
        m_options.append(option);
    }
    m_switch->setAccessibleName(L("Automatisch"));
    m_switch->setToolTip(plainToolTip(automaticHelp()));
    // Listens to clicked, which setChecked() does not emit, so refresh() can move the switch
    // without writing the setting again.
    connect(m_switch, &QAbstractButton::clicked, this,
            [this](bool on) { SlotSettings::automatic.set(m_defaults, toRaw(m_place), on); });
    // The watchers report which place changed; the other places' changes are passed over.
    const auto follow = [this](const QString& member) {
        if (member == toRaw(m_place))
            refresh();
    };
    SlotSettings::kind.watch(m_defaults, this, follow);
    SlotSettings::automatic.watch(m_defaults, this, follow);
    refresh();
}

// Stays with the raw text, so a stored name that matches no kind is kept as it is and not replaced
// by the default. The default stands in only when nothing is stored.
QString SlotBar::stored() const {
    return SlotSettings::kind.value(m_defaults, toRaw(m_place)).value_or(toRaw(SlotArrangement::defaultKind(m_place)));
}

std::optional<NotchSlot> SlotBar::chosen() const { return fromRaw<NotchSlot>(stored()); }

bool SlotBar::automatic() const { return SlotSettings::automatic.value(m_defaults, toRaw(m_place)); }

// Compares raw texts: a stored name of no kind leaves every option unmarked.
void SlotBar::refresh() {
    const QString raw = stored();
    for (SlotOption* option : std::as_const(m_options))
        option->setChosen(toRaw(option->kind()) == raw);
    m_switch->setChecked(automatic());
}

QRectF SlotBar::titleFrame() const {
    return {0, kTitleTop, m_titleWidth,
            kSlotBarTitle.wrappedSize(label(m_place), m_titleWidth, *this, kSlotBarTitleLines).height()};
}

qreal SlotBar::automaticRowWidth() const {
    return kSlotBarAutomatic.lineWidth(L("Automatisch"), *this) + kSwitchSpacing + MiniSwitch::kSize.width();
}

// As wide as the text, gap and switch need, but never wider than the column. It depends on
// titleFrame(), so a title on two lines pushes the row down.
QRectF SlotBar::automaticRow() const {
    const qreal top = titleFrame().bottom() + kTitleSpacing;
    const qreal height = std::max(kSlotBarAutomatic.lineHeight(*this), MiniSwitch::kSize.height());
    return QRectF(0, top, std::min(std::ceil(automaticRowWidth()), m_titleWidth), height);
}

QSize SlotBar::sizeHint() const {
    // The taller of the two sides decides: the painted column down to the switch's row, or the
    // scrolling options.
    const int height = std::max(int(std::ceil(automaticRow().bottom())), m_row->sizeHint().height());
    return QSize(int(std::ceil(m_titleWidth + kSpacing)) + m_row->sizeHint().width(), height);
}

bool SlotBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The word beside the switch is painted and has no widget of its own, so its help is shown
        // from here, over the whole row's rectangle.
        if (automaticRow().contains(help->pos()))
            QToolTip::showText(help->globalPos(), plainToolTip(automaticHelp()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void SlotBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    kSlotBarTitle.drawWrapped(painter, titleFrame(), label(m_place), Ink::white(0.95), Qt::AlignLeft | Qt::AlignTop,
                              kSlotBarTitleLines);
    const QRectF row = automaticRow();
    // The switch and the gap before it are taken off the right; when the row is capped at the
    // column's width, the text loses the room, not the switch.
    const QRectF text(row.left(), row.top(), row.width() - kSwitchSpacing - MiniSwitch::kSize.width(), row.height());
    kSlotBarAutomatic.drawLine(painter, text, L("Automatisch"), Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
}

void SlotBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRectF row = automaticRow();
    const QSizeF size = MiniSwitch::kSize;
    const QRectF frame(row.right() - size.width(), row.center().y() - size.height() / 2, size.width(), size.height());
    // Rounds outward to whole pixels, so the switch's geometry is never smaller than its nominal
    // size.
    m_switch->setGeometry(frame.toAlignedRect());
    centreChosenOnce();
}

void SlotBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centreChosenOnce();
}

// Scrolls the row to the chosen option a single time. Both the resize and the show event call it,
// because it needs a visible bar with a width and either condition may be met last. After that the
// flag keeps later resizes and shows from moving a row the user has scrolled.
void SlotBar::centreChosenOnce() {
    if (m_centred || !isVisible() || width() <= 0)
        return;
    // The options must have been laid out before one can be centred, and a pending layout would
    // otherwise run only later.
    layout()->activate();
    m_centred = true;
    const std::optional<NotchSlot> kind = chosen();
    for (const SlotOption* option : std::as_const(m_options))
        if (kind && option->kind() == *kind)
            m_row->centreOn(*option);
}

}  // namespace kelto
