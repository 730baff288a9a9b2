#pragma once

#include "model/providers/ProviderCatalog.h"

#include <QLabel>

namespace kelto {

class AppDirectory;

// The picture of a catalogue entry at a side length in points: the icon of
// the first of its applications that is installed, else its monogram.
class CatalogEntryIcon : public QLabel {
    Q_OBJECT

public:
    // `apps` may be none (no application icons).
    CatalogEntryIcon(const ProviderCatalog::Entry& entry, int side, const AppDirectory* apps,
                     QWidget* parent = nullptr);

    static QPixmap picture(const ProviderCatalog::Entry& entry, int side, const AppDirectory* apps,
                           const QPalette& palette, qreal ratio);
};

}  // namespace kelto
