/*
 * Shows a widget's name and a note beside a scrolling row of the sizes it is offered in. The
 * options are made once, in the constructor; after that each draft change runs refresh(), which
 * marks the current size and the sizes that can be chosen. A click goes through choose() to the
 * editing session and marks nothing itself. Name and note are painted by hand, in frames that
 * sizeHint() measures too.
 */
#include "ui/pages/SizeBar.h"

#include "core/Localization.h"
#include "model/pages/PageEditing.h"
#include "ui/kit/FadingScrollRow.h"
#include "ui/kit/Ink.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/pages/SizeOption.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {
constexpr TextStyle kSizeBarTitle = TextRole::headline.withWeight(QFont::DemiBold);
constexpr TextStyle kSizeBarNote = TextRole::footnote;
}  // namespace

SizeBar::SizeBar(NotchWidget widget, PageEditing& editing, Animator& animator, QWidget* parent)
    : QWidget(parent), m_widget(widget), m_editing(editing), m_row(new FadingScrollRow(kSpacing, kTrailingPadding)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const WidgetSize size : editing.offers().sizes(widget)) {
        auto* option = new SizeOption(animator, widget, size);
        connect(option, &QAbstractButton::clicked, this, [this, size] { choose(size); });
        m_row->row().addWidget(option, 0, Qt::AlignTop);
        m_options.append(option);
    }
    // Has to follow the loop above, as note() depends on the number of options. The column is made
    // to fit the longest single word of either text, within its two limits, and longer texts wrap.
    const qreal longestWord =
        std::max(kSizeBarTitle.longestWordWidth(label(widget), *this), kSizeBarNote.longestWordWidth(note(), *this));
    m_titleWidth = std::clamp(std::ceil(longestWord), kTitleWidth, kWidestTitle);
    auto* layout = new QHBoxLayout(this);
    // Keeps the left side free for the painted texts; the layout itself places only the row.
    layout->setContentsMargins(int(std::ceil(m_titleWidth + kSpacing)), 0, 0, 0);
    layout->addWidget(m_row, 1, Qt::AlignTop);
    for (auto change : {&PageEditing::draftChanged, &PageEditing::draftSizesChanged, &PageEditing::draftSpotsChanged})
        connect(&m_editing, change, this, &SizeBar::refresh);
    refresh();
}

QSizeF SizeBar::glyph(WidgetSize size) {
    const int cols = columns(size);
    // A column counts 6 and a gap 2, so three columns would give 3 * 6 + 2 * 2 = 22; WideLarge has
    // a width of its own.
    const qreal width = size == WidgetSize::WideLarge ? 38 : cols * 6 + (cols - 1) * 2;
    return QSizeF(width, isFlat(size) ? 9 : 20);
}

QString SizeBar::note() const {
    return m_options.size() > 1 ? L("Größe wählen") : L("Nur diese Größe");
}

void SizeBar::refresh() {
    const QHash<NotchWidget, WidgetSize> sizes = m_editing.draftSizes();
    const auto stored = sizes.constFind(m_widget);
    const std::optional<WidgetSize> asked = stored == sizes.cend() ? std::nullopt : std::optional<WidgetSize>(*stored);
    // A widget with no size in the draft passes an empty value, and the offers settle which size
    // counts as current.
    const WidgetSize current = m_editing.offers().fitting(m_widget, asked);
    for (SizeOption* option : std::as_const(m_options))
        option->setState(option->size() == current, m_editing.canResize(m_widget, option->size()));
}

void SizeBar::choose(WidgetSize size) {
    // The view that shows the page animates the widget to its new block.
    const auto found = std::find_if(m_options.cbegin(), m_options.cend(),
                                    [size](const SizeOption* option) { return option->size() == size; });
    // Stops at a size without an option here, or one whose option is not allowed, before the
    // session is asked.
    if (found == m_options.cend() || !(*found)->isAllowed())
        return;
    m_editing.resize(m_widget, size);
}

QRectF SizeBar::titleFrame() const {
    return {0, kTitleTop, m_titleWidth, kSizeBarTitle.wrappedSize(label(m_widget), m_titleWidth, *this, kTitleLines).height()};
}

QRectF SizeBar::noteFrame() const {
    // Measured from the wrapped title, so a title that takes more lines pushes the note down.
    const qreal top = titleFrame().bottom() + kTitleSpacing;
    return {0, top, m_titleWidth, kSizeBarNote.wrappedSize(note(), m_titleWidth, *this, kTitleLines).height()};
}

QSize SizeBar::sizeHint() const {
    // The taller of texts and row decides: texts ending at 51.3 count as 52 and give way to a row
    // 70 high. The vertical policy is fixed, so a layout keeps to this height.
    const int height = std::max(int(std::ceil(noteFrame().bottom())), m_row->sizeHint().height());
    return QSize(int(std::ceil(m_titleWidth + kSpacing)) + m_row->sizeHint().width(), height);
}

void SizeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::Alignment leading = Qt::AlignLeft | Qt::AlignTop;
    kSizeBarTitle.drawWrapped(painter, titleFrame(), label(m_widget), Ink::white(0.95), leading, kTitleLines);
    kSizeBarNote.drawWrapped(painter, noteFrame(), note(), Ink::white(0.6), leading, kTitleLines);
}

}  // namespace kelto
