/*
 * Takes pictures of the panel with each requested slot kind in every place, and writes them with a
 * text of measurements into a folder. The run works on the program's real settings: start() keeps
 * their values, writes fixture values and queues two steps, one that plans the pictures and one
 * that restores. The planning step puts its steps between the two with next(), so restoring comes
 * last. A setting that a new step changes must therefore also be listed in keptSettings().
 */
#include "app/SlotSheetRun.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/SlotSettings.h"
#include "core/settings/TimerSettings.h"
#include "core/settings/WidgetSettings.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/PanelWindow.h"
#include "model/timer/FocusTimer.h"

#include <QSaveFile>

namespace kelto {

namespace {

// Written to NotchSettings::sideWidth as they stand, and also used in the file names.
const char* const slotSheetWidths[] = {"narrow", "normal", "wide", "wider"};

// The places that fill themselves and their kinds, one arrangement each.
struct AutoScenario {
    // Becomes part of the picture's name: `links-auto` gives `auto-links-auto-closed-narrow.png`.
    const char* name;
    const char* left;
    bool leftAutomatic;
    const char* right;
    bool rightAutomatic;
};
const AutoScenario slotSheetScenarios[] = {
    {"links-auto", "clock", true, "battery", false},
    {"rechts-auto", "clock", false, "battery", true},
    {"rechts-auto-auf-timer", "timer", false, "battery", true},
    {"beide-auto", "clock", true, "battery", true},
};

}  // namespace

// Collects every key the run may change, single ones first and then those stored once per place.
// The timer's two keys belong here because planAutoPass() runs the focus timer.
KeptSettings SlotSheetRun::keptSettings(const Defaults& defaults) {
    KeptSettings kept;
    for (const SettingKey* key : std::initializer_list<const SettingKey*>{
             &NotchSettings::sideWidth, &NotchSettings::appearance, &NotchSettings::startSection,
             &NotchSettings::activityOverride, &WidgetSettings::weatherPlace, &WidgetSettings::bookmarkUrl,
             &WidgetSettings::countdownDate, &WidgetSettings::countdownTitle, &SlotSettings::customText,
             &TimerSettings::end, &TimerSettings::length})
        kept.keep(defaults, *key);
    for (const char* place : SlotSettings::largePlaces)
        kept.keep(defaults, SlotSettings::large, QString::fromLatin1(place));
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
        kept.keep(defaults, SlotSettings::kind, toRaw(place));
        kept.keep(defaults, SlotSettings::automatic, toRaw(place));
    }
    return kept;
}

namespace {

QString number(qreal value) { return QString::number(value, 'f', 1); }

QString rectangle(const QRectF& rect) {
    return number(rect.x()) + u' ' + number(rect.y()) + u' ' + number(rect.width()) + u' ' + number(rect.height());
}

}  // namespace

SlotSheetRun::SlotSheetRun(AppServices& services, const QString& folder, double pace, QObject* parent)
    : QObject(parent), m_services(services), m_folder(folder), m_steps(pace) {
    connect(&m_steps, &TimedSteps::finished, this, &SlotSheetRun::finished);
}

// Without a list, all kinds are taken. With one, its order and repeats are kept and unreadable
// names are dropped; when no name can be read the result is empty and no kind is planned.
QList<NotchSlot> SlotSheetRun::kinds(const std::optional<QString>& only) {
    if (!only)
        return allCases<NotchSlot>();
    QList<NotchSlot> kinds;
    for (const QString& piece : only->split(u',', Qt::SkipEmptyParts)) {
        if (const std::optional<NotchSlot> kind = fromRaw<NotchSlot>(piece))
            kinds.append(*kind);
    }
    return kinds;
}

void SlotSheetRun::start() {
    // Must come before writeFixtures(), or the fixture values would be kept as the user's own.
    keep();
    QDir().mkpath(m_folder.path());
    writeFixtures();
    m_steps.then(4, [this] {
        const std::optional<QString> only = qEnvironmentVariableIsSet("KELTO_SLOTSHEET_ONLY")
                                              ? std::optional(qEnvironmentVariable("KELTO_SLOTSHEET_ONLY"))
                                              : std::nullopt;
        const QList<NotchSlot> list = kinds(only);
        // Planned back to front, each kind's steps right after this one.
        m_steps.next(0, [this] { planAutoPass(); });
        for (auto kind = list.crbegin(); kind != list.crend(); ++kind)
            planSlot(*kind);
    });
    m_steps.then(0, [this] {
        restore();
        // Written after restore(), so whoever waits for this file finds the settings already put
        // back.
        writeText(QStringLiteral("done.txt"), QStringLiteral("fertig\n"));
    });
    m_steps.start();
}

void SlotSheetRun::keep() {
    m_kept = keptSettings(m_services.defaults());
}

void SlotSheetRun::writeFixtures() {
    Defaults& defaults = m_services.defaults();
    WidgetSettings::weatherPlace.set(defaults, QStringLiteral("Berlin"));
    WidgetSettings::bookmarkUrl.set(defaults, QStringLiteral("wikipedia.org"));
    // Twelve days (12 × 86,400 s) after the program clock's present time, so the countdown has the
    // same distance to show in each run.
    WidgetSettings::countdownDate.set(defaults, double(m_services.clock().now().toSecsSinceEpoch() + 1'036'800));
    WidgetSettings::countdownTitle.set(defaults, QStringLiteral("Urlaub"));
    SlotSettings::customText.set(defaults, qEnvironmentVariableIsSet("KELTO_SLOTSHEET_TEXT")
                                               ? qEnvironmentVariable("KELTO_SLOTSHEET_TEXT")
                                               : QStringLiteral("Hallo"));
    NotchSettings::activityOverride.set(defaults, false);
    // With automatic filling off everywhere, a place keeps the kind that planSlot() gives it; the
    // auto pass later switches it on where its scenarios ask for it.
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>())
        SlotSettings::automatic.set(defaults, toRaw(place), false);
}

// One kind in every place: closed at each width, then open in the dark and
// the light appearance.
void SlotSheetRun::planSlot(NotchSlot kind) {
    // One kind gives six pictures: four closed, one per width, and two open, one per appearance.
    // At pace 1 its waits add up to 4 × 0.6 + 2 × (1 + 0.5) = 5.4 s.
    const QString raw = toRaw(kind);
    QList<std::pair<double, std::function<void()>>> steps;
    steps.append({0, [this, raw] {
                      for (const NotchSlotPlace place : allCases<NotchSlotPlace>())
                          SlotSettings::kind.set(m_services.defaults(), toRaw(place), raw);
                      setAppearance(QStringLiteral("dark"));
                  }});
    for (const char* width : slotSheetWidths) {
        const QString word = QString::fromLatin1(width);
        steps.append({0, [this, word] { setWidth(word); }});
        // The wait lets the panel take on the new width before the picture. The geometry file is
        // named by width alone, so each kind writes it again and the last one's text stays.
        steps.append({0.6, [this, raw, word] {
                           capture(raw + QStringLiteral("-closed-") + word + QStringLiteral(".png"));
                           writeText(QStringLiteral("geometry-") + word + QStringLiteral(".txt"), geometry(m_services));
                       }});
    }
    // The width loop ends on `wider`; the open pictures are all taken at the normal width.
    steps.append({0, [this] { setWidth(QStringLiteral("normal")); }});
    for (const QString& look : {QStringLiteral("dark"), QStringLiteral("light")}) {
        steps.append({0, [this, look] {
                          setAppearance(look);
                          m_services.notchPanel().setPinned(true, true);
                      }});
        steps.append({1, [this, raw, look] {
                          capture(raw + QStringLiteral("-open-") + look + QStringLiteral(".png"));
                          m_services.notchPanel().setPinned(false, true);
                      }});
        // Gives the card half a second to close before the next appearance or kind begins.
        steps.append({0.5, [] {}});
    }
    // Handed over backwards because each next() goes in front of the one before: for steps 1, 2, 3
    // the calls are 3, 2, 1, and they run as 1, 2, 3.
    for (auto step = steps.crbegin(); step != steps.crend(); ++step)
        m_steps.next(step->first, step->second);
}

void SlotSheetRun::planAutoPass() {
    FocusTimer& timer = m_services.focusTimer();
    // Checked when this step runs, after the last kind. A timer already running is left alone, as
    // the pass would start its own over it and stop it at the end.
    if (!qEnvironmentVariableIsSet("KELTO_SLOTSHEET_AUTO") || timer.running())
        return;
    QList<std::pair<double, std::function<void()>>> steps;
    steps.append({0, [this, &timer] {
                      setAppearance(QStringLiteral("dark"));
                      timer.start(25, FocusTimer::Phase::Focus);
                  }});
    for (const AutoScenario& scenario : slotSheetScenarios) {
        // Sets kind and flag of both closed places, so no scenario depends on what the one before
        // left behind.
        steps.append({0, [this, scenario] {
                          Defaults& defaults = m_services.defaults();
                          const QString left = toRaw(NotchSlotPlace::ClosedLeft);
                          const QString right = toRaw(NotchSlotPlace::ClosedRight);
                          SlotSettings::kind.set(defaults, left, QString::fromLatin1(scenario.left));
                          SlotSettings::automatic.set(defaults, left, scenario.leftAutomatic);
                          SlotSettings::kind.set(defaults, right, QString::fromLatin1(scenario.right));
                          SlotSettings::automatic.set(defaults, right, scenario.rightAutomatic);
                      }});
        // Four scenarios at two widths give eight pictures, all taken while the timer runs.
        for (const char* width : {"narrow", "normal"}) {
            const QString word = QString::fromLatin1(width);
            const QString name = QStringLiteral("auto-") + QString::fromLatin1(scenario.name) +
                                 QStringLiteral("-closed-") + word + QStringLiteral(".png");
            steps.append({0, [this, word] { setWidth(word); }});
            steps.append({0.8, [this, name] { capture(name); }});
        }
    }
    // Stays the last step of the pass, since every scenario needs the running timer.
    steps.append({0, [&timer] { timer.stop(); }});
    for (auto step = steps.crbegin(); step != steps.crend(); ++step)
        m_steps.next(step->first, step->second);
}

// Every kept key gets its value from before the run again, or none.
void SlotSheetRun::restore() {
    m_kept.restore(m_services.defaults());
    // The stored side width may have changed with the restored values, so the panel is measured
    // again as in setWidth().
    m_services.notchPanel().placement().refreshMetrics();
}

// Gives five lines, each a name and its values, or an empty text when there is no panel.
QString SlotSheetRun::geometry(AppServices& services) {
    if (!services.notchPanel().panel())
        return {};
    const NotchPanelPlacement& placement = services.notchPanel().placement();
    const QRectF panel = placement.panelFrame();
    // Screen rectangles are y-up; the text counts from the window's top.
    const auto inWindow = [&panel](const QRectF& rect) {
        // With y pointing up, bottom() is the upper edge. For a panel at y 700 with height 200 and
        // a rectangle at y 860 with height 40, both end at 900, so the rectangle starts at 0 from
        // the window's top.
        return QRectF(rect.x() - panel.x(), panel.bottom() - rect.bottom(), rect.width(), rect.height());
    };
    const NotchMetrics metrics = services.notchPanel().chrome().metrics();
    const QRectF housing = placement.housing();
    const QRectF shape = NotchGeometry::restingFrame(placement.display(), placement.place(), services.defaults());
    // An empty housing is written as `none`, so it cannot be mistaken for a rectangle of zeros.
    return QStringLiteral("notch ") + (housing.isEmpty() ? QStringLiteral("none") : rectangle(inWindow(housing))) +
           QStringLiteral("\nshape ") + rectangle(inWindow(shape)) + QStringLiteral("\nchin ") + number(metrics.chin) +
           QStringLiteral("\nheight ") + number(metrics.height) + QStringLiteral("\nhole ") + number(metrics.hole);
}

void SlotSheetRun::capture(const QString& name) {
    m_services.notchPanel().snapshot(m_folder.filePath(name));
}

void SlotSheetRun::writeText(const QString& name, const QString& text) {
    // The file is replaced as a whole on commit(). When it cannot be opened nothing is reported,
    // and an earlier file of that name stays.
    QSaveFile file(m_folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

void SlotSheetRun::setWidth(const QString& word) {
    NotchSettings::sideWidth.set(m_services.defaults(), word);
    // Storing the width is followed by a refresh so that the placement measures with the new value
    // before the next picture.
    m_services.notchPanel().placement().refreshMetrics();
}

void SlotSheetRun::setAppearance(const QString& word) {
    NotchSettings::appearance.set(m_services.defaults(), word);
}

}  // namespace kelto
