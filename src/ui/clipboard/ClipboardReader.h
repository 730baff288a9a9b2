#pragma once

#include "model/clipboard/ClipboardEntry.h"
#include "ui/clipboard/ClipboardViewServices.h"
#include "ui/kit/Radius.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPlainTextEdit;

namespace kelto {

class ClipboardImageView;
class ClockTimer;
class MinuteClock;
class PressableButton;

// One clipboard entry read whole, in place of the pane's cards: a header
// with its kind and age, source icon and length or link path, and buttons
// to open the link, copy it (a tick for 1.2 s) and close; below it the
// complete text, selectable and scrolling, or the image fitted in.
class ClipboardReader : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kCornerRadius = Radius::card;
    static constexpr qreal kHeaderHeight = 20;
    static constexpr qreal kButtonSide = 20;
    static constexpr int kImagePixels = 1600;
    static constexpr double kTickSeconds = 1.2;
    // The most of a text the reader shows, in UTF-16 units.
    static constexpr qsizetype kShownUnits = 1'000'000;

    ClipboardReader(const ClipboardViewServices& services, const ClipboardEntry& entry, MinuteClock& clock,
                    std::function<void()> close, QWidget* parent = nullptr);
    ~ClipboardReader() override;

    const ClipboardEntry& entry() const { return m_entry; }
    bool showsCopied() const { return m_copied; }
    PressableButton* openButton() const { return m_open; }
    PressableButton& copyButton() const { return *m_copy; }
    PressableButton& closeButton() const { return *m_close; }
    QPlainTextEdit* textView() const { return m_text; }
    ClipboardImageView* imageView() const { return m_image; }
    // The line of kind and age, as the header shows it.
    QString kindAndAge() const;

    void copy();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PressableButton* button(const QString& symbol, const QString& help, std::function<void()> run);
    void place();
    QRectF columnFrame() const;

    ClipboardViewServices m_services;
    const ClipboardEntry m_entry;
    MinuteClock& m_clock;
    std::function<void()> m_closeAction;
    // Worked out once: a long text's length is costly to count.
    const std::optional<QString> m_meta;
    const ClipboardEntry::Kind m_kind;
    std::optional<QImage> m_icon;
    bool m_copied = false;
    std::unique_ptr<ClockTimer> m_tick;
    PressableButton* m_open = nullptr;
    PressableButton* m_copy;
    PressableButton* m_close;
    QPlainTextEdit* m_text = nullptr;
    ClipboardImageView* m_image = nullptr;
};

}  // namespace kelto
