/*
 * Turns symbol names into glyphs of an icon font and paints them. The font is reached through one
 * function-local static, which finds and registers the file once and hands out its family name,
 * empty on failure. Drawing looks up the code point, checks that the font loaded, then centres the
 * glyph by its metrics; the image function runs that same drawing on a transparent picture sized
 * for the device.
 */
#include "ui/kit/SymbolFont.h"

#include "core/Symbols.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace kelto::SymbolFont {

namespace {

Q_LOGGING_CATEGORY(lcSymbols, "app.kelto.mac.symbols")

// Debian's fonts-material-design-icons-iconfont; found through the XDG data
// folders first so a relocated data folder works too.
const QString kFontFile = QStringLiteral("fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");

QString fontPath() {
    const QString located = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kFontFile);
    if (!located.isEmpty())
        return located;
    // A second chance for when the XDG data folders leave out /usr/share.
    const QString system = QStringLiteral("/usr/share/") + kFontFile;
    return QFile::exists(system) ? system : QString();
}

// The family name of the loaded font, empty when it could not be loaded.
const QString& fontFamily() {
    // A failure is kept as well: a font installed while the program runs is not picked up until
    // the next start.
    static const QString family = [] {
        const QString path = fontPath();
        if (path.isEmpty()) {
            qCWarning(lcSymbols) << "icon font not found:" << kFontFile;
            return QString();
        }
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            qCWarning(lcSymbols) << "icon font unreadable:" << path;
        // For an empty list value(0) gives an empty string, which load() reports as false.
        return families.value(0);
    }();
    return family;
}

void warnUnknownOnce(const QString& name) {
    static QMutex mutex;
    static QSet<QString> reported;
    // The set is shared between calls, so lookup and insertion happen under one lock.
    const QMutexLocker lock(&mutex);
    if (reported.contains(name))
        return;
    reported.insert(name);
    qCWarning(lcSymbols) << "no glyph for symbol" << name;
}

}  // namespace

bool load() {
    return !fontFamily().isEmpty();
}

QFont font(int pixelSize) {
    QFont font(fontFamily());
    font.setPixelSize(std::max(1, pixelSize));
    // A code point the icon font lacks must not turn into a letter of some
    // other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void draw(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    const std::optional<char32_t> glyph = Symbols::codePoint(name);
    if (!glyph) {
        warnUnknownOnce(name);
        return;
    }
    // Rounding down keeps the em square within the rectangle: 20.4 by 30 gives a side of 20. Below
    // one pixel nothing is drawn.
    const int side = int(std::floor(std::min(rect.width(), rect.height())));
    if (side < 1 || !load())
        return;

    const QFont symbolFont = font(side);
    const QFontMetricsF metrics(symbolFont);
    const QString text = QString::fromUcs4(&*glyph, 1);
    // Centre the em square: the icons are drawn to fill it, with their own
    // margins inside.
    const QPointF baseline(rect.center().x() - metrics.horizontalAdvance(text) / 2,
                           rect.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    painter.save();
    painter.setFont(symbolFont);
    painter.setPen(color);
    painter.drawText(baseline, text);
    painter.restore();
}

QImage image(const QString& name, int pixelSize, const QColor& color, qreal devicePixelRatio) {
    if (!Symbols::isKnown(name) || pixelSize < 1)
        return QImage();
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounding up leaves room for the last partial pixel: 17 at a ratio of 1.5 is 25.5, so 26
    // pixels a side.
    const int side = int(std::ceil(pixelSize * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is made, so that the drawing below is in logical pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter, QRectF(0, 0, pixelSize, pixelSize), name, color);
    return image;
}

}  // namespace kelto::SymbolFont
