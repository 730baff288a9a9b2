/*
 * Draws one reading as a single line of text, symbol or bar, chosen by a kind fixed at
 * construction. New values come from a re-arming timer, a polled read or a change signal,
 * depending on the kind, and each path ends in changed(), which asks for a new layout and a
 * repaint. start() and stop() run the timer and the poll while the view is shown. lines() turns
 * the current values into alternatives, longest first; sizeHint() asks for room for the first, and
 * paintEvent() draws one chosen for the width actually given.
 */
#include "ui/slots/InfoSlot.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/slots/MacReadings.h"
#include "model/slots/SlotReadings.h"
#include "ui/kit/Ink.h"
#include "ui/kit/WhileShowing.h"

#include <QPainter>

namespace kelto {

namespace {

// Both fields at 0 mean neither timer nor poll, as for CustomText and CapsLock, which are redrawn
// on signals.
struct InfoSlotPace {
    double tick = 0;    // seconds between redraws of a timed reading; 0 for none
    double polled = 0;  // seconds between reads of a polled reading; 0 for none
};

// No kind has both paces: ticked kinds are recomputed or pulled at once, while Memory, Disk and
// Volume answer through a callback. A kind left out here gets neither, so it would keep its old
// look until something else redraws it.
InfoSlotPace paceOf(NotchSlot kind) {
    switch (kind) {
    case NotchSlot::WeekNumber:
    case NotchSlot::DayProgress:
    case NotchSlot::YearProgress:
    case NotchSlot::SunTimes:
    case NotchSlot::Uptime: return {.tick = 60};
    case NotchSlot::MoonPhase: return {.tick = 3600};
    case NotchSlot::Network: return {.tick = 1};
    case NotchSlot::InputSource: return {.tick = 2};
    case NotchSlot::Memory: return {.polled = 5};
    case NotchSlot::Disk: return {.polled = 300};
    case NotchSlot::Volume: return {.polled = 1};
    default: return {};
    }
}

// Called only for kinds with a polled pace above 0, so the default branch stands for Volume.
// Another polled kind needs its own case, or it would be fed the volume.
PolledReading<double>::Read polledRead(SlotReadings& readings, NotchSlot kind) {
    switch (kind) {
    case NotchSlot::Memory: return [&readings](auto done) { readings.readMemoryShare(std::move(done)); };
    case NotchSlot::Disk: return [&readings](auto done) { readings.readDiskFree(std::move(done)); };
    default: return [&readings](auto done) { readings.readVolume(std::move(done)); };
    }
}

// Digits of equal width keep the line steady while figures change. The text may shrink to 0.6 of
// its size, so 10 points can go down to 6.
TextStyle slotText(qreal points) {
    return TextStyle(points, QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.6);
}

}  // namespace

// Keep in step with readingLines(): lines() asks here first, so a kind missing from this switch
// draws nothing even if it has a case there.
bool InfoSlot::draws(NotchSlot kind) {
    switch (kind) {
    case NotchSlot::WeekNumber:
    case NotchSlot::DayProgress:
    case NotchSlot::YearProgress:
    case NotchSlot::SunTimes:
    case NotchSlot::MoonPhase:
    case NotchSlot::CustomText:
    case NotchSlot::Memory:
    case NotchSlot::Disk:
    case NotchSlot::Network:
    case NotchSlot::Volume:
    case NotchSlot::Uptime:
    case NotchSlot::InputSource:
    case NotchSlot::CapsLock: return true;
    default: return false;
    }
}

// Creates just the sources this kind needs. WhileShowing comes last because its callbacks use the
// ticker and the poll set up before it.
InfoSlot::InfoSlot(SlotReadings& readings, NotchSlot kind, const SlotStyle& style, QWidget* parent)
    : QWidget(parent), m_readings(readings), m_kind(kind), m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    const InfoSlotPace pace = paceOf(kind);
    m_tickSeconds = pace.tick;
    if (pace.tick > 0) {
        m_ticker = readings.clock().makeTimer();
        connect(m_ticker.get(), &ClockTimer::timeout, this, [this] {
            // Re-armed from its own handler, so the ticking goes on until stop() halts the timer.
            m_ticker->start(m_tickSeconds);
            tick();
        });
    }
    if (pace.polled > 0)
        m_polled = std::make_unique<PolledReading<double>>(readings.clock(), pace.polled, polledRead(readings, kind),
                                                           [this] { changed(); });
    // The rate arrives by signal as well as by the one-second tick; both store it in m_rate, which
    // readingLines() draws.
    if (kind == NotchSlot::Network)
        connect(&readings, &SlotReadings::networkRateChanged, this, [this] {
            m_rate = m_readings.networkRate();
            changed();
        });
    if (kind == NotchSlot::CapsLock)
        connect(&readings, &SlotReadings::capsLockChanged, this, &InfoSlot::changed);
    if (kind == NotchSlot::CustomText)
        connect(&readings, &SlotReadings::customTextChanged, this, &InfoSlot::changed);
    // Brings in new sun events without waiting up to 60 seconds for the next tick.
    if (kind == NotchSlot::SunTimes)
        connect(&readings, &SlotReadings::sunEventsChanged, this, &InfoSlot::changed);
    m_showing = std::make_unique<WhileShowing>(*this, [this] { start(); }, [this] { stop(); });
}

// Ends the watch on visibility while the members that stop() touches are still alive.
InfoSlot::~InfoSlot() { m_showing.reset(); }

// Ends with tick(), so that the rate, the language and the tooltip are current at once instead of
// after the first interval.
void InfoSlot::start() {
    if (m_ticker)
        m_ticker->start(m_tickSeconds);
    if (m_polled)
        m_polled->start();
    // The flag pairs each watch with one unwatch, even if start() were to run twice in a row.
    if (m_kind == NotchSlot::CapsLock && !m_watchingCapsLock) {
        m_watchingCapsLock = true;
        m_readings.watchCapsLock();
    }
    if (m_kind == NotchSlot::SunTimes)
        m_readings.refreshSunIfNeeded();
    tick();
}

void InfoSlot::stop() {
    if (m_ticker)
        m_ticker->stop();
    if (m_polled)
        m_polled->stop();
    if (m_watchingCapsLock) {
        m_watchingCapsLock = false;
        m_readings.unwatchCapsLock();
    }
}

// The rate and the language are copied into members here. Time-based kinds need no copy, because
// readingLines() reads the clock at each redraw.
void InfoSlot::tick() {
    if (m_kind == NotchSlot::Network)
        m_rate = m_readings.networkRate();
    if (m_kind == NotchSlot::InputSource)
        m_language = m_readings.inputLanguage();
    changed();
}

void InfoSlot::changed() {
    // Without a next event the tooltip asks for a location in the settings, in the same case where
    // sun() draws its dim symbol.
    if (m_kind == NotchSlot::SunTimes) {
        const std::optional<SunEvent> next = m_readings.nextSunEvent(m_readings.clock().now());
        setToolTip(!next ? L("Ort unter Einstellungen → Icons eintragen")
                         : (next->rise ? L("Sonnenaufgang") : L("Sonnenuntergang")));
    }
    // New text can have a new width, so a repaint alone would leave the view at its old size.
    updateGeometry();
    update();
}

void InfoSlot::setStyle(const SlotStyle& style) {
    if (style == m_style)
        return;
    m_style = style;
    updateGeometry();
    update();
}

QSize InfoSlot::sizeHint() const {
    const QList<SlotLine> options = lines();
    if (options.isEmpty())
        return {0, 0};
    // toSize() rounds to the nearest whole number, so the extra point keeps the hint from falling
    // below the ideal: 41.4 becomes 41 + 1 = 42, and 41.6 becomes 42 + 1 = 43.
    return QSizeF(options.front().idealWidth(*this), options.front().idealHeight(*this)).toSize() + QSize(1, 1);
}

// Scales the alpha the style's ink already has instead of replacing it: an ink at 0.5 asked for
// 0.9 gives 0.45.
QColor InfoSlot::ink(qreal opacity) const {
    QColor color = m_style.ink;
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QList<SlotLine> InfoSlot::lines() const { return draws(m_kind) ? readingLines() : QList<SlotLine>{}; }

QList<SlotLine> InfoSlot::readingLines() const {
    const QDateTime now = m_readings.clock().now();
    // Empty for kinds without a poll and until a first value is there. Memory and Disk then show
    // "…" without a warning tint, while Volume hands the empty value on to MacReadings.
    const std::optional<double> polled = m_polled ? m_polled->value() : std::nullopt;
    switch (m_kind) {
    case NotchSlot::WeekNumber: return text(MacReadings::weekText(now.toLocalTime().date()));
    case NotchSlot::DayProgress: return progress(MacReadings::fraction(MacReadings::Period::Day, now));
    case NotchSlot::YearProgress: return progress(MacReadings::fraction(MacReadings::Period::Year, now));
    case NotchSlot::SunTimes: return sun();
    case NotchSlot::MoonPhase: return moon();
    case NotchSlot::CustomText: return text(m_readings.customText());
    case NotchSlot::Memory:
        return labeled(QStringLiteral("memorychip"), polled ? MacReadings::memoryText(*polled) : QStringLiteral("…"),
                       {},
                       polled && MacReadings::memoryHigh(*polled) ? std::optional(Ink::orange()) : std::nullopt);
    case NotchSlot::Disk:
        return labeled(QStringLiteral("internaldrive"), polled ? MacReadings::diskText(*polled) : QStringLiteral("…"),
                       {}, polled && MacReadings::diskLow(*polled) ? std::optional(Ink::orange()) : std::nullopt);
    case NotchSlot::Network:
        return labeled(QStringLiteral("arrow.down"), m_rate ? MacReadings::rateText(*m_rate) : QStringLiteral("…"));
    case NotchSlot::Volume: return labeled(MacReadings::volumeSymbol(polled), MacReadings::volumeText(polled));
    case NotchSlot::Uptime:
        // The second text is the compact form, which labeled() uses for the alternative without a
        // symbol.
        return labeled(QStringLiteral("power"), MacReadings::uptimeText(m_readings.uptime(), false),
                       MacReadings::uptimeText(m_readings.uptime(), true));
    case NotchSlot::InputSource: return inputSource();
    case NotchSlot::CapsLock: return capsLock();
    default: return {};
    }
}

QList<SlotLine> InfoSlot::text(const QString& text) const {
    return {SlotLine{.text = text, .style = slotText(m_style.base), .textColor = ink(0.9)}};
}

// Offers symbol and full text first, then text alone: the compact form, or the full one again if
// no compact form is given. A tint replaces the ink of both symbol and text, in both alternatives.
QList<SlotLine> InfoSlot::labeled(const QString& symbol, const QString& full, const QString& compact,
                                  std::optional<QColor> tint) const {
    const QColor color = tint.value_or(ink(0.9));
    const SlotLine row{.symbol = SlotLine::Symbol{symbol, m_style.base - 1, color},
                       .text = full,
                       .style = slotText(m_style.base),
                       .textColor = color};
    const SlotLine alone{
        .text = compact.isEmpty() ? full : compact, .style = slotText(m_style.base), .textColor = color};
    return {row, alone};
}

// Gives up the bar before the figure: a bar 24 wide, then one 12 wide, then the percentage alone.
// The text is one point smaller than the base size.
QList<SlotLine> InfoSlot::progress(double fraction) const {
    const QString percent = MacReadings::percentText(fraction);
    const TextStyle style = slotText(m_style.base - 1);
    const auto withBar = [&](qreal width) {
        return SlotLine{.bar = SlotLine::Bar{fraction, width, m_style.ink},
                        .text = percent,
                        .style = style,
                        .textColor = ink(0.9),
                        .spacing = 4};
    };
    return {withBar(24), withBar(12), SlotLine{.text = percent, .style = style, .textColor = ink(0.9)}};
}

// Drops the symbol when space is short and keeps the time. With no next event there is a single
// alternative, a faint sunrise symbol without text.
QList<SlotLine> InfoSlot::sun() const {
    const std::optional<SunEvent> next = m_readings.nextSunEvent(m_readings.clock().now());
    if (!next)
        return {SlotLine{.symbol = SlotLine::Symbol{QStringLiteral("sunrise"), 10, ink(0.3)}}};
    const QString time = Localization::locale().toString(next->date.toLocalTime().time(), QLocale::ShortFormat);
    const QString symbol = next->rise ? QStringLiteral("sunrise.fill") : QStringLiteral("sunset.fill");
    const SlotLine row{.symbol = SlotLine::Symbol{symbol, m_style.base, Ink::yellow()},
                       .text = time,
                       .style = slotText(m_style.base),
                       .textColor = ink(0.9)};
    return {row, SlotLine{.text = time, .style = slotText(m_style.base), .textColor = ink(0.9)}};
}

// The moon's name is offered only when the style has room for detail. The bare symbol is then the
// second choice, otherwise the sole one.
QList<SlotLine> InfoSlot::moon() const {
    const double phase = MacReadings::moonPhase(m_readings.clock().now());
    SlotLine line{.symbol = SlotLine::Symbol{MacReadings::moonSymbol(phase), m_style.base, ink(0.9)},
                  .style = TextStyle(m_style.base - 1).withMinimumScale(0.6),
                  .textColor = ink(0.9)};
    if (!m_style.detail())
        return {line};
    SlotLine named = line;
    named.text = MacReadings::moonName(phase);
    return {named, line};
}

QList<SlotLine> InfoSlot::inputSource() const {
    return {SlotLine{.text = m_language, .style = slotText(m_style.base), .textColor = ink(0.9), .box = ink(0.4)}};
}

QList<SlotLine> InfoSlot::capsLock() const {
    const bool on = m_readings.capsLockOn();
    return {SlotLine{.symbol = SlotLine::Symbol{on ? QStringLiteral("capslock.fill") : QStringLiteral("capslock"),
                                                m_style.base, on ? Ink::orange() : ink(0.3)}}};
}

// Recomputes the alternatives at each paint, so a narrower view falls back to a shorter one
// without any stored state. An empty list leaves the view blank.
void InfoSlot::paintEvent(QPaintEvent*) {
    const QList<SlotLine> options = lines();
    if (options.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SlotLine::fitting(options, width(), *this).draw(painter, rect());
}

}  // namespace kelto
