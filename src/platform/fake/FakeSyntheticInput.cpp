/*
 * Turns each accepted input request into one line of text in `events`, in call order; a refused
 * request returns false and leaves no line.
 */
#include "platform/fake/FakeSyntheticInput.h"

namespace kelto {

bool FakeSyntheticInput::mouse(Button kind, QPointF point) {
    if (refusing)
        return false;
    // Any kind other than Down and Up is recorded as "dragged".
    const char* name = kind == Button::Down ? "down" : kind == Button::Up ? "up" : "dragged";
    // Whole coordinates print without decimals: (10, 20.5) pressed gives "down 10,20.5".
    events.append(QStringLiteral("%1 %2,%3").arg(QLatin1String(name)).arg(point.x()).arg(point.y()));
    return true;
}

bool FakeSyntheticInput::key(bool down, quint32 macKeyCode, bool command) {
    if (refusing)
        return false;
    events.append(QStringLiteral("%1 %2%3")
                      .arg(down ? QStringLiteral("keydown") : QStringLiteral("keyup"))
                      .arg(macKeyCode)
                      .arg(command ? QStringLiteral(" cmd") : QString()));
    return true;
}

bool FakeSyntheticInput::mediaKey(bool down, MediaKey key) {
    if (refusing)
        return false;
    events.append(QStringLiteral("%1 %2").arg(down ? QStringLiteral("mediadown") : QStringLiteral("mediaup")).arg(int(key)));
    return true;
}

}  // namespace kelto
