#pragma once

#include "core/Defaults.h"
#include "model/chat/NotchModel.h"
#include "model/notchview/AgentWindowChoice.h"
#include "model/providers/ProviderIcons.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeHaptics.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "ui/widgets/agents/AgentsContext.h"

#include <QImage>
#include <QList>

#include <algorithm>

namespace kelto::test {

// What the agent views draw from: the status object's cards, the chosen
// usage window, a recording application directory, and the settings pages
// asked for.
struct AgentsRig {
    TestHome home;
    Defaults defaults{home.path(QStringLiteral("defaults.json")), plainCommandLine};
    FakeHaptics haptics;
    HapticFeedback feedback{defaults, haptics};
    AgentWindowChoice choice{feedback};
    FakeAppDirectory apps;
    NotchModel notch{apps};
    ProviderIcons icons{apps};
    ManualMotion motion;
    QList<SettingsPage> settingsShown;

    AgentsContext context() {
        return {.status = notch,
                .window = choice,
                .icons = icons,
                .animator = motion.animator,
                .clock = motion.clock,
                .showSettings = [this](SettingsPage page) { settingsShown << page; }};
    }

    void publish(const QList<ProviderStatus>& providers, const QString& primary = QStringLiteral("claude")) {
        NotchModelSource source;
        source.providers = providers;
        source.primary = ProviderKind(primary);
        notch.sync(source);
    }

    static ProviderStatus card(const QString& id, std::optional<double> fraction, QList<UsageWindow> windows = {}) {
        ProviderStatus status;
        status.id = id;
        status.label = id.isEmpty() ? id : id.front().toUpper() + id.mid(1);
        status.monogram = id.left(1).toUpper();
        status.fraction = fraction;
        status.headline = fraction ? QStringLiteral("%1 %").arg(qRound(*fraction * 100)) : QStringLiteral("—");
        status.windows = std::move(windows);
        return status;
    }

    static UsageWindow window(const QString& label, std::optional<double> fraction, bool blocked = false) {
        UsageWindow result;
        result.id = label;
        result.label = label;
        result.fraction = fraction;
        result.headline = fraction ? QStringLiteral("%1 %").arg(qRound(*fraction * 100)) : QStringLiteral("—");
        result.blocked = blocked;
        return result;
    }
};

// How many pixels of the image's row `y` from `left` to `right` are lit
// above `level` in their brightest channel: a bar's full-strength fill, not
// its faint track.
inline int litRun(const QImage& image, int y, int left, int right, int level) {
    int count = 0;
    for (int x = left; x < right; ++x) {
        const QRgb pixel = image.pixel(x, y);
        count += std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > level ? 1 : 0;
    }
    return count;
}

}  // namespace kelto::test
