/*
 * Arms a watchdog for a test executable when TOLVI_TEST_DEADLINE holds a positive number of
 * seconds. A GoogleTest listener records the current test's name. A detached thread sleeps for the
 * deadline, prints that name, has gdb print every thread's stack, and then aborts. The name is
 * written from the test thread and read from the watchdog thread, so both sides take the
 * listener's mutex.
 */
#include "support/HangReport.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

extern char **environ;

namespace tolvi::test {

namespace {

class CurrentTest : public testing::EmptyTestEventListener {
public:
    std::string name()
    {
        const std::lock_guard lock(mutex_);
        return name_;
    }

private:
    void OnTestStart(const testing::TestInfo &test) override
    {
        const std::lock_guard lock(mutex_);
        name_ = std::string(test.test_suite_name()) + '.' + test.name();
    }
    void OnTestEnd(const testing::TestInfo &) override
    {
        const std::lock_guard lock(mutex_);
        name_ = "(between tests)";
    }

    std::mutex mutex_;
    std::string name_ = "(before the first test)";
};

// gdb attaches to this process from outside; the process allows it, as a kernel with
// Yama's ptrace scope otherwise lets only an ancestor attach.
void writeStacks()
{
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string pid = std::to_string(getpid());
    // timeout limits gdb to 25 seconds, so a gdb that hangs itself still lets the abort run
    // afterwards.
    const char *arguments[] = {"timeout", "25", "gdb", "-nx", "-batch", "-p", pid.c_str(),
                               "-ex", "thread apply all bt", nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "timeout", nullptr, nullptr, const_cast<char **>(arguments), environ) != 0) {
        std::fputs("(no stacks: timeout or gdb cannot be started)\n", stderr);
        return;
    }
    int status = 0;
    // Blocking here keeps the watchdog thread from aborting until gdb has finished writing the
    // stacks.
    waitpid(child, &status, 0);
}

} // namespace

void reportHangsAfterDeadline()
{
    const char *deadline = std::getenv("TOLVI_TEST_DEADLINE");
    // atoi gives 0 for text that is not a number, so a missing, malformed, zero or negative value
    // leaves the watchdog off.
    const int seconds = deadline ? std::atoi(deadline) : 0;
    if (seconds <= 0)
        return;
    auto *current = new CurrentTest; // owned by GoogleTest's listeners
    testing::UnitTest::GetInstance()->listeners().Append(current);
    std::thread([current, seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fprintf(stderr, "\n*** Still running after %d s, in %s. Every thread's stack:\n", seconds,
                     current->name().c_str());
        writeStacks();
        std::abort();
    }).detach();
}

} // namespace tolvi::test
