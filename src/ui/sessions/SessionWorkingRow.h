#pragma once

#include "model/archives/ArchiveAgent.h"

#include "ui/kit/Spacing.h"

#include <QWidget>

namespace kelto {

class Animator;
class MotionValue;

// The transcript's last row while a reply into the session runs: the
// agent's mark, pulsing for as long as the row is shown, and "<agent>
// arbeitet …".
class SessionWorkingRow : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kSpacing = Spacing::medium;
    static constexpr qreal kTextOpacity = 0.55;
    static constexpr qreal kPulseLow = 0.3;
    static constexpr double kPulseSeconds = 0.8;

    SessionWorkingRow(Animator& animator, ArchiveAgent agent, const QString& appName, QWidget* parent = nullptr);
    ~SessionWorkingRow() override;

    const QString& text() const { return m_text; }
    // How strongly the mark shows now, between the pulse's low and 1.
    qreal pulse() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void pulseOn();

    ArchiveAgent m_agent;
    QString m_text;
    MotionValue* m_pulse = nullptr;
    bool m_pulsing = false;
};

}  // namespace kelto
