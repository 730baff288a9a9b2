#pragma once

#include "ui/settings/sections/SectionsSettingsContext.h"

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace kelto {

class PageRow;
class SettingsBinder;
class SubLineSwitch;

// The settings page on the pages of the open card: their list in order
// (left to right in the notch) with moving, removing, adding and resetting
// to the standard page; which page the card opens with and whether it opens
// on the shelf when files lie there; and what the widgets need to know.
class SectionsSettingsPage : public QWidget {
    Q_OBJECT

public:
    SectionsSettingsPage(const SectionsSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

    QList<PageRow*> rows() const { return m_rows; }
    QPushButton* addButton() const { return m_add; }

private:
    QWidget* makePagesSection();
    QWidget* makeOpeningSection(SettingsBinder& binder);
    QWidget* makeResetSection();
    void showPages();

    SectionsSettingsContext m_context;
    QVBoxLayout* m_rowList = nullptr;
    QList<PageRow*> m_rows;
    QPushButton* m_add = nullptr;
    SubLineSwitch* m_shelfFirst = nullptr;
};

}  // namespace kelto
