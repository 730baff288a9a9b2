#pragma once

#include "app/TimedSteps.h"
#include "core/settings/KeptSettings.h"
#include "model/pages/NotchSlot.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

#include <optional>

namespace kelto {

class AppServices;

// Photographs every kind of side reading in all six places: the closed band
// at each of the four side widths with the panel's geometry, and the open
// card in the dark and the light appearance; on request four arrangements
// of places that fill themselves while the focus timer runs. Everything
// goes into one folder; at the end every setting it touched is put back
// and "done.txt" says it is finished. Main thread; failures are skipped.
class SlotSheetRun : public QObject {
    Q_OBJECT

public:
    SlotSheetRun(AppServices& services, const QString& folder, double pace = 1.0, QObject* parent = nullptr);

    void start();
    // The kinds named by KELTO_SLOTSHEET_ONLY's comma list (pieces as they
    // are; unknown ones skipped), or every kind without it.
    static QList<NotchSlot> kinds(const std::optional<QString>& only);
    // The panel's housing, resting notch and band measures as text, in the
    // window's coordinates (x from its left, y down from its top).
    static QString geometry(AppServices& services);
    // The settings that runs over the side slots change and put back: the
    // slots of every place, the widths, the appearance, the start section,
    // the timer's and the widget fixtures' settings.
    static KeptSettings keptSettings(const Defaults& defaults);

Q_SIGNALS:
    void finished();

private:
    void keep();
    void writeFixtures();
    void planSlot(NotchSlot kind);
    void planAutoPass();
    void restore();
    void capture(const QString& name);
    void writeText(const QString& name, const QString& text);
    void setWidth(const QString& word);
    void setAppearance(const QString& word);

    AppServices& m_services;
    const QDir m_folder;
    TimedSteps m_steps;
    KeptSettings m_kept;
};

}  // namespace kelto
