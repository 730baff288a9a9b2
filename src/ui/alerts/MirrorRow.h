#pragma once

#include "model/alerts/MirroredNotification.h"

#include <QWidget>

namespace kelto {

class AlertCenter;
class Animator;
class Clock;
class HoverPlate;
class NotificationMirror;
class PressableButton;

// One mirrored notification as a 50-point row: the sender's icon, its name
// and how long ago the notification came, its title and its text, and
// buttons to open the sender and to take the row off the list. A click on
// the row outside its buttons opens the sender too. With `hidePreview` only
// the sender shows, never the title or the text. Texts are drawn as plain
// text on one line each.
class MirrorRow : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 50;

    MirrorRow(const MirroredNotification& item, bool hidePreview, NotificationMirror& mirror, AlertCenter& alerts,
              const Clock& clock, Animator& animator, QWidget* parent = nullptr);

    const MirroredNotification& item() const { return m_item; }
    // Present only when the sender is a known application.
    PressableButton* openButton() const { return m_openButton; }
    PressableButton& removeButton() const { return *m_removeButton; }

    // Sets the row's geometry and places its buttons at once, shown or not.
    void place(const QRect& frame);

    // Opens the sender and closes the list.
    void open();
    // Takes this notification off the mirror's list; the desktop keeps it.
    void remove();

    // What the row says to accessibility: the sender, then the title and
    // the text, or only that there is a notification.
    static QString accessibleLabel(const MirroredNotification& item, bool hidePreview);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeButtons();
    PressableButton* makeAction(const QString& symbol, const QString& help, std::function<void()> run);
    void paintIcon(QPainter& painter, const QRectF& frame) const;
    void paintTexts(QPainter& painter, const QRectF& column) const;
    QString titleLine() const;
    QString detailLine() const;
    QRectF textColumn() const;

    MirroredNotification m_item;
    bool m_hidePreview;
    NotificationMirror& m_mirror;
    AlertCenter& m_alerts;
    const Clock& m_clock;
    Animator& m_animator;
    HoverPlate* m_plate;
    QImage m_icon;
    PressableButton* m_openButton = nullptr;
    PressableButton* m_removeButton = nullptr;
};

}  // namespace kelto
