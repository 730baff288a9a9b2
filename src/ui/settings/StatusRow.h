#pragma once

#include "ui/settings/StatusLabel.h"

#include <QWidget>

class QHBoxLayout;

namespace kelto {

// A form row whose leading side is a title with a state report under it
// and whose trailing side holds what the state asks for (a button, or
// nothing). The title becomes the trailing controls' accessible name.
class StatusRow : public QWidget {
    Q_OBJECT

public:
    StatusRow(const QString& title, const QString& status, StatusLabel::Tone tone, QWidget* parent = nullptr);

    StatusLabel* status() const { return m_status; }
    void setStatus(const QString& text, StatusLabel::Tone tone) { m_status->setStatus(text, tone); }
    // Puts `control` at the trailing side, after any given before.
    void addControl(QWidget* control);

private:
    QString m_title;
    StatusLabel* m_status;
    QHBoxLayout* m_controls;
};

}  // namespace kelto
