#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// What the running program does for requests that reach it from outside:
// the desktop's intents, URLs opened with it, and a second start of it.
// Ranges are checked before these are called.
class KeltoActions {
public:
    virtual ~KeltoActions() = default;

    // Shows a message in the notch, built the way a notify URL is.
    virtual void showNotchMessage(const QString& title, const QString& subtitle, const QString& symbol) = 0;
    // Opens the card pinned with keyboard focus, at a page counted from 1.
    // False when there is no card to open, so the caller hears of it.
    virtual bool openNotch(std::optional<int> page) = 0;
    // Starts the focus timer for that many minutes.
    virtual void startTimer(int minutes) = 0;
    // Opens or raises the settings window without choosing a page.
    virtual void openSettings() = 0;
    // URLs handed to the program, in the order given.
    virtual void openUrls(const QStringList& urls) = 0;
    // The program was started again while it runs.
    virtual void reopen() = 0;
};

}  // namespace kelto
