/*
 * Checks how benchmark reports become JSON and how a report document reaches a file and comes
 * back. One test compares the encoding of two reports with a golden file byte for byte. One checks
 * that each duration reads back as the same double. One saves and reads a ReportDocument,
 * including a folder path and a missing target folder.
 */
#include "benchmark/BenchmarkReport.h"
#include "core/Error.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// Reads the golden file named at build time. A failed open is recorded as a test failure and gives
// empty bytes, so the comparison fails as well.
QByteArray golden()
{
    QFile file(QStringLiteral(TOLVI_BENCHMARK_GOLDEN));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(BenchmarkJson, MatchesTheHandWrittenGoldenFile)
{
    // The values exercise escaping: quotes, a slash, a newline, a backslash and a tab. They also
    // cover surrounding spaces kept in a translation, non-ASCII text, one present and one absent
    // residentBytes, and a provenance with two members.
    const BenchmarkReport local{
        QStringLiteral("Hy-MT2 1.8B Q4_K_M (1.13 GB)"),
        QStringLiteral("en"),
        QStringLiteral("zh-Hans"),
        // Fractions of a second are dropped and the time is written in UTC.
        QDateTime(QDate(2026, 12, 13), QTime(10, 8, 7, 999), QTimeZone(3600)),
        1500.0,
        {{0, QStringLiteral("session-first"), QStringLiteral("Pay 1/2 \"now\"\n"), QStringLiteral(" 现在付一半 "),
          12.345678, 123456789},
         {1, QStringLiteral("warm-1"), QStringLiteral("a\\b\tc"), QStringLiteral("x"), 0.5, std::nullopt}},
        Provenance{{QStringLiteral("modelAlias"), QStringLiteral("hy-mt2-1.8b-q4")},
                   {QStringLiteral("backend"), QStringLiteral("CPU-only build")}},
    };
    // The second report has no provenance, a residentBytes of zero and a time already in UTC, so
    // the golden file holds both the absent case and the zero case.
    const BenchmarkReport system{
        QStringLiteral("Apertium"), QStringLiteral("es"), QStringLiteral("en"),
        QDateTime(QDate(2026, 12, 13), QTime(9, 8, 9), QTimeZone::utc()), 0.25,
        {{0, QStringLiteral("session-first"), QStringLiteral("Hola"), QStringLiteral("Hello"), 3.0, 0}}, std::nullopt,
    };
    EXPECT_EQ(BenchmarkJson::encode(QList<BenchmarkReport>{local, system}), golden());
}

TEST(BenchmarkJson, DoublesReadBackExactly)
{
    for (const double value : {12.345678, 0.1, 1e-7, 123456789.123, 1.0 / 3.0}) {
        BenchmarkReport report;
        report.preparationMilliseconds = value;
        const QByteArray json = BenchmarkJson::encode(report);
        // 28 is the length of "\"preparationMilliseconds\" : ": two quotes, 23 letters and " : ".
        // The value is taken up to the next comma, so this relies on another member following it.
        const qsizetype at = json.indexOf("\"preparationMilliseconds\" : ") + 28;
        EXPECT_EQ(json.mid(at, json.indexOf(',', at) - at).toDouble(), value);
    }
}

TEST(ReportDocument, SavesAndReadsRegularFiles)
{
    QTemporaryDir folder;
    const ReportDocument document{"[]"};
    const QString path = folder.filePath(QStringLiteral("translation-benchmark.json"));
    document.save(path);
    EXPECT_EQ(ReportDocument::fromFile(path).data, QByteArray("[]"));
    // A folder path reads as empty data instead of throwing. Saving into a folder that does not
    // exist throws PlatformError.
    EXPECT_EQ(ReportDocument::fromFile(folder.path()).data, QByteArray()) << "a folder has no regular contents";
    EXPECT_THROW(document.save(folder.filePath(QStringLiteral("missing/out.json"))), PlatformError);
}

} // namespace
} // namespace tolvi
