/*
 * Writes the click test's three result lines, naming the expected pages that were not reached.
 */
#include "model/harness/ClickTestReport.h"

namespace kelto {

QString ClickTestReport::text() const {
    // Missing pages keep the order of `expected`. A reached page that was not expected is still
    // listed and does not affect the verdict; with nothing expected the line ends in the check
    // mark.
    QStringList missing;
    for (const QString& id : expected) {
        if (!reached.contains(id))
            missing.append(id);
    }
    QString text = QStringLiteral("Bedienungshilfen: ") +
                   (inputAllowed ? QStringLiteral("frei") : QStringLiteral("NICHT frei — Test sinnlos")) + u'\n';
    text += QStringLiteral("Zahnrad: ") + (gearOpened ? QStringLiteral("öffnet Einstellungen ✓")
                                                      : QStringLiteral("KEINE Wirkung")) +
            u'\n';
    text += QStringLiteral("Reiter erreicht: ") + reached.join(u' ') +
            (missing.isEmpty() ? QStringLiteral(" ✓") : QString(QStringLiteral(" — FEHLT: ") + missing.join(u' '))) + u'\n';
    return text;
}

}  // namespace kelto
