/*
 * Maps a private anonymous region, makes its lowest page an inaccessible guard, and installs the
 * pages above it as the calling thread's alternate signal stack, keeping the stack the thread had
 * before. The destructor puts that earlier stack back only while this one is still the current
 * one, and then unmaps the whole region, guard page included.
 */
#include "platform/crash/AlternateSignalStack.h"

#include "core/Error.h"

#include <QString>

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace tolvi {

namespace {

std::size_t stackSize()
{
    const long systemSize = ::sysconf(_SC_SIGSTKSZ);
    // sysconf gives -1 or 0 when the system has no value, and then minimumSize is used, so the
    // result is never below minimumSize.
    return std::max<std::size_t>(AlternateSignalStack::minimumSize, systemSize > 0 ? std::size_t(systemSize) : 0);
}

} // namespace

AlternateSignalStack::AlternateSignalStack()
{
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    // Rounded up to whole pages: with 4096-byte pages, 70000 bytes become 73728 (18 pages), and
    // one more page below them becomes the guard.
    const std::size_t size = (stackSize() + page - 1) / page * page;
    mappingSize_ = size + page;
    mapping_ = ::mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping_ == MAP_FAILED)
        throw PlatformError::fromErrno(QStringLiteral("Cannot map a signal stack"));
    // Stacks grow down: the lowest page is the guard.
    if (::mprotect(mapping_, page, PROT_NONE) != 0) {
        // The error is built before munmap, which may overwrite errno.
        const PlatformError error = PlatformError::fromErrno(QStringLiteral("Cannot guard the signal stack"));
        ::munmap(mapping_, mappingSize_);
        throw error;
    }
    stack_ = {};
    stack_.ss_sp = static_cast<char *>(mapping_) + page;
    stack_.ss_size = size;
    if (::sigaltstack(&stack_, &previous_) != 0) {
        const PlatformError error = PlatformError::fromErrno(QStringLiteral("Cannot set the signal stack"));
        ::munmap(mapping_, mappingSize_);
        throw error;
    }
}

AlternateSignalStack::~AlternateSignalStack()
{
    stack_t current{};
    // Someone who set another stack after this one keeps theirs.
    if (::sigaltstack(nullptr, &current) == 0 && current.ss_sp == stack_.ss_sp)
        ::sigaltstack(&previous_, nullptr);
    ::munmap(mapping_, mappingSize_);
}

} // namespace tolvi
