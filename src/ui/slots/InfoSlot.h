#pragma once

#include "model/pages/NotchSlot.h"
#include "model/slots/PolledReading.h"
#include "ui/slots/SlotLine.h"
#include "ui/slots/SlotStyle.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace kelto {

class ClockTimer;
class SlotReadings;
class WhileShowing;

// The side place's generic reading: week number, day and year progress,
// sunrise or sunset, moon phase, the user's own text, memory, disk,
// network, volume, uptime, keyboard language and caps lock. Each kind
// re-reads at its own pace, only while the view is shown; any other kind
// draws nothing. One line, centred, on a clear background; takes no clicks.
class InfoSlot : public QWidget {
    Q_OBJECT

public:
    // `readings` must outlive the view.
    InfoSlot(SlotReadings& readings, NotchSlot kind, const SlotStyle& style, QWidget* parent = nullptr);
    ~InfoSlot() override;

    // Whether the view draws anything for `kind`.
    static bool draws(NotchSlot kind);

    NotchSlot kind() const { return m_kind; }
    void setStyle(const SlotStyle& style);
    QSize sizeHint() const override;

    // The ways the reading can be drawn now, longest first.
    QList<SlotLine> lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void start();
    void stop();
    void tick();
    void changed();

    QList<SlotLine> readingLines() const;
    QList<SlotLine> text(const QString& text) const;
    QList<SlotLine> labeled(const QString& symbol, const QString& full, const QString& compact = {},
                            std::optional<QColor> tint = std::nullopt) const;
    QList<SlotLine> progress(double fraction) const;
    QList<SlotLine> sun() const;
    QList<SlotLine> moon() const;
    QList<SlotLine> inputSource() const;
    QList<SlotLine> capsLock() const;
    QColor ink(qreal opacity) const;

    SlotReadings& m_readings;
    NotchSlot m_kind;
    SlotStyle m_style;
    std::unique_ptr<ClockTimer> m_ticker;
    double m_tickSeconds = 0;
    std::unique_ptr<PolledReading<double>> m_polled;
    std::optional<double> m_rate;
    QString m_language;
    bool m_watchingCapsLock = false;
    // Last, so the work it stops is still there when it goes.
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
