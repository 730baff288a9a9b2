/*
 * Paints a coloured sign and a wrapping text by hand; only the Working tone uses a child widget,
 * the spinner, in the sign's place. setStatus is where text and tone change, and it brings the
 * accessible name, the spinner and the layout along. Sizes derive from the font's line height
 * through signSide. heightForWidth and paintEvent both go through textRect, so the height asked
 * for matches the text drawn.
 */
#include "ui/settings/StatusLabel.h"

#include "core/Symbols.h"
#include "ui/kit/BusySpinner.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace kelto {

namespace {

constexpr int statusLabelSpacing = Spacing::smallPlus;
// Measuring and drawing share these flags; if they differed, the text could wrap onto lines that
// no height was reserved for.
constexpr int statusLabelTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

// A screen reader reads the whole label as one static text named by its
// state, not as a picture and a text.
QAccessibleInterface* accessibleStatusLabel(const QString& className, QObject* object) {
    // Another class's name gives null, so other widgets keep their own interfaces.
    if (className != QLatin1String(StatusLabel::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
}

void installAccessibleOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleStatusLabel);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

StatusLabel::StatusLabel(const QString& text, Tone tone, QWidget* parent)
    : QWidget(parent), m_tone(tone), m_spinner(new BusySpinner(this)) {
    installAccessibleOnce();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setStatus(text, tone);
}

void StatusLabel::setStatus(const QString& text, Tone tone) {
    // The size hints depend on the text and not on the tone, so a new tone alone needs a repaint
    // but no new layout.
    const bool sizeChanges = text != m_text;
    m_text = text;
    m_tone = tone;
    setAccessibleName(text);
    m_spinner->setVisible(tone == Tone::Working);
    if (sizeChanges)
        updateGeometry();
    update();
}

int StatusLabel::signSide() const { return fontMetrics().height(); }

QRect StatusLabel::textRect(int width) const {
    const int left = signSide() + statusLabelSpacing;
    // Measures the wrapped text in an area of practically unlimited height. The centring flag
    // places the result in the middle of that area, so only its height is used. The width is kept
    // at 1 or more even where the widget is narrower than the sign.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - left), QWIDGETSIZE_MAX),
                                                    statusLabelTextFlags, m_text);
    // Never lower than the sign: an empty text with a line height of 16 still takes 16.
    return {left, 0, std::max(1, width - left), std::max(bounds.height(), signSide())};
}

QSize StatusLabel::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(m_text);
    // The size on a single line, with one pixel to spare so that rounding does not wrap the last
    // word.
    return {signSide() + statusLabelSpacing + textWidth + 1, signSide()};
}

// Lets a layout squeeze the label well below its text, which then wraps: a line height of 16 gives
// 48 by 16.
QSize StatusLabel::minimumSizeHint() const { return {signSide() * 3, signSide()}; }

int StatusLabel::heightForWidth(int width) const { return textRect(width).height(); }

void StatusLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int side = signSide();
    // The square paintEvent leaves empty for Working. Whole pixels here: a height of 33 and a side
    // of 16 give 8, where the painted signs sit at 8.5.
    m_spinner->setGeometry(0, (height() - side) / 2, side, side);
}

void StatusLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = signSide();
    const QRectF sign(0, (height() - side) / 2.0, side, side);
    switch (m_tone) {
    case Tone::Ok: SymbolFont::draw(painter, sign, SymbolName("checkmark.circle.fill"), Ink::green()); break;
    case Tone::Attention:
        SymbolFont::draw(painter, sign, SymbolName("exclamationmark.triangle.fill"), Ink::orange());
        break;
    case Tone::Off:
        SymbolFont::draw(painter, sign, SymbolName("minus.circle"), palette().color(QPalette::PlaceholderText));
        break;
    case Tone::Working: break;  // the spinner turns there
    }
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect text = textRect(width());
    // Takes left edge and width from textRect but the widget's full height, so the text is centred
    // beside the sign.
    painter.drawText(QRect(text.left(), 0, text.width(), height()), statusLabelTextFlags, m_text);
}

}  // namespace kelto
