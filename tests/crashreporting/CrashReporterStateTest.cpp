// The pending-report file's form: what is written reads back the same, its dates count
// seconds from 2001, and a file with any member missing or of another type reads as nothing.
#include "crashreporting/CrashReporterState.h"

#include "support/ScriptedCrashDiagnostics.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// One day after the instant the format counts from, so it encodes as 86,400 seconds and the checks
// below can compare plain numbers.
const QDateTime secondDay(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC);

TEST(CrashReporterState, WhatIsWrittenReadsBackWithDatesAsSecondsSince2001)
{
    // Two pending reports and one sent record with a 64-character fingerprint; the first report's
    // date carries half a second, so fractional seconds must survive the trip.
    const CrashReporterState state{{{test::crashAt(4096), secondDay.addMSecs(500)}, {test::crashAt(8192), secondDay}},
                                   {{QString(64, QLatin1Char('a')), secondDay.addDays(1)}}};
    const QByteArray json = encodeCrashReporterState(state);
    // The encoder must write compact JSON, not the indented form.
    EXPECT_FALSE(json.contains('\n')) << "compact";
    EXPECT_EQ(decodeCrashReporterState(json), state);

    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const QJsonObject entry = object.value(QStringLiteral("pending")).toArray().first().toObject();
    // 86,400 seconds for the day plus 0.5 for the 500 ms gives 86,400.5, so milliseconds travel as
    // the fraction of a JSON number.
    EXPECT_EQ(entry.value(QStringLiteral("created")).toDouble(), 86'400.5);
    // Each report is nested as the same object toJson gives, not as a string.
    EXPECT_EQ(entry.value(QStringLiteral("report")).toObject(), toJson(test::crashAt(4096)));
    // secondDay plus one more day: 2 × 86,400 = 172,800.
    EXPECT_EQ(object.value(QStringLiteral("sent")).toArray().first().toObject().value(QStringLiteral("created")).toDouble(),
              172'800.0);
}

TEST(CrashReporterState, AFileWithAMemberMissingOrOfAnotherTypeReadsAsNothing)
{
    // One valid report in compact form, so the replace calls below find its members written
    // without spaces.
    const QByteArray report = QJsonDocument(toJson(test::crashAt(4096))).toJson(QJsonDocument::Compact);
    // 4096.5 is still a JSON number, so this case fails only because the offset is not whole.
    const QByteArray fraction = QByteArray(report).replace("\"offset\":4096", "\"offset\":4096.5");
    // The signal is taken out with its trailing comma, so the report stays well-formed JSON and
    // lacks only that member.
    const QByteArray noSignal = QByteArray(report).replace("\"signal\":11,", "");
    const struct {
        const char *name;
        QByteArray json;
    } cases[] = {
        {"not JSON", "{\"pending\":["},
        {"an array", "[]"},
        {"no sent records", "{\"pending\":[]}"},
        {"no pending reports", "{\"sent\":[]}"},
        {"an entry without its date", "{\"pending\":[{\"report\":" + report + "}],\"sent\":[]}"},
        {"a date as text", "{\"pending\":[{\"report\":" + report + ",\"created\":\"0\"}],\"sent\":[]}"},
        {"a date beyond any calendar", "{\"pending\":[{\"report\":" + report + ",\"created\":1e300}],\"sent\":[]}"},
        {"a report without its signal", "{\"pending\":[{\"report\":" + noSignal + ",\"created\":0}],\"sent\":[]}"},
        {"a fractional offset", "{\"pending\":[{\"report\":" + fraction + ",\"created\":0}],\"sent\":[]}"},
        {"a fingerprint as a number", "{\"pending\":[],\"sent\":[{\"fingerprint\":1,\"created\":0}]}"},
        {"a sent record as text", "{\"pending\":[],\"sent\":[\"abc\"]}"},
    };
    // Every case must give nullopt rather than a partly filled state; the third and fourth show
    // that both top-level arrays are required.
    for (const auto &example : cases)
        EXPECT_EQ(decodeCrashReporterState(example.json), std::nullopt) << example.name;
    // Unknown top-level members are skipped, so empty pending and sent arrays still give an empty
    // state.
    EXPECT_EQ(decodeCrashReporterState("{\"pending\":[],\"sent\":[],\"other\":1}"), CrashReporterState{})
        << "members of no meaning are passed over";
}

} // namespace
} // namespace tolvi
