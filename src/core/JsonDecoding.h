#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// Strict readers for JSON records with fixed members: a required member must be present
// with its type, an optional one may be absent or null, unlisted members are ignored.
// Every mismatch throws DecodingError naming the member.
namespace tolvi::JsonDecoding {

QJsonObject parseObject(const QByteArray &json);

QString requiredString(const QJsonObject &object, const QString &key);
std::optional<QString> optionalString(const QJsonObject &object, const QString &key);
double requiredNumber(const QJsonObject &object, const QString &key);
// A number without a fractional part that fits 64 bits.
qint64 requiredInteger(const QJsonObject &object, const QString &key);
QJsonObject requiredObject(const QJsonObject &object, const QString &key);
QJsonArray requiredArray(const QJsonObject &object, const QString &key);
QJsonObject objectElement(const QJsonArray &array, qsizetype index, const QString &arrayKey);

// A JSON object whose values are all strings.
QMap<QString, QString> stringMap(const QByteArray &json);

} // namespace tolvi::JsonDecoding
