/*
 * Offers the chat providers that are connected and stores the choice through the settings binder.
 * The constructor builds the widgets, binds them and then lets showProviders() fill the provider
 * box, which it does again whenever the provider roster or the custom providers change. Without a
 * connected provider a row with a button to the providers' page appears and the box is disabled.
 */
#include "ui/settings/chat/ChatSettingsPage.h"

#include "core/Localization.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/NotchChatProvider.h"
#include "model/providers/ProviderControl.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

ChatSettingsPage::ChatSettingsPage(const ChatSettingsContext& context, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), m_context(context), m_binder(binder) {
    auto* section = new FormSection(
        QString(),
        L("Chats & Sitzungen zeigt die lokalen Claude-Code- und Codex-Verläufe. Du kannst sie direkt fortsetzen oder im "
          "Projekt neu beginnen. Code darf Projektdateien ändern; zusätzliche Freigaben werden weiterhin vom Anbieter "
          "geprüft. Browser-Chats sind nicht Teil dieser lokalen Verläufe."),
        this);
    auto* setup = new QPushButton(L("Anbieter …"));
    setup->setObjectName(QStringLiteral("openProviders"));
    // The callback in the context does nothing by default, so a caller that sets none still gets a
    // working page and no test is needed here.
    connect(setup, &QPushButton::clicked, this, [this] { m_context.showSettings(SettingsPage::Accounts); });
    m_setupRow = new LabelledRow(L("Noch kein Anbieter mit Chat"),
                                 L("Richte einen ein, dann schreibst du in der Notch mit ihm."), setup);
    section->addRow(m_setupRow);

    m_provider = new QComboBox;
    m_provider->setObjectName(QStringLiteral("chatProvider"));
    section->addRow(
        new LabelledRow(L("Chatten mit"), L("Eigene Anbieter mit Chat erscheinen hier von selbst."), m_provider));

    auto* remember = new SubLineSwitch(L("Geöffneten Chat merken"),
                                       L("Beim Zurückkehren bleibt derselbe Chat offen. Sonst siehst du wieder die "
                                         "letzten Chats und Projekte. Entwürfe bleiben erhalten."));
    remember->setObjectName(QStringLiteral("rememberOpen"));
    binder.bind(remember->box(), ChatSettings::rememberOpen);
    section->addRow(remember);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
    layout->addStretch(1);

    // The box is bound while still empty. It has to be bound before showProviders() runs, because
    // that ends in a binder refresh that puts the stored choice into the new items. ShowsNone
    // covers a stored provider that the box does not list.
    binder.bind(m_provider, ChatSettings::provider, SettingsBinder::Unknown::ShowsNone);
    showProviders();
    connect(&m_context.providers, &ProviderControl::providerRosterChanged, this, &ChatSettingsPage::showProviders);
    // A reload of the custom providers is followed separately, since it can change which entries
    // belong in the box or how they are labelled.
    connect(&m_context.providers, &ProviderControl::customProvidersReloaded, this, &ChatSettingsPage::showProviders);
}

// The chat providers that are switched on, in their fixed order. A stored
// provider that is not among them shows no choice and stays stored.
void ChatSettingsPage::showProviders() {
    const ProviderRoster roster = m_context.providers.providerRoster();
    const QList<NotchChatProvider> connected = NotchChatProvider::connected(roster);
    m_setupRow->setVisible(connected.isEmpty());
    // Clearing also drops the box's current choice. The items are then added with the label for
    // the user and the raw value as data, by which the setting is matched.
    m_provider->clear();
    for (const NotchChatProvider& provider : connected)
        m_provider->addItem(provider.label(), provider.rawValue);
    // Must come after the items are in place; before that there is nothing the stored provider
    // could select. With two providers connected the box holds two items and is enabled; with none
    // it is empty and disabled, and the setup row shows instead.
    m_binder.refresh();
    m_provider->setEnabled(!connected.isEmpty());
}

}  // namespace kelto
