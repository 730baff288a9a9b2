#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace kelto {

// How a structured setting is kept in the store: encode gives the stored
// form (one the settings file writes as plain JSON, or as data), decode
// reads it back and gives none for a value of any other form. The owner of
// a type declares its codec beside the type.
template <class T>
struct SettingCodec;

// A value kept as one of the store's own types and read back only from the
// types listed (unlike the lenient readers of Setting<bool>, <double> and
// <QString>, which convert between texts, numbers and bools).
template <class T, QMetaType::Type... Stored>
struct PlainSettingCodec {
    static QVariant encode(const T& value) { return QVariant::fromValue(value); }
    static std::optional<T> decode(const QVariant& stored) {
        if (((stored.typeId() != Stored) && ...))
            return std::nullopt;
        return stored.value<T>();
    }
};

template <>
struct SettingCodec<bool> : PlainSettingCodec<bool, QMetaType::Bool> {};
// A number written as an integer reads as a double too.
template <>
struct SettingCodec<double> : PlainSettingCodec<double, QMetaType::Double, QMetaType::LongLong> {};
template <>
struct SettingCodec<QString> : PlainSettingCodec<QString, QMetaType::QString> {};
// Data, written to the file as {"$data": "<base64>"}.
template <>
struct SettingCodec<QByteArray> : PlainSettingCodec<QByteArray, QMetaType::QByteArray> {};
// A JSON object of plain values.
template <>
struct SettingCodec<QVariantMap> : PlainSettingCodec<QVariantMap, QMetaType::QVariantMap> {};

// A JSON array whose elements are all texts.
template <>
struct SettingCodec<QStringList> {
    static QVariant encode(const QStringList& value) { return value; }
    static std::optional<QStringList> decode(const QVariant& stored) {
        if (stored.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        QStringList texts;
        for (const QVariant& element : stored.toList()) {
            if (element.typeId() != QMetaType::QString)
                return std::nullopt;
            texts.append(element.toString());
        }
        return texts;
    }
};

}  // namespace kelto
