#pragma once

#include <QByteArrayView>

#include <charconv>
#include <optional>

namespace tolvi {

// The number that `text` is as a whole: digits of `base` only, no sign, no spaces, no
// prefix, within 64 bits.
inline std::optional<quint64> parseUnsignedNumber(QByteArrayView text, int base)
{
    quint64 value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.isEmpty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace tolvi
