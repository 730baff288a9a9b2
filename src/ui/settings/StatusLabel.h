#pragma once

#include <QString>
#include <QWidget>

namespace kelto {

class BusySpinner;

// A one-line report of a state with a coloured sign before it: a green tick
// when all is well, an orange triangle when the user must act, an outlined
// minus when it is off, a small spinning indicator (no symbol) while work
// runs. The text is shown as given (callers localise it) in the secondary
// colour and the surrounding font, wrapping when it does not fit. A screen
// reader meets it as one text whose name is the state.
class StatusLabel : public QWidget {
    Q_OBJECT

public:
    enum class Tone { Ok, Attention, Off, Working };

    StatusLabel(const QString& text, Tone tone, QWidget* parent = nullptr);

    void setStatus(const QString& text, Tone tone);
    QString text() const { return m_text; }
    Tone tone() const { return m_tone; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The square the sign takes: as tall as a line of the text.
    int signSide() const;
    QRect textRect(int width) const;

    QString m_text;
    Tone m_tone;
    BusySpinner* m_spinner;
};

}  // namespace kelto
