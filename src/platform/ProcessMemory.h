#pragma once

#include <QtGlobal>

#include <optional>

namespace tolvi::ProcessMemory {

// The resident memory of this whole process in bytes (/proc/self/statm); absent when
// it cannot be read.
std::optional<quint64> residentBytes();

} // namespace tolvi::ProcessMemory
