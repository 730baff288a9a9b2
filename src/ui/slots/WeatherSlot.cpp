/*
 * Shows the store's current reading and keeps asking for newer ones while the view is shown. Two
 * paths run side by side: ask() prompts the store and sets the timer that calls it again, while
 * readingChanged leads to follow(), which renews the tooltip and the base view. The row is built
 * afresh from the store for both measuring and painting, so no copy of the reading can go stale
 * here.
 */
#include "ui/slots/WeatherSlot.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "core/Symbols.h"
#include "model/weather/WeatherStore.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/WhileShowing.h"

#include <QPainter>

namespace kelto {

namespace {

// The weather symbols in their own colours: the sun warm, the rest in ink.
QColor weatherSymbolColor(const QString& symbol, const QColor& ink) {
    // The dot matters: a name that merely contains the word, such as "cloud.sun", keeps the ink.
    if (symbol.startsWith(QLatin1String("sun.")))
        return Ink::yellow();
    return ink;
}

}  // namespace

WeatherSlot::WeatherSlot(WeatherStore& weather, const Clock& clock, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_weather(weather), m_asking(clock.makeTimer()) {
    m_asking->setPrecise(false);
    connect(m_asking.get(), &ClockTimer::timeout, this, &WeatherSlot::ask);
    connect(&m_weather, &WeatherStore::readingChanged, this, &WeatherSlot::follow);
    // Made after the timer, since both callbacks use it.
    m_showing = std::make_unique<WhileShowing>(*this, [this] { ask(); }, [this] { m_asking->stop(); });
    // Sets the tooltip for the state found at the start, before any signal has come.
    follow();
}

WeatherSlot::~WeatherSlot() = default;

void WeatherSlot::ask() {
    m_weather.refreshIfNeeded();
    // Each ask sets up the next one, so the chain goes on until hiding stops the timer.
    m_asking->start(askEverySeconds);
}

void WeatherSlot::follow() {
    const std::optional<WeatherStore::Reading>& reading = m_weather.reading();
    setToolTip(reading ? plainToolTip(L("%@: %lld °C", reading->place, qint64(reading->temperature)))
                       : L("Ort unter Einstellungen → Links & Rechts eintragen"));
    SlotView::follow();
}

SlotRow WeatherSlot::row() const {
    SlotRow row;
    const std::optional<WeatherStore::Reading>& reading = m_weather.reading();
    // The empty row is what makes paintEvent() fall back to the cloud symbol.
    if (!reading)
        return row;
    const QColor ink = slotInk(style().ink, 0.9);
    const qreal small = style().base;
    row.symbol(reading->symbol, small, weatherSymbolColor(reading->symbol, ink));
    row.text(L("%lld°", qint64(reading->temperature)), TextStyle(small, QFont::DemiBold).withMonospacedDigits(), ink);
    // The place is dimmed from the ink already worked out above, not from the style's own.
    if (style().detail())
        row.text(reading->place, TextStyle(small), slotInk(ink, 0.5));
    return row;
}

QSize WeatherSlot::sizeHint() const {
    return row().hint(*this);
}

void WeatherSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    row().drawOrEmpty(painter, rect(), SymbolName("cloud.sun"), style().ink);
}

}  // namespace kelto
