/*
 * Runs the onboarding as one fixed window around a replaceable flow and a replaceable page. The
 * footer buttons only tell the flow what was pressed; the flow answers with stepChanged, and
 * showStep() then builds a new page for that step and adapts the footer. When the flow finishes or
 * is postponed, the window passes the signal on and closes itself. restart() swaps in a new flow
 * and must drop the old page first, since step views keep references to the flow.
 */
#include "ui/onboarding/OnboardingWindow.h"

#include "core/Localization.h"
#include "model/providers/AgentAccounts.h"
#include "model/shell/AccessibilityTrust.h"
#include "model/shell/OnboardingFlow.h"
#include "model/tasks/AgentTaskTracker.h"
#include "model/widgetdata/NotchCalendar.h"
#include "model/widgetdata/NotchReminders.h"
#include "ui/onboarding/AccessibilityStep.h"
#include "ui/onboarding/CheckStep.h"
#include "ui/onboarding/ChooseStep.h"
#include "ui/onboarding/ClaudeAccessStep.h"
#include "ui/onboarding/DoneStep.h"
#include "ui/onboarding/NotificationsStep.h"
#include "ui/onboarding/OnboardingHeader.h"
#include "ui/onboarding/SignInStep.h"
#include "ui/onboarding/WelcomeStep.h"
#include "ui/onboarding/WidgetsStep.h"
#include "ui/kit/AccessibleRole.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/WindowPlacement.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kelto {

namespace {

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPushButton* footerButton(const QString& title, const char* name, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QLatin1String(name));
    // Keeps a focused button from becoming the default one, so that "Weiter" alone carries that
    // mark.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// m_services holds references, so copying it copies no store. Steps refer to this member, not to
// the caller's struct, which may go once the constructor returns.
OnboardingWindow::OnboardingWindow(const OnboardingServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_services(services),
      m_trust(new AccessibilityTrust(services.accessibility, services.pool, this)) {
    setWindowTitle(L("kelto einrichten"));
    AccessibleRole::set(*this, QAccessible::Window);
    setFixedSize(580, 560);

    m_header = new OnboardingHeader(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(divider(this));
    layout->addWidget(m_scroll, 1);
    layout->addWidget(divider(this));
    layout->addWidget(makeFooter());

    // Escape and Ctrl+W close it on every desktop, with the desktop's own
    // close keys; one shortcut, so a key in two lists is not ambiguous.
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!closeKeys.contains(keys))
            closeKeys.append(keys);
    }
    auto* closing = new QShortcut(this);
    closing->setKeys(closeKeys);
    connect(closing, &QShortcut::activated, this, &QWidget::close);
    // Qt presses a default button by itself only in a QDialog, and this is a plain window. Return
    // and the keypad's Enter are separate keys, so each needs its shortcut.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &OnboardingWindow::pressReturn);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // A hidden window asks for nothing; restart() reads the states itself.
        if (state == Qt::ApplicationActive && isVisible())
            refreshPermissions();
    });
    restart();
}

// Runs while m_services and the child objects still exist. Left to ~QWidget, the page would go
// only after m_services had ended, and after m_trust, which was created before the scroll area.
OnboardingWindow::~OnboardingWindow() {
    // The step's views hold the flow: they go first.
    delete m_scroll->takeWidget();
}

// Must run before restart(), because showStep() sets these buttons. The handlers read m_flow at
// the click, so they need no new connection when restart() replaces the flow.
QWidget* OnboardingWindow::makeFooter() {
    auto* footer = new QWidget(this);
    m_back = footerButton(L("Zurück"), "back", footer);
    m_later = footerButton(L("Einrichtung später"), "later", footer);
    m_skip = footerButton(L("Überspringen"), "skip", footer);
    m_next = footerButton(L("Weiter"), "next", footer);
    m_next->setDefault(true);
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(Spacing::section, Spacing::section, Spacing::section, Spacing::section);
    layout->addWidget(m_back);
    layout->addStretch(1);
    layout->addWidget(m_later);
    layout->addWidget(m_skip);
    layout->addWidget(m_next);
    // The buttons act on whichever flow is current.
    connect(m_back, &QPushButton::clicked, this, [this] { m_flow->back(); });
    connect(m_later, &QPushButton::clicked, this, [this] { m_flow->postpone(); });
    connect(m_skip, &QPushButton::clicked, this, [this] { m_flow->skip(); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_flow->next(); });
    return footer;
}

void OnboardingWindow::restart() {
    // The page goes before the flow it refers to. On the first call both pointers are null and the
    // deletes do nothing.
    delete m_scroll->takeWidget();
    delete m_flow;
    OnboardingFlow::Hooks hooks;
    hooks.refreshAccounts = [&accounts = m_services.accounts] { accounts.refresh(); };
    hooks.refreshNotificationPermission = [&tracker = m_services.taskTracker] { tracker.refreshPermission(); };
    m_flow = new OnboardingFlow(m_services.providers, std::move(hooks), this);
    m_flow->chooseFromRoster();
    connect(m_flow, &OnboardingFlow::stepChanged, this, &OnboardingWindow::showStep);
    connect(m_flow, &OnboardingFlow::finished, this, [this] {
        // The order matters to listeners: finished() arrives first, then closing() from the close
        // event. Postponing works the same way, while a plain close sends closing() alone.
        Q_EMIT finished();
        close();
    });
    connect(m_flow, &OnboardingFlow::postponed, this, [this] {
        Q_EMIT postponed();
        close();
    });
    refreshPermissions();
    // The flow was connected only after it was made, so its first step is shown by hand.
    showStep(m_flow->step());
}

// Returns the padded page from showStep(); the step's own widget is its child, named "step-" and
// the step's number.
QWidget* OnboardingWindow::stepView() const {
    return m_scroll->widget();
}

// The permission states are read when the window starts and whenever the
// program becomes active again (the user may have come back from the
// desktop's settings); nothing is polled.
void OnboardingWindow::refreshPermissions() {
    m_trust->refresh();
    m_services.taskTracker.refreshPermission();
    m_services.calendar.reload();
    m_services.reminders.reload();
}

QWidget* OnboardingWindow::makeStepView(OnboardingStep step) {
    // This struct ends with the call, but what it refers to lives on. A view that needs it later
    // keeps a copy, as NotificationsStep and SignInRow do, not a reference to the struct.
    const OnboardingContext context{m_services, *m_flow, *m_trust};
    switch (step) {
    case OnboardingStep::Welcome: return new WelcomeStep;
    case OnboardingStep::Accessibility: return new AccessibilityStep(context);
    case OnboardingStep::Choose: return new ChooseStep(context);
    case OnboardingStep::SignIn: return new SignInStep(context);
    case OnboardingStep::ClaudeAccess: return new ClaudeAccessStep(context);
    case OnboardingStep::Check: return new CheckStep(context);
    case OnboardingStep::Widgets: return new WidgetsStep(context);
    case OnboardingStep::Notifications: return new NotificationsStep(context);
    case OnboardingStep::Done: return new DoneStep;
    }
    // Reached only by a value outside the cases above; showStep() needs a widget in any case, so
    // it gets an empty one.
    return new QWidget;
}

void OnboardingWindow::showStep(OnboardingStep step) {
    m_header->showStep(step);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(Spacing::page, Spacing::page, Spacing::page, Spacing::page);
    QWidget* content = makeStepView(step);
    content->setObjectName(QStringLiteral("step-%1").arg(int(step)));
    layout->addWidget(content);
    // The scroll area takes ownership and deletes the page before it at once. Code in a step that
    // moves the flow on must therefore not touch its own widgets afterwards.
    m_scroll->setWidget(page);

    // The first step shows "later" and "next", the last only "next", and those between show all
    // four.
    m_back->setVisible(step != OnboardingStep::Welcome);
    m_later->setVisible(step != OnboardingStep::Done);
    m_skip->setVisible(step != OnboardingStep::Welcome && step != OnboardingStep::Done);
    m_next->setText(step == OnboardingStep::Done ? L("Zur Notch") : L("Weiter"));
    // Each step starts with the keyboard on its default button.
    m_next->setFocus();
}

// Return presses the footer's default button, unless a button has the
// keyboard: then that one.
void OnboardingWindow::pressReturn() {
    // The focus check looks at visibility too: a hidden button that still has the focus must not
    // be pressed, so "Weiter" is used instead.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isVisible())
        focused->click();
    else
        m_next->click();
}

// Shown again after it was closed, it comes back in the middle of the
// screen as it first did, not where the desktop last left it.
void OnboardingWindow::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance after minimizing, and
    // leave the window where the user put it. Showing it only centres it; going back to the first
    // step takes a call to restart().
    if (!event->spontaneous())
        WindowPlacement::centre(*this);
    QWidget::showEvent(event);
}

void OnboardingWindow::closeEvent(QCloseEvent* event) {
    // Sent while the window is still on screen, as Qt hides it only after this event was accepted.
    Q_EMIT closing();
    QWidget::closeEvent(event);
}

}  // namespace kelto
