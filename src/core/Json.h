#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>

namespace kelto {

// Strict reading of JSON values, and writers for the program's documents.
//
// The readers take a value as it is and never convert between types: an
// absent key, `null` and a value of another type all give none.
namespace Json {

// An integral number within the range of qint64: 3 and 3.0 read, 3.5, 1e30
// and "3" do not.
std::optional<qint64> integer(const QJsonValue& value);
std::optional<qint64> integer(const QJsonObject& object, const QString& key);

// Only true and false.
std::optional<bool> boolean(const QJsonValue& value);
std::optional<bool> boolean(const QJsonObject& object, const QString& key);

// Only a string.
std::optional<QString> text(const QJsonValue& value);
std::optional<QString> text(const QJsonObject& object, const QString& key);

// Any finite number.
std::optional<double> number(const QJsonValue& value);
std::optional<double> number(const QJsonObject& object, const QString& key);

std::optional<QJsonObject> object(const QJsonValue& value);
std::optional<QJsonObject> object(const QJsonObject& object, const QString& key);

std::optional<QJsonArray> array(const QJsonValue& value);
std::optional<QJsonArray> array(const QJsonObject& object, const QString& key);

// One line, without blanks.
QByteArray compact(const QJsonValue& value);

// The indented form of documents that people read: two blanks per level,
// one member or element per line, keys sorted, `"key" : value`, "/" left
// unescaped, no line break after the last brace.
QByteArray pretty(const QJsonValue& value);

// --- Typed values ----------------------------------------------------------
// A typed value is a QVariant tree of bool, qint64, double, QString,
// QVariantList and QVariantMap (and std::nullptr_t for null). Unlike
// QJsonValue it keeps integers and doubles apart: a double is always written
// with a "." or an exponent (1.0, not 1), and a number literal with ".", "e"
// or "E" reads back as a double, any other as a qint64 when it fits.

enum class Layout { Compact, Pretty };

// The text of a typed value; none when the tree holds another type or a
// number that JSON cannot express (infinity, NaN).
std::optional<QByteArray> writeTyped(const QVariant& value, Layout layout);

// Parses one JSON text (RFC 8259, UTF-8) into a typed value; none with a
// reason in `error` when the text is not valid JSON.
std::optional<QVariant> parseTyped(QByteArrayView text, QString* error = nullptr);

}  // namespace Json
}  // namespace kelto
