#pragma once

#include "ui/clipboard/ClipboardPane.h"
#include "ui/clipboard/ClipboardViewServices.h"
#include "ui/kit/EmptyNotice.h"

#include <QPointer>
#include <QWidget>

namespace kelto {


// The clipboard card of the notch: while the history is off, a notice that
// points to the settings; while it is on but empty, "Noch nichts kopiert";
// otherwise the clipboard pane, whose typing keeps the card open. The pane
// is made anew whenever the history goes from empty (or off) to holding
// entries.
class ClipboardWidget : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardWidget(const ClipboardViewServices& services, QWidget* parent = nullptr);

    ClipboardPane* pane() const { return m_pane; }
    EmptyNotice* notice() const { return m_notice; }
    // The title of the notice that shows; empty while the pane shows.
    QString noticeTitle() const { return m_notice ? m_noticeTitle : QString(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();

    ClipboardViewServices m_services;
    QPointer<ClipboardPane> m_pane;
    QPointer<EmptyNotice> m_notice;
    // Which notice shows: 0 off, 1 empty.
    int m_noticeKind = -1;
    QString m_noticeTitle;
};

}  // namespace kelto
