#pragma once


#include <QList>
#include <QWidget>

namespace kelto {

class Defaults;
class DesignTile;
class LabelledRow;
class RezirPreview;
class SettingsBinder;
class TintSwatch;

// The settings page of how the notch looks: the design of the open card
// and its glass tint, the mascot preview's background, the card's shadow
// and animations, and the look of the program's own windows. Every control
// only stores; the notch and the windows follow the stored values.
class AppearanceSettingsPage : public QWidget {
    Q_OBJECT

public:
    AppearanceSettingsPage(Defaults& defaults, SettingsBinder& binder, QWidget* parent = nullptr);

    QList<DesignTile*> designTiles() const { return m_tiles; }
    QList<TintSwatch*> tintSwatches() const { return m_swatches; }

private:
    QWidget* makeDesignSection(SettingsBinder& binder);
    QWidget* makeRezirSection(SettingsBinder& binder);
    QWidget* makeCardSection(SettingsBinder& binder);
    QWidget* makeWindowSection(SettingsBinder& binder);
    void showDesign();

    Defaults& m_defaults;
    QList<DesignTile*> m_tiles;
    QList<TintSwatch*> m_swatches;
    LabelledRow* m_tintRow = nullptr;
    RezirPreview* m_rezir = nullptr;
};

}  // namespace kelto
