#pragma once

#include "ui/settings/shelf/ShelfSettingsContext.h"

#include <QWidget>

class QPushButton;

namespace kelto {

class LabelledRow;
class NotchShelf;
class SettingsBinder;

// The settings page of the file shelf: how many files it holds, its folder
// in the file manager, emptying it, how many it keeps, the size of its
// tiles, and whether copied images are shelved as files too.
class ShelfSettingsPage : public QWidget {
    Q_OBJECT

public:
    ShelfSettingsPage(const ShelfSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

    // "Keine Dateien", or the number of files with the right word.
    static QString countText(qsizetype count);

private:
    QWidget* makeContentsRow();
    QWidget* makeCapacityRow(SettingsBinder& binder);
    QWidget* makeTileSizeRow(SettingsBinder& binder);
    QWidget* makeCopiedImagesRow(SettingsBinder& binder);
    void showCount();
    void showFolder();
    void askToEmpty();

    ShelfSettingsContext m_context;
    LabelledRow* m_contents = nullptr;
    QPushButton* m_empty = nullptr;
};

}  // namespace kelto
