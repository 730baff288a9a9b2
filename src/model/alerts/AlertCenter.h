#pragma once

#include "model/alerts/AlertScheduler.h"
#include "model/alerts/NotchAlert.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace kelto {

class HapticFeedback;

// The one queue of notch alerts: one alert is shown at a time, at most three
// wait, the shown one leaves after its own duration, and a level alert
// (volume, brightness) updates the shown one in place. It also opens and
// closes the list of mirrored notifications that the bubble shows instead of
// the alert. Main thread only.
class AlertCenter : public QObject {
    Q_OBJECT

public:
    // How a change of the shown alert is to be drawn.
    enum class Motion { Showing, Hiding, None };
    Q_ENUM(Motion)

    // Removes one watcher installed for the open list.
    using MonitorRemover = std::function<void()>;
    // Installs what closes the open list: a mouse-down in another
    // application and Escape anywhere, Escape typed into this application
    // being swallowed. Each watcher calls `closeList` on the main thread; the
    // result holds one remover per watcher actually installed.
    using ListMonitorInstaller = std::function<QList<MonitorRemover>(std::function<void()> closeList)>;
    // Opens the mirrored notification with this id.
    using MirrorOpener = std::function<void(const QString& mirrorId)>;

    // `scheduler` and `haptics` must outlive the centre.
    AlertCenter(AlertScheduler& scheduler, HapticFeedback& haptics, QObject* parent = nullptr);
    ~AlertCenter() override;

    const std::optional<NotchAlert>& current() const { return m_current; }
    // The alerts waiting to be shown, oldest first.
    const QList<NotchAlert>& waiting() const { return m_waiting; }
    bool listOpen() const { return m_listOpen; }
    bool listShowsAll() const { return m_listShowsAll; }
    void setListShowsAll(bool showsAll);

    void setListMonitorInstaller(ListMonitorInstaller installer) { m_installListMonitors = std::move(installer); }
    void setMirrorOpener(MirrorOpener opener) { m_openMirrored = std::move(opener); }

    // Shows the alert now when none is shown, else queues it, dropping the
    // oldest waiting ones beyond three.
    void post(const NotchAlert& alert);
    // Shows a level alert: one with the shown alert's key takes its place in
    // place (new level, symbol and title) and starts its time again; otherwise
    // waiting alerts with the same key leave the queue and it is posted.
    void showLevel(const NotchAlert& alert);
    // Takes the shown alert away and, after a short pause, shows the next
    // waiting one. Refused while the list is open.
    void dismiss();
    // A click on the bubble: opens a mirrored notification, or runs the
    // alert's action, then dismisses.
    void act();
    void openList();
    void closeList();

Q_SIGNALS:
    void currentChanged(kelto::AlertCenter::Motion motion);
    void listOpenChanged(bool open);
    void listShowsAllChanged(bool showsAll);

private:
    void show(const NotchAlert& alert);
    void setCurrent(std::optional<NotchAlert> alert, Motion motion);
    void restartTimeout(const NotchAlert& alert);
    void cancelTimeout();
    void showHeldBack(const NotchAlert& held);
    void giveFeedback();
    void removeListMonitors();

    AlertScheduler& m_scheduler;
    HapticFeedback& m_haptics;
    std::optional<NotchAlert> m_current;
    QList<NotchAlert> m_waiting;
    std::optional<AlertScheduler::Ticket> m_timeout;
    bool m_listOpen = false;
    bool m_listShowsAll = false;
    QList<MonitorRemover> m_listMonitors;
    ListMonitorInstaller m_installListMonitors;
    MirrorOpener m_openMirrored;
};

}  // namespace kelto
