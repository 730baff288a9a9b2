#pragma once

#include <QWidget>

class QLabel;
class QSlider;

namespace kelto {

// A row that sets a fraction from 0.3 to 1.0 without steps: its title in a
// narrow column, the slider, and the value as a whole percentage.
class FractionSlider : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY moved USER true)

public:
    static constexpr double lowest = 0.3;
    static constexpr double highest = 1.0;

    explicit FractionSlider(const QString& title, QWidget* parent = nullptr);

    // Shows `fraction`, kept within the range, without announcing it.
    void setFraction(double fraction);
    double fraction() const;
    QSlider* slider() const { return m_slider; }
    QString percentText() const;

Q_SIGNALS:
    // The user moved the slider; on every step, not only at the end.
    void moved(double fraction);

private:
    void showPercent();

    QSlider* m_slider;
    QLabel* m_percent;
};

}  // namespace kelto
