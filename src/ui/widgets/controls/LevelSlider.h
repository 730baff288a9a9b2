#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace kelto {

// The slider of a level from 0 to 1. It hands every value the user sets to
// `commit`: during a drag each value with `tracking` true, and on release
// the final one with `tracking` false (also when the knob did not move); a
// key press (arrows, Page Up/Down, Home, End) commits once with `tracking`
// false. While a drag runs, new values from outside do not move the knob.
// Without a value it is disabled, its knob at 0, and takes no input.
class LevelSlider : public QWidget {
    Q_OBJECT

public:
    using Commit = std::function<void(float level, bool tracking)>;

    explicit LevelSlider(QWidget* parent = nullptr);

    void setValue(std::optional<float> value);
    void setCommit(Commit commit) { m_commit = std::move(commit); }
    float shownValue() const { return m_shown; }
    bool isTracking() const { return m_tracking; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    float levelAt(qreal x) const;
    void send(float level, bool tracking);

    Commit m_commit;
    float m_shown = 0;
    bool m_tracking = false;
};

}  // namespace kelto
