#pragma once

#include "model/pages/WidgetSize.h"
#include "ui/widgets/weather/WeatherMark.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

namespace kelto {

class Defaults;
class WeatherStore;
class WhileShowing;
struct WeatherContext;

// The weather tile of the pages: the store's reading at every size (see
// WeatherFaces), or a faint cloud with "Ort fehlt" or "Lädt …" while there
// is none. Each time its page becomes the page on show it asks the store for
// a refresh (the store fetches only when one is due); it has no clock of its
// own and redraws when the store publishes. A click (or Space and Return
// with keyboard focus) while there is no weather opens the settings window
// where the place is typed; with weather it does nothing.
class WeatherWidget : public QWidget {
    Q_OBJECT

public:
    WeatherWidget(WidgetSize size, const WeatherContext& context, QWidget* parent = nullptr);
    ~WeatherWidget() override;

    // What the face draws now, laid out on the widget's own rectangle.
    QList<WeatherMark> marks() const;
    // The hover help: place, temperature and (above one row) condition, or
    // where to choose the place.
    QString help() const;
    // A click on the tile.
    void tap();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void follow();

    const WidgetSize m_size;
    WeatherStore& m_weather;
    const Defaults& m_defaults;
    std::function<void()> m_openSettings;
    bool m_pressed = false;
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
