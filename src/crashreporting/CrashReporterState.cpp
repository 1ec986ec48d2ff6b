/*
 * Converts the reporter's pending reports and sent records to the compact JSON file form and back.
 * Encoding writes each date as fractional seconds from the 2001 reference date. Decoding reads
 * them back rounded to whole milliseconds and rejects non-finite or out-of-range numbers. Any
 * DecodingError thrown by the JsonDecoding helpers, or any report that crashReportFromJson
 * refuses, makes the whole decode answer nullopt, so a partly valid file yields no state at all
 * rather than part of one.
 */
#include "crashreporting/CrashReporterState.h"

#include "core/Error.h"
#include "core/JsonDecoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace tolvi {

namespace {

// 2001-01-01 00:00:00 UTC, the reference date of the file's numbers.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
// Beyond ±10,000 years a date means nothing to the reporter; the bound keeps the
// conversion to milliseconds exact and far from overflow.
constexpr double maximumSeconds = 10'000.0 * 366 * 24 * 3600;

double secondsSinceReference(const QDateTime &date)
{
    // msecsTo keeps millisecond precision, so a date 1500 ms after the reference becomes 1.5, and
    // dateMember turns 1.5 back into the same millisecond.
    return double(referenceDate.msecsTo(date)) / 1000.0;
}

QDateTime dateMember(const QJsonObject &object, const QString &key)
{
    const double seconds = JsonDecoding::requiredNumber(object, key);
    // NaN and the infinities fail isfinite, and the magnitude is checked before multiplying by
    // 1000, so llround always receives a value far inside qint64.
    if (!std::isfinite(seconds) || std::abs(seconds) > maximumSeconds)
        throw DecodingError(QStringLiteral("Expected a date for key \"%1\".").arg(key));
    return referenceDate.addMSecs(qint64(std::llround(seconds * 1000.0)));
}

} // namespace

QByteArray encodeCrashReporterState(const CrashReporterState &state)
{
    QJsonArray pending;
    for (const CrashReporterState::Entry &entry : state.pending) {
        pending.append(QJsonObject{{QStringLiteral("report"), toJson(entry.report)},
                                   {QStringLiteral("created"), secondsSinceReference(entry.created)}});
    }
    QJsonArray sent;
    for (const CrashReporterState::Sent &record : state.sent) {
        sent.append(QJsonObject{{QStringLiteral("fingerprint"), record.fingerprint},
                                {QStringLiteral("created"), secondsSinceReference(record.created)}});
    }
    const QJsonObject object{{QStringLiteral("pending"), pending}, {QStringLiteral("sent"), sent}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CrashReporterState> decodeCrashReporterState(const QByteArray &json)
{
    using namespace JsonDecoding;
    try {
        const QJsonObject object = parseObject(json);
        CrashReporterState state;
        const QJsonArray pending = requiredArray(object, QStringLiteral("pending"));
        for (qsizetype i = 0; i < pending.size(); ++i) {
            const QJsonObject entry = objectElement(pending, i, QStringLiteral("pending"));
            const std::optional<CrashReport> report = crashReportFromJson(requiredObject(entry, QStringLiteral("report")));
            // A report that does not decode discards the whole file, not just this entry, matching
            // how a DecodingError is treated.
            if (!report)
                return std::nullopt;
            state.pending.append({*report, dateMember(entry, QStringLiteral("created"))});
        }
        const QJsonArray sent = requiredArray(object, QStringLiteral("sent"));
        for (qsizetype i = 0; i < sent.size(); ++i) {
            const QJsonObject record = objectElement(sent, i, QStringLiteral("sent"));
            state.sent.append({requiredString(record, QStringLiteral("fingerprint")),
                               dateMember(record, QStringLiteral("created"))});
        }
        return state;
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

} // namespace tolvi
