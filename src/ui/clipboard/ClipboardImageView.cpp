/*
 * Shows one image supplied by a shared thumbnail table. The constructor takes a cached image if
 * there is one and otherwise requests it; the answer comes through the table's ready signal, and
 * received() stores it and repaints. Until then, or when the answer is a null image, paintEvent()
 * draws a placeholder.
 */
#include "ui/clipboard/ClipboardImageView.h"

#include "core/Localization.h"
#include "model/clipboard/ClipboardThumbnails.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {
constexpr SymbolStyle imageViewPlaceholderSymbol = SymbolRole::smallPlaceholder;
constexpr TextStyle imageViewRefusedStyle = TextRole::label.withWeight(QFont::Medium);
constexpr qreal imageViewRefusedGap = Spacing::small;
}  // namespace

ClipboardImageView::ClipboardImageView(ClipboardThumbnails* thumbnails, Source source, QWidget* parent)
    : QWidget(parent), m_thumbnails(thumbnails), m_source(std::move(source)) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Presses and drags over the image go to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!m_thumbnails)
        return;
    // Connected before ask(), so an answer given while load() is still running is not missed.
    connect(m_thumbnails, &ClipboardThumbnails::ready, this, &ClipboardImageView::received);
    if (const std::optional<QImage> cached = m_thumbnails->cached(m_source.name))
        m_image = *cached;
    else
        ask();
}

// Asked for once, when the view is made: a card drawn into a picture
// without ever being shown gets its image too.
void ClipboardImageView::ask() {
    // m_asked stays set after a failure, so a refused image is not requested again.
    if (m_asked || !m_image.isNull() || !m_thumbnails)
        return;
    m_asked = true;
    m_thumbnails->load(m_source.name, m_source.path, m_source.longestSide, m_source.keep);
}

void ClipboardImageView::received(const QString& name, const QImage& image) {
    // The table announces the images of other views here as well.
    if (name != m_source.name)
        return;
    m_image = image;
    m_tooLarge = image.isNull() && m_thumbnails && m_thumbnails->isTooLarge(name);
    update();
}

void ClipboardImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = rect();
    if (m_image.isNull()) {
        QRectF symbol(0, 0, imageViewPlaceholderSymbol.side(), imageViewPlaceholderSymbol.side());
        symbol.moveCenter(frame.center());
        if (m_tooLarge) {
            const qreal line = imageViewRefusedStyle.lineHeight(*this);
            // Symbol, gap and text are centred as one block: heights of 20, 4 and 16 around y =
            // 100 put the symbol at 80 and the text at 104.
            symbol.moveTop(frame.center().y() - (symbol.height() + imageViewRefusedGap + line) / 2);
            imageViewRefusedStyle.drawLine(painter, QRectF(frame.left(), symbol.bottom() + imageViewRefusedGap, frame.width(), line),
                                  L("Bild zu groß"), Ink::white(0.55));
        }
        imageViewPlaceholderSymbol.draw(painter, symbol, QStringLiteral("photo"), Ink::white(0.35));
        return;
    }
    // In a 100 by 100 frame, a 400 by 200 image becomes 200 by 100 when filling, with the sides
    // clipped off, and 100 by 50 when fitted.
    const QSizeF size = m_image.size().scaled(frame.size().toSize(), m_source.fill ? Qt::KeepAspectRatioByExpanding
                                                                                   : Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(frame.center());
    QPainterPath clip;
    clip.addRoundedRect(frame, m_source.cornerRadius, m_source.cornerRadius);
    painter.setClipPath(clip);
    painter.drawImage(target, m_image);
}

}  // namespace kelto
