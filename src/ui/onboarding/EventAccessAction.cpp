/*
 * Shows the state of an access described by a Source, with a button to request it and another to
 * open its settings pane. The Source supplies the titles, the current access and the request
 * itself, so this widget stays free of those details. showAccess() derives the label and both
 * buttons from one reading of the access.
 */
#include "ui/onboarding/EventAccessAction.h"

#include "core/Localization.h"
#include "ui/kit/SystemPane.h"
#include "ui/settings/StatusLabel.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace kelto {

// `source` is moved from here, so the body has to read m_source instead.
EventAccessAction::EventAccessAction(Source source, Workspace* workspace, QWidget* parent)
    : QWidget(parent), m_source(std::move(source)), m_workspace(workspace) {
    m_status = new StatusLabel(QString(), StatusLabel::Tone::Working, this);
    m_request = new QPushButton(m_source.requestTitle, this);
    m_request->setAccessibleName(m_source.requestTitle);
    m_settings = new QPushButton(m_source.settingsTitle, this);
    m_settings->setAccessibleName(m_source.settingsTitle);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_status, 1);
    layout->addWidget(m_request);
    layout->addWidget(m_settings);
    layout->addStretch(0);

    connect(m_request, &QPushButton::clicked, this, [this] { m_source.requestAccess(); });
    connect(m_settings, &QPushButton::clicked, this, [this] {
        if (m_workspace)
            SystemPane::open(*m_workspace, m_source.settingsAnchor);
    });
    showAccess();
}

void EventAccessAction::showAccess() {
    using Access = EventStore::Access;
    const Access access = m_source.access();
    // A fixture counts as allowed whatever its access says: even with Denied it shows the granted
    // status and no button.
    const bool allowed = m_source.fixture || access == Access::FullAccess;
    m_request->setVisible(!allowed && access == Access::NotDetermined);
    // Asking again is not offered after a refusal; the settings are, if there is a workspace to
    // open them with and the pane exists. WriteOnly is treated like Denied, as it falls short of
    // full access.
    m_settings->setVisible(!allowed && m_workspace && SystemPane::exists(m_source.settingsAnchor) &&
                          (access == Access::Denied || access == Access::WriteOnly));
    if (allowed)
        m_status->setStatus(L("Erlaubt"), StatusLabel::Tone::Ok);
    else if (access == Access::NotDetermined)
        m_status->setStatus(QString(), StatusLabel::Tone::Off);
    else if (access == Access::Restricted)
        // The calendar service of the desktop cannot be reached at all.
        m_status->setStatus(L("Kein Kalenderdienst erreichbar (Evolution Data Server). Du kannst trotzdem weiter."),
                            StatusLabel::Tone::Off);
    else
        m_status->setStatus(L("Noch nicht freigegeben"), StatusLabel::Tone::Attention);
    // While the access is undetermined the label is empty, so it gives way to the request button.
    m_status->setVisible(access != Access::NotDetermined || allowed);
}

}  // namespace kelto
