#pragma once

#include <QObject>

class QSocketNotifier;

namespace kelto {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal)
// into an orderly quit of the application, so settings waiting to be
// written are flushed instead of lost.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    static void onSignal(int signal);
    void quitFromSignal();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace kelto
