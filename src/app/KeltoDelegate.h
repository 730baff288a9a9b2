#pragma once

#include "app/KeltoActions.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace kelto {

class AppServices;
class AppWindows;
class StatusItem;

// The program's launch and its answers to the outside: preparation before
// anything reads a setting, the launch decision, the updater and the status
// item, and the URLs, intents and reopen requests that reach the program.
class KeltoDelegate : public QObject, public KeltoActions {
    Q_OBJECT

public:
    // `services` and `windows` must outlive the delegate.
    KeltoDelegate(AppServices& services, AppWindows& windows, QObject* parent = nullptr);
    ~KeltoDelegate() override;

    // Applies the appearance; runs in every launch, also under a test host.
    void willFinishLaunching();
    // Decides the launch and starts what it needs; returns at once under a
    // test host (XCTestConfigurationFilePath set).
    void didFinishLaunching();

    StatusItem* statusItem() const { return m_statusItem.get(); }

    // KeltoActions
    void showNotchMessage(const QString& title, const QString& subtitle, const QString& symbol) override;
    bool openNotch(std::optional<int> page) override;
    void startTimer(int minutes) override;
    void openSettings() override;
    void openUrls(const QStringList& urls) override;
    void reopen() override;

private:
    void installStatusItem();
    void openProvidersFolder();
    void postNotifyUrl(const QUrl& url);
    void postUpdateReminder(const QString& version);

    AppServices& m_services;
    AppWindows& m_windows;
    std::unique_ptr<StatusItem> m_statusItem;
};

}  // namespace kelto
