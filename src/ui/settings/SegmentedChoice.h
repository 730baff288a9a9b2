#pragma once

#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace kelto {

// A row of joined segments of which exactly one is chosen; each segment
// carries its value.
class SegmentedChoice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY chosen USER true)

public:
    explicit SegmentedChoice(QWidget* parent = nullptr);

    QAbstractButton* addSegment(const QString& title, const QVariant& value);
    // Chooses the segment of `value` (none when no segment carries it)
    // without announcing it.
    void setValue(const QVariant& value);
    QVariant value() const;
    QButtonGroup* group() const { return m_group; }
    QAbstractButton* segment(const QVariant& value) const;

Q_SIGNALS:
    // The user chose the segment of `value`.
    void chosen(const QVariant& value);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The chosen segment stands out in the window's accent colour, in the
    // light and the dark appearance alike.
    void markChosen();

    QButtonGroup* m_group;
};

}  // namespace kelto
