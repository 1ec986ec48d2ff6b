/*
 * Checks that the hook passed to setWorkerThreadPreparation runs exactly once on a SerialWorker's
 * thread, before any work runs there. It also checks that five rounds of work all run on that
 * single thread and never on the test's own thread.
 */
#include "core/Worker.h"

#include "support/TestEnvironment.h"

#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

namespace tolvi {
namespace {

// Guards prepared, which the hook writes and the work reads, both from the worker thread.
std::mutex preparedLock;
QSet<QThread *> prepared;

TEST(Worker, EachWorkerThreadIsPreparedOnceBeforeItsFirstWork)
{
    setWorkerThreadPreparation([] {
        const std::lock_guard lock(preparedLock);
        EXPECT_FALSE(prepared.contains(QThread::currentThread())) << "once per thread";
        prepared.insert(QThread::currentThread());
    });
    SerialWorker worker;
    for (int round = 0; round < 5; ++round) {
        QThread *const ranOn = test::await(worker.run([] {
            const std::lock_guard lock(preparedLock);
            EXPECT_TRUE(prepared.contains(QThread::currentThread())) << "prepared before the work";
            return QThread::currentThread();
        }));
        EXPECT_NE(ranOn, QThread::currentThread());
    }
    EXPECT_EQ(prepared.size(), 1) << "a serial worker keeps its one thread";
    // Resetting the hook keeps this test's assertions out of workers created later in the same
    // run.
    setWorkerThreadPreparation(nullptr);
}

} // namespace
} // namespace tolvi
