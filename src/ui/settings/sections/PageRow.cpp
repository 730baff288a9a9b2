/*
 * Shows one page of the card as a row whose symbol, title and widget line are worked out once, in
 * the constructor. The row is a snapshot: it does not follow the store, and its index and count
 * hold only until the pages change. Its buttons send their request to the store by page id, and
 * SectionsSettingsPage then replaces the rows. The symbol is no child widget but is painted by
 * paintEvent into a margin that the layout keeps free.
 */
#include "ui/settings/sections/PageRow.h"

#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/Symbols.h"
#include "model/pages/NotchPages.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/Note.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

// Used twice, for the layout's left margin and for the column in paintEvent; the two must agree or
// the symbol runs into the text.
constexpr int pageRowIconWidth = 20;
constexpr int pageRowIconPixels = 16;
constexpr int pageRowButtonPixels = 14;

QString pageRowPageSymbol(const NotchPage& page, int index, const WidgetOffers& offers) {
    // The position is tested first, so the first page gets the house whatever widgets it holds. A
    // later page without widgets gets the dashed square, which also keeps first() from being
    // called on an empty list.
    if (index == 0)
        return SymbolName("house.fill");
    const QList<NotchWidget> widgets = page.readingOrder(offers);
    return widgets.isEmpty() ? SymbolName("square.dashed").toString() : symbol(widgets.first()).toString();
}

// Uses the same reading order as the symbol, so the first name in the line belongs to the widget
// whose symbol is shown on later pages.
QString pageRowWidgets(const NotchPage& page, const WidgetOffers& offers) {
    QStringList names;
    for (const NotchWidget widget : page.readingOrder(offers))
        names << label(widget);
    return names.isEmpty() ? L("leer") : names.join(QStringLiteral(" · "));
}

}  // namespace

PageRow::PageRow(const NotchPage& page, int index, int count, NotchPages& store, QWidget* parent)
    : QWidget(parent),
      m_symbol(pageRowPageSymbol(page, index, store.offers())),
      m_title(index == 0 ? L("Start") : L("Seite %lld", qint64(index + 1))),
      m_widgets(pageRowWidgets(page, store.offers())) {
    auto* title = new QLabel(m_title, this);
    title->setTextFormat(Qt::PlainText);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hairline);
    texts->addWidget(title);
    texts->addWidget(new Note(m_widgets, this));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(pageRowIconWidth + Spacing::xLarge, 0, 0, 0);
    layout->setSpacing(Spacing::xLarge);
    layout->addLayout(texts);
    // The digit counts from 1, so index 0 is shown with 1. A row at or beyond maxPages gets no
    // digit.
    if (index < NotchPages::maxPages) {
        auto* digit = new QLabel(KeyNames::combination(Qt::ControlModifier, QString::number(index + 1)), this);
        digit->setObjectName(QStringLiteral("digit"));
        digit->setFont(TextRole::caption.withMonospacedDigits().font(*digit));
        digit->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(digit);
    }
    layout->addStretch(1);

    const qint64 number = index + 1;
    m_up = makeButton(SymbolName("chevron.up"), L("Seite %lld nach links", number), L("Nach links"));
    m_down = makeButton(SymbolName("chevron.down"), L("Seite %lld nach rechts", number), L("Nach rechts"));
    m_remove = makeButton(SymbolName("trash"), L("Seite %lld entfernen", number), L("Seite entfernen"));
    // With three pages, the row at index 0 cannot move left and the row at index 2 cannot move
    // right. A single page has index 0 and count 1, so all three buttons are off.
    m_up->setEnabled(index > 0);
    m_down->setEnabled(index < count - 1);
    m_remove->setEnabled(count > 1);
    // The id is copied because `page` is a reference that may be gone by the time of a click. An
    // id also still names the same page after a reordering, which an index would not.
    const QString id = page.id;
    connect(m_up, &QToolButton::clicked, &store, [&store, id] { store.move(id, -1); });
    connect(m_down, &QToolButton::clicked, &store, [&store, id] { store.move(id, 1); });
    connect(m_remove, &QToolButton::clicked, &store, [&store, id] { store.remove(id); });
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Spacing::tiny);
    for (QToolButton* button : {m_up, m_down, m_remove})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    setAccessibleName(m_title);
    setAccessibleDescription(m_widgets);
}

// The symbol is rendered at the widget's device pixel ratio to stay sharp on dense screens. The
// accessible name carries the page number, since the same three buttons occur in each row; the
// tooltip can be shorter.
QToolButton* PageRow::makeButton(const QString& symbol, const QString& accessibleName, const QString& help) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIcon(QIcon(QPixmap::fromImage(SymbolFont::image(
        symbol, pageRowButtonPixels, palette().color(QPalette::ButtonText), devicePixelRatioF()))));
    button->setAccessibleName(accessibleName);
    button->setToolTip(help);
    return button;
}

// The page's symbol, in the secondary colour, centred in its column.
void PageRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF column(0, 0, pageRowIconWidth, height());
    // The square is centred in the column: at a height of 40 the centre is (10, 20), and taking
    // off half of 16 each way puts the corner at (2, 12).
    const QRectF square(column.center() - QPointF(pageRowIconPixels, pageRowIconPixels) / 2, QSizeF(pageRowIconPixels, pageRowIconPixels));
    SymbolFont::draw(painter, square, m_symbol, palette().color(QPalette::PlaceholderText));
}

}  // namespace kelto
