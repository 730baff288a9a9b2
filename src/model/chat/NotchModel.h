#pragma once

#include "model/chat/NotchModelSource.h"
#include "model/panel/NotchEdge.h"
#include "model/panel/NotchTrigger.h"
#include "model/providers/ProviderKind.h"
#include "model/usage/ProviderStatus.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace kelto {

class AppDirectory;

// The small status object through which the notch's views see the whole
// application: the provider cards to draw, the primary provider, the edge
// and hover zone of the notch, and whether the chat is writing. It only
// copies; the application keeps it in step. Main thread only.
class NotchModel : public QObject {
    Q_OBJECT

public:
    // What the views may ask of the application through this object.
    struct AppActions {
        std::function<void()> showSettings;
        std::function<void()> stopProviderUpdates;
    };

    // Agents open through `apps`, which must outlive the model.
    explicit NotchModel(AppDirectory& apps, QObject* parent = nullptr);

    const QString& status() const { return m_status; }
    const QString& detail() const { return m_detail; }
    const QString& glyph() const { return m_glyph; }
    bool working() const { return m_working; }
    const QList<ProviderStatus>& providers() const { return m_providers; }
    const ProviderKind& primary() const { return m_primary; }
    NotchEdge edge() const { return m_edge; }
    NotchTrigger trigger() const { return m_trigger; }

    // Links the application, held weakly: once `app` is gone the actions
    // do nothing.
    void setApp(QObject* app, AppActions actions);
    bool hasApp() const { return !m_app.isNull(); }

    // Copies the application's state in, each property only when it
    // changed, so an unchanged state announces nothing.
    void sync(const NotchModelSource& source);

    // Opens the provider's desktop application, or the settings when none
    // of its applications is installed. Always true.
    bool openAgent(const ProviderKind& kind);
    void stopProviderUpdates();

    // The status line while `providerId`'s chat turn runs.
    static QString writingStatus(const QString& providerId);

Q_SIGNALS:
    void statusChanged();
    void glyphChanged();
    void workingChanged();
    void providersChanged();
    void primaryChanged();
    void edgeChanged();
    void triggerChanged();

private:
    QString m_status;
    QString m_detail;
    QString m_glyph = QStringLiteral("circle.fill");
    bool m_working = false;
    QList<ProviderStatus> m_providers;
    ProviderKind m_primary = ProviderKind::claude();
    NotchEdge m_edge = NotchEdge::Top;
    NotchTrigger m_trigger;
    AppDirectory& m_apps;
    QPointer<QObject> m_app;
    AppActions m_actions;
};

}  // namespace kelto
