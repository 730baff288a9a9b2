/*
 * Shows one entry whole, working on its own copy of it. The constructor makes the header buttons
 * and either a text view or an image view as child widgets; place() sets their frames on each
 * resize, while paintEvent() draws the plate and the header line in the room the buttons leave. A
 * change of the minute clock renews the spoken name and repaints, so the age moves on. Copying
 * sets a flag that the tick timer clears again, and closing is left to the callback handed in.
 */
#include "ui/clipboard/ClipboardReader.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "model/clipboard/ClipboardAppIcons.h"
#include "model/clipboard/MinuteClock.h"
#include "model/clipboard/NotchClipboard.h"
#include "ui/clipboard/ClipboardImageView.h"
#include "ui/clipboard/ClipboardKindSymbol.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace kelto {

namespace {

constexpr qreal readerColumnSpacing = Spacing::medium;
constexpr qreal readerHorizontalMargin = Spacing::xLarge;
constexpr qreal readerVerticalMargin = Spacing::large;
constexpr qreal readerHeaderSpacing = Spacing::medium;
constexpr SymbolStyle readerKindSymbolStyle = SymbolRole::label;
constexpr TextStyle readerKindStyle = TextRole::label.withWeight(QFont::Medium).withDesign(TextStyle::Design::Rounded);
constexpr TextStyle readerMetaStyle = TextRole::label.withDesign(TextStyle::Design::Rounded);
constexpr TextStyle readerTextStyle = TextRole::body.withDesign(TextStyle::Design::Rounded);
constexpr qreal readerIconSide = 14;
// The gap kept between the header's painted line and the leftmost button.
constexpr qreal readerLeastGap = Spacing::medium;
constexpr SymbolStyle readerButtonSymbol = SymbolRole::label;

}  // namespace

// The minute clock is held by reference and must outlive the reader. The buttons are made in the
// order they stand from left to right, which is also Qt's default tab order.
ClipboardReader::ClipboardReader(const ClipboardViewServices& services, const ClipboardEntry& entry,
                                 MinuteClock& clock, std::function<void()> close, QWidget* parent)
    : QWidget(parent),
      m_services(services),
      m_entry(entry),
      m_clock(clock),
      m_closeAction(std::move(close)),
      m_meta(entry.meta()),
      m_kind(entry.kind()),
      m_tick(services.clock.makeTimer()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(m_entry.spoken(m_clock.now()));
    // Without an icon store m_icon stays empty, and the header then leaves no gap for it.
    if (services.icons)
        m_icon = services.icons->image(m_entry.bundle, m_entry.app);
    // An entry without a link gets no open button: m_open stays null, which place() and
    // paintEvent() both check, so the header line gains one button width.
    if (m_entry.url())
        m_open = button(QStringLiteral("arrow.up.right"), L("Im Browser öffnen"), [this] {
            if (const std::optional<QUrl> link = m_entry.url(); link && m_services.openLink)
                m_services.openLink(*link);
        });
    m_copy = button(QStringLiteral("doc.on.doc"), L("Kopieren"), [this] { copy(); });
    // The reader neither hides nor deletes itself here; with an empty callback the button does
    // nothing.
    m_close = button(QStringLiteral("xmark"), L("Schließen (Esc)"), [this] {
        if (m_closeAction)
            m_closeAction();
    });
    // The copy button's label reads m_copied each time it is painted, so clearing the flag needs a
    // repaint of that button alone.
    connect(m_tick.get(), &ClockTimer::timeout, this, [this] {
        m_copied = false;
        m_copy->update();
    });
    connect(&clock, &MinuteClock::changed, this, [this] {
        setAccessibleName(m_entry.spoken(m_clock.now()));
        update();
    });

    if (m_entry.image) {
        // The request's name differs from the file's: "a.png" is asked for as "full-a.png", while
        // the path still leads to "a.png" in the image folder.
        const QString name = *m_entry.image;
        m_image = new ClipboardImageView(services.thumbnails,
                                         {.name = QStringLiteral("full-") + name,
                                          .path = QDir(services.clipboard.imageFolder()).filePath(name),
                                          .longestSide = kImagePixels,
                                          .keep = false,
                                          .fill = false},
                                         this);
    } else {
        m_text = new QPlainTextEdit(this);
        m_text->setReadOnly(true);
        m_text->setFrameShape(QFrame::NoFrame);
        // setReadOnly() sets interaction flags of its own, so these must follow it; the other way
        // round, selecting by keyboard would be lost.
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Focus comes by a click and not by Tab, so the text view does not take the keyboard from
        // the pane's search field unasked.
        m_text->setFocusPolicy(Qt::ClickFocus);
        m_text->setFont(readerTextStyle.font(*this));
        // The #AARRGGBB form carries the ink's alpha into the style sheet; the plain name of a
        // colour would drop it. The viewport is a widget of its own, so its fill is turned off as
        // well to let the plate show through.
        m_text->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: %1; }")
                                  .arg(Ink::white(0.95).name(QColor::HexArgb)));
        m_text->viewport()->setAutoFillBackground(false);
        // A text beyond any copy the history takes (one written into its
        // file by hand) is shown up to a length the view can lay out.
        if (m_entry.text.size() > kShownUnits)
            m_text->setPlainText(m_entry.text.left(kShownUnits) + QChar(0x2026));
        else
            m_text->setPlainText(m_entry.text);
        m_text->setAccessibleName(L("Ganz lesen"));
    }
}

// Defined here because the header only declares ClockTimer, and the unique_ptr needs the complete
// type to delete it.
ClipboardReader::~ClipboardReader() = default;

// Makes a header button as a child of the reader, without a position; place() gives it one.
PressableButton* ClipboardReader::button(const QString& symbol, const QString& help, std::function<void()> run) {
    auto* pressable = new PressableButton(m_services.animator, this);
    pressable->setHelp(help);
    pressable->addHoverPlate(Ink::primary(1));
    // The copy button is known by its symbol alone. If the constructor passes another symbol for
    // it, this comparison has to change too, or the tick no longer shows.
    const bool isCopy = symbol == QStringLiteral("doc.on.doc");
    pressable->setLabel([this, symbol, isCopy](QPainter& painter, const QRectF& frame) {
        const QString shown = isCopy && m_copied ? QStringLiteral("checkmark") : symbol;
        readerButtonSymbol.draw(painter, frame, shown, Ink::white(0.85));
    });
    FullKeyboardAccess::follow(*pressable);
    connect(pressable, &QAbstractButton::clicked, this, std::move(run));
    return pressable;
}

// The age is reckoned at the call, so each repaint shows the current one.
QString ClipboardReader::kindAndAge() const {
    return L("%@ · %@", ClipboardEntry::label(m_kind), ClipboardEntry::age(m_entry.copied, m_clock.now()));
}

// Hands over the whole entry, even when the view shows a text cut at kShownUnits. With presses at
// 0 s and 1 s both copy, but the tick still ends at 1.2 s.
void ClipboardReader::copy() {
    m_services.clipboard.copy(m_entry);
    m_copied = true;
    // A second copy within the tick does not lengthen it.
    if (!m_tick->isActive())
        m_tick->start(kTickSeconds);
    m_copy->update();
}

// Shared by place() and paintEvent(), so that buttons and painted header keep to the same edges.
QRectF ClipboardReader::columnFrame() const {
    return QRectF(rect()).adjusted(readerHorizontalMargin, readerVerticalMargin, -readerHorizontalMargin, -readerVerticalMargin);
}

// Lays the buttons from the right edge inwards, skipping a missing one. With the column ending at
// 300, close takes 280 to 300, copy 260 to 280 and open 240 to 260.
void ClipboardReader::place() {
    const QRectF column = columnFrame();
    qreal right = column.right();
    for (PressableButton* pressable : {m_close, m_copy, m_open}) {
        if (!pressable)
            continue;
        pressable->setGeometry(QRectF(right - kButtonSide, column.top(), kButtonSide, kButtonSide).toAlignedRect());
        right -= kButtonSide;
    }
    const QRect content =
        column.adjusted(0, kHeaderHeight + readerColumnSpacing, 0, 0).toAlignedRect();
    if (m_text)
        m_text->setGeometry(content);
    if (m_image)
        m_image->setGeometry(content);
}

// The only caller of place(). Qt delivers a resize event before a widget is first shown, so the
// children have their frames by then.
void ClipboardReader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void ClipboardReader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.13));
    painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);
    // A stroke is centred on its path, so the path is drawn in by half its width to keep the whole
    // line inside the widget; the radius shrinks by the same half to stay parallel to the plate.
    painter.setPen(QPen(Ink::white(0.14), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5, kCornerRadius - 0.5);

    const QRectF column = columnFrame();
    const QRectF header(column.left(), column.top(), column.width(), kHeaderHeight);
    // Has to agree with the buttons place() lays out: copy and close are there for each entry,
    // open just for a link. The line thus ends 60 plus the least gap before the right edge with a
    // link, 40 plus the gap without.
    int buttons = 2 + (m_open ? 1 : 0);
    const qreal end = header.right() - buttons * kButtonSide - readerLeastGap;
    qreal x = header.left();
    const QRectF symbol(x, header.center().y() - readerKindSymbolStyle.side() / 2, readerKindSymbolStyle.side(),
                        readerKindSymbolStyle.side());
    readerKindSymbolStyle.draw(painter, symbol, clipboardKindSymbol(m_kind), Ink::white(0.6));
    x = symbol.right() + readerHeaderSpacing;
    const QString kind = kindAndAge();
    // In a narrow header `end` can lie left of x; the width is then zero instead of negative.
    const qreal kindWidth = std::min(readerKindStyle.lineWidth(kind, *this), std::max<qreal>(0, end - x));
    readerKindStyle.drawLine(painter, QRectF(x, header.top(), kindWidth, kHeaderHeight), kind, Ink::white(0.62),
                       Qt::AlignLeft | Qt::AlignVCenter);
    x += kindWidth + readerHeaderSpacing;
    // The icon is drawn whole or left out; when it is left out x stays, and the meta text moves up
    // to its place.
    if (m_icon && x + readerIconSide <= end) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(x, header.center().y() - readerIconSide / 2, readerIconSide, readerIconSide), *m_icon);
        x += readerIconSide + readerHeaderSpacing;
    }
    // Takes what room is left, and is dropped when there is none. Eliding in the middle keeps both
    // the start and the end of a link path readable.
    if (m_meta && x < end) {
        const QFont font = readerMetaStyle.font(*this);
        const QFontMetricsF metrics(font, this);
        painter.setFont(font);
        painter.setPen(Ink::white(0.55));
        const QRectF line(x, header.top(), end - x, kHeaderHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(*m_meta, Qt::ElideMiddle, line.width()));
    }
}

}  // namespace kelto
