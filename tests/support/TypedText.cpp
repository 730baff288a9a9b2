/*
 * Turns a QVariant into text by its stored type, calling itself for the elements of lists and
 * maps, so nested values show their types too.
 */
#include "support/TypedText.h"

#include <QStringList>

#include <cmath>

namespace kelto::test {

QString typed(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType: return QStringLiteral("absent");
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("bool:true") : QStringLiteral("bool:false");
    case QMetaType::LongLong: return QStringLiteral("int:") + QString::number(value.toLongLong());
    // The sign comes from the sign bit and the digits from the absolute value, so -0.0 gives
    // "double:-0" and 0.0 gives "double:0". Seventeen digits tell any two finite doubles apart:
    // 0.1 becomes "double:0.10000000000000001".
    case QMetaType::Double:
        return QStringLiteral("double:") + (std::signbit(value.toDouble()) ? QStringLiteral("-") : QString()) +
               QString::number(std::fabs(value.toDouble()), 'g', 17);
    case QMetaType::QString: return QStringLiteral("string:") + value.toString();
    case QMetaType::QByteArray: return QStringLiteral("data:") + QString::fromLatin1(value.toByteArray().toHex());
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant& element : value.toList())
            parts.append(typed(element));
        return u'[' + parts.join(u", ") + u']';
    }
    case QMetaType::QVariantMap: {
        QStringList parts;
        // QVariantMap iterates in key order, so the order of insertion does not change the text.
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts.append(it.key() + u'=' + typed(it.value()));
        return u'{' + parts.join(u", ") + u'}';
    }
    // Shows the type's name but not its value: a QVariant holding a plain int gives "other:int".
    default: return QStringLiteral("other:") + QString::fromLatin1(value.typeName());
    }
}

}  // namespace kelto::test
