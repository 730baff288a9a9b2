/*
 * Supplies the picture of a catalogue entry, as a finished label or, through picture(), as a bare
 * pixmap. An installed application's icon wins; without one a rounded plate with the monogram is
 * painted in the palette's highlight colours.
 */
#include "ui/onboarding/CatalogEntryIcon.h"

#include "platform/AppDirectory.h"
#include "ui/kit/TextRole.h"

#include <QPainter>
#include <QPainterPath>

namespace kelto {

namespace {

// The first letters of the name's first two words.
QString monogram(const QString& name) {
    // "open source kit" gives "OS"; a single word gives one letter, and an empty name an empty
    // string, as empty parts are skipped and front() needs a character.
    QString letters;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        letters.append(word.front().toUpper());
        if (letters.size() == 2)
            break;
    }
    return letters;
}

}  // namespace

CatalogEntryIcon::CatalogEntryIcon(const ProviderCatalog::Entry& entry, int side, const AppDirectory* apps,
                                   QWidget* parent)
    : QLabel(parent) {
    setPixmap(picture(entry, side, apps, palette(), devicePixelRatioF()));
    setFixedSize(side, side);
    setAccessibleName(entry.name);
}

QPixmap CatalogEntryIcon::picture(const ProviderCatalog::Entry& entry, int side, const AppDirectory* apps,
                                  const QPalette& palette, qreal ratio) {
    if (apps) {
        if (const std::optional<QString> app = ProviderCatalog::installedBundleId(entry, *apps)) {
            const QIcon icon = apps->icon(*app);
            if (!icon.isNull())
                return icon.pixmap(QSize(side, side), ratio);
        }
    }
    // Sized in device pixels but painted in points: side 26 at ratio 2 gives 52 by 52 pixels,
    // while the drawing below still spans 0 to 26.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0, 0, side, side), side * 0.22, side * 0.22);
    painter.fillPath(plate, palette.color(QPalette::Highlight));
    painter.setPen(palette.color(QPalette::HighlightedText));
    const TextStyle style(side * 0.4, QFont::DemiBold);
    painter.setFont(style.font(pixmap));
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, monogram(entry.name));
    return pixmap;
}

}  // namespace kelto
