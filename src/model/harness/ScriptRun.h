#pragma once

#include "model/harness/ScriptStep.h"
#include "model/harness/ScriptVerb.h"
#include "platform/SyntheticInput.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>

namespace kelto {

class NotchPanelController;
struct ScriptCheckSubject;

// A developer script played against the live panel: steps separated by
// ";", each a verb and its words, run one after another on the main
// thread. Steps open, close, hover and page the card, edit its pages,
// press, glide and release the pointer over named elements, type keys and
// check expectations; pointer and key events go through `input` as a
// person's would. Every failure, note and check and the end of the run
// become lines of the drag log; a failure never stops the run.
//
// While it runs the panel leaves the real pointer, the keyboard focus and
// outside clicks to the script. At the end, when `exitOnEnd` is set, the
// process ends at once with status 1 if anything failed and 0 otherwise.
class ScriptRun : public QObject {
    Q_OBJECT

public:
    struct Options {
        bool exitOnEnd = false;
        // Ends the process at once with the status; the program's own
        // quitting does not run.
        std::function<void(int status)> exit;
        // The lines of the run (the drag log in the program).
        std::function<void(const QString& line)> log;
    };

    ScriptRun(NotchPanelController& panel, SyntheticInput& input, Options options, QObject* parent = nullptr);
    ~ScriptRun() override;

    // Runs `script`; without a panel window nothing happens and `finished`
    // comes at once.
    void start(const QString& script);

    qint64 failures() const { return m_failures; }
    QPointF pointer() const { return m_pointer; }

    // Step pitch of the page grid, in points.
    static constexpr double columnPitch = 81;
    static constexpr double rowPitch = 70;
    static constexpr int glideSteps = 14;
    static constexpr int glideStepMs = 18;

Q_SIGNALS:
    void finished();

private:
    struct Action {
        std::function<void()> act;
        int pauseMs = 0;  // after the act
    };

    void runNext();
    void perform(const ScriptStep& step);
    void perform(ScriptVerb verb, const ScriptStep& step);
    void end();

    // Adds actions to run next, before the rest of the script.
    void next(QList<Action> actions);
    void fail(const QString& message);
    void note(const QString& line);

    void page(const ScriptStep& step);
    void edit();
    void toggle(const ScriptStep& step);
    void move(const ScriptStep& step);
    void resize(const ScriptStep& step);
    void addPage();
    void delPage();
    void click(const ScriptStep& step);
    void drag(const ScriptStep& step);
    void key(const ScriptStep& step);
    void press(const ScriptStep& step, bool hold);
    void to(const ScriptStep& step);
    void toCell(const ScriptStep& step);
    void release();
    void tap(const ScriptStep& step);
    void expect(const ScriptStep& step);
    void glide(QPointF target);

    // A whole number of a step, or a failure line for one out of range.
    std::optional<qint64> whole(double number, const ScriptStep& step);
    std::optional<QPointF> target(const ScriptStep& step) const;
    ScriptCheckSubject subject() const;
    QString currentPage() const;
    // A point of the panel window (top left, y down) or of the primary
    // display in Qt's global coordinates.
    QPointF panelToGlobal(QPointF point) const;
    QPointF screenToGlobal(QPointF point) const;
    void postMouse(SyntheticInput::Button kind, QPointF panelPoint);
    void sendMouse(SyntheticInput::Button kind, QPointF screenPoint);

    NotchPanelController& m_panel;
    SyntheticInput& m_input;
    const Options m_options;
    QList<QString> m_steps;
    QList<Action> m_pending;
    qint64 m_failures = 0;
    QPointF m_pointer;
    QPointF m_primaryOrigin;
    bool m_running = false;
};

}  // namespace kelto
