#pragma once

#include "model/pages/WidgetSize.h"
#include "model/settings/SettingsPage.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

namespace kelto {

class BatteryDayChart;
class BatteryPlace;
class BatteryStore;
class Clock;
class ClockTimer;
class WhileShowing;
struct BatteryContext;

// The battery widget: the store's batteries as gauges in the store's order,
// one at the three small sizes, four in a two-by-two grid or a row at the
// larger ones, and at the widest size today's chart of the internal battery
// beside them. A notice stands in while the store has not read yet or holds
// no battery. While its page is shown it asks the store for a refresh and
// re-dates the list once a minute, so older readings are marked without a
// new reading. Its context menu leads to the device-battery settings.
class BatteryWidget : public QWidget {
    Q_OBJECT

public:
    enum class Content { Reading, Unavailable, NoBattery, Batteries };

    BatteryWidget(WidgetSize size, BatteryStore& store, const Clock& clock,
                  std::function<void(SettingsPage)> showSettings, QWidget* parent = nullptr);
    ~BatteryWidget() override;

    static BatteryWidget* make(WidgetSize size, const BatteryContext& context, QWidget* parent);

    Content content() const;
    // The notice's title; empty while batteries are shown.
    QString noticeTitle() const;
    const QList<BatteryPlace*>& places() const { return m_places; }
    BatteryDayChart* chart() const { return m_chart; }
    bool isTicking() const;
    void openSettings();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void follow();
    void tick();
    void makePlaces();
    void place();
    void placeGrid(const QRectF& frame);
    void placeRow(const QRectF& frame);
    void paintNotice(QPainter& painter) const;
    void paintSingleTexts(QPainter& painter) const;

    const WidgetSize m_size;
    BatteryStore& m_store;
    const Clock& m_clock;
    std::function<void(SettingsPage)> m_showSettings;
    QList<BatteryPlace*> m_places;
    BatteryDayChart* m_chart = nullptr;
    std::unique_ptr<ClockTimer> m_minuteTick;
    // Declared last: it stops the tick before the timer goes.
    std::unique_ptr<WhileShowing> m_whileShowing;
};

}  // namespace kelto
