#pragma once

#include "ui/panel/NotchViewServices.h"

#include "model/panel/PanelWindow.h"

#include <QRect>
#include <QWidget>

namespace kelto {

class MotionValue;
class NotchDropView;
class NotchPanelController;
class NotchView;

// The notch's one window: frameless, above other windows, on every
// workspace, out of the task bar, drawn with an alpha channel (on black
// without a compositing manager). Only the drawn notch takes pointer input;
// clicks beside it reach the windows below.
class NotchPanelWindow : public QWidget, public PanelWindow {
    Q_OBJECT

public:
    NotchPanelWindow(NotchPanelController& controller, const NotchViewServices& services);
    ~NotchPanelWindow() override;

    quint64 windowId() const override;
    bool shown() const override { return isVisible(); }
    qreal opacity() const override { return windowOpacity(); }
    void setOpacity(qreal opacity) override;
    QRectF frame() const override { return QRectF(geometry()); }
    void raise() override;
    void setFrame(const QRectF& frame, bool animated) override;
    void clearContentFocus() override;
    bool hasIncomingDrag() const override;
    void setHiddenFromCapture(bool) override {}
    QImage snapshot() override;
    void sendMouse(QPointF point, bool down) override;

    // The window's own native window, made if it is not yet.
    QWindow* nativeWindow();
    NotchDropView& dropView() const { return *m_dropView; }
    NotchView& notchView() const { return *m_notchView; }
    // How many times the window's shape was set (only without a
    // compositing manager is it cut to what is drawn).
    int shapeSets() const { return m_shapeSets; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void wireDrops();
    void followInputPath();
    void followMask();
    void followMove(qreal progress);

    NotchPanelController& m_controller;
    NotchDropView* m_dropView;
    NotchView* m_notchView;
    // An animated move runs `m_moveProgress` from 0 to 1 between the two
    // frames.
    MotionValue* m_moveProgress;
    QRect m_moveFrom;
    QRect m_moveTo;
    bool m_compositing = false;
    // Where the window takes the pointer, from the chrome's input path.
    QRegion m_inputRegion;
    int m_shapeSets = 0;
};

}  // namespace kelto
