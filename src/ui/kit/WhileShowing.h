#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kelto {

// Runs a view's background work (polls, timers, watches) exactly while the
// page holding the view is shown (PageActivity): `start` when the view first
// appears on a shown page or its page becomes shown, `stop` when its page
// stops being shown. Calls alternate, starting with `start`, so a shared
// store can count its viewers; and a view destroyed while its work runs gets
// `stop` then, so no poll outlives its view. That last `stop` comes after
// the view's own destructor, among its dropped children: a `stop` that
// reaches the view's members must be run by the view's destructor (delete
// the watch there), or reach only what outlives the view.
class WhileShowing : public QObject {
    Q_OBJECT

public:
    WhileShowing(QWidget& view, std::function<void()> start, std::function<void()> stop);
    ~WhileShowing() override;

    bool isRunning() const { return m_running; }
    // Starts or stops the work after the view's page changed; PageActivity
    // calls it.
    void reconsider();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_view;
    std::function<void()> m_start;
    std::function<void()> m_stop;
    bool m_appeared = false;
    bool m_running = false;
};

}  // namespace kelto
