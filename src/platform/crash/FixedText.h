#pragma once

#include <cstddef>
#include <cstdint>

namespace tolvi {

// Text built in a fixed buffer, for code that may not allocate (a signal handler).
// What does not fit is dropped and remembered: `fits()` is then false. The text is
// always zero-terminated.
template<std::size_t Capacity>
class FixedText {
public:
    const char *data() const noexcept { return buffer_; }
    std::size_t size() const noexcept { return size_; }
    bool fits() const noexcept { return fits_; }

    void clear() noexcept
    {
        size_ = 0;
        buffer_[0] = '\0';
        fits_ = true;
    }

    void append(const char *bytes, std::size_t count) noexcept
    {
        for (std::size_t i = 0; i < count; ++i)
            appendByte(bytes[i]);
    }

    void append(const char *text) noexcept
    {
        while (*text)
            appendByte(*text++);
    }

    // At least `width` digits, zeros in front.
    void appendDecimal(std::uint64_t value, int width = 1) noexcept { appendDigits(value, 10, width); }
    void appendHex(std::uint64_t value) noexcept { appendDigits(value, 16, 1); }

private:
    void appendByte(char byte) noexcept
    {
        if (size_ + 1 >= Capacity) {
            fits_ = false;
            return;
        }
        buffer_[size_++] = byte;
        buffer_[size_] = '\0';
    }

    void appendDigits(std::uint64_t value, unsigned base, int width) noexcept
    {
        char digits[64];
        if (width > 20)
            width = 20;
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 || count < width);
        while (count > 0)
            appendByte(digits[--count]);
    }

    char buffer_[Capacity] = {};
    std::size_t size_ = 0;
    bool fits_ = true;
};

} // namespace tolvi
