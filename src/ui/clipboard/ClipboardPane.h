#pragma once

#include "model/clipboard/ClipboardCardSize.h"
#include "model/clipboard/ClipboardEntry.h"
#include "model/clipboard/ClipboardGridMove.h"
#include "model/clipboard/ClipboardSearch.h"
#include "ui/clipboard/ClipboardReader.h"
#include "ui/clipboard/ClipboardViewServices.h"
#include "ui/kit/Spacing.h"

#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QLineEdit;

namespace kelto {

class CardSizeSwitch;
class ClearChip;
class ClipboardGrid;
class ClockTimer;
class MinuteClock;
class PressableButton;
class TypingField;
class WhileShowing;

// The clipboard page of the notch card: a header with the search field, the
// card size switch and the clear chip, and below it the grid of the entries
// that match the search, one entry read whole, or "Nichts gefunden".
//
// It is used from the keyboard through its search field, which takes the
// focus whenever the page is shown: typing filters (and keeps the card
// open), the arrow keys move a selection over the cards, Return copies the
// selected card (or the first match) and lets it flash, Space opens and
// closes the reader, and Escape steps back out of the reader, then out of
// the search, then hands the keyboard back.
//
// While its page is shown the ages move on every minute; showing the page
// refreshes them at once and drops expired entries.
class ClipboardPane : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kHeaderHeight = 26;
    static constexpr qreal kSpacing = Spacing::large;
    static constexpr double kFlashSeconds = 1.2;
    static constexpr double kMinuteSeconds = 60;

    ClipboardPane(const ClipboardViewServices& services, std::function<void()> beginTyping,
                  QWidget* parent = nullptr);
    ~ClipboardPane() override;

    QLineEdit& searchField() const { return *m_field; }
    PressableButton& clearSearchButton() const { return *m_clearSearch; }
    CardSizeSwitch& sizeSwitch() const { return *m_sizeSwitch; }
    ClearChip& clearChip() const { return *m_clearChip; }
    ClipboardGrid& grid() const { return *m_grid; }
    // The reader while one is open.
    ClipboardReader* reader() const { return m_reader; }
    bool showsNothingFound() const;
    MinuteClock& clock() const { return *m_clock; }

    QString query() const;
    std::optional<QUuid> selected() const { return m_selected; }
    std::optional<QUuid> flashed() const { return m_flashed; }
    std::optional<QUuid> reading() const { return m_reading; }
    ClipboardCardSize cardSize() const { return m_size; }
    // The entries that match the search, in the order of the grid.
    const QList<ClipboardEntry>& matching() const { return m_matching; }

    // Opens the reader of the entry `id` (none closes it).
    void read(std::optional<QUuid> id);

    // The entry that KELTO_CLIPREAD names in `ordered`: a whole number n from
    // 1 to the count opens the n-th; anything else, none.
    static std::optional<QUuid> developerReading(const QString& value, const QList<ClipboardEntry>& ordered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void place();
    void queryChanged();
    void setActive(bool active);
    void applyDeveloperReading();
    void select(std::optional<QUuid> id);
    void flash(const QUuid& id);
    void setSize(ClipboardCardSize size);
    bool handleKey(const QKeyEvent& key);
    bool arrow(ClipboardGridMove::Direction direction);
    bool returnKey();
    bool escapeKey();
    bool spaceKey();
    QRectF searchFrame() const;
    QRectF bodyFrame() const;
    std::optional<ClipboardEntry> entry(const QUuid& id) const;

    ClipboardViewServices m_services;
    std::function<void()> m_beginTyping;
    std::unique_ptr<MinuteClock> m_clock;
    ClipboardSearch m_search;
    QList<ClipboardEntry> m_matching;
    std::optional<QUuid> m_selected;
    std::optional<QUuid> m_flashed;
    std::optional<QUuid> m_reading;
    ClipboardCardSize m_size;
    QLineEdit* m_field;
    PressableButton* m_clearSearch;
    CardSizeSwitch* m_sizeSwitch;
    ClearChip* m_clearChip;
    ClipboardGrid* m_grid;
    QPointer<ClipboardReader> m_reader;
    TypingField* m_typing;
    std::unique_ptr<ClockTimer> m_minute;
    std::vector<std::unique_ptr<ClockTimer>> m_flashes;
    WhileShowing* m_showing;
};

}  // namespace kelto
