#pragma once

#include <QPainterPath>
#include <QWidget>

namespace kelto {

class AlertBubble;
class AlertCenter;
class Animator;
class NotchLayout;

class NotchPages;
class NotchPanelController;
class NotificationMirror;

// The panel's root view as far as the panel needs one: it draws the notch,
// closed or open, in black, reports the outline it hit-tests to the shared
// view state, and shows which page the card is on. It keeps the page strip
// in step with the page list and performs the requests to show a section.
class NotchView : public QWidget {
    Q_OBJECT

public:
    NotchView(NotchPanelController& controller, NotchPages& pages, AlertCenter& alerts, NotificationMirror& mirror,
              Animator& animator, QWidget* parent = nullptr);

    // The page shown, counted from 0.
    int currentPage() const { return m_current; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pagesChanged();
    void showPage(int page);
    void follow();
    void reportOutline(const NotchLayout& notch);
    NotchLayout layout() const;
    qreal cardExtra() const;
    // The outline of what is drawn, in this view's coordinates.
    QPainterPath outline(const NotchLayout& notch) const;
    void followOpening();
    void followAlert(const NotchLayout& notch);

    NotchPanelController& m_controller;
    NotchPages& m_pages;
    AlertCenter& m_alerts;
    NotificationMirror& m_mirror;
    Animator& m_animator;
    AlertBubble* m_bubble;
    int m_current = 0;
    bool m_wasOpen = false;
};

}  // namespace kelto
