#pragma once

#include "model/alerts/MirroredNotification.h"
#include "model/alerts/NotificationMirror.h"
#include "model/pages/WidgetSize.h"
#include "ui/kit/Spacing.h"
#include "ui/widgets/notifications/NotificationsContext.h"

#include <QList>
#include <QWidget>

class QPainter;
class QScrollArea;

namespace kelto {

class MirrorRow;
class PressableButton;

// The notifications widget: what the notification mirror took from the
// desktop's notifications, at every size. One cell, or two stacked: a bell
// with the number of notifications. One row: the newest notification's
// sender over its title. Four cells: compact rows of the notifications;
// the large sizes add a header with the count and "Leeren", and the full
// rows of the mirror list. With nothing to list it says why (mirror off,
// access missing, no connection, or just nothing yet) and offers the
// notifications settings where they would help. With "notchMirrorHidePreview"
// on, no text of a notification shows, only its sender.
class NotificationsWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kHeaderHeight = 22;
    static constexpr qreal kListSpacing = Spacing::small;
    static constexpr qreal kRowSpacing = Spacing::tiny;
    static constexpr qreal kCompactRowHeight = 36;

    NotificationsWidget(WidgetSize size, const NotificationsContext& context, QWidget* parent = nullptr);
    ~NotificationsWidget() override;


    // The one-line state shown when there is nothing to list.
    static QString emptyTitle(bool enabled, NotificationMirror::State state);
    // The second line of a notification: its title, its sender when it has
    // no title, or only "Neue Mitteilung" while previews are hidden.
    static QString preview(const MirroredNotification& item, bool hidden);

    // The mirror list in the notch when there is something to list, else the
    // notifications settings.
    void settingsOrList();
    // Empties the program's list; the desktop keeps its notifications.
    void clear();

    // The count or newest-notification button of the small sizes; none from
    // four cells up.
    PressableButton* face() const { return m_face; }
    // The rows of the list: compact at four cells, the mirror list's rows at
    // the large sizes.
    const QList<PressableButton*>& compactRows() const { return m_compactRows; }
    const QList<MirrorRow*>& rows() const { return m_rows; }
    PressableButton* clearButton() const { return m_clear; }
    PressableButton* settingsButton() const { return m_settings; }
    QScrollArea* scroll() const { return m_scroll; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool enabled() const;
    bool hidePreview() const;
    bool hasList() const;
    const QList<MirroredNotification>& items() const;
    void follow();
    void rebuildRows();
    void place();
    QRectF bodyFrame() const;
    qreal emptyTitleHeight(qreal width) const;
    QRectF emptyFrame() const;
    bool offersSettings() const;
    PressableButton* textButton(const QString& text, std::function<void()> action);
    PressableButton* compactRow(const MirroredNotification& item, QWidget* parent);
    void paintCount(QPainter& painter, const QRectF& frame) const;
    void paintLatest(QPainter& painter, const QRectF& frame) const;
    void paintCompactRow(QPainter& painter, const QRectF& frame, const MirroredNotification& item) const;
    void paintHeader(QPainter& painter) const;
    void paintEmpty(QPainter& painter) const;

    const WidgetSize m_size;
    const NotificationsContext m_context;
    NotificationMirror& m_mirror;
    PressableButton* m_face = nullptr;
    PressableButton* m_clear = nullptr;
    PressableButton* m_settings = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_rowsContent = nullptr;
    QList<PressableButton*> m_compactRows;
    QList<MirrorRow*> m_rows;
};

}  // namespace kelto
