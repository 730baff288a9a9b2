#pragma once

#include "ui/settings/clipboard/ClipboardSettingsContext.h"

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace kelto {

class ExcludedAppsList;
class LabelledRow;
class NotchClipboard;
class SettingsBinder;
class StatusRow;
class SubLineSwitch;

// The settings page of the clipboard history: on or off, what the desktop
// allows, how many entries it holds and emptying it, how many it keeps and
// for how long, the size of its cards, and the applications whose copies
// are never read.
class ClipboardSettingsPage : public QWidget {
    Q_OBJECT

public:
    ClipboardSettingsPage(const ClipboardSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

    // The applications never read, as stored, or the built-in list while
    // none is stored.
    QStringList excludedApps() const;
    // Appends the applications described by `desktopFiles` that are not
    // listed yet, in order; the whole list is written back.
    void addApps(const QStringList& desktopFiles);
    void removeApp(const QString& appId);

private:
    QWidget* makeHistorySection(SettingsBinder& binder);
    QWidget* makeListSection(SettingsBinder& binder);
    QWidget* makeExcludedSection(SettingsBinder& binder);
    QWidget* makeLimitRow(SettingsBinder& binder);
    QWidget* makeRetentionRow(SettingsBinder& binder);
    QWidget* makeCardSizeRow(SettingsBinder& binder);
    void showHistory();
    void chooseApps();
    void askToEmpty();

    ClipboardSettingsContext m_context;
    SubLineSwitch* m_enabled = nullptr;
    StatusRow* m_access = nullptr;
    LabelledRow* m_kept = nullptr;
    QPushButton* m_empty = nullptr;
    ExcludedAppsList* m_excluded = nullptr;
};

}  // namespace kelto
