#pragma once

#include "core/TranslationEngine.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tolvi {

// One timed translation.
struct BenchmarkSample {
    qint64 id = 0;
    QString phase; // "session-first" or "warm-<round>"
    QString source;
    QString translation;
    double milliseconds = 0;
    std::optional<quint64> residentBytes;

    friend bool operator==(const BenchmarkSample &, const BenchmarkSample &) = default;
};

// One run of one engine in one direction.
struct BenchmarkReport {
    QString engine;
    QString sourceLanguage;
    QString targetLanguage;
    QDateTime createdAt;
    double preparationMilliseconds = 0;
    QList<BenchmarkSample> samples;
    std::optional<Provenance> provenance;

    friend bool operator==(const BenchmarkReport &, const BenchmarkReport &) = default;
};

// The JSON form: sorted keys, two-space indentation, " : " between key and value,
// UTF-8 as is, "\/" for a slash, dates in ISO 8601 UTC whole seconds, absent optional
// members left out, no final line feed.
namespace BenchmarkJson {
QByteArray encode(const BenchmarkReport &report);
QByteArray encode(const QList<BenchmarkReport> &reports);
} // namespace BenchmarkJson

// The bytes a report export saves, as one JSON document.
struct ReportDocument {
    QByteArray data;

    static ReportDocument fromReport(const BenchmarkReport &report) { return {BenchmarkJson::encode(report)}; }
    // A file's regular contents; empty when it has none.
    static ReportDocument fromFile(const QString &path);
    // Writes `data` to `path` atomically; throws PlatformError.
    void save(const QString &path) const;
};

} // namespace tolvi
