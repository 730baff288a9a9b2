#pragma once

#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"

#include <QWidget>

class QLabel;

namespace kelto {

class BlockedSlots;
class Defaults;
class FormSection;
class IconGallery;
class NotchSidesPreview;
class SegmentedChoice;
class SettingsBinder;
class SubLineSwitch;

// The settings page on the six places beside the notch: one place at a
// time, named by the closed or open notch, the outer or inner place and a
// click on a side of the drawing; its kind from the gallery, whether it
// fills itself, the large form of the open outer places, the kinds never
// shown automatically, and for the closed notch the width of its sides and
// whether drops and chat replies may take its right side for a moment.
class SidesSettingsPage : public QWidget {
    Q_OBJECT

public:
    SidesSettingsPage(Defaults& defaults, SettingsBinder& binder, QWidget* parent = nullptr);

    // The place the lower sections edit.
    NotchSlotPlace place() const;

private:
    QWidget* makeChooserSection();
    QWidget* makePlaceSection();
    QWidget* makeGallerySection();
    QWidget* makeClosedSection(SettingsBinder& binder);

    void showPlace();
    void setKind(NotchSlot kind);

    Defaults& m_defaults;
    SettingsBinder& m_binder;
    bool m_open = false;
    bool m_leading = true;
    bool m_inner = false;

    SegmentedChoice* m_state = nullptr;
    NotchSidesPreview* m_preview = nullptr;
    SegmentedChoice* m_innerChoice = nullptr;
    QLabel* m_hint = nullptr;
    FormSection* m_placeSection = nullptr;
    SubLineSwitch* m_automatic = nullptr;
    QWidget* m_blockedRow = nullptr;
    SubLineSwitch* m_large = nullptr;
    IconGallery* m_gallery = nullptr;
    QWidget* m_closedSection = nullptr;
};

}  // namespace kelto
