/*
 * Mirrors a source snapshot into the model's own fields, signalling just those that changed, and
 * passes actions on to the application. State comes in through sync; the callbacks run only once
 * setApp has supplied both an app and the callback in question.
 */
#include "model/chat/NotchModel.h"

#include "core/Localization.h"
#include "model/chat/NotchChatProvider.h"
#include "platform/AppDirectory.h"

namespace kelto {

namespace {

// Assigns only a changed value and says whether it changed.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

NotchModel::NotchModel(AppDirectory& apps, QObject* parent) : QObject(parent), m_status(L("bereit")), m_apps(apps) {}

void NotchModel::setApp(QObject* app, AppActions actions) {
    m_app = app;
    m_actions = std::move(actions);
}

QString NotchModel::writingStatus(const QString& providerId) {
    return L("%1 schreibt").arg(NotchChatProvider{providerId}.label());
}

// Each signal goes out right after its own field is assigned, so a slot connected directly to
// providersChanged still reads the old primary, edge and status.
void NotchModel::sync(const NotchModelSource& source) {
    if (assign(m_providers, source.providers))
        Q_EMIT providersChanged();
    if (assign(m_primary, source.primary))
        Q_EMIT primaryChanged();
    if (assign(m_edge, kelto::edge(source.placement)))
        Q_EMIT edgeChanged();
    if (assign(m_trigger, source.trigger))
        Q_EMIT triggerChanged();
    if (assign(m_working, source.chatBusy))
        Q_EMIT workingChanged();
    if (assign(m_glyph, source.chatBusy ? QStringLiteral("ellipsis") : QStringLiteral("circle.fill")))
        Q_EMIT glyphChanged();
    // While busy the text names the provider, so a change of provider alone signals it again.
    if (assign(m_status, source.chatBusy ? writingStatus(source.chatProvider) : L("bereit")))
        Q_EMIT statusChanged();
}

bool NotchModel::openAgent(const ProviderKind& kind) {
    // The first installed ID in the kind's order is launched; the settings are the fallback when
    // none is installed.
    for (const QString& appId : kind.appBundleIDs()) {
        if (m_apps.isInstalled(appId)) {
            m_apps.launch(appId);
            return true;
        }
    }
    if (m_app && m_actions.showSettings)
        m_actions.showSettings();
    return true;
}

void NotchModel::stopProviderUpdates() {
    if (m_app && m_actions.stopProviderUpdates)
        m_actions.stopProviderUpdates();
}

}  // namespace kelto
