/*
 * Turns a display's name and serial number into its id by hashing their UTF-8 bytes.
 */
#include "model/panel/NotchDisplay.h"

#include <QByteArray>

namespace kelto {

namespace {

constexpr quint32 fnvOffsetBasis = 2166136261u;
constexpr quint32 fnvPrime = 16777619u;

quint32 fnv1a(const QByteArray& bytes) {
    quint32 hash = fnvOffsetBasis;
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0xC3 would otherwise be sign-extended and change
        // the upper 24 bits of the hash as well.
        hash ^= static_cast<quint8>(byte);
        hash *= fnvPrime;
    }
    return hash;
}

}  // namespace

quint32 notchDisplayId(const QString& name, const QString& serialNumber) {
    // The NUL separator keeps ("ab", "c") and ("a", "bc") apart.
    QByteArray bytes = name.toUtf8();
    bytes.append('\0');
    bytes.append(serialNumber.toUtf8());
    const quint32 hash = fnv1a(bytes);
    return hash == 0 ? 1 : hash;
}

}  // namespace kelto
