/*
 * Takes the live panel through a timed list of states and saves images of them in one folder.
 * start() keeps the stored settings, then queues the appearance passes, the settings images and,
 * last, restore(). What depends on the moment (alert, pages, settings images) is decided inside a
 * running step, which uses next() to put further steps in front of the remaining ones. Because
 * next() fills from the front, such steps are handed over in reverse.
 */
#include "app/SnapshotRun.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotchAlert.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/shelf/NotchShelf.h"

#include <QTimer>

#include <algorithm>

namespace kelto {

namespace {

// The shelf item a page with the shelf shows selected: a position from 0,
// with an optional sign, else the second item.
qsizetype selectedShelfItem(qsizetype count) {
    // Stays false when the text is empty, not a number or has spaces around it; the trim test is
    // there because toLongLong() itself accepts such spaces.
    bool ok = false;
    const QString text = qEnvironmentVariable("KELTO_SNAPSHOT_SELECT");
    qsizetype position = text.trimmed() == text ? text.toLongLong(&ok) : 0;
    if (!ok)
        position = 1;
    // With three items, "9" gives 2 and "-4" gives 0. `count` must be at least 1, since std::clamp
    // needs a lower bound no higher than the upper one.
    return std::clamp<qsizetype>(position, 0, count - 1);
}

NotchAlert timerAlert() {
    return NotchAlert{.symbol = QStringLiteral("timer"),
                      .title = QStringLiteral("Timer abgelaufen"),
                      .subtitle = QStringLiteral("25 min · Fokus"),
                      .tint = NotchAlertTint::Orange,
                      .duration = 60};
}

NotchAlert volumeAlert() {
    return NotchAlert{.symbol = QStringLiteral("speaker.wave.2.fill"),
                      .title = QStringLiteral("Lautstärke"),
                      .tint = NotchAlertTint::Blue,
                      .duration = 60,
                      .key = QStringLiteral("hud.volume"),
                      .level = 0.62};
}

}  // namespace

// `parts` carries references, so the panel, shelf, settings, alerts and pages must outlive the
// run.
SnapshotRun::SnapshotRun(Parts parts, const QString& folder, double pace, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_folder(folder), m_steps(pace) {
    connect(&m_steps, &TimedSteps::finished, this, &SnapshotRun::finished);
}

void SnapshotRun::start() {
    // Kept before any step runs, since setAppearance() overwrites the stored value during the run.
    m_kept.keep(m_parts.defaults, NotchSettings::startSection);
    m_kept.keep(m_parts.defaults, NotchSettings::appearance);
    QDir().mkpath(m_folder.path());
    m_steps.clear();
    then(3, [] {});
    QStringList passes{QStringLiteral("dark")};
    if (!qEnvironmentVariableIsSet("KELTO_SNAPSHOT_ALL"))
        passes.append(QStringLiteral("light"));
    for (const QString& word : passes)
        planPass(word);
    planSettings();
    // Queued last: steps added with next() still come before it, so the settings return after the
    // final capture.
    then(0, [this] { restore(); });
    m_steps.start();
}

void SnapshotRun::planPass(const QString& word) {
    then(0, [this, word] { setAppearance(word); });
    then(1, [this, word] { capturePanel(word + QStringLiteral("-closed.png")); });
    then(0, [this, word] {
        if (!qEnvironmentVariableIsSet("KELTO_ALERTPREVIEW"))
            return;
        if (qEnvironmentVariable("KELTO_ALERTPREVIEW") == QStringLiteral("hud"))
            m_parts.alerts.showLevel(volumeAlert());
        else
            m_parts.alerts.post(timerAlert());
        // The alert is captured after its pause; the steps below wait for it.
        m_steps.next(0.6, [] {});
        // Handed over in reverse: the run waits 1, captures, dismisses the alert, then waits 0.6
        // before the file drag begins.
        m_steps.next(0, [this] { m_parts.alerts.dismiss(); });
        m_steps.next(1, [this, word] { capturePanel(word + QStringLiteral("-alert.png")); });
    });
    then(0, [this] { m_parts.panel.chrome().drag().setFileDrag(true); });
    then(0.8, [this, word] { capturePanel(word + QStringLiteral("-filedrag.png")); });
    then(0, [this] { m_parts.panel.chrome().drag().setFileDrag(false); });
    then(0.6, [this, word] {
        // The pages are counted once the pass reaches them.
        const int count = int(m_parts.pages.pages().size());
        // Counting down puts page 1 in front: with three pages the calls for 3, 2, 1 run as 1, 2,
        // 3.
        for (int page = count; page >= 1; --page)
            planPage(word, page);
    });
}

// Planned from inside a running step, so its steps go to the front of what
// is left, last page first.
void SnapshotRun::planPage(const QString& word, int page) {
    // Looked up anew whenever a step asks; the bounds test covers a page list that has become
    // shorter since planning. Pages count from 1, the list from 0.
    const auto isShelfPage = [this, page] {
        const auto& pages = m_parts.pages.pages();
        return page <= pages.size() && pages.at(page - 1).widgets.contains(NotchWidget::Shelf);
    };
    const QList<std::pair<double, std::function<void()>>> steps{
        {0,
         [this, isShelfPage] {
             NotchShelf& shelf = m_parts.shelf;
             // With fewer than two items nothing is selected, which also keeps the count valid for
             // selectedShelfItem().
             if (isShelfPage() && shelf.items().size() >= 2)
                 shelf.selectOnly(shelf.items().at(selectedShelfItem(shelf.items().size())));
             m_parts.panel.setPinned(true, true);
         }},
        {0.3,
         [this, page] {
             m_parts.panel.chrome().section().request(NotchSectionRequest::jump(page));
         }},
        {0.9, [this, word, page] { capturePanel(word + QStringLiteral("-page%1.png").arg(page)); }},
        {0,
         [this, isShelfPage] {
             m_parts.panel.setPinned(false, true);
             if (isShelfPage())
                 m_parts.shelf.state().setSelection({});
         }},
        {0.6, [] {}},
    };
    // Backwards, so that the list above runs in the order it is written.
    for (auto step = steps.crbegin(); step != steps.crend(); ++step)
        m_steps.next(step->first, step->second);
}

void SnapshotRun::planSettings() {
    if (!m_parts.settingsImage)
        return;
    then(0, [this] {
        if (!qEnvironmentVariableIsSet("KELTO_SETTINGS_PAGE"))
            return;
        for (const QString& word : {QStringLiteral("light"), QStringLiteral("dark")}) {
            // After both rounds the queue reads: set dark, wait 1.5, capture dark, set light, wait
            // 1.5, capture light. The appearance must be stored first, as the image function draws
            // in the stored one.
            m_steps.next(1.5, [this, word] {
                                 const SettingsPage page =
                                     fromRaw<SettingsPage>(qEnvironmentVariable("KELTO_SETTINGS_PAGE"))
                                         .value_or(SettingsPage::General);
                                 const QImage image = m_parts.settingsImage(page);
                                 if (!image.isNull())
                                     image.save(m_folder.filePath(QStringLiteral("settings-%1.png").arg(word)),
                                                "PNG");
                             });
            m_steps.next(0, [this, word] { setAppearance(word); });
        }
    });
}

void SnapshotRun::capturePanel(const QString& name) {
    m_parts.panel.snapshot(m_folder.filePath(name));
}

void SnapshotRun::setAppearance(const QString& word) { NotchSettings::appearance.set(m_parts.defaults, word); }

void SnapshotRun::restore() {
    m_kept.restore(m_parts.defaults);
}

}  // namespace kelto
