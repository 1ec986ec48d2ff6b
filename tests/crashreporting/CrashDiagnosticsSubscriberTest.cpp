// The subscriber's share of a delivery: which payloads and diagnostics it looks at,
// which it hands on, and that nothing passes once it is cancelled.
#include "crashreporting/CrashDiagnosticsSubscriber.h"

#include "CrashReportPrinting.h"
#include "support/ScriptedCrashDiagnostics.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using test::crashAt;
using test::payloadOf;

// The start of the consent period. A payload stamped one second earlier yields no delivery.
const QDateTime since(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);

struct Delivery {
    QList<CrashReport> reports;
    QDateTime start;
};

class CrashDiagnosticsSubscriberTest : public testing::Test {
protected:
    // Records each handed-on batch, with its start time, so the tests can inspect what passed.
    CrashDiagnosticsSubscriber subscriber{since, [this](QList<CrashReport> reports, QDateTime start) {
                                              deliveries.append({std::move(reports), std::move(start)});
                                          }};
    QList<Delivery> deliveries;
};

TEST_F(CrashDiagnosticsSubscriberTest, HandsOnEachPayloadsReportsWithinTheLimitsAndTheConsentPeriod)
{
    QList<CrashPayload> payloads{payloadOf(since.addSecs(-1), {1}), payloadOf(since, {2, 3})};
    CrashPayload unreadable = payloadOf(since.addSecs(5), {99, 4});
    // An unparseable call-stack tree drops diagnostic 99 only; diagnostic 4 in the same payload
    // still passes.
    unreadable.crashDiagnostics.first().callStackTree = "{";
    payloads.append(unreadable);
    payloads.append(payloadOf(since.addSecs(10), {}));
    CrashPayload crowded = payloadOf(since.addSecs(20), {});
    // Twelve diagnostics with offsets 100 to 111, of which only the first ten, ending at 109, are
    // handed on.
    for (int offset = 100; offset < 112; ++offset)
        crowded.crashDiagnostics.append(test::diagnosticAt(offset));
    payloads.append(crowded);
    // Pads the list to twelve payloads, each with one report numbered 1000 plus its index. Only
    // ten payloads are looked at, so indices 10 and 11 are ignored and the last delivery is crash
    // 1009.
    while (payloads.size() < 12)
        payloads.append(payloadOf(since.addSecs(30 + payloads.size()), {qint64(1000 + payloads.size())}));

    subscriber.receive(payloads);

    // Of the first ten payloads, the early one and the empty one give nothing, leaving 1 + 1 + 1 +
    // 5 = 8 deliveries.
    ASSERT_EQ(deliveries.size(), 8) << "one per payload with a report, of the first ten payloads";
    EXPECT_EQ(deliveries[0].start, since);
    EXPECT_EQ(deliveries[0].reports, (QList<CrashReport>{crashAt(2), crashAt(3)}));
    EXPECT_EQ(deliveries[1].reports, QList<CrashReport>{crashAt(4)}) << "the unreadable diagnostic is left out";
    ASSERT_EQ(deliveries[2].reports.size(), 10) << "the first ten diagnostics of a payload";
    EXPECT_EQ(deliveries[2].reports.last(), crashAt(109));
    EXPECT_EQ(deliveries.last().reports, QList<CrashReport>{crashAt(1009)}) << "the tenth payload is the last";
}

TEST_F(CrashDiagnosticsSubscriberTest, NothingPassesOnceCancelled)
{
    // Cancelling before receive stops even a payload inside the consent period from passing.
    subscriber.cancel();
    subscriber.receive({payloadOf(since, {1})});
    EXPECT_TRUE(deliveries.isEmpty());
}

} // namespace
} // namespace tolvi
