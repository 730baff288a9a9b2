#pragma once

#include "model/providers/ProviderKind.h"

#include <QWidget>

namespace kelto {

class ProviderIcons;

// Where one provider's usage numbers come from: its icon, its name and the
// explanation under it, wrapped onto as many lines as it needs. Read out as
// one element, name and explanation together.
class SourceRow : public QWidget {
    Q_OBJECT

public:
    SourceRow(const ProviderKind& kind, const QString& text, ProviderIcons* icons, QWidget* parent = nullptr);
};

}  // namespace kelto
