#pragma once

#include <QList>
#include <QWidget>

namespace kelto {

class AlertCenter;
class Animator;
class Clock;
class Defaults;
class MirrorRow;
class NoticeChip;
class NotificationMirror;
class PressableButton;

// The list of mirrored notifications that the alert bubble shows while the
// alert centre has it open: a header with the number of all of them, a chip
// that clears them and a close button; below it the newest four, or six
// once "Weitere" was asked for, or a notice that there are none. Only the
// rows shown are made, however many notifications are mirrored; the rest
// are not reachable here (the header counts them). It follows the mirror,
// the centre's `listShowsAll` and "notchMirrorHidePreview".
class MirrorList : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kHeaderHeight = 38;
    static constexpr qreal kMoreHeight = 26;
    static constexpr int kRowsShown = 4;
    static constexpr int kRowsShownWhenAll = 6;

    MirrorList(NotificationMirror& mirror, AlertCenter& alerts, Defaults& defaults, const Clock& clock,
               Animator& animator, QWidget* parent = nullptr);

    const QList<MirrorRow*>& rows() const { return m_rows; }
    PressableButton& closeButton() const { return *m_closeButton; }
    NoticeChip& clearChip() const { return *m_clearChip; }
    PressableButton& moreButton() const { return *m_moreButton; }

    // Sets the list's geometry and lays it out at once, shown or not, so a
    // picture of the hidden list shows it as it will stand.
    void place(const QRect& frame);

    // Empties the mirror's list; the desktop keeps its notifications.
    void clearAll();

Q_SIGNALS:
    // What the list shows changed: its rows, its count or its buttons.
    void contentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void rebuild();
    void placeChildren();
    int shownCount() const;
    int hiddenRows() const;

    NotificationMirror& m_mirror;
    AlertCenter& m_alerts;
    Defaults& m_defaults;
    const Clock& m_clock;
    Animator& m_animator;
    PressableButton* m_closeButton;
    NoticeChip* m_clearChip;
    PressableButton* m_moreButton;
    QList<MirrorRow*> m_rows;
};

}  // namespace kelto
