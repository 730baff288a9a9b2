#pragma once

#include "model/providers/ProviderKind.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace kelto {

class ProviderIcons;

// A coding-agent provider's icon, square at `size` points: its icon image
// stretched to the square, or, when it has none (or `icons` is null), its
// two-letter monogram on a faint round plate. The image is taken once, when
// the view is made, from the icons' cache. Decoration only: the provider's
// name stands beside it.
class AgentIcon : public QWidget {
    Q_OBJECT

public:
    AgentIcon(const ProviderKind& kind, ProviderIcons* icons, qreal size, QWidget* parent = nullptr);

    // Whether the monogram stands in for a missing image.
    bool showsMonogram() const { return !m_image.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_monogram;
    std::optional<QImage> m_image;
    qreal m_size;
};

}  // namespace kelto
