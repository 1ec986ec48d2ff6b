/*
 * Checks CancellationSource and CancellationToken. A default token never cancels. Handlers run
 * once, and a handler added after cancel runs at once. A handler is dropped with its context
 * object. sleepFor and waitForReply end with CancelledError when cancelled. The async cases run
 * through await or awaitError from the test support, and QTimer single shots fire each cancel from
 * the event loop.
 */
#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/NetworkReply.h"

#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::await;
using test::awaitError;

TEST(Cancellation, DefaultTokenIsNeverCancelled)
{
    const CancellationToken token;
    EXPECT_FALSE(token.isCancelled());
    EXPECT_NO_THROW(token.throwIfCancelled());
    bool called = false;
    // On a default token, onCancel never calls the handler.
    token.onCancel(qApp, [&called] { called = true; });
    EXPECT_FALSE(called);
}

TEST(Cancellation, HandlersRunOnceAndLateHandlersRunAtOnce)
{
    CancellationSource source;
    const CancellationToken token = source.token();
    int calls = 0;
    token.onCancel(qApp, [&calls] { ++calls; });
    source.cancel();
    // A second cancel changes nothing, so the count stays 1.
    source.cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(token.isCancelled());
    EXPECT_THROW(token.throwIfCancelled(), CancelledError);

    bool late = false;
    // Registered after cancel, this handler runs inside the onCancel call itself.
    token.onCancel(qApp, [&late] { late = true; });
    EXPECT_TRUE(late);
}

TEST(Cancellation, HandlerIsDroppedWithItsContext)
{
    CancellationSource source;
    int calls = 0;
    {
        QObject context;
        // The handler is tied to context, and context is destroyed before cancel, so the handler
        // never runs.
        source.token().onCancel(&context, [&calls] { ++calls; });
    }
    source.cancel();
    EXPECT_EQ(calls, 0);
}

TEST(Cancellation, SleepRunsItsFullTimeWhenNotCancelled)
{
    QElapsedTimer elapsed;
    elapsed.start();
    await(sleepFor(50ms, {}));
    EXPECT_GE(elapsed.elapsed(), 45);
}

TEST(Cancellation, CancelEndsASleepEarly)
{
    CancellationSource source;
    QTimer::singleShot(20ms, [&source] { source.cancel(); });
    QElapsedTimer elapsed;
    elapsed.start();
    awaitError<CancelledError>(sleepFor(60s, source.token()));
    // Cancel at 20 ms must cut short a 60 s sleep; the 30 s bound leaves wide slack.
    EXPECT_LT(elapsed.elapsed(), 30'000);
}

TEST(Cancellation, SleepWithACancelledTokenEndsAtOnce)
{
    CancellationSource source;
    source.cancel();
    // With a token that is already cancelled, the sleep ends without waiting.
    awaitError<CancelledError>(sleepFor(60s, source.token()));
}

TEST(Cancellation, CancelAbortsANetworkReply)
{
    // A server that accepts the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QNetworkAccessManager network;
    const NetworkReplyPtr reply(
        network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())))));
    CancellationSource source;
    QTimer::singleShot(50ms, [&source] { source.cancel(); });
    // The silent server never answers, so only the cancel can end the wait. Afterwards the reply
    // is finished with OperationCanceledError.
    awaitError<CancelledError>(waitForReply(reply.get(), source.token()));
    EXPECT_TRUE(reply->isFinished());
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
}

} // namespace
} // namespace tolvi
