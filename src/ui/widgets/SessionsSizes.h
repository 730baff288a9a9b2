#pragma once

#include "model/pages/WidgetSize.h"
#include "ui/kit/Spacing.h"
#include "ui/widgets/SessionsContext.h"

#include <QList>
#include <QString>
#include <QWidget>

class QPainter;

namespace kelto {

class PressableButton;
class SymbolButton;
struct AgentSession;

// The sessions widget at every size: the full list at the three large
// sizes; below them a summary of the running agent sessions: a ring with
// their number (one cell), the number with a state line (one row), the ring
// over the state line (two cells stacked), or the first four sessions by
// project (four cells). A click on a small face opens the first working
// session's project (the first session's when none works) in the session
// mirror; a row of the four-cell face opens its own. While its page is
// shown the session watch rescans closely.
class SessionsSizes : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kIconLine = 3.5;
    static constexpr qreal kIconDot = 8;
    static constexpr qreal kHalfSpacing = Spacing::xLarge;
    static constexpr qreal kHalfPadding = Spacing::small;
    static constexpr qreal kTallRing = 52;
    static constexpr qreal kTallSpacing = Spacing::large;
    static constexpr qreal kRowHeight = 24;
    static constexpr qreal kRowSpacing = Spacing::small;
    static constexpr qreal kRowDot = 7;
    static constexpr qreal kRowGap = Spacing::mediumPlus;
    static constexpr int kMostRows = 4;

    SessionsSizes(WidgetSize size, const SessionsContext& context, QWidget* parent = nullptr);
    ~SessionsSizes() override;

    // How many sessions are busy.
    int working() const;
    // One line on the state of all sessions.
    QString summary() const;
    // Opens the first working session, else the first; nothing without one.
    void focusFirst();

    // The full list at the large sizes; none below them.
    QWidget* list() const { return m_list; }
    // The clickable parts of the small faces, in order (one per row of the
    // four-cell face).
    const QList<PressableButton*>& buttons() const { return m_buttons; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QList<AgentSession>& sessions() const;
    void follow();
    void rebuildRows();
    void place();
    SymbolButton* makeRingButton();
    void paintRing(QPainter& painter, const QRectF& frame) const;
    void paintHalf(QPainter& painter, const QRectF& frame) const;
    void paintRow(QPainter& painter, const QRectF& frame, const AgentSession& session) const;
    void paintEmptySmall(QPainter& painter) const;
    QRectF tallSummaryFrame() const;

    const WidgetSize m_size;
    const SessionsContext m_context;
    QWidget* m_list = nullptr;
    QList<PressableButton*> m_buttons;
    QObject* m_showing = nullptr;
};

}  // namespace kelto
