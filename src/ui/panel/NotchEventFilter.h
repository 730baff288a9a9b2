#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;
class QWindow;

namespace kelto {

class NotchPanelController;
class NotchPanelWindow;
class TaggedWheelEvent;
struct ScrollSample;

// The panel's local monitors: pointer moves, presses, keys and scroll events
// in this program's own windows reach the panel controller before the
// windows' controls see them. Presses anywhere in the program count (a click
// in another of its windows closes a pinned card); moves, keys and scrolls
// count only on the panel. Text typed while the open card shows a text field
// goes to the field.
class NotchEventFilter : public QObject {
    Q_OBJECT

public:
    NotchEventFilter(NotchPanelController& controller, NotchPanelWindow& panel, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    static ScrollSample sample(const QWheelEvent& event);

private:
    TaggedWheelEvent* taggedWheelAt(const ScrollSample& event, QPointF point, const QWindow& target) const;
    bool onPanel(QObject* watched) const;
    bool onPanelItself(QObject* watched) const;
    bool onControl(QPointF point) const;
    bool arrangeEvent(QObject* watched, QMouseEvent* event);
    static void releaseOffWindow(QWindow& window, const QMouseEvent& release);
    bool wheel(QObject* watched, QWheelEvent* event);
    void deliverToViews(const QWheelEvent& event);
    QWidget* shownField() const;
    bool typedOnCard(const QKeyEvent& key);

    NotchPanelController& m_controller;
    NotchPanelWindow& m_panel;
    QWheelEvent* m_current = nullptr;
    // The last key press on the panel was Tab or Backtab.
    bool m_tabbing = false;
    // The control the user moved the focus to with Tab, while it has it.
    QPointer<QWidget> m_tabbedTo;
};

}  // namespace kelto
