/*
 * Keeps tiles in step with one string: setValue checks the tiles whose property equals it, and a
 * click sets the value before chosen is emitted.
 */
#include "ui/settings/appearance/TileChoice.h"

#include <QAbstractButton>

namespace kelto {

namespace {
const char* const tileValueProperty = "tileValue";
}

TileChoice::TileChoice(QWidget* parent) : QWidget(parent) {}

void TileChoice::addTile(QAbstractButton* tile, const QString& value) {
    tile->setProperty(tileValueProperty, value);
    m_tiles.append(tile);
    // A value set before its tile was added still marks it.
    tile->setChecked(value == m_value);
    connect(tile, &QAbstractButton::clicked, this, [this, value] {
        setValue(value);
        Q_EMIT chosen(value);
    });
}

void TileChoice::setValue(const QString& value) {
    m_value = value;
    for (QAbstractButton* tile : std::as_const(m_tiles))
        tile->setChecked(tile->property(tileValueProperty).toString() == value);
}

}  // namespace kelto
