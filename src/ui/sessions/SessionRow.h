#pragma once

#include "model/archives/ArchiveSession.h"

#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QImage>

#include <functional>
#include <optional>

namespace kelto {

class Animator;
class Clock;
class HoverPlate;
class ProviderIcons;
class PressableStyle;

// One archived agent session in the mirror's list: the agent's icon (or a
// terminal symbol), the title, "agent · project · age" and, while the
// session file changed less than 90 s ago, a "läuft" badge. A click
// anywhere on the padded row runs `open`. Age and badge follow the clock
// whenever the row is painted; the row never refreshes itself.
class SessionRow : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr qint64 kRunningSeconds = 90;
    static constexpr qreal kIcon = 22;
    static constexpr qreal kSpacing = Spacing::large;
    static constexpr qreal kHorizontalPadding = Spacing::large;
    static constexpr qreal kVerticalPadding = Spacing::smallPlus;
    static constexpr qreal kLineSpacing = Spacing::hairline;
    static constexpr qreal kMinimumGap = Spacing::small;
    static constexpr qreal kRadius = Radius::mediumPlus;
    static constexpr qreal kHoverOpacity = 0.18;

    // `icon` is the agent's application icon, when it has one.
    SessionRow(Animator& animator, const Clock& clock, const ArchiveSession& session, std::optional<QImage> icon,
               std::function<void()> open, QWidget* parent = nullptr);
    ~SessionRow() override;

    const ArchiveSession& session() const { return m_session; }

    // The file changed less than 90 s before `now` (or is dated after it).
    static bool isRunning(const QDateTime& updated, const QDateTime& now);
    // The folder's last path component; empty for an empty folder.
    static QString projectName(const QString& folder);
    // "Claude" or "Codex", as the program names the agents.
    static QString agentName(ArchiveAgent agent);
    // The icon of the agent's application, when `icons` has one.
    static std::optional<QImage> agentIcon(ProviderIcons* icons, ArchiveAgent agent);
    // The badge's red, also the mark colour of Claude sessions.
    static QColor claudeColor();

    bool isRunning() const;
    QString subtitle() const;
    // Title, project and, while running, ", läuft gerade".
    QString accessibleLabel() const;
    const HoverPlate& plate() const { return *m_plate; }
    // Where the badge is drawn while running.
    QRectF badgeFrame() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    QRectF content() const;
    void paintIcon(QPainter& painter, const QRectF& frame) const;

    const Clock& m_clock;
    ArchiveSession m_session;
    std::optional<QImage> m_icon;
    PressableStyle* m_press = nullptr;
    HoverPlate* m_plate = nullptr;
};

}  // namespace kelto
