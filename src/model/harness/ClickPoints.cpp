/*
 * Reads click points from text and writes the log line for a click.
 */
#include "model/harness/ClickPoints.h"

#include "model/devtools/DeveloperValue.h"
#include "model/harness/ScriptStep.h"

#include <QStringList>

namespace kelto {

QList<QPointF> ClickPoints::parse(const QString& text) {
    QList<QPointF> points;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        QList<double> numbers;
        for (const QString& piece : entry.split(u',', Qt::SkipEmptyParts)) {
            if (const std::optional<double> number = DeveloperValue::decimalNumber(piece))
                numbers.append(*number);
        }
        // Counted after unreadable pieces are dropped: "10,20;5;a,7,8" gives (10,20) and (7,8),
        // while "1,2,3" gives nothing. The coordinates keep their fraction in the point.
        if (numbers.size() == 2 && ScriptStep::whole(numbers.at(0)) && ScriptStep::whole(numbers.at(1)))
            points.append(QPointF(numbers.at(0), numbers.at(1)));
    }
    return points;
}

QString ClickPoints::clickLine(QPointF point, const QString& section) {
    // A coordinate without a whole-number form prints as 0; points from parse() have passed that
    // check.
    return QStringLiteral("click at %1,%2 section=")
               .arg(ScriptStep::whole(point.x()).value_or(0))
               .arg(ScriptStep::whole(point.y()).value_or(0)) +
           section;
}

}  // namespace kelto
