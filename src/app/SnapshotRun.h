#pragma once

#include "app/TimedSteps.h"
#include "core/settings/KeptSettings.h"
#include "model/settings/SettingsPage.h"

#include <QDir>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kelto {

class AlertCenter;
class Defaults;
class NotchPages;
class NotchPanelController;
class NotchShelf;

// Writes PNG images of the live notch panel in its characteristic states
// (at rest, with an alert, during a file drag, open at every page), in the
// dark and the light appearance, and on request of one settings page, into
// a folder; then puts the settings it changed back. It drives the real
// panel through the operations the rest of the program uses, with pauses
// for the motion to settle. Main thread; every failure is skipped.
class SnapshotRun : public QObject {
    Q_OBJECT

public:
    // Draws one settings page in the appearance now stored, 560 × 1500.
    using SettingsImage = std::function<QImage(SettingsPage page)>;

    struct Parts {
        NotchPanelController& panel;
        NotchShelf& shelf;
        Defaults& defaults;
        AlertCenter& alerts;
        NotchPages& pages;
        SettingsImage settingsImage;  // none: no settings images
    };

    // `pace` scales every pause (1: the pauses a person's eye needs).
    SnapshotRun(Parts parts, const QString& folder, double pace = 1.0, QObject* parent = nullptr);

    // Begins the run; `finished` comes after the last image.
    void start();

Q_SIGNALS:
    void finished();

private:
    void planPass(const QString& word);
    void planPage(const QString& word, int page);
    void planSettings();
    void then(double pause, std::function<void()> act) { m_steps.then(pause, std::move(act)); }
    void capturePanel(const QString& name);
    void setAppearance(const QString& word);
    void restore();

    Parts m_parts;
    const QDir m_folder;
    TimedSteps m_steps;
    KeptSettings m_kept;
};

}  // namespace kelto
