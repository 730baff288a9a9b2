#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace kelto {

class Animator;
class LevelSlider;
class PressableButton;

// A level tile of the controls widget: a title line (title, an optional
// detail cut in the middle, an optional accessory at its end) over a row of
// a low symbol, the slider and a high symbol, on a rounded plate. The row is
// drawn faint while the level is unknown. The low symbol can be a button.
class LevelPlate : public QWidget {
    Q_OBJECT

public:
    struct Look {
        QString title{};
        QString lowSymbol{};
        QString highSymbol{};
        // The slider's accessible name.
        QString sliderLabel{};
    };

    LevelPlate(Look look, Animator& animator, QWidget* parent = nullptr);

    void setDetail(const std::optional<QString>& detail);
    void setLevel(std::optional<float> level);
    void setLowSymbol(const QString& symbol);
    // Makes the low symbol a button named `help` that runs `action`.
    void setLowAction(const QString& help, std::function<void()> action);
    // Puts `accessory` at the end of the title line.
    void setAccessory(QWidget* accessory);

    LevelSlider& slider() const { return *m_slider; }
    PressableButton* lowButton() const { return m_lowButton; }
    const std::optional<QString>& detail() const { return m_detail; }
    const QString& lowSymbol() const { return m_look.lowSymbol; }
    // The row's opacity: 1 with a level, faint without.
    qreal rowOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QRectF titleLine() const;
    QRectF row() const;

    Look m_look;
    Animator& m_animator;
    std::optional<QString> m_detail;
    std::optional<float> m_level;
    LevelSlider* m_slider;
    PressableButton* m_lowButton = nullptr;
    QWidget* m_accessory = nullptr;
};

}  // namespace kelto
