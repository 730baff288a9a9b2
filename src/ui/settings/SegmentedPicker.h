#pragma once

#include <QWidget>

class QButtonGroup;

namespace kelto {

// A small row of joined buttons of which exactly one is chosen, for a
// choice of two or three words. Each segment carries its raw value; the
// arrow keys and Tab reach them like any buttons.
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedPicker(QWidget* parent = nullptr);

    void addSegment(const QString& text, const QString& value);
    // The chosen segment's value; empty while none is chosen.
    QString value() const;
    // Chooses the segment of `value`, or none when no segment has it.
    // Showing a value does not signal.
    void setValue(const QString& value);
    int count() const;
    // The segment showing `value`, for tests and accessibility.
    QWidget* segment(const QString& value) const;

Q_SIGNALS:
    // The user chose a segment.
    void chosen(const QString& value);

private:
    QButtonGroup* m_group;
};

}  // namespace kelto
