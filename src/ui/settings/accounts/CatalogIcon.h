#pragma once

#include "model/providers/ProviderCatalog.h"

#include <QIcon>
#include <QWidget>

namespace kelto {

class AppDirectory;
class ProviderIcons;

// The icon of a catalogue entry: its provider's own icon, else the icon of
// an installed application of the service, else a two-letter monogram of
// the last word of its name on a disc. Hidden from screen readers: the row
// names the service.
class CatalogIcon : public QWidget {
    Q_OBJECT

public:
    // Either service may be missing (a smaller set-up); its step is skipped.
    CatalogIcon(const ProviderCatalog::Entry& entry, ProviderIcons* icons, const AppDirectory* apps, qreal size,
                QWidget* parent = nullptr);

    // The first two characters of the last word of `name`, upper-cased
    // ("Meta AI" gives "AI", "Mistral Le Chat" "CH").
    static QString monogram(const QString& name);
    bool showsMonogram() const { return m_icon.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    QString m_monogram;
};

}  // namespace kelto
