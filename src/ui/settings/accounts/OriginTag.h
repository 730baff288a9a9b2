#pragma once

#include "model/providers/ProviderCatalog.h"

#include <QWidget>

namespace kelto {

// A small capsule badge saying where a provider comes from: built in, added
// by the user, or only in the browser.
class OriginTag : public QWidget {
    Q_OBJECT

public:
    explicit OriginTag(ProviderCatalog::Origin origin, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

}  // namespace kelto
