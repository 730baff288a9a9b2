/*
 * Holds either the clipboard pane or a notice as its child and swaps them as the history changes.
 * follow() alone decides which, from the store's current state; it runs once at construction and
 * again on the store's signals, and leaves a child that still fits untouched, so a repeated signal
 * does not rebuild the pane.
 */
#include "ui/clipboard/ClipboardWidget.h"

#include "core/Localization.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "ui/clipboard/ClipboardPane.h"
#include "ui/kit/EmptyNotice.h"

namespace kelto {

ClipboardWidget::ClipboardWidget(const ClipboardViewServices& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&services.clipboard, &NotchClipboard::enabledChanged, this, &ClipboardWidget::follow);
    // After the pane's own reaction, so a pane never outlives its last entry
    // inside one of its own calls.
    connect(&services.clipboard, &NotchClipboard::entriesChanged, this, &ClipboardWidget::follow,
            Qt::QueuedConnection);
    follow();
}

void ClipboardWidget::follow() {
    const NotchClipboard& clipboard = m_services.clipboard;
    if (clipboard.enabled() && !clipboard.entries().isEmpty()) {
        if (m_notice) {
            m_notice->deleteLater();
            // deleteLater() leaves the object alive until the event loop runs, so the pointer is
            // cleared by hand; otherwise it would still count as the current notice.
            m_notice = nullptr;
            m_noticeKind = -1;
        }
        if (!m_pane) {
            NotchChrome* chrome = m_services.chrome;
            // The callback holds the chrome pointer itself, which may be null; typing then leaves
            // the card's state alone.
            m_pane = new ClipboardPane(m_services, [chrome] {
                if (chrome)
                    chrome->card().setTyping(true);
            }, this);
            m_pane->setGeometry(rect());
            m_pane->show();
        }
        return;
    }
    if (m_pane) {
        // Hidden at once, since the deletion comes later and the pane would otherwise stay visible
        // beside the notice.
        m_pane->hide();
        m_pane->deleteLater();
        m_pane = nullptr;
    }
    const int kind = clipboard.enabled() ? 1 : 0;
    // Switching the history off while it is empty changes the kind from 1 to 0 and builds a new
    // notice; a signal that leaves the kind as it was ends here.
    if (m_notice && kind == m_noticeKind)
        return;
    if (m_notice)
        m_notice->deleteLater();
    m_noticeKind = kind;
    m_noticeTitle = kind == 0 ? L("Zwischenablage ist aus") : L("Noch nichts kopiert");
    m_notice = new EmptyNotice(QStringLiteral("doc.on.clipboard"), m_noticeTitle,
                               kind == 0 ? L("Einstellungen → Notch") : QString(), TextStyle::Design::Default,
                               nullptr, this);
    m_notice->setGeometry(rect());
    m_notice->show();
}

// No layout manages the children, so each size is passed on by hand; a child made between two
// resizes takes the current rect in follow().
void ClipboardWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_pane)
        m_pane->setGeometry(rect());
    if (m_notice)
        m_notice->setGeometry(rect());
}

}  // namespace kelto
