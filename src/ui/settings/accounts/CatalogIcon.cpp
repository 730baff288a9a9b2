/*
 * Chooses an icon once, at construction, by trying two sources in turn, and prepares the monogram
 * in any case. From then on a null m_icon is the only sign that paintEvent() has to draw the
 * monogram instead.
 */
#include "ui/settings/accounts/CatalogIcon.h"

#include "model/providers/ProviderIcons.h"
#include "platform/AppDirectory.h"

#include <QPainter>

namespace kelto {

namespace {

// A miss falls through to the next source: an adapter whose provider has no icon still gets that
// of an installed application. The null icon at the end selects the monogram.
QIcon iconOf(const ProviderCatalog::Entry& entry, ProviderIcons* icons, const AppDirectory* apps) {
    const ProviderCatalog::Integration& integration = entry.integration;
    if (icons && integration.kind == ProviderCatalog::Integration::Kind::Adapter && integration.provider) {
        if (const std::optional<QIcon> icon = icons->icon(*integration.provider))
            return *icon;
    }
    if (apps) {
        if (const std::optional<QString> app = ProviderCatalog::installedBundleId(entry, *apps))
            return apps->icon(*app);
    }
    return {};
}

}  // namespace

CatalogIcon::CatalogIcon(const ProviderCatalog::Entry& entry, ProviderIcons* icons, const AppDirectory* apps,
                         qreal size, QWidget* parent)
    : QWidget(parent), m_icon(iconOf(entry, icons, apps)), m_monogram(monogram(entry.name)) {
    setFixedSize(qRound(size), qRound(size));
    setAccessibleName(QString());
}

// Skipping empty parts lets a trailing space do no harm: "Le Chat " still gives "CH". An empty or
// blank name gives an empty string, and a one-letter last word a single letter.
QString CatalogIcon::monogram(const QString& name) {
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.last().left(2).toUpper();
}

void CatalogIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_icon.isNull()) {
        m_icon.paint(&painter, rect());
        return;
    }
    QColor disc = palette().color(QPalette::PlaceholderText);
    disc.setAlphaF(0.18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(rect());
    QFont letters = font();
    // In proportion to the disc: a height of 26 gives 9.88, rounded to 10 pixels. The lower bound
    // is there because a font's pixel size must be above zero.
    letters.setPixelSize(qMax(1, qRound(height() * 0.38)));
    letters.setWeight(QFont::DemiBold);
    painter.setFont(letters);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, m_monogram);
}

}  // namespace kelto
