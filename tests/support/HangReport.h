#pragma once

namespace tolvi::test {

// Where the environment gives TOLVI_TEST_DEADLINE (seconds), a test executable that is
// still running then writes the test it is in and every thread's stack (through gdb,
// where the machine has it) to standard error and aborts: a hang on a loaded machine,
// which the test runner would only kill, says where it was.
void reportHangsAfterDeadline();

} // namespace tolvi::test
