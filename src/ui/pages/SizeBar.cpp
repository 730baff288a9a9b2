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

#include <cmath>

namespace kelto {

namespace {
// The column is narrow for the desktop's wider face: lines shrink a little before
// they are cut.
constexpr TextStyle kSizeBarTitle = TextRole::headline.withWeight(QFont::DemiBold).withMinimumScale(0.8);
constexpr TextStyle kSizeBarNote = TextRole::footnote.withMinimumScale(0.8);
}  // namespace

SizeBar::SizeBar(NotchWidget widget, PageEditing& editing, Animator& animator, QWidget* parent)
    : QWidget(parent), m_widget(widget), m_editing(editing), m_row(new FadingScrollRow(kSpacing, kTrailingPadding)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(int(kTitleWidth + kSpacing), 0, 0, 0);
    layout->addWidget(m_row, 1, Qt::AlignTop);
    for (const WidgetSize size : editing.offers().sizes(widget)) {
        auto* option = new SizeOption(animator, widget, size);
        connect(option, &QAbstractButton::clicked, this, [this, size] { choose(size); });
        m_row->row().addWidget(option, 0, Qt::AlignTop);
        m_options.append(option);
    }
    for (auto change : {&PageEditing::draftChanged, &PageEditing::draftSizesChanged, &PageEditing::draftSpotsChanged})
        connect(&m_editing, change, this, &SizeBar::refresh);
    refresh();
}

QSizeF SizeBar::glyph(WidgetSize size) {
    const int cols = columns(size);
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
    const WidgetSize current = m_editing.offers().fitting(m_widget, asked);
    for (SizeOption* option : std::as_const(m_options))
        option->setState(option->size() == current, m_editing.canResize(m_widget, option->size()));
}

void SizeBar::choose(WidgetSize size) {
    // The view that shows the page animates the widget to its new block.
    const auto found = std::find_if(m_options.cbegin(), m_options.cend(),
                                    [size](const SizeOption* option) { return option->size() == size; });
    if (found == m_options.cend() || !(*found)->isAllowed())
        return;
    m_editing.resize(m_widget, size);
}

QSize SizeBar::sizeHint() const {
    const qreal titleHeight =
        kTitleTop + kSizeBarTitle.lineHeight(*this) + kTitleSpacing + kSizeBarNote.lineHeight(*this);
    const int height = std::max(int(std::ceil(titleHeight)), m_row->sizeHint().height());
    return QSize(int(kTitleWidth + kSpacing) + m_row->sizeHint().width(), height);
}

void SizeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal titleHeight = kSizeBarTitle.lineHeight(*this);
    const QRectF title(0, kTitleTop, kTitleWidth, titleHeight);
    kSizeBarTitle.drawLine(painter, title, label(m_widget), Ink::white(0.95), Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF note(0, title.bottom() + kTitleSpacing, kTitleWidth, kSizeBarNote.lineHeight(*this));
    kSizeBarNote.drawLine(painter, note, this->note(), Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
