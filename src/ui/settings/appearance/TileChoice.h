#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;

namespace kelto {

// A choice among tiles (designs, tints) of which at most one is marked;
// each tile carries its raw value. A click on a tile only asks for it: the
// choice marks what its value is, and no tile while the value is one no
// tile carries. The page lays the tiles out.
class TileChoice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY chosen USER true)

public:
    explicit TileChoice(QWidget* parent = nullptr);

    // `tile` is checkable and undoes its own check on a click.
    void addTile(QAbstractButton* tile, const QString& value);
    QString value() const { return m_value; }
    void setValue(const QString& value);

Q_SIGNALS:
    // The user clicked the tile of `value`.
    void chosen(const QString& value);

private:
    QList<QAbstractButton*> m_tiles;
    QString m_value;
};

}  // namespace kelto
